// SPDX-License-Identifier: MIT
// The alarm notification's texts: the event as the summary, what ended as the body.
#include "NoticeText.h"

#include <QTest>

// Checks the wording built by AlarmNoticeText and PhaseNoticeText and the yes-or-no answer of
// PhaseEndPopsUp, with no window, sound or bus involved. Three of the tests are table-driven: Qt
// Test runs the slot once for each row of its _data partner, QFETCH reads the row's inputs by
// column name, and QTEST compares the result with the expected column. The facts are built afresh
// in each run, so rows cannot affect each other and may be added in any order. Alarm rows give the
// start as eight digits, while the phase tests use plain counts of hundredths of a second.
class TestNoticeText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<bool>("timeIsUp");
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<QString>("name");
        // Two digits each for hours, minutes, seconds and hundredths: 01300000 is 1:30:00 and
        // 00004550 is 0:45.50.
        QTest::addColumn<QString>("start"); // eight digits
        QTest::addColumn<QString>("phase"); // a sequence's last phase, when a sequence ended
        QTest::addColumn<QString>("sequence"); // its name
        QTest::addColumn<QString>("sound"); // a file that could not play
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        const QString none;
        // The path comes from the row's sound column, but the reason is the fixed soundTrouble
        // that texts() sets, so the two places must change together.
        const QString unplayed =
            QStringLiteral("Could not play /media/usb/bell.wav: it does not exist. The desktop's alarm sound played "
                           "instead.");
        QTest::newRow("a countdown's end says which countdown")
            << true << true << none << "00250000" << none << none << none << "Time is up"
            << "25:00 countdown";
        QTest::newRow("a named timer's end says its name") << true << true << "talk"
                                                           << "00250000" << none << none << none << "Time is up"
                                                           << "talk: 25:00 countdown";
        QTest::newRow("hours shown only when there are some")
            << true << true << none << "01300000" << none << none << none << "Time is up"
            << "1:30:00 countdown";
        QTest::newRow("hundredths shown only when not zero")
            << true << true << none << "00004550" << none << none << none << "Time is up"
            << "0:45.50 countdown";
        // The time after "at" is facts.shown, which texts() fixes at 00:05:00 for all rows; only
        // the 10:00 comes from the start column.
        QTest::newRow("an alarm on the way of a countdown, at the time shown")
            << false << true << none << "00100000" << none << none << none << "Alarm"
            << "10:00 countdown, at 00:05:00";
        // The start is filled in here too, yet a stopwatch's text must not mention it.
        QTest::newRow("a stopwatch's alarm") << false << false << "talk"
                                             << "00100000" << none << none << none << "Alarm"
                                             << "talk: Stopwatch at 00:05:00";
        QTest::newRow("a sound file that could not play is named, and why")
            << true << true << none << "00250000" << none << none << "/media/usb/bell.wav"
            << "Time is up" << QStringLiteral("25:00 countdown\n") + unplayed;

        // A sequence's last end is told as its phase ends are, not as the last phase's countdown.
        const QString over = QStringLiteral("Long rest done: the sequence is over");
        QTest::newRow("a sequence's end: its last phase, and the sequence named")
            << true << true << none << "00150000"
            << "Long rest"
            << "Pomodoro" << none << over << "Pomodoro";
        QTest::newRow("a named timer's sequence") << true << true << "talk"
                                                  << "00150000"
                                                  << "Long rest"
                                                  << "Pomodoro" << none << over << "talk: Pomodoro";
        // With neither a timer name nor a sequence name the body is empty: no stray colon, and no
        // fallback to the 15:00 countdown.
        QTest::newRow("a sequence written out has no name") << true << true << none << "00150000"
                                                            << "Long rest" << none << none << over << "";
        QTest::newRow("a named timer's sequence without a name") << true << true << "talk"
                                                                 << "00150000"
                                                                 << "Long rest" << none << none << over << "talk";
        // The line break belongs between two parts of a body, not in front of the sound sentence:
        // with no names to show, the body starts with that sentence.
        QTest::newRow("a sequence's sound that could not play, with no empty line before it")
            << true << true << none << "00150000"
            << "Long rest" << none << "/media/usb/bell.wav" << over << unplayed;
        // timeIsUp decides before lastPhase does: while it is false, the phase and sequence names
        // are left out even though both are given.
        QTest::newRow("an alarm on the way of a sequence's last phase stays an alarm")
            << false << true << none << "00150000"
            << "Long rest"
            << "Pomodoro" << none << "Alarm"
            << "15:00 countdown, at 00:05:00";
    }
    void texts()
    {
        QFETCH(bool, timeIsUp);
        QFETCH(bool, countdown);
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QString, phase);
        QFETCH(QString, sequence);
        QFETCH(QString, sound);
        AlarmFacts facts;
        facts.timeIsUp = timeIsUp;
        facts.countdown = countdown;
        facts.timerName = name.toStdString();
        ParseTime(start.toStdString(), facts.start);
        facts.shown = "00:05:00";
        facts.lastPhase = phase.toStdString();
        facts.sequenceName = sequence.toStdString();
        facts.unplayedSound = sound.toStdString();
        // Set for rows without a sound file as well, which shows that a reason alone, with
        // unplayedSound empty, adds nothing to the body.
        facts.soundTrouble = "it does not exist";
        const NoticeText text = AlarmNoticeText(facts);
        // QTEST needs the same type as the column, hence the conversion back to QString.
        QTEST(QString::fromStdString(text.summary), "summary");
        QTEST(QString::fromStdString(text.body), "body");
    }

    // Without the desktop's sound installed, nothing sounded in the file's place: said so.
    void nothingSoundedInstead()
    {
        AlarmFacts facts;
        facts.timeIsUp = true;
        facts.countdown = true;
        ParseTime("00250000", facts.start);
        facts.unplayedSound = "/media/usb/bell.wav";
        facts.soundTrouble = "it does not exist";
        // texts() leaves this field alone and expects the "played instead" sentence, so its
        // default has to stay true.
        facts.themeInstead = false;
        QCOMPARE(
            QString::fromStdString(AlarmNoticeText(facts).body),
            QStringLiteral("25:00 countdown\nCould not play /media/usb/bell.wav: it does not exist. No sound played."));
    }

    void phaseEnd_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sequence");
        // Hundredths of a second: 30000 is 300 s, shown as 5:00; 10300 is 103 s, shown as 1:43; 50
        // is half a second, shown as 0:00.50. The qint64 casts in the rows are needed because Qt
        // Test checks each value's type against its column.
        QTest::addColumn<qint64>("nextTime");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::newRow("the next phase with its time")
            << QString() << "Pomodoro" << qint64(30000) << "Work done: Rest 5:00 next"
            << "Pomodoro";
        QTest::newRow("a waiting phase after Add a Minute") << "talk"
                                                            << "Drill" << qint64(10300) << "Work done: Rest 1:43 next"
                                                            << "talk: Drill";
        QTest::newRow("a sequence without a name")
            << "talk" << QString() << qint64(50) << "Work done: Rest 0:00.50 next"
            << "talk";
    }
    void phaseEnd()
    {
        QFETCH(QString, name);
        QFETCH(QString, sequence);
        QFETCH(qint64, nextTime);
        // The values go in by position, with the sequence before the timer's name. Both are
        // strings, so a swap would still compile; the row expecting "talk: Drill" would catch it.
        const NoticeText text =
            PhaseNoticeText(PhaseEndFacts{"Work", "Rest", nextTime, sequence.toStdString(), name.toStdString()});
        QTEST(QString::fromStdString(text.summary), "summary");
        QTEST(QString::fromStdString(text.body), "body");
    }

    void phaseEndPopsUp_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("nextWaits");
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<bool>("popsUp");
        // Exactly 6000 hundredths, one minute, already pops up: the limit is inclusive.
        QTest::newRow("a minute's phase") << qint64(6000) << false << qint64(1) << true;
        // Length and ticks are judged separately: 5900 and 100 add up to 6000, and still nothing
        // pops up.
        QTest::newRow("a second short of a minute") << qint64(5900) << false << qint64(100) << false;
        QTest::newRow("breathing's two seconds") << qint64(200) << false << qint64(1) << false;
        // A next phase that waits is enough by itself, however short the ended one was.
        QTest::newRow("a short phase before one that waits") << qint64(200) << true << qint64(1) << true;
        // The ticks have the same inclusive limit of 6000, and reaching it outweighs a phase of
        // only two seconds.
        QTest::newRow("a minute of ticks at once") << qint64(200) << false << qint64(6000) << true;
    }
    void phaseEndPopsUp()
    {
        QFETCH(qint64, length);
        QFETCH(bool, nextWaits);
        QFETCH(qint64, ticks);
        QTEST(PhaseEndPopsUp(length, nextWaits, ticks), "popsUp");
    }
};

// No application object is created, so code tested here must not come to depend on one, or on an
// event loop.
QTEST_APPLESS_MAIN(TestNoticeText)
#include "tst_noticetext.moc"
