// SPDX-License-Identifier: MIT
// Laps (their times, marks, text, CSV and stored forms) and the countdown's presets and
// recent start times.
#include "CounterTimeSupport.h"
#include "Laps.h"
#include "Presets.h"
#include "Resume.h"

#include <QTest>

#include <algorithm>

namespace {

// Records the totals in the order given, so lap times come out as differences: {500, 700, 1500}
// gives laps of 500, 200 and 800. A total lower than the one before it is taken as a stopwatch
// that has wrapped, so such input gives a lap across the wrap and not an error.
LapList recorded(const QList<qint64> &totals)
{
    LapList laps;
    for (const qint64 total : totals)
        laps.Record(total);
    return laps;
}

// The tables hold texts as QByteArray, while the functions under test work with std::string. Both
// directions copy by length, so a NUL byte inside a text survives the conversion.
std::vector<std::string> strings(const QByteArrayList &list)
{
    std::vector<std::string> out;
    for (const QByteArray &item : list)
        out.push_back(item.toStdString());
    return out;
}
// Order and repeats are kept, so comparing the result with an expected list also checks where an
// entry stands and that a duplicate is gone.
QByteArrayList bytes(const std::vector<std::string> &list)
{
    QByteArrayList out;
    for (const std::string &item : list)
        out.append(QByteArray::fromStdString(item));
    return out;
}
// Passes the size explicitly, because the rows with NUL bytes would otherwise end at the first of
// them. The view owns nothing: the QByteArray must outlive it, so pass a named variable or one
// that lives to the end of the full expression.
std::string_view view(const QByteArray &text)
{
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

// Eight digits, two each for hours, minutes, seconds and hundredths: 00070000 is seven minutes.
// None of these six equals a default preset (5, 10 and 25 minutes). That matters in addRecent,
// where a preset would be dropped from the list and change the expected result.
const QByteArray kA = "00070000";
const QByteArray kB = "00150000";
const QByteArray kC = "00200000";
const QByteArray kD = "00450000";
const QByteArray kE = "01000000";
const QByteArray kF = "02000000";
} // namespace

// Qt Test runs the private slots as tests. A slot named with _data runs first and fills the table,
// then its partner runs once per row and picks up the columns with QFETCH by name and type, so a
// column's name and type must stay the same in both.
class TestLaps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Totals are in hundredths of a second. A stopwatch's total is the value shown; a countdown's
    // is start minus shown, or start plus shown once past zero, plus the hundredths added along
    // the way. The result is held between 0 and kMaxLapTotal.
    void lapTotal_data()
    {
        QTest::addColumn<TCounterTime>("shown");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("start");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("total");
        const TCounterTime tenMinutes = T(0, 10, 0, 0);
        const TCounterTime five = T(0, 5, 0, 0);
        // 1 h, 2 min, 3 s and 4 hundredths: 360000 + 12000 + 300 + 4 = 372304.
        QTest::newRow("stopwatch: what is shown") << T(1, 2, 3, 4) << false << true << T(0, 0, 0, 0) << 0LL << 372304LL;
        QTest::newRow("stopwatch: the countdown's start time plays no part")
            << T(0, 0, 5, 0) << false << true << tenMinutes << 0LL << 500LL;
        QTest::newRow("countdown: start minus shown")
            << T(0, 7, 30, 0) << false << false << tenMinutes << 0LL << 15000LL;
        QTest::newRow("countdown at zero: its whole start")
            << T(0, 0, 0, 0) << false << false << tenMinutes << 0LL << 60000LL;
        // Past zero the shown value is overtime and is added: 3000 + 2000 = 5000.
        QTest::newRow("countdown past zero: its whole start and the overtime")
            << T(0, 0, 20, 0) << true << false << T(0, 0, 30, 0) << 0LL << 5000LL;
        // 30000 - 29000 + 6000 = 7000. Without the added minute the total would be 1000, and a lap
        // taken after the minute was added would fall behind earlier ones.
        QTest::newRow("a minute added after one: 04:50 shown from 05:00 is 1:10 counted")
            << T(0, 4, 50, 0) << false << false << five << 6000LL << 7000LL;
        // 3000 - 4000 is negative until the 6000 is added, so the clamp at zero has to come after
        // the whole sum. Clamping the difference first would give 6000 in place of 5000.
        QTest::newRow("a minute added past zero: -00:00:20 became 00:00:40, 50 s counted")
            << T(0, 0, 40, 0) << false << false << T(0, 0, 30, 0) << 6000LL << 5000LL;
        QTest::newRow("past zero again after a minute added")
            << T(0, 0, 5, 0) << true << false << T(0, 0, 30, 0) << 6000LL << 9500LL;
        // The start is 36243999 hundredths and the shown value 35999999. Holding the value at its
        // largest lowered it by 244000, so the change is stored as negative and cancels the
        // difference: 244000 - 244000 = 0.
        QTest::newRow("a value held at its largest: the change it made, not the minute")
            << T(99, 59, 59, 99) << false << false << T(99, 99, 99, 99) << -244000LL << 0LL;
        QTest::newRow("a stopwatch has nothing added")
            << T(0, 1, 0, 0) << false << true << T(0, 0, 0, 0) << 6000LL << 6000LL;
        // Fields are summed as they stand, without being normalised or rejected: 75 minutes is
        // 450000, 74 minutes is 444000, and the difference is one minute.
        QTest::newRow("out-of-range start 00:75:00.00 counts by its fields")
            << T(0, 74, 0, 0) << false << false << T(0, 75, 0, 0) << 0LL << 6000LL;
        QTest::newRow("out-of-range shown 00:00:75.00 counts by its fields")
            << T(0, 0, 75, 0) << false << false << T(0, 1, 30, 0) << 0LL << 1500LL;
        // 60000 - 60001 is -1, which is clamped to 0 so that a lap total cannot be negative.
        QTest::newRow("countdown shown above its start: nothing elapsed")
            << T(0, 10, 0, 1) << false << false << tenMinutes << 0LL << 0LL;
        QTest::newRow("a negative start time: nothing elapsed")
            << T(0, 0, 0, 0) << false << false << T(-1, 0, 0, 0) << 0LL << 0LL;
        QTest::newRow("a negative shown value counts as zero")
            << T(0, 0, -3, 0) << false << true << T(0, 0, 0, 0) << 0LL << 0LL;
        // The hours alone come to about 7.7e14 hundredths, far beyond 32 bits, so the sum must be
        // done in 64 bits before it is clamped. The cast gives the cell the column's exact type,
        // which Qt Test requires.
        QTest::newRow("a total past the bound is clamped")
            << T(2147483647, 0, 0, 0) << false << true << T(0, 0, 0, 0) << 0LL << qint64(kMaxLapTotal);
        QTest::newRow("the most a countdown can have added: clamped")
            << T(0, 0, 0, 0) << true << false << T(99, 99, 99, 99) << qint64(kMaxLapTotal) << qint64(kMaxLapTotal);
    }
    void lapTotal()
    {
        QFETCH(TCounterTime, shown);
        QFETCH(bool, over);
        QFETCH(bool, forward);
        QFETCH(TCounterTime, start);
        QFETCH(qint64, added);
        QFETCH(qint64, total);
        QCOMPARE(LapTotal(shown, over, forward, start, added), total);
    }

