// SPDX-License-Identifier: MIT
// The cost of a lap on the UI thread, from the first lap to the 10,000th, with the real
// parts a lap goes through: LapRecorder, the Laps window shown (its table laid out and
// painted) and the running count's state (the journal line; its sync runs on a thread of
// its own and is not counted). Target: the same within noise at every lap, under 1 ms. A
// plain program that prints a table; not a test.
//
//   bench_laps [LAPS]     laps taken in a row (default 10000, at most the list's 10000);
//                         needs a display or QT_QPA_PLATFORM=offscreen
#include "CountKeeper.h"
#include "LapJournal.h"
#include "LapRecorder.h"
#include "LapWindow.h"
#include "StateStore.h"
#include "Unit1.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

std::int64_t clockNs(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Cost {
    double cpuMs = 0; // the UI thread's CPU time
    double wallMs = 0;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[at];
}

void printRow(const char *what, const std::vector<Cost> &costs, int from, int to)
{
    std::vector<double> cpu, wall;
    for (int i = from; i <= to && i <= int(costs.size()); ++i) {
        cpu.push_back(costs[std::size_t(i - 1)].cpuMs);
        wall.push_back(costs[std::size_t(i - 1)].wallMs);
    }
    if (cpu.empty())
        return;
    std::printf("%-30s %8.3f %8.3f %8.3f %8.3f %8.3f\n", what, percentile(cpu, 0.5), percentile(cpu, 0.9),
                percentile(cpu, 1.0), percentile(wall, 0.5), percentile(wall, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    const int laps = argc > 1 ? std::atoi(argv[1]) : kMaxLaps;
    if (laps < 1 || laps > kMaxLaps) {
        std::fprintf(stderr, "usage: bench_laps [LAPS]   (1 to %d)\n", kMaxLaps);
        return 2;
    }
    // The program's files in a directory of the run's own, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    QApplication app(argc, argv);

    TForm1 form;
    LapRecorder recorder(form, QString());
    StateStore store;
    CountKeeper keeper(form, store);
    keeper.AttachLaps(recorder);
    form.move(40, 40);
    form.show();
    form.MMTimer->FInterval = 100000; // no real tick: the ticks are handed over below
    form.ControlTimer();
    QApplication::processEvents();

    std::vector<Cost> costs;
    costs.reserve(std::size_t(laps));
    const std::int64_t started = clockNs(CLOCK_MONOTONIC);
    for (int i = 0; i < laps; ++i) {
        // Laps of different lengths, so that the marks move now and then.
        for (int t = 0; t < 1 + (i * 7919) % 50; ++t)
            TForm1::TickHandOver(&form);
        form.CatchUp();
        QApplication::processEvents(); // the display's repaint is the tick's, not the lap's
        const std::int64_t cpu0 = clockNs(CLOCK_THREAD_CPUTIME_ID);
        const std::int64_t wall0 = clockNs(CLOCK_MONOTONIC);
        recorder.Lap();
        // The table's layout and paint that the lap caused: its layout runs from a timer
        // the first pass starts, so until a pass finds nothing more to do (three here).
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        costs.push_back(Cost{double(clockNs(CLOCK_THREAD_CPUTIME_ID) - cpu0) / 1e6,
                             double(clockNs(CLOCK_MONOTONIC) - wall0) / 1e6});
    }
    const double totalS = double(clockNs(CLOCK_MONOTONIC) - started) / 1e9;
    keeper.Journal()->Flush();
    if (int(recorder.Laps().Entries().size()) != laps || !recorder.Window() || !recorder.Window()->isVisible()) {
        std::fprintf(stderr, "bench_laps: the laps were not all recorded and shown\n");
        return 1;
    }

    std::printf("cost of a lap on the UI thread, ms (%d laps in a row, platform %s)\n", laps,
                qPrintable(QApplication::platformName()));
    std::printf("%-30s %8s %8s %8s %8s %8s\n", "laps", "cpu p50", "cpu p90", "cpu max", "wall p50", "wall max");
    printRow("the first (opens the window)", costs, 1, 1);
    printRow("2 to 101", costs, 2, 101);
    printRow("951 to 1,050", costs, 951, 1050);
    printRow("9,901 to 10,000", costs, 9901, 10000);
    printRow("every lap", costs, 1, laps);
    std::printf("%d laps in a row took %.1f s, the ticks between them included\n", laps, totalS);
    form.ControlTimer();
    return 0;
}
