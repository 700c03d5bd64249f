// SPDX-License-Identifier: MIT
// Resuming a count: the time that passed while the program was not running, and the
// rules that acted in it.
#include "CounterTimeSupport.h"
#include "Resume.h"

#include <QTest>

#include <algorithm>
#include <limits>

// Checks how a saved running count is brought up to date after time has passed without it being
// stepped. The data-driven tests build an anchor (a value plus wall and boot clock readings) and a
// later reading, pass them through resumeAt to ResumeCount, and compare the flattened outcome with
// a hand-worked one. A second route calls AdvanceCount directly and compares it with modelTick,
// which takes one tick at a time. The expected values use ticks of a hundredth of a second and a
// shared start value of ten minutes.
Q_DECLARE_METATYPE(CountRules)

namespace {
constexpr qint64 kSecond = 1000000000LL;
constexpr qint64 kTick = kTickNs;
// The start value handed to both ResumeCount and AdvanceCount, and the one modelTick resets to.
// These have to agree, or the auto-reset rows would compare different starts.
const TCounterTime kTenMinutes = T(0, 10, 0, 0);

// The parameters take stop before atZero, while the initializer lists atZero before stop. Both are
// bool, so swapping them in a call still compiles and quietly tests another rule. Overtime is not
// a parameter; rows that need it set it on the result.
CountRules alarm(TCounterTime at, bool stop = false, bool atZero = false, bool autoReset = false)
{
    return CountRules{true, at, atZero, stop, autoReset};
}
// Only autoReset is set; the rows using this rely on a default CountRules having its alarm off.
CountRules noAlarm(bool autoReset)
{
    CountRules rules;
    rules.autoReset = autoReset;
    return rules;
}

// Compares field by field, not by total time, since values here may be out of range. An alarm at
// 0:00:75 is therefore not met by a count passing 0:01:15, although both amount to 75 seconds.
bool sameFields(const TCounterTime &a, const TCounterTime &b)
{
    return a.Hours == b.Hours && a.Minutes == b.Minutes && a.Seconds == b.Seconds && a.Hundredths == b.Hundredths;
}

// One tick of a count as the options read to a user, written out here on its own so that
// the jumps are checked against something that shares no rule with them: the alarm at its
// time (or at a countdown's zero when so set), stopping when so set; at a countdown's zero
// on into overtime, back to the start, or stopped; past zero only counting up.
void modelTick(AdvancedCount &count, bool forward, const CountRules &rules)
{
    // Past zero the direction flag no longer matters and neither alarms nor zero are looked at: a
    // countdown that rang at 0:00:10 on its way down does not ring there again on its way up.
    if (count.over) {
        StepUp(count.value);
        return;
    }
    // The step comes before the checks, so a value is tested when the count arrives at it. A count
    // that starts on its alarm time does not ring for that.
    forward ? StepUp(count.value) : StepDown(count.value);
    // Zero ends only a countdown; a stopwatch that wraps to zero just goes on.
    const bool atZero = !forward && sameFields(count.value, TCounterTime{});
    // One condition covers both alarm causes, so an alarm set for zero as well as at zero is a
    // single alarm on that tick.
    if (rules.alarmEnabled && (sameFields(count.value, rules.alarmAt) || (atZero && rules.alarmAtZero))) {
        count.alarm = true;
        // Stopping does not return early: if this tick is also a countdown's zero, the zero rules
        // below still apply. That is how a count can end up both stopped and over.
        if (rules.stopWhenAlarm)
            count.running = false;
    }
    if (!atZero)
        return;
    count.reachedZero = true;
    // Overtime outranks auto reset; with both set the count goes over and keeps its zero value.
    if (rules.overtime) {
        count.over = true;
    } else {
        // Auto reset changes only the value. The count stops at zero with or without it.
        if (rules.autoReset)
            count.value = kTenMinutes;
        count.running = false;
    }
}

// A resume as the count file's reader sees it: where the count stands, and whether an
// alarm's moment passed on the way.
struct Resumed {
    bool valid = false;
    TCounterTime value{};
    bool running = false;
    bool alarm = false;
    bool over = false;
    // The clock reading the resumed count is anchored at, from which a later resume would measure.
    ClockReading at;
};
// Flattens the result of ResumeCount for comparison. The alarm flag is true if at least one event
// in the list is an alarm, whatever its position.
Resumed resumeAt(const RunningCount &count, const ClockReading &now, const CountRules &rules)
{
    const ResumedCount r = ResumeCount(count, now, CountSetup{rules, {}, {}});
    const bool alarm = std::any_of(r.run.events.begin(), r.run.events.end(),
                                   [](const CountEvent &e) { return e.kind == CountEventKind::Alarm; });
    return Resumed{r.valid, r.run.state.value, r.run.state.running, alarm, r.run.state.over, r.at};
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The order of columns in a _data slot must match the order of the values streamed
// into its rows.
class TestResume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resume_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("value");
        // CountRules can be a column type because of the metatype declaration at the top.
        QTest::addColumn<CountRules>("rules");
        QTest::addColumn<bool>("sameBoot");
        QTest::addColumn<qint64>("bootElapsed"); // ns on the boot clock (same boot only)
        QTest::addColumn<qint64>("wallElapsed"); // ns on the wall clock
        QTest::addColumn<TCounterTime>("expected");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("alarmRaised");

        const CountRules none = noAlarm(true);
        QTest::newRow("stopwatch: the boot clock's time passed")
            << true << T(0, 1, 0, 0) << none << true << 90 * kSecond << 90 * kSecond << T(0, 2, 30, 0) << true << false;
        // Elapsed time is rounded down to whole ticks: one nanosecond short of 15 ticks gives 14
        // hundredths.
        QTest::newRow("part of a tick is not counted")
            << true << T(0, 0, 0, 0) << none << true << 15 * kTick - 1 << 0LL << T(0, 0, 0, 14) << true << false;
        QTest::newRow("the wall clock jumped back an hour: the boot clock counts")
            << true << T(0, 0, 10, 0) << none << true << 5 * kSecond << -3600 * kSecond << T(0, 0, 15, 0) << true
            << false;
        QTest::newRow("the wall clock jumped ahead a day: the boot clock counts")
            << true << T(0, 0, 10, 0) << none << true << 5 * kSecond << 86400 * kSecond << T(0, 0, 15, 0) << true
            << false;
        QTest::newRow("a reboot: the wall clock counts")
            << true << T(1, 0, 0, 0) << none << false << 0LL << 3600 * kSecond << T(2, 0, 0, 0) << true << false;
        // The first second carries 99:59:59 over to zero, and the second one gives 0:00:01.
        QTest::newRow("stopwatch wraps past 99:59:59.99")
            << true << T(99, 59, 59, 0) << none << true << 2 * kSecond << 0LL << T(0, 0, 1, 0) << true << false;
        QTest::newRow("countdown: what is left")
            << false << kTenMinutes << none << true << 180 * kSecond << 0LL << T(0, 7, 0, 0) << true << false;
        QTest::newRow("countdown past zero with auto reset: back to the start, stopped")
            << false << T(0, 0, 30, 0) << noAlarm(true) << true << 45 * kSecond << 0LL << kTenMinutes << false << false;
        QTest::newRow("countdown past zero without auto reset: stopped at zero")
            << false << T(0, 0, 30, 0) << noAlarm(false) << false << 0LL << 3600 * kSecond << T(0, 0, 0, 0) << false
            << false;
        // The 99-hour alarm time cannot be met from 30 seconds down, so only the at-zero setting
        // can raise this alarm. The rest of the hour changes nothing because the count has
        // stopped.
        QTest::newRow("countdown past zero: the alarm at zero is raised once")
            << false << T(0, 0, 30, 0) << alarm(T(99, 0, 0, 0), false, true, false) << true << 3600 * kSecond << 0LL
            << T(0, 0, 0, 0) << false << true;
        QTest::newRow("countdown reaching zero exactly ends it")
            << false << T(0, 0, 30, 0) << noAlarm(false) << true << 30 * kSecond << 0LL << T(0, 0, 0, 0) << false
            << false;
        QTest::newRow("countdown before its alarm: nothing raised")
            << false << kTenMinutes << alarm(T(0, 5, 0, 0)) << true << 299 * kSecond << 0LL << T(0, 5, 1, 0) << true
            << false;
        QTest::newRow("countdown past its alarm: raised, counting on")
            << false << kTenMinutes << alarm(T(0, 5, 0, 0)) << true << 301 * kSecond << 0LL << T(0, 4, 59, 0) << true
            << true;
        QTest::newRow("stopwatch past an alarm that stops it: stopped at the alarm")
            << true << T(0, 0, 0, 0) << alarm(T(0, 1, 0, 0), true) << true << 3600 * kSecond << 0LL << T(0, 1, 0, 0)
            << false << true;
        // 250 hours are two cycles of 100 hours plus 50, so the value is 50:00:00. The alarm time
        // is passed in each of the three stretches.
        QTest::newRow("stopwatch round a whole cycle: the alarm once")
            << true << T(0, 0, 0, 0) << alarm(T(0, 1, 0, 0)) << false << 0LL << 250 * 3600 * kSecond << T(50, 0, 0, 0)
            << true << true;
        // The first second carries 75 straight to 0:01:00, as a seconds field past 59 rolls over
        // to zero, and two more give 0:01:02. Converting to a total first would give 0:01:18
        // instead.
        QTest::newRow("75 seconds, out of range, carry as the tick does")
            << true << T(0, 0, 75, 0) << none << true << 3 * kSecond << 0LL << T(0, 1, 2, 0) << true << false;
        QTest::newRow("negative hours reach zero, then count")
            << true << T(-1, 0, 0, 0) << none << true << 3601 * kSecond << 0LL << T(0, 0, 1, 0) << true << false;
    }
    void resume()
    {
        QFETCH(bool, forward);
        QFETCH(TCounterTime, value);
        QFETCH(CountRules, rules);
        QFETCH(bool, sameBoot);
        QFETCH(qint64, bootElapsed);
        QFETCH(qint64, wallElapsed);
        QFETCH(TCounterTime, expected);
        QFETCH(bool, running);
        QFETCH(bool, alarmRaised);

        RunningCount count{forward, value, kTenMinutes,
                           ClockReading{1'700'000'000 * kSecond, 5000 * kSecond, "boot-a"}};
        ClockReading now{count.at.wallNs + wallElapsed, count.at.bootNs + bootElapsed, "boot-a"};
        // After a reboot the boot clock reads 20 seconds, far below the anchor's 5000, so only the
        // wall clock can lead to the expected value. The row's bootElapsed is dropped.
        if (!sameBoot) {
            now.bootId = "boot-b";
            now.bootNs = 20 * kSecond;
        }
        const Resumed resumed = resumeAt(count, now, rules);
        QVERIFY(resumed.valid);
        QVERIFY2(IsTimeEqual(resumed.value, expected), text(resumed.value).constData());
        QCOMPARE(resumed.running, running);
        QCOMPARE(resumed.alarm, alarmRaised);
    }

    // Whatever the anchor holds, the resume is bounded and never overflows; values no count
    // holds are not advanced (the count file refuses them before).
    void resumeIsBounded_data()
    {
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<qint64>("anchorNs");
        QTest::addColumn<qint64>("nowNs");
        QTest::addColumn<bool>("valid");
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        QTest::newRow("a seconds field of INT_MIN")
            << T(0, 0, std::numeric_limits<int>::min(), 0) << 0LL << kSecond << false;
        // The distance from the lowest to the highest qint64 does not fit in a qint64, so this row
        // expects a refusal.
        QTest::newRow("an anchor at the bottom of the clock") << T(0, 0, 0, 0) << kMin << kMax << false;
        // About 292 years, or some 922 billion ticks: far too many to step through singly.
        QTest::newRow("now at the top of the clock") << T(-9, -9, -9, -9) << 0LL << kMax << true;
        QTest::newRow("the anchor at the top, now after it") << T(0, 0, 0, 0) << kMax << kMax << true;
    }
    void resumeIsBounded()
    {
        QFETCH(TCounterTime, value);
        QFETCH(qint64, anchorNs);
        QFETCH(qint64, nowNs);
        QFETCH(bool, valid);
        for (const bool forward : {true, false}) {
            const RunningCount count{forward, value, kTenMinutes, {anchorNs, anchorNs, "boot-a"}};
            // The differing boot ids make the wall clock decide, so the anchor and now values of
            // the row are what is measured.
            const Resumed resumed = resumeAt(count, {nowNs, nowNs, "boot-b"}, alarm(T(0, 0, 1, 0)));
            QCOMPARE(resumed.valid, valid);
            // The two directions end at different values, so the check is only that a count can
            // hold the result.
            if (valid)
                QVERIFY(IsCountValue(resumed.value));
        }
    }

    // A count the program wrote is never thrown away for its clocks: an anchor ahead of
    // them (a wall clock set back across a reboot) goes on from its value, anchored now.
    void anchorAheadOfTheClocksGoesOnFromItsValue_data()
    {
        QTest::addColumn<QByteArray>("thenBoot");
        QTest::addColumn<QByteArray>("nowBoot");
        QTest::addColumn<qint64>("bootElapsed");
        QTest::addColumn<qint64>("wallElapsed");
        // The wall clock would add 10 seconds here; the value must still stay at 0:04:00.
        QTest::newRow("same boot, boot clock behind the anchor")
            << QByteArray("a") << QByteArray("a") << -kSecond << 10 * kSecond;
        QTest::newRow("after a reboot, wall clock behind the anchor")
            << QByteArray("a") << QByteArray("b") << 0LL << -kSecond;
        // The boot clock is 5 seconds ahead, so using it would show up as 0:04:05 or 0:03:55.
        QTest::newRow("no boot id now: the wall clock decides")
            << QByteArray("a") << QByteArray() << 5 * kSecond << -kSecond;
        // Two unknown boots are not one boot: the boot clock may have restarted between them.
        QTest::newRow("no boot id either time: the wall clock decides")
            << QByteArray() << QByteArray() << 5 * kSecond << -kSecond;
        QTest::newRow("a wall clock set back by years")
            << QByteArray("a") << QByteArray("b") << 0LL << -3LL * 365 * 86400 * kSecond;
    }
    void anchorAheadOfTheClocksGoesOnFromItsValue()
    {
        QFETCH(QByteArray, thenBoot);
        QFETCH(QByteArray, nowBoot);
        QFETCH(qint64, bootElapsed);
        QFETCH(qint64, wallElapsed);
        for (const bool forward : {true, false}) {
            const RunningCount count{
                forward, T(0, 4, 0, 0), kTenMinutes, {1'700'000'000 * kSecond, 100 * kSecond, thenBoot.toStdString()}};
            const ClockReading now{count.at.wallNs + wallElapsed, count.at.bootNs + bootElapsed, nowBoot.toStdString()};
            const Resumed resumed = resumeAt(count, now, CountRules{});
            QVERIFY(resumed.valid);
            QVERIFY2(IsTimeEqual(resumed.value, T(0, 4, 0, 0)), text(resumed.value).constData());
            QVERIFY(resumed.running);
            // Both readings must be the new ones. Keeping the old anchor would leave the count
            // ahead of its clocks at the next resume too.
            QCOMPARE(resumed.at.bootNs, now.bootNs);
            QCOMPARE(resumed.at.wallNs, now.wallNs);
        }
    }

    // The jumps over quiet stretches must land where stepping one tick at a time does,
    // with the same rules acting at the same ticks.
    void advanceMatchesTickByTick_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<CountRules>("rules");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("over"); // past zero already
        QTest::newRow("stopwatch with an alarm") << true << T(0, 0, 58, 50) << alarm(T(0, 1, 0, 0)) << 30000 << false;
        QTest::newRow("stopwatch stopping at its alarm")
            << true << T(0, 0, 0, 0) << alarm(T(0, 0, 30, 0), true) << 5000 << false;
        // The alarm falls at tick 4000 and zero at tick 6000, where the count resets and stops;
        // the last 3000 ticks must have no effect.
        QTest::newRow("countdown with alarm and zero")
            << false << T(0, 1, 0, 0) << alarm(T(0, 0, 20, 0), false, true, true) << 9000 << false;
        QTest::newRow("countdown from 75 minutes out of range")
            << false << T(0, 75, 0, 0) << noAlarm(false) << 300000 << false;
        QTest::newRow("stopwatch with a negative second field")
            << true << T(0, 0, -3, 0) << alarm(T(0, 0, 2, 0)) << 2000 << false;
        QTest::newRow("alarm time out of range is never met")
            << true << T(0, 0, 0, 0) << alarm(T(0, 0, 75, 0), true) << 20000 << false;
        CountRules overtime = alarm(T(0, 0, 10, 0), false, true, true);
        overtime.overtime = true;
        // Zero comes at tick 3000, and the other 6000 ticks count up to one minute over, passing
        // 0:00:10 a second time.
        QTest::newRow("countdown on past zero with its alarms") << false << T(0, 0, 30, 0) << overtime << 9000 << false;
        // Fields at the edges of what a count holds: the hundredths' quiet stretches are
        // jumped, each carry stepped.
        QTest::newRow("stopwatch from -9 hours, out-of-range alarm met on the way")
            << true << T(-9, 0, 0, -9) << alarm(T(-9, 0, 1, 50), true) << 400000 << false;
        QTest::newRow("countdown from 99 minutes, alarm at an out-of-range value")
            << false << T(0, 99, 99, 99) << alarm(T(0, 99, 99, 3)) << 20000 << false;
        QTest::newRow("countdown with negative fields to zero")
            << false << T(0, 0, -9, 50) << alarm(T(0, 0, 0, 0), false, true) << 500 << false;
        QTest::newRow("over, out of range, counting up") << false << T(0, 75, 0, 0) << overtime << 6000 << true;
    }
    void advanceMatchesTickByTick()
    {
        QFETCH(bool, forward);
        QFETCH(TCounterTime, value);
        QFETCH(CountRules, rules);
        QFETCH(int, ticks);
        QFETCH(bool, over);
        AdvancedCount single{value, true, false, over};
        // The model ends its loop once the count stops, while AdvanceCount gets the full number of
        // ticks and has to stop by itself.
        for (int i = 0; i < ticks && single.running; ++i)
            modelTick(single, forward, rules);
        const AdvancedCount jumped = AdvanceCount(value, ticks, forward, kTenMinutes, rules, over);
        QVERIFY2(IsTimeEqual(jumped.value, single.value),
                 (text(jumped.value) + " instead of " + text(single.value)).constData());
        QCOMPARE(jumped.running, single.running);
        QCOMPARE(jumped.alarm, single.alarm);
        QCOMPARE(jumped.over, single.over);
        QCOMPARE(jumped.reachedZero, single.reachedZero);
    }

    // A countdown that counts on past zero.
    void overtime_data()
    {
        QTest::addColumn<bool>("over"); // anchored past zero already
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<CountRules>("rules");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<TCounterTime>("expected");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("alarmRaised");
        CountRules on = noAlarm(true); // auto reset does not apply past zero
        on.overtime = true;
        // Auto reset is on here as well, so the expected zero value also shows that overtime keeps
        // the count from going back to ten minutes.
        CountRules stopAtZero = alarm(T(99, 0, 0, 0), true, true, true);
        stopAtZero.overtime = true;
        // 30 of the 45 seconds lead to zero, and the other 15 are counted up from there.
        QTest::newRow("past zero: how far over, counting up")
            << false << T(0, 0, 30, 0) << on << 45 * kSecond << T(0, 0, 15, 0) << true << false;
        QTest::newRow("already over: on up")
            << true << T(0, 1, 0, 0) << on << 30 * kSecond << T(0, 1, 30, 0) << true << false;
        QTest::newRow("an alarm at zero that stops: stopped there, over")
            << false << T(0, 0, 30, 0) << stopAtZero << 45 * kSecond << T(0, 0, 0, 0) << false << true;
        // No whole tick has passed, so no step is taken and the 75 minutes are not carried.
        QTest::newRow("over, out of range, less than a tick: kept as it is")
            << true << T(0, 75, 0, 0) << on << kTick - 1 << T(0, 75, 0, 0) << true << false;
        // The first tick carries through every field: the hundredths, seconds and minutes go to
        // zero and the hour to 1. The second tick adds the one hundredth.
        QTest::newRow("over, out of range: carries as a step does")
            << true << T(0, 75, 59, 99) << on << 2 * kTick << T(1, 0, 0, 1) << true << false;
    }
    void overtime()
    {
        QFETCH(bool, over);
        QFETCH(TCounterTime, value);
        QFETCH(CountRules, rules);
        QFETCH(qint64, elapsed);
        QFETCH(TCounterTime, expected);
        QFETCH(bool, running);
        QFETCH(bool, alarmRaised);
        RunningCount count{false, value, kTenMinutes, ClockReading{kSecond, kSecond, "boot-a"}, over};
        const Resumed resumed = resumeAt(count, ClockReading{kSecond + elapsed, kSecond + elapsed, "boot-a"}, rules);
        QVERIFY(resumed.valid);
        QVERIFY2(IsTimeEqual(resumed.value, expected), text(resumed.value).constData());
        // Each row ends past zero, whether it started there or crossed it on the way, even when
        // the alarm stopped the count.
        QVERIFY(resumed.over);
        QCOMPARE(resumed.running, running);
        QCOMPARE(resumed.alarm, alarmRaised);
    }
};

// Supplies a main without an application object, which these tests do not need. The moc include
// after it is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestResume)
#include "tst_resume.moc"
