// SPDX-License-Identifier: MIT
// The history with 100,000 records: how long a record's write takes (on the writer's
// thread, off the tick's path), how long `stats --week` and `history --week` read, and
// how long the History window takes to open (offscreen unless a display is given).
#include "HistoryStore.h"
#include "HistoryTableModel.h"
#include "HistoryWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

HistoryRecord record(int i, std::int64_t startMs)
{
    HistoryRecord r;
    r.run = "bench-" + std::to_string(i);
    r.kind = i % 3 == 0 ? "phase" : "countdown";
    r.label = i % 3 == 0 ? "Work" : (i % 3 == 1 ? "Rest" : "");
    r.sequence = i % 3 == 0 ? "Pomodoro" : "";
    r.planned = 150000;
    r.counted = 150000 - i % 1000;
    r.startMs = startMs;
    r.endMs = startMs + r.counted * 10;
    r.ended = "zero";
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

// The History window made and opened, until its first page and its bars are read and
// painted: what a user waits for after choosing History... The first round includes the
// first use of the table's and the chart's code and fonts in the process.
std::vector<double> windowOpens(const std::string &path, int rounds)
{
    std::vector<double> opens;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        HistoryWindow window(QString(), path, nullptr);
        bool totals = false;
        QObject::connect(&window, &HistoryWindow::TotalsLoaded, [&] { totals = true; });
        window.Open();
        QEventLoop loop;
        while (!totals || window.Model()->Loading())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        window.repaint();
        opens.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (window.Model()->rowCount() != HistoryTableModel::kPageSize)
            return {};
    }
    return opens;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tickaro-bench-history";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "history.sqlite").string();
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    {
        // The bulk in one transaction, as a year of runs would stand; spread over 400 days.
        sqlite3 *db = nullptr;
        HistoryStore store(path);
        store.Put(record(-1, now)); // made by the program's own schema
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO runs(run,timer,kind,label,sequence,planned,counted,overtime,asleep,start_ms,"
                           "end_ms,ended,laps) VALUES(?1,'',?2,?3,?4,?5,?6,0,0,?7,?8,'zero',0)",
                           -1, &s, nullptr);
        for (int i = 0; i < count; ++i) {
            const HistoryRecord r = record(i, now - std::int64_t(400) * 86400000 * i / count);
            sqlite3_bind_text(s, 1, r.run.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, r.kind.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, r.label.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, r.sequence.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 5, r.planned);
            sqlite3_bind_int64(s, 6, r.counted);
            sqlite3_bind_int64(s, 7, r.startMs);
            sqlite3_bind_int64(s, 8, r.endMs);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::vector<double> writes, opens, stats, records;
    for (int round = 0; round < 20; ++round) {
        // A fresh connection each time, as a timer's first write and a command's read are.
        auto t0 = Clock::now();
        {
            HistoryStore store(path);
            store.Put(record(count + round, now));
        }
        opens.push_back(ms(Clock::now() - t0));
        HistoryStore store(path);
        store.Put(record(count + 100 + round, now)); // opened
        t0 = Clock::now();
        store.Put(record(count + 200 + round, now));
        writes.push_back(ms(Clock::now() - t0));
        t0 = Clock::now();
        HistoryStore reader(path);
        const auto totals = reader.Totals(now - 7 * 86400000LL, 0);
        stats.push_back(ms(Clock::now() - t0));
        t0 = Clock::now();
        HistoryFilter lastWeek;
        lastWeek.sinceMs = now - 7 * 86400000LL;
        const auto week = reader.Records(lastWeek);
        records.push_back(ms(Clock::now() - t0));
        if (totals.empty() || week.empty())
            return 1;
    }
    std::vector<double> windowTimes = windowOpens(path, 21);
    if (windowTimes.empty())
        return 1;
    const double first = windowTimes.front();
    windowTimes.erase(windowTimes.begin());
    std::printf("records\t%d\n", count);
    std::printf("a record written, store open (median ms)\t%.2f\n", median(writes));
    std::printf("a record written with the open (median ms)\t%.2f\n", median(opens));
    std::printf("stats --week, open and totals (median ms)\t%.2f\n", median(stats));
    std::printf("history --week, the records (median ms)\t%.2f\n", median(records));
    std::printf("History window open, first in the process (ms)\t%.1f\n", first);
    std::printf("History window open, again (median ms)\t%.1f (max %.1f)\n", median(windowTimes),
                *std::max_element(windowTimes.begin(), windowTimes.end()));
    std::filesystem::remove_all(dir);
    return 0;
}
