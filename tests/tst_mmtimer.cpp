// SPDX-License-Identifier: MIT
// The periodic timer with its real thread.
#include "MMTimer.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex g_reportsMutex;
std::vector<std::string> g_reports;

void collectReport(const char *caption, const char *message)
{
    const std::lock_guard lock(g_reportsMutex);
    g_reports.push_back(std::string(caption) + ": " + message);
}

std::vector<std::string> takeReports()
{
    const std::lock_guard lock(g_reportsMutex);
    return std::exchange(g_reports, {});
}

struct TickLog {
    std::atomic<int> ticks{0};
    std::atomic<int> stopAt{-1};
    std::atomic<bool> stoppedInside{false};
    TMMTimer *timer = nullptr;
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::chrono::milliseconds blockFirst{0};

    static void onTick(void *data)
    {
        auto *log = static_cast<TickLog *>(data);
        const int n = ++log->ticks;
        {
            const std::lock_guard lock(log->mutex);
            log->times.push_back(std::chrono::steady_clock::now());
        }
        if (n == 1 && log->blockFirst.count() > 0)
            std::this_thread::sleep_for(log->blockFirst);
        if (n == log->stopAt.load()) {
            log->timer->SetEnabled(false);
            log->stoppedInside = true;
        }
    }
};

void bind(TMMTimer &timer, TickLog &log, std::uint32_t interval)
{
    log.timer = &timer;
    timer.FInterval = interval;
    timer.FOnTimer = &TickLog::onTick;
    timer.FUserData = &log;
}

} // namespace

class TestMMTimer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TMMTimer::SetErrorReporter(&collectReport); }
    void init() { takeReports(); }

    void constructsStoppedWithTheDeviceRange()
    {
        TMMTimer timer;
        QCOMPARE(timer.FTimerID, 0u);
        QVERIFY(!timer.FEnabled);
        QCOMPARE(timer.FInterval, 1000u);
        QCOMPARE(timer.FResolution, 5u);
        QCOMPARE(timer.FTimeCaps.wPeriodMin, 1u);
        QCOMPARE(timer.FTimeCaps.wPeriodMax, 1000000u);
        QVERIFY(takeReports().empty());
    }

    void setResolutionClamps_data()
    {
        QTest::addColumn<unsigned>("wanted");
        QTest::addColumn<unsigned>("stored");
        QTest::newRow("below the minimum") << 0u << 1u;
        QTest::newRow("the minimum") << 1u << 1u;
        QTest::newRow("inside") << 7u << 7u;
        QTest::newRow("the maximum") << 1000000u << 1000000u;
        QTest::newRow("above the maximum") << 1000001u << 1000000u;
    }
    void setResolutionClamps()
    {
        QFETCH(unsigned, wanted);
        QFETCH(unsigned, stored);
        TMMTimer timer;
        timer.SetResolution(wanted);
        QCOMPARE(timer.FResolution, stored);
        QVERIFY(takeReports().empty());
    }

    void ticksUntilStoppedAndNeverAfter()
    {
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        bind(timer, log, 10);
        timer.SetEnabled(true);
        const std::uint32_t id = timer.FTimerID;
        QVERIFY(id != 0);
        QVERIFY(timer.FEnabled);
        timer.SetEnabled(true); // a second start makes no second event
        QCOMPARE(timer.FTimerID, id);
        QTRY_VERIFY(log.ticks.load() >= 5);
        timer.SetEnabled(false);
        QCOMPARE(timer.FTimerID, 0u);
        QVERIFY(!timer.FEnabled);
        const int atStop = log.ticks.load();
        QTest::qWait(60);
        QCOMPARE(log.ticks.load(), atStop);
        timer.SetEnabled(false); // a stop of a stopped timer does nothing
        QVERIFY(!timer.FEnabled);

        timer.SetEnabled(true); // and it can start again
        QTRY_VERIFY(log.ticks.load() > atStop);
        QVERIFY(takeReports().empty());
    }

    void stopFromInsideTheTick()
    {
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        bind(timer, log, 2);
        log.stopAt = 3;
        timer.SetEnabled(true);
        QTRY_VERIFY(log.stoppedInside.load());
        QVERIFY(!timer.FEnabled);
        QTest::qWait(30);
        QCOMPARE(log.ticks.load(), 3);
        QCOMPARE(timer.FTimerID, 0u);
    }

    void lateWakeUpDeliversEveryExpiration()
    {
        // The first tick holds the thread for 200 ms; the 20 expirations that passed
        // meanwhile must come at once, not one per period afterwards.
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        log.blockFirst = std::chrono::milliseconds(200);
        bind(timer, log, 10);
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(log.ticks.load() >= 20, 10000);
        timer.SetEnabled(false);
        // Delivered one per period, every gap would be a period or more: the thread sleeps
        // until each expiration. Delivered at once, the gaps are the callbacks' own time. Most
        // gaps, not their sum, so that a busy machine pausing the thread now and then cannot
        // make the test fail.
        const std::lock_guard lock(log.mutex);
        int quick = 0;
        for (int i = 2; i <= 19; ++i)
            quick += log.times[i] - log.times[i - 1] < std::chrono::milliseconds(5) ? 1 : 0;
        QVERIFY2(quick >= 9, qPrintable(QStringLiteral("%1 of 18 gaps shorter than half a period").arg(quick)));
    }

    void intervalChangeWaitsForTheNextStart()
    {
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        bind(timer, log, 100000);
        timer.SetEnabled(true);
        timer.FInterval = 1;
        QTest::qWait(50);
        QCOMPARE(log.ticks.load(), 0);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        QTRY_VERIFY(log.ticks.load() > 0);
    }

    void failedCreateReportsOncePerAttempt()
    {
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        bind(timer, log, 0); // no event can have a period of 0 ms
        timer.SetEnabled(true);
        timer.SetEnabled(true);
        QVERIFY(!timer.FEnabled);
        QCOMPARE(timer.FTimerID, 0u);
        const auto reports = takeReports();
        QCOMPARE(reports.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(reports[0]), QStringLiteral("TMMTimer Error: fails to create timer event"));
        timer.FInterval = 5;
        timer.SetEnabled(true);
        QVERIFY(timer.FEnabled);
    }

    void destroyingARunningTimerEndsItsTicks()
    {
        TickLog log;
        {
            TMMTimer timer;
            bind(timer, log, 1);
            timer.SetEnabled(true);
            QTRY_VERIFY(log.ticks.load() > 2);
        }
        const int atDestruction = log.ticks.load();
        QTest::qWait(20);
        QCOMPARE(log.ticks.load(), atDestruction);
        QVERIFY(takeReports().empty());
    }
};

QTEST_GUILESS_MAIN(TestMMTimer)
#include "tst_mmtimer.moc"
