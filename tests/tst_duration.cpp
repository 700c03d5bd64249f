// SPDX-License-Identifier: MIT
// Durations as people type them: the forms read, their normalised value, and the refusals.
#include "Duration.h"

#include <QTest>

// Checks the duration parser table by table, with no state kept between rows. Qt Test runs each
// `_data` function first, then its partner once for every row. The accepted table pins the
// normalised hours, minutes, seconds and hundredths; the refused table pins the whole error
// message and a zeroed value. The countdown table runs ParseCountdownStart and holds what it
// accepts against ParseDuration.
class TestDuration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QFETCH looks the columns up by name and type, so a column renamed or retyped here must
    // change in accepted() too.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("hundredths");
        // Values must be streamed in the order the columns were added. Taking a QByteArray turns
        // the literals into the column's type and lets a row pass built-up input.
        const auto row = [](const char *rule, const QByteArray &input, int h, int m, int s, int c) {
            QTest::newRow(rule) << input << h << m << s << c;
        };
        row("a bare number is seconds", "90", 0, 1, 30, 0);
        row("a bare number's fraction is of a second", "90.5", 0, 1, 30, 50);
        row("two fraction digits are hundredths", "0.05", 0, 0, 0, 5);
        // 99 hours are 356400 s and 59:59 is 3599 s, together 359999; the fraction fills the last
        // hundredths.
        row("the longest as bare seconds", "359999.99", 99, 59, 59, 99);
        row("blanks around are ignored", " \t5m \t", 0, 5, 0, 0);
        row("seconds group", "90s", 0, 1, 30, 0);
        row("minutes group", "5m", 0, 5, 0, 0);
        row("hours group", "2h", 2, 0, 0, 0);
        row("hours then minutes", "1h30m", 1, 30, 0, 0);
        row("three groups apart", "1h 30m 15s", 1, 30, 15, 0);
        row("hours then seconds, minutes left out", "1h5s", 1, 0, 5, 0);
        row("units in upper case", "1H30M15S", 1, 30, 15, 0);
        row("a blank between a number and its unit", "5 m", 0, 5, 0, 0);
        row("a fraction on the seconds group", "1.5s", 0, 0, 1, 50);
        row("a group past its unit's range carries", "90m", 1, 30, 0, 0);
        // 3600 + 4500 + 90 s make 8190 s: two hours (7200) leave 990 s, which is 16 minutes 30.
        row("groups past their ranges add up", "1h 75m 90s", 2, 16, 30, 0);
        row("M:SS is minutes and seconds", "10:00", 0, 10, 0, 0);
        row("H:MM:SS", "1:30:00", 1, 30, 0, 0);
        row("colon form with hundredths", "00:10:00.50", 0, 10, 0, 50);
        // A lone digit is scaled, so .5 gives 50 hundredths, while the .05 above gives 5.
        row("one fraction digit is tenths", "0:05.5", 0, 0, 5, 50);
        // 90 minutes carry into 1 h 30. Only the first field has this freedom: 1:60 and 1:60:00
        // are refused below.
        row("the first colon field may pass 59", "90:00", 1, 30, 0, 0);
        row("the longest duration", "99:59:59.99", 99, 59, 59, 99);
        row("zero as a number", "0", 0, 0, 0, 0);
        row("zero seconds", "0s", 0, 0, 0, 0);
        row("zero in colons", "00:00", 0, 0, 0, 0);
        // Leading zeros must not count toward the size of the number.
        row("a thousand leading zeros", QByteArray(1000, '0') + "90", 0, 1, 30, 0);
    }
    void accepted()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, hundredths);
        // The view borrows the bytes of input, which lives until this function returns.
        const DurationResult r = ParseDuration(std::string_view(input.constData(), input.size()));
        // Comes before the comparisons: a refusal ends the row here and prints the parser's own
        // message rather than a mismatch of hours.
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(r.error, std::string());
        QCOMPARE(r.value.Hours, hours);
        QCOMPARE(r.value.Minutes, minutes);
        QCOMPARE(r.value.Seconds, seconds);
        QCOMPARE(r.value.Hundredths, hundredths);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("named"); // how the message quotes the text
        QTest::addColumn<QByteArray>("reason");
        // Passes the input twice, as the text to parse and as the text quoted back. Rows whose
        // quote differs from their input call newRow directly.
        const auto row = [](const char *rule, const QByteArray &input, const QByteArray &reason) {
            QTest::newRow(rule) << input << input << reason;
        };
        const QByteArray notOne = "is not a duration (try 90, 5m, 1h30m or 10:00)";
        const QByteArray tooLong = "is longer than 99:59:59.99";
        row("empty", "", notOne);
        row("only blanks", "  ", notOne);
        row("letters", "abc", notOne);
        row("a negative number", "-5", "is negative");
        row("a negative group", "-5m", "is negative");
        row("an unknown unit", "5d", "has the unknown unit \"d\" (use h, m or s)");
        row("a unit spelt out", "5min", "has the unknown unit \"min\" (use h, m or s)");
        row("a unit twice", "5m 5m", "gives the minutes twice");
        row("units out of order", "30m 1h", "has its units out of order (h, then m, then s)");
        // A bare number means seconds only when it stands alone; after a group, or beside another
        // number as in the next row, it needs a unit.
        row("a number without its unit after a group", "1h30", "has a number without its unit (h, m or s)");
        row("two bare numbers", "1 30", "has a number without its unit (h, m or s)");
        row("a unit without a number", "h", notOne);
        row("three fraction digits", "1.234", "has more than two digits after the point");
        row("a point without digits", "5.", notOne);
        row("a fraction on the minutes", "1.5m", "has a fraction outside the seconds");
        // The written point is what counts, not the value: 1.0m is a whole minute and still
        // refused.
        row("a zero fraction on the minutes", "1.0m", "has a fraction outside the seconds");
        row("a zero fraction on the hours", "2.00h", "has a fraction outside the seconds");
        row("a fraction on a colon field before the seconds", "1.5:00", "has a fraction outside the seconds");
        row("a zero fraction on a colon field before the seconds", "1.0:00:00", "has a fraction outside the seconds");
        row("three fraction digits in colons", "0:05.123", "has more than two digits after the point");
        row("four colon fields", "1:00:00:00", "has more than three fields (H:MM:SS at most)");
        row("60 seconds after a colon", "1:60", "has 60 or more seconds");
        row("60 minutes between colons", "1:60:00", "has 60 or more minutes");
        row("one digit after a colon", "1:5", "needs two digits after each colon");
        row("nothing after a colon", "5:", "needs two digits after each colon");
        row("nothing before a colon", ":30", notOne);
        row("a blank inside colons", "1: 30", notOne);
        row("a sign between groups", "5m+3s", notOne);
        row("a comma for a point", "1,5", notOne);
        row("100 hours", "100h", tooLong);
        // The third fraction digit decides the message here, not the length.
        row("one hundredth past the longest", "359999.991", "has more than two digits after the point");
        // 360000 s is exactly 100 hours, one second above the largest whole number of seconds
        // accepted.
        row("a second past the longest", "360000", tooLong);
        row("100 hours in colons", "100:00:00", tooLong);
        // A message stays one line and short whatever the text holds.
        QTest::newRow("a thousand digits") << QByteArray(1000, '9') << QByteArray(40, '9') + "..." << tooLong;
        // The quote keeps the first 40 characters and adds three dots inside the quotation marks,
        // so the unit at the end is not shown.
        QTest::newRow("a thousand digits of minutes")
            << QByteArray(1000, '9') + "m" << QByteArray(40, '9') + "..." << tooLong;
        // A line break is not taken as the blank allowed between number and unit: "5 m" is read,
        // this is refused.
        QTest::newRow("a line break shows as a question mark") << QByteArray("5\nm") << QByteArray("5?m") << notOne;
        QTest::newRow("a long text is cut in the message")
            << QByteArray(50, 'x') << QByteArray(40, 'x') + "..." << notOne;
    }
    void refused()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, reason);
        const DurationResult r = ParseDuration(std::string_view(input.constData(), input.size()));
        QVERIFY(!r.ok);
        // Compares the complete message, so any change of wording in the parser must be made in
        // the table too. The row for abc expects 'abc' followed by a space and its reason.
        QCOMPARE(QByteArray::fromStdString(r.error), "'" + named + "' " + reason);
        // A refusal must leave no partly read value behind, even for text such as 5m+3s that
        // begins with a valid group.
        QCOMPARE(r.value.Hours, 0);
        QCOMPARE(r.value.Minutes, 0);
        QCOMPARE(r.value.Seconds, 0);
        QCOMPARE(r.value.Hundredths, 0);
    }

    // A countdown's start: zero in every spelling is refused, saying the shortest; the
    // shortest itself and the duration's own errors are as for any duration.
    void countdownStart_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("error"); // empty: accepted
        const QByteArray tooShort = "is too short for a countdown (the shortest is 0.01s)";
        QTest::newRow("zero seconds") << QByteArray("0") << "'0' " + tooShort;
        // The quote is the text as typed, so the outer blanks stay although parsing ignores them.
        QTest::newRow("zero in colons, blanks kept in the quote") << QByteArray(" 0:00 ") << "' 0:00 ' " + tooShort;
        QTest::newRow("zero in groups") << QByteArray("0h 0m 0.00s") << "'0h 0m 0.00s' " + tooShort;
        QTest::newRow("the shortest") << QByteArray("0.01s") << QByteArray();
        QTest::newRow("the longest") << QByteArray("99:59:59.99") << QByteArray();
        // Text that is no duration keeps the parser's own reason and is not called too short.
        QTest::newRow("not a duration says so first")
            << QByteArray("soon") << QByteArray("'soon' is not a duration (try 90, 5m, 1h30m or 10:00)");
    }
    void countdownStart()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, error);
        const DurationResult r = ParseCountdownStart(std::string_view(input.constData(), input.size()));
        // The one error column carries both expectations: an empty text means ok must be true, any
        // other text means it must be false.
        QCOMPARE(r.ok, error.isEmpty());
        QCOMPARE(QByteArray::fromStdString(r.error), error);
        // An accepted start must equal what ParseDuration reads from the same text. Refused rows
        // are skipped, having no value to compare.
        if (r.ok)
            QCOMPARE(TotalHundredths(r.value), TotalHundredths(ParseDuration(input.toStdString()).value));
    }
};

// Creates no application object, so tests added here cannot rely on an event loop. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestDuration)
#include "tst_duration.moc"
