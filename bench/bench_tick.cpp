// SPDX-License-Identifier: MIT
// Timing accuracy and cost of the count: drift and hand-over lateness of the real timer
// with the real main window, the CPU cost of one applied tick, and the time to apply a
// one-hour burst of pending ticks. Usage: bench_tick [seconds per run, default 60]
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

double nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

std::int64_t hundredths(const TCounterTime &t)
{
    return ((std::int64_t(t.Hours) * 60 + t.Minutes) * 60 + t.Seconds) * 100 + t.Hundredths;
}

// Sees each wake-up by the timer's descriptor before its ticks are applied: the oldest
// pending tick is the one after the count shown, and it was due at start + (count + 1) periods.
class HandOverProbe : public QObject {
public:
    double startNs = 0;
    std::vector<double> latenessUs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *notifier = qobject_cast<QSocketNotifier *>(watched);
        if (event->type() == QEvent::SockAct && notifier && Form1 && Form1->IsRunning()
            && notifier->socket() == Form1->MMTimer->Descriptor()) {
            const double dueNs = startNs + double(hundredths(Form1->CurTime) + 1) * 10e6;
            latenessUs.push_back((nowNs(CLOCK_BOOTTIME) - dueNs) / 1e3);
        }
        return QObject::eventFilter(watched, event);
    }
};

struct RunResult {
    double driftTicks;
    double p50, p99, max;
};

RunResult timedRun(int seconds, bool loaded)
{
    std::atomic<bool> stopLoad{false};
    std::thread load;
    if (loaded)
        load = std::thread([&stopLoad] {
            volatile unsigned long spin = 0;
            while (!stopLoad.load(std::memory_order_relaxed))
                spin = spin + 1;
        });

    HandOverProbe probe;
    qApp->installEventFilter(&probe);
    Form1->ResetTimer();
    probe.startNs = nowNs(CLOCK_BOOTTIME);
    Form1->ControlTimer();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Apply what is pending, then compare the count with the time that passed.
    QCoreApplication::processEvents();
    const double elapsedNs = nowNs(CLOCK_BOOTTIME) - probe.startNs;
    const std::int64_t counted = hundredths(Form1->CurTime);
    Form1->ControlTimer();
    qApp->removeEventFilter(&probe);

    stopLoad = true;
    if (load.joinable())
        load.join();

    std::vector<double> &l = probe.latenessUs;
    std::sort(l.begin(), l.end());
    const auto at = [&l](double q) { return l.empty() ? 0.0 : l[std::size_t(q * double(l.size() - 1))]; };
    // Expirations due by now, less the one that may be in flight.
    const double due = std::floor(elapsedNs / 10e6);
    return {double(counted) - due, at(0.50), at(0.99), l.empty() ? 0.0 : l.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    auto form1 = std::make_unique<TForm1>();
    auto form2 = std::make_unique<TForm2>();
    form1->SetDisplayType(3);
    form1->show();

    std::printf("Tickaro tick benchmark (%d s per timed run, display type 3)\n\n", seconds);
    std::printf("| run | drift (ticks) | hand-over lateness p50 | p99 | max |\n|---|---|---|---|---|\n");
    for (const bool loaded : {false, true}) {
        const RunResult r = timedRun(seconds, loaded);
        std::printf("| %s | %+.0f | %.0f us | %.0f us | %.0f us |\n", loaded ? "other core loaded" : "idle",
                    r.driftTicks, r.p50, r.p99, r.max);
    }

    // One applied tick of a running count: the engine's rules (alarm enabled, never met),
    // the step, the display.
    Form2->ui->CheckBoxEnableAlarm->setChecked(true);
    Form1->AlarmAtTime = TCounterTime{98, 0, 0, 0};
    Form1->ShowValue(TCounterTime{}, false);
    Form1->MMTimer->FInterval = 1000000; // no real tick while the ticks are applied by hand
    Form1->ControlTimer();
    constexpr int kTicks = 200000;
    const double cpu0 = nowNs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < kTicks; ++i)
        Form1->CountUp();
    const double perTickUs = (nowNs(CLOCK_THREAD_CPUTIME_ID) - cpu0) / kTicks / 1e3;
    const std::int64_t stepped = hundredths(Form1->CurTime);
    Form1->ControlTimer();
    QCoreApplication::processEvents();

    // A one-hour burst: what a suspended machine or a stalled UI thread hands over.
    constexpr int kBurst = 360000;
    Form1->ResetTimer();
    Form1->MMTimer->FInterval = 1000000; // no real tick while the burst is fed
    Form1->ControlTimer();
    for (int i = 0; i < kBurst; ++i)
        TForm1::TickHandOver(Form1);
    const double burst0 = nowNs(CLOCK_MONOTONIC);
    QCoreApplication::processEvents();
    const double burstMs = (nowNs(CLOCK_MONOTONIC) - burst0) / 1e6;
    const std::int64_t applied = hundredths(Form1->CurTime);
    Form1->ControlTimer();

    std::printf("\n| measure | value | target |\n|---|---|---|\n");
    std::printf("| CPU per applied tick (CountUp, type 3, %lld applied) | %.2f us | < 5 us |\n",
                static_cast<long long>(stepped), perTickUs);
    std::printf("| one-hour burst (%d ticks, %lld applied) | %.1f ms | < 200 ms |\n", kBurst,
                static_cast<long long>(applied), burstMs);
    return 0;
}
