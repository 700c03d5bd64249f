// SPDX-License-Identifier: MIT
// The moments at which a count's rules act: the warning as totals (a warning time no clock
// shows), and a minute added to a countdown at or past its end.
#include "CounterTimeSupport.h"
#include "Rules.h"

#include <QTest>

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The colour rule and the wake-up schedule agree: the step the schedule wakes at is the
    // first step the warning holds at.
    void warningMoment_data()
    {
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<TCounterTime>("warnAt");
        QTest::addColumn<qint64>("steps"); // until the warning; 0: in it or never
        QTest::addColumn<bool>("inIt"); // at `value` already
        QTest::newRow("a time a clock shows") << T(0, 1, 0, 0) << T(0, 0, 30, 0) << 3000LL << false;
        QTest::newRow("70 seconds: as 00:01:10.17") << T(0, 1, 20, 17) << T(0, 0, 70, 17) << 1000LL << false;
        QTest::newRow("75 minutes: as 01:15") << T(2, 0, 0, 0) << T(0, 75, 0, 0) << 45LL * 6000 << false;
        QTest::newRow("already in it") << T(0, 0, 20, 0) << T(0, 0, 30, 0) << 0LL << true;
        QTest::newRow("at the warning time: in it") << T(0, 0, 30, 0) << T(0, 0, 30, 0) << 0LL << true;
        QTest::newRow("a hundredth left: in it") << T(0, 0, 0, 1) << T(0, 0, 30, 0) << 0LL << true;
        QTest::newRow("at zero the warning is over") << T(0, 0, 0, 0) << T(0, 0, 30, 0) << 0LL << false;
        QTest::newRow("warning off") << T(0, 1, 0, 0) << T(0, 0, 0, 0) << 0LL << false;
        QTest::newRow("a negative warning time: off") << T(0, 1, 0, 0) << T(0, 0, -5, 0) << 0LL << false;
    }
    void warningMoment()
    {
        QFETCH(TCounterTime, value);
        QFETCH(TCounterTime, warnAt);
        QFETCH(qint64, steps);
        QFETCH(bool, inIt);
        QCOMPARE(StepsUntilWarning(value, warnAt), steps);
        QCOMPARE(InWarning(value, warnAt), inIt);
        if (steps == 0)
            return;
        TCounterTime t = value;
        for (qint64 i = 1; i < steps; ++i)
            StepDown(t);
        QVERIFY2(!InWarning(t, warnAt), text(t).constData());
        StepDown(t);
        QVERIFY2(InWarning(t, warnAt), text(t).constData());
    }

    // Add a Minute past zero counts back from the overtime; brought exactly to zero, the count
    // stays over: its end came once, and the alarm at zero does not sound for it again.
    void addToCount_data()
    {
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<bool>("over");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<TCounterTime>("expected");
        QTest::addColumn<bool>("expectedOver");
        QTest::newRow("running down") << T(0, 0, 30, 0) << false << 6000LL << T(0, 1, 30, 0) << false;
        QTest::newRow("20 s over: 40 s left") << T(0, 0, 20, 0) << true << 6000LL << T(0, 0, 40, 0) << false;
        QTest::newRow("exactly a minute over: at zero, still over")
            << T(0, 1, 0, 0) << true << 6000LL << T(0, 0, 0, 0) << true;
        QTest::newRow("just over, nothing added: still over") << T(0, 0, 0, 0) << true << 0LL << T(0, 0, 0, 0) << true;
        QTest::newRow("stopped at zero, nothing added: not over")
            << T(0, 0, 0, 0) << false << 0LL << T(0, 0, 0, 0) << false;
        QTest::newRow("two minutes over: one minute over") << T(0, 2, 0, 0) << true << 6000LL << T(0, 1, 0, 0) << true;
        QTest::newRow("ended at zero, not over: a minute left")
            << T(0, 0, 0, 0) << false << 6000LL << T(0, 1, 0, 0) << false;
        QTest::newRow("out-of-range fields as their total")
            << T(0, 75, 0, 0) << false << 6000LL << T(1, 16, 0, 0) << false;
        QTest::newRow("near 100 hours: held below")
            << T(99, 59, 30, 0) << false << 6000LL << T(99, 59, 59, 99) << false;
    }
    void addToCount()
    {
        QFETCH(TCounterTime, value);
        QFETCH(bool, over);
        QFETCH(qint64, added);
        QFETCH(TCounterTime, expected);
        QFETCH(bool, expectedOver);
        const AdjustedCount adjusted = AddToCount(value, over, added);
        QVERIFY2(IsTimeEqual(adjusted.value, expected), text(adjusted.value).constData());
        QCOMPARE(adjusted.over, expectedOver);
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
