// SPDX-License-Identifier: MIT
// The counter value: stepping, equality, parsing and the display formats.
#include "CounterTime.h"
#include "CounterTimeSupport.h"
#include "Errors.h"

#include <QTest>

namespace {
} // namespace

// Checks the functions that step, compare, parse, measure and print a counter value of hours,
// minutes, seconds and hundredths. Apart from the 75-minute countdown, a test is a pair of slots:
// QtTest calls the _data slot to fill a table, then the slot of the same name once per row, where
// QFETCH reads the columns by name. StepUp and StepDown change their argument in place, and later
// tests use them as the yardstick for the functions that work out a number of steps at once. Many
// rows hold fields outside their normal range, so the results for such values are fixed here too.
class TestCounterTime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepUp_data()
    {
        QTest::addColumn<TCounterTime>("from");
        QTest::addColumn<TCounterTime>("to");
        QTest::newRow("hundredth") << T(0, 0, 0, 0) << T(0, 0, 0, 1);
        QTest::newRow("carry into seconds") << T(0, 0, 0, 99) << T(0, 0, 1, 0);
        QTest::newRow("carry into minutes") << T(0, 0, 59, 99) << T(0, 1, 0, 0);
        QTest::newRow("carry into hours") << T(0, 59, 59, 99) << T(1, 0, 0, 0);
        // All four fields carry at once and the hour has nowhere to go, so counting up is a cycle
        // that returns to zero.
        QTest::newRow("wrap after 99 hours") << T(99, 59, 59, 99) << T(0, 0, 0, 0);
        // One step short of each carry: the field reaches its last value and keeps it.
        QTest::newRow("hundredths reach 99 without a carry") << T(0, 0, 0, 98) << T(0, 0, 0, 99);
        QTest::newRow("seconds reach 59 without a carry") << T(0, 0, 58, 99) << T(0, 0, 59, 0);
        QTest::newRow("minutes reach 59 without a carry") << T(0, 58, 59, 99) << T(0, 59, 0, 0);
        QTest::newRow("hours reach 99 without a wrap") << T(98, 59, 59, 99) << T(99, 0, 0, 0);
        QTest::newRow("75 seconds keep until a carry") << T(0, 0, 75, 50) << T(0, 0, 75, 51);
        // The limit is tested only when a carry arrives: 75 becomes 76, which is past 59, so the
        // seconds go to 0 and one minute is added. The 16 excess seconds are dropped, not passed
        // on.
        QTest::newRow("75 seconds carry to a minute") << T(0, 0, 75, 99) << T(0, 1, 0, 0);
        QTest::newRow("negative seconds only move on carry") << T(0, 0, -3, 99) << T(0, 0, -2, 0);
        // A hand-edited file may hold the largest field; the step must stay defined.
        QTest::newRow("field at the int limit wraps without overflow")
            << T(0, 0, 0, 2147483647) << T(0, 0, 0, -2147483647 - 1);
    }
    void stepUp()
    {
        QFETCH(TCounterTime, from);
        QFETCH(TCounterTime, to);
        // The step overwrites from, so the failure text below shows the value that was reached,
        // not the row's start.
        StepUp(from);
        QVERIFY2(IsTimeEqual(from, to), text(from).constData());
    }

    void stepDown_data()
    {
        QTest::addColumn<TCounterTime>("from");
        QTest::addColumn<TCounterTime>("to");
        QTest::newRow("borrow from seconds") << T(0, 0, 1, 0) << T(0, 0, 0, 99);
        QTest::newRow("borrow from hours") << T(1, 0, 0, 0) << T(0, 59, 59, 99);
        QTest::newRow("to zero") << T(0, 0, 0, 1) << T(0, 0, 0, 0);
        // Each field reaching zero keeps it: only going below borrows.
        QTest::newRow("hundredths reach zero without a borrow") << T(0, 0, 1, 1) << T(0, 0, 1, 0);
        // The hundredths borrow and go to 99, which takes the seconds from 1 to 0; the minute
        // stays because 0 is still a valid second.
        QTest::newRow("seconds reach zero without a borrow") << T(0, 1, 1, 0) << T(0, 1, 0, 99);
        QTest::newRow("minutes reach zero without a borrow") << T(1, 1, 0, 0) << T(1, 0, 59, 99);
        QTest::newRow("borrow from minutes") << T(0, 1, 0, 0) << T(0, 0, 59, 99);
        QTest::newRow("clamps at zero") << T(0, 0, 0, 0) << T(0, 0, 0, 0);
        // Counting down does not first cut 75 to 59, so the whole length that was entered is
        // counted.
        QTest::newRow("75 minutes count down through their excess") << T(0, 75, 0, 0) << T(0, 74, 59, 99);
        QTest::newRow("negative hours give zero") << T(-1, 0, 0, 0) << T(0, 0, 0, 0);
        // Just the hundredths move, 50 to 49. The seconds stay at -1 and the minutes at 2, since
        // no borrow reaches them.
        QTest::newRow("negative seconds borrow at once") << T(0, 2, -1, 50) << T(0, 2, -1, 49);
        // The borrow runs through hundredths and seconds into the minutes, which are below zero
        // and so go to 59 at the cost of one hour: 1 becomes 0.
        QTest::newRow("negative minutes borrow from hours") << T(1, -1, 0, 0) << T(0, 59, 59, 99);
    }
    void stepDown()
    {
        QFETCH(TCounterTime, from);
        QFETCH(TCounterTime, to);
        StepDown(from);
        QVERIFY2(IsTimeEqual(from, to), text(from).constData());
    }

    void reverseCountFrom75MinutesLasts75Minutes()
    {
        TCounterTime t = T(0, 75, 0, 0);
        int ticks = 0;
        // The loop has no limit of its own. It ends because StepDown arrives at exactly zero in
        // all four fields, which is what IsTimeEqual asks for.
        while (!IsTimeEqual(t, TCounterTime{})) {
            StepDown(t);
            ++ticks;
        }
        // 75 minutes of 60 seconds of 100 hundredths make 450000 steps; a start cut to 59 minutes
        // would give fewer.
        QCOMPARE(ticks, 75 * 60 * 100);
    }

    void equality_data()
    {
        QTest::addColumn<TCounterTime>("a");
        QTest::addColumn<TCounterTime>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << T(1, 2, 3, 4) << T(1, 2, 3, 4) << true;
        // Both values last equally long, but the comparison goes field by field and does not
        // convert to a total.
        QTest::newRow("60 minutes is not an hour") << T(0, 60, 0, 0) << T(1, 0, 0, 0) << false;
        QTest::newRow("hundredths differ") << T(1, 2, 3, 4) << T(1, 2, 3, 5) << false;
    }
    void equality()
    {
        QFETCH(TCounterTime, a);
        QFETCH(TCounterTime, b);
        QFETCH(bool, equal);
        QCOMPARE(IsTimeEqual(a, b), equal);
    }

    // The input is read as two characters each for hours, minutes, seconds and hundredths. Groups
    // are stored as they convert, so a failure leaves the earlier fields changed and the failing
    // one and those after it as they were.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<TCounterTime>("result");
        QTest::addColumn<QString>("error"); // empty: converts
        QTest::newRow("one minute") << QByteArray("00010000") << T(0, 1, 0, 0) << QString();
        QTest::newRow("five minutes") << QByteArray("00050000") << T(0, 5, 0, 0) << QString();
        // Parsing sets no upper limit per field: 99 minutes and 99 seconds are taken as written.
        QTest::newRow("eight nines") << QByteArray("99999999") << T(99, 99, 99, 99) << QString();
        QTest::newRow("ninth character ignored") << QByteArray("00010000x") << T(0, 1, 0, 0) << QString();
        // A blank before the digit converts, while the "1 " of a later row, with the blank after
        // it, is an error.
        QTest::newRow("blank then digit") << QByteArray(" 1 2 3 4") << T(1, 2, 3, 4) << QString();
        QTest::newRow("sign in a group") << QByteArray("-1000000") << T(-1, 0, 0, 0) << QString();
        // The dollar sign makes the group hexadecimal, so "$A" gives 10 hours.
        QTest::newRow("hex prefix") << QByteArray("$A000000") << T(10, 0, 0, 0) << QString();
        QTest::newRow("four characters stop at the empty group")
            << QByteArray("0001") << T(0, 1, 7, 7) << QStringLiteral("'' is not a valid integer value");
        QTest::newRow("digit then blank")
            << QByteArray("001 0000") << T(0, 7, 7, 7) << QStringLiteral("'1 ' is not a valid integer value");
        QTest::newRow("letter") << QByteArray("0000ab00") << T(0, 0, 7, 7)
                                << QStringLiteral("'ab' is not a valid integer value");
        // The last group is just "5" and means 5 hundredths, not 50: a missing second digit is not
        // filled with a zero.
        QTest::newRow("short last group converts") << QByteArray("0000005") << T(0, 0, 0, 5) << QString();
        QTest::newRow("empty") << QByteArray("") << T(7, 7, 7, 7) << QStringLiteral("'' is not a valid integer value");
    }
    void parse()
    {
        QFETCH(QByteArray, input);
        QFETCH(TCounterTime, result);
        QFETCH(QString, error);
        // The sevens mark fields that were not written. For "0001" the result 0, 1, 7, 7 shows
        // that hours and minutes were stored before the empty seconds group failed.
        TCounterTime t = T(7, 7, 7, 7);
        QString message;
        try {
            ParseTime(input.toStdString(), t);
        } catch (const EConvertError &e) {
            message = QString::fromUtf8(e.what());
        }
        // The message stays empty when nothing is thrown, so this one comparison covers both
        // success and failure; the value is checked after it in either case.
        QCOMPARE(message, error);
        QVERIFY2(IsTimeEqual(t, result), text(t).constData());
    }

    // The ranges the steps keep, at each field's edges: what the jumps may be used for.
    void inRange_data()
    {
        QTest::addColumn<TCounterTime>("time");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("zero") << T(0, 0, 0, 0) << true;
        QTest::newRow("the last value before the wrap") << T(99, 59, 59, 99) << true;
        // From here on each row puts one field just outside its range and leaves the others at
        // zero, so a failing row points to the bound concerned.
        QTest::newRow("100 hours") << T(100, 0, 0, 0) << false;
        QTest::newRow("60 minutes") << T(0, 60, 0, 0) << false;
        QTest::newRow("60 seconds") << T(0, 0, 60, 0) << false;
        QTest::newRow("100 hundredths") << T(0, 0, 0, 100) << false;
        QTest::newRow("negative hours") << T(-1, 0, 0, 0) << false;
        QTest::newRow("negative minutes") << T(0, -1, 0, 0) << false;
        QTest::newRow("negative seconds") << T(0, 0, -1, 0) << false;
        QTest::newRow("negative hundredths") << T(0, 0, 0, -1) << false;
    }
    void inRange()
    {
        QFETCH(TCounterTime, time);
        QFETCH(bool, inRange);
        QCOMPARE(IsInRange(time), inRange);
    }

    // The steps until a moment, against stepping one by one.
    void stepsUntilMatchesStepping_data()
    {
        QTest::addColumn<TCounterTime>("from");
        QTest::addColumn<TCounterTime>("target");
        QTest::addColumn<bool>("forward");
        // In hundredths this is 5870 to 6203, so 333 steps.
        QTest::newRow("up to a later moment") << T(0, 0, 58, 70) << T(0, 1, 2, 3) << true;
        // Ten steps reach zero through the wrap and five more reach the target, 15 in all.
        QTest::newRow("up through the wrap") << T(99, 59, 59, 90) << T(0, 0, 0, 5) << true;
        QTest::newRow("up to itself takes the whole cycle") << T(0, 0, 0, 0) << T(0, 0, 0, 0) << true;
        // From 12010 down to 11995 hundredths is 15 steps, with a borrow through seconds and
        // minutes on the way.
        QTest::newRow("down to an earlier moment") << T(0, 2, 0, 10) << T(0, 1, 59, 95) << false;
        QTest::newRow("down never reaches a later moment") << T(0, 0, 1, 0) << T(0, 0, 2, 0) << false;
        // The answer is 1, not 0: the first step leaves zero at zero, and that already meets the
        // target.
        QTest::newRow("down from zero stays at zero") << T(0, 0, 0, 0) << T(0, 0, 0, 0) << false;
        QTest::newRow("out-of-range target is never met") << T(0, 0, 0, 0) << T(0, 60, 0, 0) << true;
        QTest::newRow("out-of-range start: every step") << T(0, 0, 75, 50) << T(0, 1, 0, 0) << true;
        QTest::newRow("out-of-range start down: every step") << T(0, 0, 0, -5) << T(0, 0, 0, 0) << false;
        // The longest way to a different value: 35999999 steps, one less than the full cycle.
        QTest::newRow("up to a moment a cycle away less one") << T(0, 0, 0, 1) << T(0, 0, 0, 0) << true;
    }
    void stepsUntilMatchesStepping()
    {
        QFETCH(TCounterTime, from);
        QFETCH(TCounterTime, target);
        QFETCH(bool, forward);
        const std::int64_t answer = StepsUntilEqual(from, target, forward);
        // Out of the steps' range the answer is 1, so that the caller looks at every step.
        if (!IsInRange(from)) {
            QCOMPARE(answer, std::int64_t(1));
            return;
        }
        // In range it is exact: the first step that meets the target, 0 for none in a cycle.
        TCounterTime t = from;
        // Stays 0 when the loop finds nothing, which is also the answer expected for a target that
        // cannot be reached.
        std::int64_t real = 0;
        for (std::int64_t i = 1; i <= 36000000 + 1; ++i) { // one whole 100-hour cycle
            forward ? StepUp(t) : StepDown(t);
            if (IsTimeEqual(t, target)) {
                real = i;
                break;
            }
        }
        QCOMPARE(answer, real);
    }

    void stepsUntilShownChange_data()
    {
        QTest::addColumn<TCounterTime>("from");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("forward");
        // The text changes on reaching 6.00, which is 63 steps from 5.37.
        QTest::newRow("type 1 up") << T(0, 0, 5, 37) << 1 << true;
        // Going down takes 38 steps, not 37: at 5.00 the text still says 05s, and it changes at
        // 4.99.
        QTest::newRow("type 2 down") << T(0, 0, 5, 37) << 2 << false;
        QTest::newRow("type 1 down from a whole second") << T(0, 0, 5, 0) << 1 << false;
        QTest::newRow("type 3 every step") << T(0, 0, 5, 37) << 3 << true;
        QTest::newRow("type 4 every step") << T(0, 0, 5, 37) << 4 << false;
    }
    void stepsUntilShownChange()
    {
        QFETCH(TCounterTime, from);
        QFETCH(int, type);
        QFETCH(bool, forward);
        const std::string shown = FormatTime(from, type);
        TCounterTime t = from;
        std::int64_t real = 0;
        // A row must start where its text does change. Counting down from below one second with
        // type 1 would stay on 00:00:00 for good, because StepDown stops at zero.
        while (FormatTime(t, type) == shown) {
            forward ? StepUp(t) : StepDown(t);
            ++real;
        }
        QCOMPARE(StepsUntilShownChange(from, type, forward), real);
    }

    void format_data()
    {
        QTest::addColumn<TCounterTime>("time");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("type 1") << T(1, 2, 3, 45) << 1 << QByteArray("01:02:03");
        QTest::newRow("type 2") << T(1, 2, 3, 45) << 2 << QByteArray("01h 02m 03s");
        QTest::newRow("type 3") << T(1, 2, 3, 45) << 3 << QByteArray("01:02:03.45");
        // Type 4 shows the hundredths as milliseconds, three digits wide: 45 becomes 450, and 5 in
        // a later row becomes 050.
        QTest::newRow("type 4") << T(1, 2, 3, 45) << 4 << QByteArray("01h 02m 03s 450ms");
        QTest::newRow("five hundredths, type 1") << T(0, 0, 0, 5) << 1 << QByteArray("00:00:00");
        QTest::newRow("five hundredths, type 2") << T(0, 0, 0, 5) << 2 << QByteArray("00h 00m 00s");
        QTest::newRow("five hundredths, type 3") << T(0, 0, 0, 5) << 3 << QByteArray("00:00:00.05");
        QTest::newRow("five hundredths, type 4") << T(0, 0, 0, 5) << 4 << QByteArray("00h 00m 00s 050ms");
        QTest::newRow("minus inside the width") << T(0, -5, 0, 0) << 1 << QByteArray("00:-5:00");
        // Wide numbers are printed in full, not cut to the width. The milliseconds are ten times
        // the smallest int, which no longer fits a 32-bit int. That int is written as a
        // subtraction because 2147483648 alone is too large for an int literal.
        QTest::newRow("wide fields") << T(2147483647, 0, 0, -2147483647 - 1) << 4
                                     << QByteArray("2147483647h 00m 00s -21474836480ms");
    }
    void format()
    {
        QFETCH(TCounterTime, time);
        QFETCH(int, type);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(FormatTime(time, type)), shown);
    }

    // One way to write a length in a sentence, for the notices, the phase texts and their tooltip.
    void writtenTime_data()
    {
        QTest::addColumn<TCounterTime>("time");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("minutes without a leading zero") << T(0, 5, 0, 0) << QByteArray("5:00");
        QTest::newRow("two-digit minutes") << T(0, 25, 0, 0) << QByteArray("25:00");
        // The minutes are kept even at zero, so a bare number of seconds does not appear.
        QTest::newRow("seconds under a minute") << T(0, 0, 45, 0) << QByteArray("0:45");
        QTest::newRow("nothing at all") << T(0, 0, 0, 0) << QByteArray("0:00");
        QTest::newRow("hours shown only when there are some") << T(1, 30, 0, 0) << QByteArray("1:30:00");
        // Hundredths always take two digits when shown: 50 stays .50 and 1 becomes .01.
        QTest::newRow("hundredths shown only when not zero") << T(0, 0, 1, 50) << QByteArray("0:01.50");
        QTest::newRow("a single hundredth") << T(0, 0, 0, 1) << QByteArray("0:00.01");
        QTest::newRow("the largest count") << T(99, 59, 59, 99) << QByteArray("99:59:59.99");
    }
    void writtenTime()
    {
        QFETCH(TCounterTime, time);
        QFETCH(QByteArray, written);
        QCOMPARE(QByteArray::fromStdString(WrittenTime(time)), written);
    }
};

// Runs the slots without an application object, so none of them may rely on an event loop. The
// include below must follow the class, as it holds the meta-object code for it.
QTEST_APPLESS_MAIN(TestCounterTime)
#include "tst_countertime.moc"