    // Laps taken from a real count: each after `ticks` more ticks have been applied.
    void lapsOfACount_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("start");
        QTest::addColumn<QList<qint64>>("ticks");
        // In these rows the expected laps equal the ticks, since a lap is what was counted since
        // the lap before. The totals differ from a plain running sum where the stopwatch wraps.
        QTest::addColumn<QList<qint64>>("laps");
        QTest::addColumn<QList<qint64>>("totals");
        const TCounterTime zero;
        const qint64 hour = 360000;
        QTest::newRow("stopwatch: each lap the time since the last")
            << true << zero << QList<qint64>{6000, 3000, 12000} << QList<qint64>{6000, 3000, 12000}
            << QList<qint64>{6000, 9000, 21000};
        QTest::newRow("countdown: totals count from the start value")
            << false << T(0, 10, 0, 0) << QList<qint64>{1500, 4500} << QList<qint64>{1500, 4500}
            << QList<qint64>{1500, 6000};
        QTest::newRow("a burst of ticks applied before a lap: totals far apart")
            << true << zero << QList<qint64>{1, 5 * hour + 123} << QList<qint64>{1, 5 * hour + 123}
            << QList<qint64>{1, 5 * hour + 124};
        QTest::newRow("two laps in one tick: the second is zero")
            << true << zero << QList<qint64>{500, 0} << QList<qint64>{500, 0} << QList<qint64>{500, 500};
        // The second lap ends at kCountCycle + 100, which is shown as 100. Its plain difference,
        // 100 - (kCountCycle - 100), is negative; adding one cycle gives the true 200. The third
        // lap is then an ordinary 400 - 100 = 300.
        QTest::newRow("a stopwatch wrapped past 99:59:59.99: the lap stays positive, the total is what is shown")
            << true << zero << QList<qint64>{kCountCycle - 100, 200, 300} << QList<qint64>{kCountCycle - 100, 200, 300}
            << QList<qint64>{kCountCycle - 100, 100, 400};
        // The start is 450000 hundredths and the ticks add up to 306001, so the countdown is still
        // above zero at the last lap, as the test's check for a running count needs.
        QTest::newRow("countdown from an out-of-range start 00:75:00.00")
            << false << T(0, 75, 0, 0) << QList<qint64>{1, 6000, 300000} << QList<qint64>{1, 6000, 300000}
            << QList<qint64>{1, 6001, 306001};
        // Past 100 hours a countdown's lap is not taken modulo the stopwatch's cycle.
        QTest::newRow("countdown from 99:99:99.99: a lap longer than 100 hours")
            << false << T(99, 99, 99, 99) << QList<qint64>{10, kCountCycle + 50} << QList<qint64>{10, kCountCycle + 50}
            << QList<qint64>{10, kCountCycle + 60};
    }
    void lapsOfACount()
    {
        QFETCH(bool, forward);
        QFETCH(TCounterTime, start);
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<qint64>, laps);
        QFETCH(QList<qint64>, totals);

        // A stopwatch row has a zero start, so the same loop serves both directions. The value is
        // carried from one round to the next, as each entry in ticks is counted from the previous
        // lap and not from the start.
        TCounterTime shown = start;
        LapList list;
        for (const qint64 n : ticks) {
            const AdvancedCount count = AdvanceCount(shown, n, forward, start, CountRules{});
            // A count that stops would leave the later ticks unapplied and the totals meaningless,
            // so the row ends here. New countdown rows must keep the sum of their ticks below the
            // start.
            QVERIFY(count.running);
            shown = count.value;
            // The count has not passed zero and nothing was added in these rows, hence false and
            // 0. Those two inputs are covered by lapTotal.
            list.Record(LapTotal(shown, false, forward, start, 0));
        }
        // Checked before the loop, which indexes the entries by the number of ticks and would read
        // past the end of a shorter list.
        QCOMPARE(list.Entries().size(), std::size_t(ticks.size()));
        for (int i = 0; i < ticks.size(); ++i) {
            const LapEntry &e = list.Entries()[std::size_t(i)];
            QCOMPARE(e.number, i + 1);
            QCOMPARE(e.lapHundredths, laps[i]);
            QCOMPARE(e.totalHundredths, totals[i]);
        }
    }

    // Marks are zero-based positions in the list, unlike the lap numbers, which start at 1; -1
    // means no mark. Fewer than two laps leave nothing to compare.
    void fastestAndSlowest_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<int>("fastest");
        QTest::addColumn<int>("slowest");
        QTest::newRow("no laps: nothing marked") << QList<qint64>{} << -1 << -1;
        QTest::newRow("a single lap: nothing marked") << QList<qint64>{500} << -1 << -1;
        // The laps are 500, 200 and 800, so positions 1 and 2 are marked. By total, the first lap
        // would have been the fastest.
        QTest::newRow("by lap time, not total") << QList<qint64>{500, 700, 1500} << 1 << 2;
        QTest::newRow("the first lap can be the fastest") << QList<qint64>{100, 600, 1000} << 0 << 1;
        // Both marks fall on the same lap here, so code that uses them cannot take them to be
        // different.
        QTest::newRow("all laps equal: the first for both") << QList<qint64>{300, 600, 900} << 0 << 0;
        // The laps are 500, 200, 200 and 500. A tie keeps the earlier lap, so a later lap takes a
        // mark by being strictly faster or slower.
        QTest::newRow("equal fastest: the first of them") << QList<qint64>{500, 700, 900, 1400} << 1 << 0;
        QTest::newRow("equal slowest: the first of them") << QList<qint64>{300, 800, 1000, 1500} << 2 << 1;
        // The laps are 35999900 and 200, so the second is the fastest although its total of 100 is
        // also far below the first.
        QTest::newRow("a lap across a wrap counts by its lap time") << QList<qint64>{kCountCycle - 100, 100} << 1 << 0;
    }
    void fastestAndSlowest()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(int, fastest);
        QFETCH(int, slowest);
        const LapList laps = recorded(totals);
        QCOMPARE(laps.Fastest(), fastest);
        QCOMPARE(laps.Slowest(), slowest);
        // The marks are kept as laps are added: the stored forms read back with the same.
        LapList read;
        // The same object is read into twice and then cleared, so a mark left over from the
        // earlier contents would show in the checks that follow.
        QVERIFY(read.Deserialise(laps.Serialise()));
        QCOMPARE(read.Fastest(), fastest);
        QCOMPARE(read.Slowest(), slowest);
        QVERIFY(read.ReadJournal(laps.ToJournal()));
        QCOMPARE(read.Fastest(), fastest);
        QCOMPARE(read.Slowest(), slowest);
        read.Clear();
        read.Record(5);
        read.Record(7); // a lap of 2 after one of 5: marks from the new list alone
        QCOMPARE(read.Fastest(), 1);
        QCOMPARE(read.Slowest(), 0);
    }

    // The plain lines, what Copy puts on the clipboard (a header, the marks) and the CSV
    // file (a Mark column); a lap between the fastest and the slowest has an empty mark.
    void textAndCsv_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("copied");
        QTest::addColumn<QByteArray>("csv");
        // Without laps the plain text is empty, while the copied text and the CSV still hold their
        // header line.
        QTest::newRow("no laps: no lines, the headers alone")
            << QList<qint64>{} << QByteArray() << QByteArray("Lap\tLap time\tTotal\tMark\n")
            << QByteArray("Lap,Lap time,Total,Mark\n");
        QTest::newRow("one lap: nothing to mark")
            << QList<qint64>{6000} << QByteArray("1\t00:01:00.00\t00:01:00.00\n")
            << QByteArray("Lap\tLap time\tTotal\tMark\n1\t00:01:00.00\t00:01:00.00\t\n")
            << QByteArray("Lap,Lap time,Total,Mark\n1,00:01:00.00,00:01:00.00,\n");
        // The second lap is 9050 - 6000 = 3050, shown as 30.50 s, and the third 372304 - 9050 =
        // 363254, shown as 01:00:32.54. The first lies between them and keeps an empty last field,
        // so the columns stay aligned.
        QTest::newRow("oldest first, number, lap time, total, mark")
            << QList<qint64>{6000, 9050, 372304}
            << QByteArray("1\t00:01:00.00\t00:01:00.00\n"
                          "2\t00:00:30.50\t00:01:30.50\n"
                          "3\t01:00:32.54\t01:02:03.04\n")
            << QByteArray("Lap\tLap time\tTotal\tMark\n"
                          "1\t00:01:00.00\t00:01:00.00\t\n"
                          "2\t00:00:30.50\t00:01:30.50\tFastest\n"
                          "3\t01:00:32.54\t01:02:03.04\tSlowest\n")
            << QByteArray("Lap,Lap time,Total,Mark\n"
                          "1,00:01:00.00,00:01:00.00,\n"
                          "2,00:00:30.50,00:01:30.50,Fastest\n"
                          "3,01:00:32.54,01:02:03.04,Slowest\n");
        // 36243999 is 100 hours (36000000) plus 40 min 39.99 s. Two digits are the least for the
        // hours, not the most, so a long countdown's total is not cut.
        QTest::newRow("a total past 100 hours keeps all its hours")
            << QList<qint64>{36243999} << QByteArray("1\t100:40:39.99\t100:40:39.99\n")
            << QByteArray("Lap\tLap time\tTotal\tMark\n1\t100:40:39.99\t100:40:39.99\t\n")
            << QByteArray("Lap,Lap time,Total,Mark\n1,100:40:39.99,100:40:39.99,\n");
    }
    void textAndCsv()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, copied);
        QFETCH(QByteArray, csv);
        const LapList laps = recorded(totals);
        QCOMPARE(QByteArray::fromStdString(laps.ToText()), text);
        QCOMPARE(QByteArray::fromStdString(laps.ToCopyText()), copied);
        QCOMPARE(QByteArray::fromStdString(laps.ToCsv()), csv);
    }

    void stateRoundTrip_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<QByteArray>("state"); // empty: not checked (too long to write out)
        QTest::newRow("no laps: an empty text") << QList<qint64>{} << QByteArray("");
        QTest::newRow("lap:total in hundredths") << QList<qint64>{6000, 9050} << QByteArray("6000:6000;3050:9050");
        // The stored lap is 200 - from 35999900 up to the wrap and on to 100 - while the total is
        // the 100 that was shown. Reading accepts the pair because it allows for the same wrap.
        QTest::newRow("a lap across a wrap")
            << QList<qint64>{kCountCycle - 100, 100} << QByteArray("35999900:35999900;200:100");
        QTest::newRow("a lap of zero") << QList<qint64>{500, 500} << QByteArray("500:500;0:500");
        // The limits are 0 and 359999999. The lap is worked out from the clamped totals, 359999999
        // - 0, so what is written passes the check on reading.
        QTest::newRow("totals past the bounds are clamped when recorded")
            << QList<qint64>{-5, kMaxLapTotal + 1} << QByteArray("0:0;359999999:359999999");
        // Totals 1, 2, 3 and so on make laps of one hundredth, filling the list exactly to its
        // limit, which must still be read back.
        QList<qint64> most;
        for (int i = 1; i <= kMaxLaps; ++i)
            most.append(i);
        QTest::newRow("the most laps") << most << QByteArray();
    }
    void stateRoundTrip()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(QByteArray, state);
        const LapList laps = recorded(totals);
        const std::string written = laps.Serialise();
        // An empty state means "not checked" only when there are laps; for the row without laps,
        // the empty text is itself the expected result.
        if (!state.isEmpty() || totals.isEmpty())
            QCOMPARE(QByteArray::fromStdString(written), state);

        LapList read;
        // With this lap in place, a reader that appended to the list would fail the size check
        // below.
        read.Record(42); // replaced by what is read
        QVERIFY(read.Deserialise(written));
        QCOMPARE(read.Entries().size(), laps.Entries().size());
        for (std::size_t i = 0; i < laps.Entries().size(); ++i) {
            QCOMPARE(read.Entries()[i].number, laps.Entries()[i].number);
            QCOMPARE(read.Entries()[i].lapHundredths, laps.Entries()[i].lapHundredths);
            QCOMPARE(read.Entries()[i].totalHundredths, laps.Entries()[i].totalHundredths);
        }
        QCOMPARE(read.Serialise(), written);

        // The journal: the same laps, a line each.
        const std::string journal = laps.ToJournal();
        // Lines written one at a time must give the same text as the whole journal, so a file that
        // grows by a line per lap reads the same as one written in full.
        std::string lines;
        for (const LapEntry &lap : laps.Entries())
            lines += LapList::JournalLine(lap);
        QCOMPARE(journal, lines);
        // Counting line breaks also shows that the last line has one, which ReadJournal needs in
        // order to accept it.
        QCOMPARE(std::count(journal.begin(), journal.end(), '\n'), std::ptrdiff_t(totals.size()));
        LapList fromJournal;
        fromJournal.Record(42);
        QVERIFY(fromJournal.ReadJournal(journal));
        QCOMPARE(fromJournal.Serialise(), written);
    }

    // Reading is strict and all or nothing: the text must be exactly what Serialise could have
    // written, and one bad lap rejects the whole list.
    void malformedState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::newRow("a negative lap") << QByteArray("-5:5");
        QTest::newRow("a negative total") << QByteArray("5:-5");
        QTest::newRow("a plus sign") << QByteArray("+5:5");
        // One above the largest total, 359999999. Lap and total agree, so the bound alone must
        // reject it.
        QTest::newRow("a number past the largest total") << QByteArray("360000000:360000000");
        // A number too long for 64 bits has to fail in the conversion and not wrap round to a
        // value that looks valid.
        QTest::newRow("a number past 64 bits") << QByteArray("99999999999999999999999:1");
        QTest::newRow("a first lap other than its total") << QByteArray("50:100");
        QTest::newRow("a total the laps do not add up to") << QByteArray("100:100;100:300");
        // From 100 to 50 across the wrap is 50 - 100 + 36000000 = 35999950, so a lap of 300 does
        // not fit the totals.
        QTest::newRow("a wrapped lap not taken modulo the cycle") << QByteArray("100:100;300:50");
        QTest::newRow("a total without its lap") << QByteArray("100");
        QTest::newRow("no colon") << QByteArray("100100");
        QTest::newRow("a lap without its total") << QByteArray("100:");
        QTest::newRow("a trailing separator") << QByteArray("100:100;");
        QTest::newRow("a leading separator") << QByteArray(";100:100");
        QTest::newRow("an empty lap between two") << QByteArray("100:100;;0:100");
        QTest::newRow("a blank") << QByteArray("100: 100");
        QTest::newRow("a trailing line break") << QByteArray("100:100\n");
        QTest::newRow("a leading zero") << QByteArray("0100:0100");
        QTest::newRow("a comma for a separator") << QByteArray("100:100,0:100");
        QTest::newRow("a hexadecimal number") << QByteArray("0x10:16");
        // The length of 14 covers the seven characters before the NUL, the NUL itself and the six
        // after it. Without it the text would end at 100:100 and be valid.
        QTest::newRow("a NUL byte") << QByteArray("100:100\0;0:100", 14);
        // These laps are consistent with one another, so the number of them is the sole reason to
        // reject the text.
        QByteArray tooMany = "1:1";
        for (int i = 2; i <= kMaxLaps + 1; ++i)
            tooMany += ";1:" + QByteArray::number(i);
        QTest::newRow("one lap more than the most") << tooMany;
    }
    void malformedState()
    {
        QFETCH(QByteArray, state);
        // The list starts with two laps to show that a failed read empties it. A caller that wants
        // to keep its laps must read into another list first.
        LapList laps = recorded({100, 250});
        QVERIFY(!laps.Deserialise(view(state)));
        QVERIFY(laps.Entries().empty());
        QCOMPARE(laps.Serialise(), std::string());
    }

    // In a journal a line counts once its line break is there. What follows the last break is
    // dropped and the read still succeeds, while a fault in a finished line fails the whole read
    // and leaves no laps.
    void journal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("laps"); // as Serialise writes them
        QTest::newRow("empty: no laps") << QByteArray() << true << QByteArray();
        QTest::newRow("a line a lap") << QByteArray("100:100\n50:150\n") << true << QByteArray("100:100;50:150");
        // The tail 50:1 has the form of a lap, so its missing line break is what tells that it is
        // incomplete.
        QTest::newRow("a last line cut short by a power cut: the laps before it")
            << QByteArray("100:100\n50:1") << true << QByteArray("100:100");
        QTest::newRow("the only line cut short: no laps") << QByteArray("100:1") << true << QByteArray();
        QTest::newRow("zeros a power cut left at the end: the laps before them")
            << QByteArray("100:100\n\0\0\0", 11) << true << QByteArray("100:100");
        // The line break after the zeros turns them into a finished line, so they are no longer a
        // tail that can be dropped. The length of 11 keeps the zeros in the text.
        QTest::newRow("zeros followed by a line") << QByteArray("100:100\n\0\0\n", 11) << false << QByteArray();
        QTest::newRow("an empty line") << QByteArray("100:100\n\n50:150\n") << false << QByteArray();
        QTest::newRow("two laps on a line") << QByteArray("100:100;50:150\n") << false << QByteArray();
        QTest::newRow("a carriage return") << QByteArray("100:100\r\n") << false << QByteArray();
        QTest::newRow("laps that do not add up") << QByteArray("100:100\n100:300\n") << false << QByteArray();
        QTest::newRow("a line that is not a lap") << QByteArray("100:100\nlap\n") << false << QByteArray();
        QByteArray tooMany;
        for (int i = 1; i <= kMaxLaps + 1; ++i)
            tooMany += (i == 1 ? "1:" : "1:") + QByteArray::number(i) + '\n';
        QTest::newRow("one lap more than the most") << tooMany << false << QByteArray();
    }
    void journal()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        QFETCH(QByteArray, laps);
        // The two laps already in the list must be gone after a read, whether it succeeds or
        // fails.
        LapList list = recorded({7, 9});
        QCOMPARE(list.ReadJournal(view(text)), read);
        QCOMPARE(QByteArray::fromStdString(list.Serialise()), laps);
    }

    void fullListAddsNothing()
    {
        LapList laps;
        for (int i = 1; i <= kMaxLaps; ++i)
            laps.Record(i);
        QVERIFY(laps.IsFull());
        // A full list ignores the new total and returns the lap already at its end, so a caller
        // that needs to know whether a lap was added has to ask IsFull before recording.
        const LapEntry &last = laps.Record(kMaxLaps + 500);
        QCOMPARE(last.number, kMaxLaps);
        QCOMPARE(last.totalHundredths, qint64(kMaxLaps));
        QCOMPARE(laps.Entries().size(), std::size_t(kMaxLaps));

        // Clearing also resets the numbering and the total that the next lap is measured from: 700
        // is recorded as lap 1 with a lap time of 700.
        laps.Clear();
        QVERIFY(!laps.IsFull());
        QCOMPARE(laps.Record(700).number, 1);
        QCOMPARE(laps.Entries().front().lapHundredths, std::int64_t(700));
    }

    // An entry is kept if, after blanks are trimmed, it is exactly eight ASCII digits and has not
    // appeared before. The flag is set for a malformed or repeated entry; an empty one is dropped
    // without setting it.
    void parsePresets_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("times");
        QTest::addColumn<bool>("hadBad");
        const QByteArray five = "00050000";
        const QByteArray ten = "00100000";
        QTest::newRow("the default list")
            << QByteArray(kDefaultPresets) << QByteArrayList{five, ten, "00250000"} << false;
        QTest::newRow("one entry") << QByteArray("00300000") << QByteArrayList{"00300000"} << false;
        QTest::newRow("empty text: no presets") << QByteArray() << QByteArrayList{} << false;
        QTest::newRow("blanks around entries are trimmed")
            << QByteArray(" 00050000\t, \t00100000 ") << QByteArrayList{five, ten} << false;
        // Just the form is checked, not the ranges, so 75 minutes stays as written and is not
        // turned into 1 h 15 min.
        QTest::newRow("out-of-range fields are kept as stored")
            << QByteArray("00750000") << QByteArrayList{"00750000"} << false;
        QTest::newRow("an empty entry is dropped silently")
            << QByteArray("00050000,,00100000") << QByteArrayList{five, ten} << false;
        QTest::newRow("a trailing comma is dropped silently")
            << QByteArray("00050000,") << QByteArrayList{five} << false;
        QTest::newRow("an entry of blanks is empty")
            << QByteArray("00050000, \t,00100000") << QByteArrayList{five, ten} << false;
        QTest::newRow("only commas") << QByteArray(",,,") << QByteArrayList{} << false;
        QTest::newRow("a blank inside an entry: dropped")
            << QByteArray("0005 0000,00100000") << QByteArrayList{ten} << true;
        QTest::newRow("seven digits: dropped") << QByteArray("0005000,00100000") << QByteArrayList{ten} << true;
        QTest::newRow("nine digits: dropped") << QByteArray("000500000,00100000") << QByteArrayList{ten} << true;
        // This row and the sign and colon rows below have entries of exactly eight characters, so
        // a check of the length alone would let them through.
        QTest::newRow("letters: dropped") << QByteArray("abcdefgh,00100000") << QByteArrayList{ten} << true;
        QTest::newRow("a sign: dropped") << QByteArray("+0050000,00100000") << QByteArrayList{ten} << true;
        QTest::newRow("the colon form: dropped") << QByteArray("00:05:00,00100000") << QByteArrayList{ten} << true;
        QTest::newRow("a line break is not a blank: dropped")
            << QByteArray("00050000\r\n,00100000") << QByteArrayList{ten} << true;
        // Four two-byte characters make eight bytes, so the length fits and the test for the
        // digits 0 to 9 has to reject them.
        QTest::newRow("digits other than ASCII: dropped")
            << QByteArray("\xD9\xA0\xD9\xA0\xD9\xA0\xD9\xA5,00100000") << QByteArrayList{ten} << true;
        // The literal is split after the NUL because an octal escape takes up to three digits and
        // would swallow the zeros that follow. The 17 bytes are an eight-byte entry with the NUL
        // inside it, a comma and a valid entry.
        QTest::newRow("a NUL byte: dropped") << QByteArray("0005\0"
                                                           "000,00100000",
                                                           17)
                                             << QByteArrayList{ten} << true;
        // The first copy keeps its place, giving 10 minutes and then 5. The flag is set, since
        // writing the list back would not give the original text.
        QTest::newRow("a duplicate: the first kept in place")
            << QByteArray("00100000,00050000,00100000") << QByteArrayList{ten, five} << true;
        QTest::newRow("a duplicate with blanks is still one")
            << QByteArray("00050000, 00050000 ") << QByteArrayList{five} << true;
    }
    void parsePresets()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, times);
        QFETCH(bool, hadBad);
        const PresetList list = ParsePresets(view(text));
        QCOMPARE(bytes(list.times), times);
        QCOMPARE(list.hadBadEntries, hadBad);

        // What is kept writes back to a text that reads as the same list, with nothing dropped.
        const PresetList again = ParsePresets(FormatPresets(list.times));
        QCOMPARE(bytes(again.times), times);
        QVERIFY(!again.hadBadEntries);
    }

    // A hand-edited or damaged file may hold megabytes: all of it is read, none of it twice.
    void hugePresetText()
    {
        // The numbers 0 to 199999, padded to eight digits, give 200000 different entries, so
        // nothing may be dropped. The comma after the last one is an empty entry and does not set
        // the flag.
        QByteArray text;
        QByteArrayList expected;
        for (int i = 0; i < 200000; ++i) {
            const QByteArray time = QByteArray::number(i).rightJustified(8, '0');
            text += time + ',';
            expected.append(time);
        }
        PresetList list = ParsePresets(view(text));
        QVERIFY(!list.hadBadEntries);
        QCOMPARE(bytes(list.times), expected);
        // FormatPresets puts commas between entries but none at the end, so the one in the input
        // is added before comparing.
        QCOMPARE(QByteArray::fromStdString(FormatPresets(list.times)) + ',', text);

        // A single entry of 1048576 digits: it is dropped for its length, and the list ends up
        // empty with the flag set.
        list = ParsePresets(std::string(1 << 20, '0'));
        QVERIFY(list.times.empty());
        QVERIFY(list.hadBadEntries);

        // The opposite case to the list above: 200001 copies of one time must shrink to a single
        // entry.
        QByteArray repeated = "00050000";
        for (int i = 0; i < 200000; ++i)
            repeated += ",00050000";
        list = ParsePresets(view(repeated));
        QCOMPARE(bytes(list.times), QByteArrayList{"00050000"});
        QVERIFY(list.hadBadEntries);
    }

    // The recent list runs from newest to oldest, holds at most five times and shares none with
    // the presets. Stored entries are filtered on the way, so an older list that breaks these
    // rules is put right by the next start.
    void addRecent_data()
    {
        QTest::addColumn<QByteArrayList>("recent");
        QTest::addColumn<QByteArray>("started");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("the first recent time") << QByteArrayList{} << kA << QByteArrayList{kA};
        QTest::newRow("the newest goes first") << QByteArrayList{kA, kB} << kC << QByteArrayList{kC, kA, kB};
        QTest::newRow("a repeat moves to the front, its older copy goes")
            << QByteArrayList{kA, kB, kC} << kB << QByteArrayList{kB, kA, kC};
        QTest::newRow("the newest again: nothing changes") << QByteArrayList{kA, kB} << kA << QByteArrayList{kA, kB};
        // The five-minute start is a default preset, so the list comes back as it was, order
        // included.
        QTest::newRow("a preset is never added")
            << QByteArrayList{kA, kB} << QByteArray("00050000") << QByteArrayList{kA, kB};
        QTest::newRow("a time that has become a preset goes")
            << QByteArrayList{kA, "00100000", kB} << kC << QByteArrayList{kC, kA, kB};
        QTest::newRow("five at most: the oldest goes")
            << QByteArrayList{kA, kB, kC, kD, kE} << kF << QByteArrayList{kF, kA, kB, kC, kD};
        // The older copy of the time goes before the limit applies. If the limit came first,
        // another time would be pushed out and four would remain.
        QTest::newRow("a repeat in a full list keeps all five")
            << QByteArrayList{kA, kB, kC, kD, kE} << kE << QByteArrayList{kE, kA, kB, kC, kD};
        // This text is eight characters long but has colons, and a recent time needs eight digits.
        QTest::newRow("a start that is not a time text is not added")
            << QByteArrayList{kA} << QByteArray("00:07:00") << QByteArrayList{kA};
        QTest::newRow("bad and repeated stored entries go")
            << QByteArrayList{kA, "x", kA, kB} << kC << QByteArrayList{kC, kA, kB};
    }
    void addRecent()
    {
        QFETCH(QByteArrayList, recent);
        QFETCH(QByteArray, started);
        QFETCH(QByteArrayList, expected);
        // The default presets stand in for the user's list, so the expected results depend on
        // kDefaultPresets: changing it to include one of the times above would break these rows.
        const std::vector<std::string> presets = ParsePresets(kDefaultPresets).times;
        QCOMPARE(bytes(AddRecent(strings(recent), started.toStdString(), presets)), expected);
    }

    // The caption splits the eight digits into pairs and joins them with colons, leaving out the
    // hundredths when they are 00.
    void presetCaption_data()
    {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("caption");
        QTest::newRow("whole seconds: no hundredths") << QByteArray("00050000") << QByteArray("00:05:00");
        QTest::newRow("hundredths shown when not zero") << QByteArray("00003050") << QByteArray("00:00:30.50");
        QTest::newRow("a single hundredth") << QByteArray("01302501") << QByteArray("01:30:25.01");
        QTest::newRow("the longest") << QByteArray("99595999") << QByteArray("99:59:59.99");
        // The digits are shown as stored, so the caption agrees with the entry in the list and is
        // not rewritten as 01:15:00.
        QTest::newRow("out-of-range fields as stored") << QByteArray("00750000") << QByteArray("00:75:00");
        // Seven digits cannot be split into four pairs, so the text is returned unchanged and the
        // caller still has something to show.
        QTest::newRow("not a time text: as it is") << QByteArray("0005000") << QByteArray("0005000");
    }
    void presetCaption()
    {
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, caption);
        QCOMPARE(QByteArray::fromStdString(PresetCaption(time.toStdString())), caption);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLaps)
#include "tst_laps.moc"
