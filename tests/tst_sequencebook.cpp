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
    }

    void listChecked()
    {
        std::vector<Sequence> out;
        QCOMPARE(CheckSequenceList({"A: Work 5m", "B: Rest 1m"}, 2, out), std::string());
        QCOMPARE(out.size(), std::size_t(2));
        QVERIFY(FindSequence(out, "B") == &out[1]);
        QVERIFY(!FindSequence(out, "b"));
        QCOMPARE(CheckSequenceList({"A: Work 5m", "B: Rest 1m"}, 1, out),
                 std::string("at most 1 sequences can be stored"));
        QCOMPARE(out.size(), std::size_t(2)); // untouched by a refusal
    }
};

QTEST_APPLESS_MAIN(TestSequenceBook)
#include "tst_sequencebook.moc"
