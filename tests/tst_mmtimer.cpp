// SPDX-License-Identifier: MIT
// The periodic timer with its real thread, and paced by its owner.
#include "MMTimer.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>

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

std::int64_t bootNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The process's threads by id: a thread of an earlier test may end at any moment, so a test
// asks which threads are new, never how many there are.
QSet<QString> threadIds()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {ids.cbegin(), ids.cend()};
}

bool readable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) == 1;
}

void bind(TMMTimer &timer, TickLog &log, std::uint32_t interval)
{
    log.timer = &timer;
    timer.FInterval = interval;
    timer.FOnTimer = &TickLog::onTick;
    timer.FUserData = &log;
}

// A boot clock that stands still until the test moves it; the rest of the readings do not
// matter to the timer.
class StillClocks final : public Clocks {
public:
    std::atomic<std::int64_t> now{bootNs()};
    std::int64_t BootNs() const noexcept override { return now.load(); }
    ClockReading Read() const override { return ClockReading{0, now.load(), std::string()}; }
};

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
        // The first tick holds the thread for 20 periods; the expirations that passed
        // meanwhile must all come, so the ticks catch up with the schedule. Counted from the
        // clock, the schedule's expirations since the first tick are at least 1 + whole
        // periods since it (the first came at or after its expiration): a thread that caught
        // up reaches that number, one that sleeps a period per tick afterwards stays 19
        // behind for ever. How late the thread runs only delays the moment it catches up.
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        log.blockFirst = std::chrono::milliseconds(200);
        bind(timer, log, 10);
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(log.ticks.load() >= 1, 10000);
        std::chrono::steady_clock::time_point first;
        {
            const std::lock_guard lock(log.mutex);
            first = log.times.front();
        }
        const auto scheduled = [first] {
            return 1 + int((std::chrono::steady_clock::now() - first) / std::chrono::milliseconds(10));
        };
        QTRY_VERIFY_WITH_TIMEOUT(log.ticks.load() >= 20 && log.ticks.load() >= scheduled(), 10000);
        timer.SetEnabled(false);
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

    // Paced by its owner: no thread; the descriptor turns readable at the tick asked for,
    // never before; the ticks are the clock's whole periods, however long the owner slept.
    void pacedWakesAtTheTickAskedForAndCountsEveryPeriod()
    {
        constexpr std::int64_t periodNs = 2000000;
        TMMTimer timer;
        timer.FInterval = 2;
        timer.SetPacedByOwner(true);
        const QSet<QString> threadsBefore = threadIds();
        const std::int64_t beforeStart = bootNs();
        timer.SetEnabled(true);
        const std::int64_t afterStart = bootNs();
        QVERIFY(timer.FEnabled);
        QVERIFY(timer.FTimerID != 0);
        QCOMPARE(threadIds() - threadsBefore, QSet<QString>());
        const int fd = timer.Descriptor();
        QVERIFY(fd >= 0);

        std::uint64_t taken = 0;
        for (const std::uint64_t asked : {1, 7, 25}) {
            timer.WakeAfter(asked);
            QCOMPARE(timer.TicksUntilWake(), asked);
            QVERIFY(readable(fd, 10000));
            const std::uint64_t ticks = timer.TakeTicks();
            QVERIFY2(ticks >= asked,
                     qPrintable(QStringLiteral("%1 ticks at a wake asked after %2").arg(ticks).arg(asked)));
            taken += ticks;
        }
        // Asleep far longer than asked: what passed is counted, not what was asked for.
        timer.WakeAfter(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        const std::int64_t beforeTake = bootNs();
        const std::uint64_t late = timer.TakeTicks();
        const std::int64_t afterTake = bootNs();
        QVERIFY2(late >= 30, qPrintable(QString::number(late)));
        taken += late;
        // Every whole period from the start to the last take, none twice.
        QVERIFY2(taken >= std::uint64_t((beforeTake - afterStart) / periodNs), qPrintable(QString::number(taken)));
        QVERIFY2(taken <= std::uint64_t((afterTake - beforeStart) / periodNs), qPrintable(QString::number(taken)));

        // A stop disarms, also a wake already due that the owner has not seen.
        QVERIFY(readable(fd, 0));
        timer.SetEnabled(false);
        QVERIFY(!timer.FEnabled);
        QVERIFY(!readable(fd, 0));
        QCOMPARE(timer.TakeTicks(), std::uint64_t(0));
        QCOMPARE(timer.TicksUntilWake(), std::uint64_t(0));
        timer.SetEnabled(true); // a new run from zero, on the same descriptor
        QCOMPARE(timer.Descriptor(), fd);
        QVERIFY(readable(fd, 10000));
        QVERIFY(timer.TakeTicks() >= 1);
        QVERIFY(takeReports().empty());
    }

    // A start given an earlier instant goes on along the schedule that began there: the
    // ticks due since come at once, and the next one a whole period after the last; for one
    // start only. An instant after the start is the start.
    void aStartAtAnEarlierInstantKeepsItsSchedule()
    {
        StillClocks clocks;
        TMMTimer timer;
        timer.FInterval = 10;
        timer.SetPacedByOwner(true);
        timer.SetClocks(clocks);
        const std::int64_t start = clocks.now;
        timer.StartNextAt(start - 55'000'000);
        timer.SetEnabled(true);
        QCOMPARE(timer.Origin(), start - 55'000'000);
        QCOMPARE(timer.TakeTicks(), std::uint64_t(5));
        clocks.now += 4'999'999;
        QCOMPARE(timer.TakeTicks(), std::uint64_t(0));
        clocks.now += 1;
        QCOMPARE(timer.TakeTicks(), std::uint64_t(1));
        timer.SetEnabled(false);

        timer.SetEnabled(true); // no instant given: from the start
        QCOMPARE(timer.Origin(), clocks.now.load());
        timer.SetEnabled(false);
        timer.StartNextAt(clocks.now + 1'000'000'000);
        timer.SetEnabled(true);
        QCOMPARE(timer.Origin(), clocks.now.load());
        QCOMPARE(timer.TakeTicks(), std::uint64_t(0));
    }

    // On its own thread too: the expirations since the earlier instant come at the first
    // wake-up, so the ticks keep up with the schedule that began there.
    void threadStartAtAnEarlierInstantCatchesUp()
    {
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        bind(timer, log, 10);
        const std::int64_t origin = bootNs() - 500'000'000;
        timer.StartNextAt(origin);
        timer.SetEnabled(true);
        QCOMPARE(timer.Origin(), origin);
        // The whole periods since the origin (less the one running out as it is read): a
        // timer that counted from its start stays 50 behind for ever.
        const auto due = [origin] { return int((bootNs() - origin) / 10'000'000) - 1; };
        QTRY_VERIFY_WITH_TIMEOUT(log.ticks.load() >= due(), 10000);
        timer.SetEnabled(false);
    }

    void failedCreateReportsOncePerAttempt_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::newRow("on its thread") << false;
        QTest::newRow("paced by its owner") << true;
    }
    void failedCreateReportsOncePerAttempt()
    {
        QFETCH(bool, paced);
        TickLog log; // outlives the timer, whose thread writes into it
        TMMTimer timer;
        timer.SetPacedByOwner(paced);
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
