// SPDX-License-Identifier: MIT
// The stored sequences read from settings values, and the short texts a running one is
// shown by: its phase's caption and a phase with its length.
#include "SequenceBook.h"

#include <QTest>

namespace {
Sequence parsed(const QByteArray &text)
{
    const SequenceResult read = ParseSequence(text.toStdString());
    if (!read.value)
        qFatal("'%s' is refused: %s", text.constData(), read.error.message().c_str());
    return *read.value;
}
} // namespace

class TestSequenceBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void caption_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("round");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QString>("caption");
        const QByteArray pomodoro("Work 25m, Rest 5m x4, Long rest 15m");
        QTest::newRow("round of rounds") << pomodoro << qint64(1) << 1 << false << "Rest 2/4";
        QTest::newRow("the last phase: no round") << pomodoro << qint64(4) << 0 << true << "Long rest";
        QTest::newRow("one round: the label alone")
            << QByteArray("Intro 2m, Talk 15m") << qint64(0) << 1 << false << "Talk";
        QTest::newRow("until stopped: the round")
            << QByteArray("In 4s, Out 6s forever") << qint64(11) << 0 << false << "In 12";
        QTest::newRow("a place it has not") << pomodoro << qint64(4) << 0 << false << "";
    }
    void caption()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, round);
        QFETCH(int, phase);
        QFETCH(bool, last);
        QTEST(QString::fromStdString(PhaseCaption(parsed(text), SequencePlace{round, phase, last})), "caption");
    }

    void phaseWithTime_data()
    {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("minutes") << qint64(5 * 60 * 100) << "Rest 5:00";
        QTest::newRow("seconds") << qint64(45 * 100) << "Rest 0:45";
        QTest::newRow("hours") << qint64(90 * 60 * 100) << "Rest 1:30:00";
        QTest::newRow("hundredths") << qint64(150) << "Rest 0:01.50";
    }
    void phaseWithTime()
    {
        QFETCH(qint64, duration);
        QTEST(QString::fromStdString(PhaseWithTime(SequencePhase{"Rest", duration, false})), "text");
    }

    // Each stored value is read on its own: one that cannot be used is kept with why, and
    // does not take a name from a later one.
    void storedValues()
    {
        const std::vector<StoredSequence> stored =
            ReadStoredSequences({"A: Work 5m", "", "Work 5m", "A: Rest 1m", "B: Work 5q", "B: Rest 2m", "A: Work 5m"});
        QCOMPARE(stored.size(), std::size_t(6)); // the empty value is none
        QVERIFY(stored[0].value && stored[0].problem.empty());
        QCOMPARE(stored[1].problem, std::string("it has no name"));
        QCOMPARE(stored[2].problem, std::string("an earlier sequence has the name \"A\""));
        QVERIFY2(stored[3].problem.rfind("character ", 0) == 0, stored[3].problem.c_str());
        QVERIFY(stored[4].value); // B is free: the B before it could not be read
        QCOMPARE(stored[5].text, std::string("A: Work 5m"));
        QVERIFY(!stored[5].value);
        const std::vector<StoredSequence> cased = ReadStoredSequences({"Pomodoro: Work 5m", "pomodoro: Rest 1m"});
        QCOMPARE(cased[1].problem,
                 std::string("an earlier sequence has the name \"Pomodoro\" (names are the same whatever their case)"));
    }

    // A name is what remains of it without white space of any kind at either end, whatever
    // the case of its letters: the store, the dialog, the menu, the command line and the
    // bus all tell names apart by this.
    void nameIdentity_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << QByteArray("Pomodoro") << QByteArray("pomodoro") << true;
        QTest::newRow("no-break space") << QByteArray("Tea\xC2\xA0") << QByteArray("Tea") << true;
        QTest::newRow("ideographic space, case") << QByteArray("\xE3\x80\x80Tea") << QByteArray("tEA") << true;
        QTest::newRow("tab and em space") << QByteArray("\tTea\xE2\x80\x83") << QByteArray("Tea") << true;
        QTest::newRow("Latin-1") << QByteArray("\xC3\x89t\xC3\xA9") << QByteArray("\xC3\xA9T\xC3\x89") << true;
        QTest::newRow("Latin Extended-A") << QByteArray("\xC5\x81\xC3\xB3"
                                                        "d\xC5\xBA")
                                          << QByteArray("\xC5\x82\xC3\xB3"
                                                        "d\xC5\xB9")
                                          << true; // Łódź, łódŹ
        QTest::newRow("Greek, final sigma")
            << QByteArray("\xCE\xA3\xCE\x9F\xCE\xA3") << QByteArray("\xCF\x83\xCE\xBF\xCF\x82") << true; // ΣΟΣ, σος
        QTest::newRow("Cyrillic") << QByteArray("\xD0\x81\xD0\x96") << QByteArray("\xD1\x91\xD0\xB6") << true; // ЁЖ, ёж
        QTest::newRow("full-width") << QByteArray("\xEF\xBC\xB4") << QByteArray("\xEF\xBD\x94") << true; // Ｔ, ｔ
        QTest::newRow("inner blanks count") << QByteArray("Long rest") << QByteArray("Long  rest") << false;
        QTest::newRow("another letter") << QByteArray("Tea") << QByteArray("Tee") << false;
        QTest::newRow("no full folding") << QByteArray("Stra\xC3\x9F"
                                                       "e")
                                         << QByteArray("Strasse") << false;
        QTest::newRow("dotless i stays") << QByteArray("\xC4\xB1") << QByteArray("i") << false;
    }
    void nameIdentity()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QTEST(IsSameSequenceName(a.toStdString(), b.toStdString()), "same");
        QTEST(IsSameSequenceName(b.toStdString(), a.toStdString()), "same");
    }

    // The folding agrees with Unicode's simple case folding (as Qt has it) over every letter
    // of the alphabets it covers, and a folded name folds to itself.
    void caseFoldingAgreesWithUnicode()
    {
        const std::pair<char32_t, char32_t> covered[] = {{0x41, 0x5A},     {0xC0, 0xDE},     {0x100, 0x17F},
                                                         {0x386, 0x3CE},   {0x400, 0x52F},   {0x531, 0x556},
                                                         {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF}, {0xFF21, 0xFF3A}};
        for (const auto &[from, to] : covered)
            for (char32_t c = from; c <= to; ++c) {
                if (QChar::category(c) == QChar::Other_NotAssigned || c == 0xD7)
                    continue;
                const std::string key = SequenceNameKey(QString::fromUcs4(&c, 1).toStdString());
                const char32_t folded = QChar::toCaseFolded(c);
                QVERIFY2(key == QString::fromUcs4(&folded, 1).toStdString(), qPrintable(QString::number(c, 16)));
            }
        for (char32_t c = 0x20; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const std::string key = SequenceNameKey(QString::fromUcs4(&c, 1).toStdString());
            QVERIFY2(SequenceNameKey(key) == key, qPrintable(QString::number(c, 16)));
        }
    }

    // The notation trims the same white space around a name and a label; a quoted one
    // that keeps it is refused, as a blank there is.
    void notationTrimsTheSameSpaces()
    {
        const SequenceResult read = ParseSequence("Tea\xC2\xA0: \xE3\x80\x80"
                                                  "Brew\xC2\xA0"
                                                  "3m");
        QVERIFY2(read.value, read.error.message().c_str());
        QCOMPARE(read.value->name, std::string("Tea"));
        QCOMPARE(read.value->phases.at(0).label, std::string("Brew"));
        const SequenceResult quoted = ParseSequence("\"Tea\xC2\xA0\": Brew 3m");
        QVERIFY(!quoted.value);
        QCOMPARE(quoted.error.message(), std::string("character 1: the name starts or ends with a blank"));
    }

    void listChecked()
    {
        std::vector<Sequence> out;
        QCOMPARE(CheckSequenceList({"A: Work 5m", "B: Rest 1m"}, 2, out), std::string());
        QCOMPARE(out.size(), std::size_t(2));
        QVERIFY(FindSequence(out, "B") == &out[1]);
        QVERIFY(FindSequence(out, "b\xC2\xA0") == &out[1]); // one identity per name
        QVERIFY(!FindSequence(out, "C"));
        QCOMPARE(CheckSequenceList({"A: Work 5m", "a: Rest 1m"}, 2, out),
                 std::string("sequence 2: the name \"a\" is taken by an earlier one (\"A\", whatever the case)"));
        QCOMPARE(CheckSequenceList({"A: Work 5m", "B: Rest 1m"}, 1, out),
                 std::string("at most 1 sequences can be stored"));
        QCOMPARE(out.size(), std::size_t(2)); // untouched by a refusal
    }
};

QTEST_APPLESS_MAIN(TestSequenceBook)
#include "tst_sequencebook.moc"
