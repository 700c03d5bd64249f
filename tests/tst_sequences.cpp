// SPDX-License-Identifier: MIT
// Sequences of countdowns on the real forms (offscreen): the stored list in the settings
// file, a running sequence's phase ends inside bursts of ticks, its title, tooltip, Skip,
// Reset and waiting phases, the Countdown submenu, and the resume after a crash. Ticks are
// handed over as the timer's thread does, in bursts, with no real tick in between.
#include "CountKeeper.h"
#include "CountdownMenu.h"
#include "IniFile.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "SequencesDialog.h"
#include "StateStore.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>

#include <memory>

namespace {
const QColor kGrey(128, 128, 128);

QByteArray canonical(const char *text)
{
    const SequenceResult read = ParseSequence(text);
    if (!read.value)
        qFatal("'%s' is refused", text);
    return QByteArray::fromStdString(FormatSequence(*read.value));
}
} // namespace

class TestSequences : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<StateStore> m_store;

    QString iniFile() const { return m_env->configDir() + QStringLiteral("/Tickaro.ini"); }
    // The forms with the settings file as given (none: a first run).
    void makeForms(const QByteArray *settings = nullptr)
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        if (settings)
            writeFile(iniFile(), *settings);
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>(); // loads the settings
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    void start(const char *text)
    {
        QString why;
        QVERIFY2(m_form1->StartSequence(QString::fromUtf8(text), &why), qPrintable(why));
    }
    // A burst of ticks as the timer's thread hands them over, applied as the UI thread does.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1.get());
        m_form1->CatchUp();
    }
    qint64 left() const { return TotalHundredths(m_form1->CurTime); }
    QString title() const { return m_form1->windowTitle(); }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_store = std::make_unique<StateStore>();
    }
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_store.reset();
        m_env.reset();
    }

    // The list is checked whole: nothing is stored unless every text reads, has a name,
    // and no other has that name; what is stored is written and read back exactly.
    void storedList()
    {
        makeForms();
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(!readFile(iniFile()).contains("Sequence")); // none: nothing written
        QSignalSpy changed(m_form1.get(), &TForm1::SequencesChanged);
        QString why;
        QVERIFY(!m_form1->SetSequenceTexts({QStringLiteral("A: Work 5m"), QStringLiteral("Work 5m")}, &why));
        QCOMPARE(why, QStringLiteral("sequence 2: a stored sequence needs a name (\"Name: ...\")"));
        QVERIFY(!m_form1->SetSequenceTexts({QStringLiteral("A: Work 5m"), QStringLiteral("A: Rest 1m")}, &why));
        QVERIFY2(why.startsWith(QStringLiteral("sequence 2: the name \"A\"")), qPrintable(why));
        QVERIFY(!m_form1->SetSequenceTexts({QStringLiteral("B: Work 5q")}, &why));
        QVERIFY2(why.startsWith(QStringLiteral("sequence 1: character ")), qPrintable(why));
        QVERIFY(m_form1->SequenceTexts().isEmpty());
        QCOMPARE(changed.size(), 0);

        const QStringList texts{QStringLiteral("Pomodoro: Work 25m, Rest 5m x4, Long rest 15m"),
                                QStringLiteral("Drill: On 40s, Off 20s x8")};
        QVERIFY2(m_form1->SetSequenceTexts(texts, &why), qPrintable(why));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_form1->SequenceTexts(), texts);
        const TIniFile ini(iniFile().toStdString());
        QCOMPARE(ini.ReadString("Extras", "Sequence1", ""), texts.at(0).toStdString());
        QCOMPARE(ini.ReadString("Extras", "Sequence2", ""), texts.at(1).toStdString());

        // Read back by the next start; one removed is gone from the file too.
        m_form2.reset();
        m_form1.reset();
        makeForms();
        QCOMPARE(m_form1->SequenceTexts(), texts);
        QVERIFY(m_form1->SetSequenceTexts({texts.at(1)}, &why));
        m_form2.reset();
        m_form1.reset();
        makeForms();
        QCOMPARE(m_form1->SequenceTexts(), QStringList{texts.at(1)});
    }

    // A stored value that cannot be used is said once, with where it fails, and stays in
    // the file through every save, byte for byte: a carriage return inside it too, which
    // a save once turned into a space (and so into a sequence that could be used).
    void unusableStoredValueIsKept()
    {
        const QByteArray settings = "[Extras]\nSequence1=Bad: Work 5q\nSequence2=Good: Work 1m\n"
                                    "Sequence3=Good: Rest 1m\nSequence4=Odd: Work\r1m\x7f\n";
        BoxAnswerer boxes;
        makeForms(&settings);
        QTRY_COMPARE(boxes.texts.size(), 3);
        QVERIFY2(boxes.texts.at(0).contains(QStringLiteral("Sequence1")), qPrintable(boxes.texts.at(0)));
        QVERIFY2(boxes.texts.at(0).contains(QStringLiteral("character 11")), qPrintable(boxes.texts.at(0)));
        QVERIFY2(boxes.texts.at(1).contains(QStringLiteral("Sequence3")), qPrintable(boxes.texts.at(1)));
        QVERIFY2(boxes.texts.at(2).contains(QStringLiteral("Sequence4")), qPrintable(boxes.texts.at(2)));
        // Quoted with its control characters shown as what they are not: text.
        QVERIFY2(boxes.texts.at(2).contains(QStringLiteral("(\"Odd: Work?1m?\")")), qPrintable(boxes.texts.at(2)));
        QCOMPARE(m_form1->SequenceTexts(), QStringList{QStringLiteral("Good: Work 1m")});

        QString why;
        QVERIFY(m_form1->SetSequenceTexts({QStringLiteral("Good: Work 1m"), QStringLiteral("Other: Rest 2m")}, &why));
        m_form1->LoadSettings(m_form1->IniFileName); // loaded again: not said again (a box would be shown in it)
        QCOMPARE(boxes.texts.size(), 3);
        const QByteArray saved = readFile(iniFile());
        QVERIFY2(saved.contains("=Bad: Work 5q\n"), saved.constData());
        QVERIFY2(saved.contains("=Good: Rest 1m\n"), saved.constData());
        QVERIFY2(saved.contains("=Odd: Work\r1m\x7f\n"), saved.constData());
        QCOMPARE(m_form1->SequenceTexts().size(), 2);
    }

    // One identity per name, the same in the store, the menu, the start by name and the
    // dialog: a name differing in case from an earlier one is said at load and not used; a
    // no-break space after a name is no part of it; the unchanged list is confirmed.
    void oneIdentityPerName()
    {
        const QByteArray settings =
            "[Extras]\nSequence1=Pomodoro: Work 25m\nSequence2=pomodoro: Rest 5m\nSequence3=Tea\xC2\xA0: Brew 3m\n";
        BoxAnswerer boxes;
        makeForms(&settings);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).contains(QStringLiteral("Sequence2"))
                     && boxes.texts.at(0).contains(QStringLiteral("whatever their case")),
                 qPrintable(boxes.texts.at(0)));
        QCOMPARE(m_form1->SequenceTexts(),
                 (QStringList{QStringLiteral("Pomodoro: Work 25m"), QStringLiteral("Tea: Brew 3m")}));
        CountdownMenu menu(*m_form1, *m_store);
        QCOMPARE(menu.Items().size(), 5); // three presets and the two sequences
        QCOMPARE(menu.Items().at(4)->text(), QStringLiteral("Tea"));
        menu.Items().at(4)->trigger();
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Brew"));
        QString why;
        QVERIFY2(m_form1->StartSequence(QStringLiteral("\u00a0pomodoro "), &why), qPrintable(why));
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Work"));
        m_form1->EndSequence();

        // The dialog confirms the list as it was loaded; the unusable one stays in the file.
        bool accepted = false;
        QTimer::singleShot(0, this, [&accepted] {
            auto *dialog = qobject_cast<SequencesDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->accept();
            accepted = dialog->result() == QDialog::Accepted;
        });
        m_form1->NSequencesClick();
        QVERIFY(accepted);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(readFile(iniFile()).contains("\nSequence3=pomodoro: Rest 5m\n"));
        QCOMPARE(m_form1->SequenceTexts().size(), 2);
    }

    // A stored value that cannot be used keeps its key, so it takes one of the 20 places:
    // the dialog holds no more than the store takes, and nothing typed there is lost after
    // it closes.
    void unusableOnesTakeRoom()
    {
        QByteArray settings = "[Extras]\n";
        for (int i = 1; i <= 19; ++i)
            settings += "Sequence" + QByteArray::number(i) + "=S" + QByteArray(1, char('a' + i)) + ": Work 1m\n";
        settings += "Sequence20=Bad: Work 5q\n";
        BoxAnswerer boxes;
        makeForms(&settings);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(m_form1->SequenceTexts().size(), 19);
        bool addEnabled = true;
        QString refused;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<SequencesDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            for (QPushButton *button : buttons)
                if (button->text() == QStringLiteral("&Add"))
                    addEnabled = button->isEnabled();
            // Typed over the last one and a row more forced in: OK refuses, naming the room.
            dialog->list()->addItem(QStringLiteral("New: Work 2m"));
            dialog->accept();
            refused = dialog->problem();
            delete dialog->list()->takeItem(dialog->list()->count() - 1);
            dialog->accept();
        });
        m_form1->NSequencesClick();
        QVERIFY(!addEnabled);
        QVERIFY2(refused.contains(QStringLiteral("(19: a stored one that cannot be used keeps its place")),
                 qPrintable(refused));
        QCOMPARE(boxes.texts.size(), 1); // nothing said after it closed
        QCOMPARE(m_form1->SequenceTexts().size(), 19);
        QVERIFY(readFile(iniFile()).contains("\nSequence20=Bad: Work 5q\n"));
    }

    // Phase ends inside a burst are applied at once: one sound, one signal, the place and
    // time where the ticks say; the last end is a countdown's zero (here: auto reset, to
    // the first phase of the first round).
    void phaseEndsInsideABurst()
    {
        makeForms();
        QSignalSpy sounds(m_form1.get(), &TForm1::AlarmRaised);
        QSignalSpy ends(&m_form1->Count(), &CountModel::PhaseEnded);
        QSignalSpy timeUp(m_form1.get(), &TForm1::AlarmFired);
        start("Work 2s, Rest 1s x3, Cool 2s");
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(title(), QStringLiteral("Work 1/3 - Tickaro"));
        QCOMPARE(m_form1->ui->StaticText1->toolTip(), QStringLiteral("Next: Rest 0:01"));
        // A screen reader hears the phase with the time.
        QCOMPARE(QAccessible::queryAccessibleInterface(m_form1->ui->StaticText1)->text(QAccessible::Name),
                 QStringLiteral("Time 00:00:02, counting, Work 1/3"));

        ticks(150);
        QCOMPARE(left(), 50);
        QCOMPARE(sounds.size(), 0);
        ticks(50 + 100 + 50); // Work ends, Rest, 0.5 s of Work 2/3
        QCOMPARE(title(), QStringLiteral("Work 2/3 - Tickaro"));
        QCOMPARE(left(), 150);
        QCOMPARE(m_form1->RevFromTime.Seconds, 2);
        QVERIFY(m_form1->IsRunning());
        // One sound for the burst; each end told, in order.
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(ends.size(), 2);
        QCOMPARE(ends.at(0).at(0).toString(), QStringLiteral("Work"));
        QCOMPARE(ends.at(0).at(1).toLongLong(), 200);
        QCOMPARE(ends.at(1).at(0).toString(), QStringLiteral("Rest"));
        QCOMPARE(ends.at(1).at(1).toLongLong(), 100);
        QVERIFY(timeUp.isEmpty());

        ticks(150 + 100 + 200 + 100 + 50); // into the last phase, the one after the rounds
        QCOMPARE(title(), QStringLiteral("Cool - Tickaro"));
        QCOMPARE(m_form1->ui->StaticText1->toolTip(), QStringLiteral("The last phase"));
        QCOMPARE(left(), 150);
        QCOMPARE(sounds.size(), 2);
        ticks(150 + 500);
        QCOMPARE(timeUp.size(), 1);
        QCOMPARE(timeUp.at(0).at(0).toBool(), true);
        QCOMPARE(sounds.size(), 3);
        QVERIFY(!m_form1->IsRunning());
        QCOMPARE(title(), QStringLiteral("Work 1/3 - Tickaro"));
        QCOMPARE(left(), 200);
    }

    // An alarm at a set moment acts in whichever phase it comes, however the ticks come: one
    // by one, in a burst (a process stopped 7 s from 0.5 s in), or at a resume 8 s later.
    void alarmActsInEveryPath_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("stops"); // StopTimer
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("sounds");
        QTest::newRow("one by one, stop on alarm") << QByteArray("single") << true << "a" << 200LL << false << 1;
        QTest::newRow("a burst, stop on alarm") << QByteArray("burst") << true << "a" << 200LL << false << 1;
        QTest::newRow("a resume, stop on alarm") << QByteArray("resume") << true << "a" << 200LL << false << 1;
        // Without the stop, the alarms pass and the count runs on in b: one sound for all.
        QTest::newRow("a burst, the alarm in each phase") << QByteArray("burst") << false << "b" << 250LL << true << 1;
        QTest::newRow("a resume, the alarm in each phase")
            << QByteArray("resume") << false << "b" << 200LL << true << 1;
    }
    void alarmActsInEveryPath()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, stops);
        QFETCH(QString, caption);
        QFETCH(qint64, left);
        QFETCH(bool, running);
        QFETCH(int, sounds);
        const QByteArray settings =
            QByteArray("[Setting]\nEnableAlarm=1\nAlarmTime=00000200\nStopTimer=") + (stops ? "1" : "0") + "\n";
        const QByteArray text = canonical("A: a 5s, b 5s, c 5s");
        if (path == "resume") {
            const ClockReading now = CountKeeper::ReadClocks();
            const qint64 ago = 8 * 1000000000LL;
            QVERIFY2(now.bootNs > ago, "the machine started less than 8 s ago");
            QVERIFY(QDir().mkpath(m_env->stateDir()));
            writeFile(m_env->stateDir() + QStringLiteral("/count.ini"),
                      "[Count]\nFormat=2\nDirection=down\nValue=0,0,5,0\nStartTime=0,0,5,0\nWallClock="
                          + QByteArray::number(qint64(now.wallNs - ago))
                          + "\nBootClock=" + QByteArray::number(qint64(now.bootNs - ago))
                          + "\nBootId=" + QByteArray::fromStdString(now.bootId) + "\nSequence=" + text
                          + "\nRound=0\nPhase=0\nLastPhase=0\nWaiting=0\n");
        }
        makeForms(&settings);
        QSignalSpy raised(m_form1.get(), &TForm1::AlarmRaised);
        QSignalSpy ends(&m_form1->Count(), &CountModel::PhaseEnded);
        CountKeeper keeper(*m_form1, *m_store);
        if (path == "resume") {
            keeper.Resume();
        } else {
            start(text.constData());
            if (path == "single") {
                for (int i = 0; i < 700 && m_form1->IsRunning(); ++i)
                    ticks(1);
            } else {
                ticks(50);
                ticks(700);
            }
        }
        QCOMPARE(m_form1->PhaseCaption(), caption);
        QCOMPARE(m_form1->IsRunning(), running);
        QCOMPARE(raised.size(), sounds);
        if (running) // the ticks of the resume's own start may have been counted
            QVERIFY2(this->left() <= left && this->left() > left - 20, qPrintable(QString::number(this->left())));
        else
            QCOMPARE(this->left(), left);
        QCOMPARE(ends.size(), caption == QLatin1String("a") ? 0 : 1);
    }

    // One sound and one notice for a burst, the last one's: an alarm followed by a phase end
    // into a phase that waits leaves the phase's notice, which offers to start it.
    void theLastOfABurstIsNoticed()
    {
        const QByteArray settings = "[Setting]\nEnableAlarm=1\nAlarmTime=00000100\n";
        makeForms(&settings);
        QSignalSpy sounds(m_form1.get(), &TForm1::AlarmRaised);
        QSignalSpy alarms(m_form1.get(), &TForm1::AlarmFired);
        QSignalSpy phaseEnds(&m_form1->Count(), &CountModel::PhaseEnded);
        const auto notices = [&phaseEnds] {
            return int(std::count_if(phaseEnds.begin(), phaseEnds.end(), [](const QList<QVariant> &end) {
                return end.at(2).toBool(); // noticed
            }));
        };
        start("a 3s wait, b 2s");
        ticks(400); // a's alarm at 00:00:01, a's end, b waits
        QVERIFY(m_form1->Runner().Waiting());
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(alarms.size(), 0);
        QCOMPARE(notices(), 1);
        m_form1->StartStopCommand();
        ticks(150); // b's alarm at 00:00:01 is the burst's last
        QCOMPARE(sounds.size(), 2);
        QCOMPARE(alarms.size(), 1);
        QCOMPARE(notices(), 1);
    }

    // A burst that runs through every phase rings once, at the end: the last end's alarm.
    void oneBurstThroughTheWholeSequence()
    {
        makeForms();
        QSignalSpy sounds(m_form1.get(), &TForm1::AlarmRaised);
        QSignalSpy timeUp(m_form1.get(), &TForm1::AlarmFired);
        start("Work 2s, Rest 1s x3");
        ticks(900 + 1000);
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(timeUp.size(), 1);
        QVERIFY(!m_form1->IsRunning());
    }

    // A phase that waits stops the count at its full time, grey, its label in the title;
    // Start runs it.
    void waitingPhase()
    {
        makeForms();
        start("Drill: Work 1s wait, Rest 2s");
        ticks(150);
        QVERIFY(!m_form1->IsRunning());
        QVERIFY(m_form1->Runner().Waiting());
        QCOMPARE(left(), 200);
        QCOMPARE(m_form1->ShownText(), QStringLiteral("00:00:02"));
        QCOMPARE(m_form1->ui->StaticText1->palette().color(QPalette::WindowText), kGrey);
        QCOMPARE(title(), QStringLiteral("Rest - Tickaro"));
        QVERIFY(m_form1->ui->StaticText1->toolTip().contains(QStringLiteral("waits")));
        m_form1->StartStopCommand();
        QVERIFY(m_form1->IsRunning());
        QVERIFY(!m_form1->Runner().Waiting());
        ticks(100);
        QCOMPARE(left(), 100);
    }

    // Skip on a phase that waits: the phase after it starts, or waits in turn, as the
    // sequence says; skipped with N, as a user does.
    void skipAWaitingPhase_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("left");
        QTest::newRow("the next phase starts by itself")
            << QByteArray("Work 1s wait, Rest 2s, Cool 3s") << true << QStringLiteral("Cool") << qint64(290);
        QTest::newRow("the next phase waits in turn")
            << QByteArray("Work 1s wait, Rest 2s wait, Cool 3s") << false << QStringLiteral("Cool") << qint64(300);
        QTest::newRow("the next round's first phase starts")
            << QByteArray("Work 1s wait, Rest 2s x2") << true << QStringLiteral("Work 2/2") << qint64(90);
    }
    void skipAWaitingPhase()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(bool, running);
        makeForms();
        start(sequence.constData());
        ticks(100);
        QVERIFY(m_form1->Runner().Waiting());
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
        QTest::keyClick(m_form1.get(), Qt::Key_N);
        QTEST(m_form1->IsRunning(), "running");
        QCOMPARE(m_form1->Runner().Waiting(), !running);
        QTEST(m_form1->PhaseCaption(), "caption");
        ticks(10); // counts on only where it runs
        QTEST(left(), "left");
    }

    // Skip (key N) ends the phase early, keeping the count running; Reset goes back to the
    // first phase of the first round; a plain countdown ends the sequence.
    // A lap's total is the time counted since the sequence began, across phases, an added
    // minute and a skipped phase: each phase starts the display again, the total runs on.
    void lapsRunOnAcrossPhases()
    {
        makeForms();
        LapRecorder laps(*m_form1, QString());
        start("a 10s, b 10s x2");
        ticks(500);
        laps.Lap();
        ticks(800); // into b
        laps.Lap();
        m_form1->AddMinuteCommand();
        ticks(100);
        laps.Lap();
        QVERIFY(m_form1->Runner().Skip()); // b's 66 s left are not counted
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("a 2/2"));
        ticks(200);
        laps.Lap();
        QCOMPARE(QString::fromStdString(laps.Laps().ToText()), QStringLiteral("1\t00:00:05.00\t00:00:05.00\n"
                                                                              "2\t00:00:08.00\t00:00:13.00\n"
                                                                              "3\t00:00:01.00\t00:00:14.00\n"
                                                                              "4\t00:00:02.00\t00:00:16.00\n"));
    }

    void skipResetAndEnd()
    {
        makeForms();
        m_form1->UseTimerName(QStringLiteral("talk"));
        QSignalSpy ends(&m_form1->Count(), &CountModel::PhaseEnded);
        QSignalSpy sounds(m_form1.get(), &TForm1::AlarmRaised);
        start("Work 5s, Rest 3s x2");
        QCOMPARE(title(), QStringLiteral("Work 1/2 - talk - Tickaro"));
        ticks(100);
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
        QTest::keyClick(m_form1.get(), Qt::Key_N);
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Rest 1/2"));
        QCOMPARE(left(), 300);
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(ends.size(), 1);
        QCOMPARE(sounds.size(), 0); // the user's own skip is silent
        ticks(100);
        QCOMPARE(left(), 200);

        m_form1->ResetCommand();
        QVERIFY(!m_form1->IsRunning());
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Work 1/2"));
        QCOMPARE(left(), 500);

        // Skipping the last phase ends the sequence there, at zero.
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_form1->Runner().Skip());
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Rest 2/2"));
        QVERIFY(m_form1->Runner().Skip());
        QCOMPARE(left(), 0);
        QVERIFY(!m_form1->IsRunning());

        TCounterTime from{0, 10, 0, 0};
        m_form1->SetCountdown(from);
        QVERIFY(!m_form1->Runner().Active());
        QCOMPARE(title(), QStringLiteral("talk - Tickaro"));
        QVERIFY(m_form1->ui->StaticText1->toolTip().isEmpty());
        QVERIFY(!m_form1->Runner().Skip());
        QCOMPARE(left(), 10 * 60 * 100);
    }

    // A sequence's countdown is transient: what is saved while it is loaded, and what comes
    // back when it is left (Timer Setting), is the user's own direction and start time.
    void sequenceLeavesTheUsersCount_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<qint64>("from");
        QTest::newRow("a stopwatch") << QByteArray("[Setting]\nRevCount=0\nRevTime=00030000\n") << false << qint64(0);
        QTest::newRow("a 3-minute countdown")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00030000\n") << true << qint64(3 * 60 * 100);
    }
    void sequenceLeavesTheUsersCount()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, reverse);
        QFETCH(qint64, from);
        makeForms(&settings);
        const auto saved = [this] {
            const TIniFile ini(iniFile().toStdString());
            return QByteArray::fromStdString(ini.ReadString("Setting", "RevCount", "") + ' '
                                             + ini.ReadString("Setting", "RevTime", ""));
        };
        const QByteArray own = QByteArray(reverse ? "1" : "0") + " 00030000";
        start("A 5s, B 5s");
        ticks(700);
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("B"));
        m_form1->ui->NT50->trigger(); // a change of the settings, saved at once
        QCOMPARE(saved(), own);

        m_form1->ControlTimer();
        bool dialogReverse = !reverse;
        QTimer::singleShot(0, m_form2.get(), [&] {
            QVERIFY(QTest::qWaitForWindowExposed(m_form2.get()));
            dialogReverse = m_form2->ui->RadioBtnReverse->isChecked();
            m_form2->reject();
        });
        m_form1->NTimerSettingClick();
        QCOMPARE(dialogReverse, reverse);
        QVERIFY(!m_form1->Runner().Active());
        QCOMPARE(m_form1->Options().IsOn(TimerOptions::Flag::Reverse), reverse);
        QCOMPARE(TotalHundredths(m_form1->RevFromTime), qint64(3 * 60 * 100));
        QCOMPARE(left(), from); // at the user's own start
        m_form1->ControlTimer();
        ticks(100);
        QCOMPARE(left(), reverse ? from - 100 : 100);
        m_form1->ControlTimer();

        // Exit while a sequence is loaded saves the user's count too.
        start("A 5s");
        QVERIFY(m_form1->close());
        QCOMPARE(saved(), own);
    }

    // A sequence continued after a kill is no change of the user's mode either: left, the
    // stopwatch comes back, and the settings keep it.
    void sequenceResumedLeavesTheUsersCount()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(iniFile(), "[Setting]\nRevCount=0\nRevTime=00030000\n");
        const TimerAssembly::Options options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr};
        auto timer = std::make_unique<TimerAssembly>(options);
        {
            TForm1 &form = timer->Form();
            form.MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
            QString why;
            QVERIFY2(form.StartSequence(QStringLiteral("A 1s wait, B 5s"), &why), qPrintable(why));
            for (int i = 0; i < 100; ++i)
                TForm1::TickHandOver(&form);
            form.CatchUp();
            QVERIFY(form.Runner().Waiting());
        }
        timer.reset(); // a kill: the count's file is left as it was

        timer = std::make_unique<TimerAssembly>(options);
        TForm1 &form = timer->Form();
        timer->Keeper().Resume();
        QCOMPARE(form.PhaseCaption(), QStringLiteral("B"));
        QVERIFY(form.Runner().Waiting());
        form.SaveSettings(form.IniFileName);
        QCOMPARE(TIniFile(iniFile().toStdString()).ReadString("Setting", "RevCount", ""), std::string("0"));
        QTimer::singleShot(0, timer->Dialog(), [&timer] { timer->Dialog()->reject(); });
        form.NTimerSettingClick();
        QVERIFY(!form.Runner().Active());
        QVERIFY(!form.Options().IsOn(TimerOptions::Flag::Reverse));
        QCOMPARE(TotalHundredths(form.CurTime), qint64(0));
    }

    // A text that is neither a stored name nor a sequence says where it fails; a stored
    // name wins over reading the text.
    void startByNameOrText()
    {
        makeForms();
        QString why;
        QVERIFY(m_form1->SetSequenceTexts({QStringLiteral("Short: Rest 5s")}, &why));
        QVERIFY(!m_form1->StartSequence(QStringLiteral("Work 5q"), &why));
        QVERIFY2(why.contains(QStringLiteral("character 6")), qPrintable(why));
        QVERIFY(!m_form1->Runner().Active());
        QVERIFY(m_form1->StartSequence(QStringLiteral("Short"), &why));
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Rest"));
        QCOMPARE(left(), 500);
    }

    // The Countdown submenu: the sequences after the presets and recent times, Alt+number
    // going on from them, and "Sequences..." last.
    void countdownSubmenu()
    {
        const QByteArray settings = "[Extras]\nPresets=00050000,00100000\nSequence1=Drill: On 40s, Off 20s x8\n";
        makeForms(&settings);
        CountdownMenu menu(*m_form1, *m_store);
        QCOMPARE(menu.Items().size(), 3);
        QAction *drill = menu.Items().at(2);
        QCOMPARE(drill->text(), QStringLiteral("Drill"));
        QCOMPARE(drill->shortcut(), QKeySequence(Qt::ALT | Qt::Key_3));
        QCOMPARE(m_form1->ui->NCountdown->actions().last()->text(), QStringLiteral("Sequences..."));
        drill->trigger();
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("On 1/8"));
        QVERIFY(menu.Recent().empty()); // a sequence's phase is no recent countdown

        QString why;
        QVERIFY(m_form1->SetSequenceTexts(
            {QStringLiteral("Drill: On 40s, Off 20s x8"), QStringLiteral("Tea: Steep 3m")}, &why));
        QCOMPARE(menu.Items().size(), 4);
        QCOMPARE(menu.Items().at(3)->text(), QStringLiteral("Tea"));

        // "Sequences..." edits the stored list: the dialog shows it, and OK stores what it holds.
        QStringList shown;
        QTimer::singleShot(0, this, [&shown] {
            auto *dialog = qobject_cast<SequencesDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (int i = 0; i < dialog->list()->count(); ++i)
                shown << dialog->list()->item(i)->text();
            dialog->list()->setCurrentRow(1);
            dialog->field()->selectAll();
            QTest::keyClicks(dialog->field(), QStringLiteral("Tea: Steep 4m"));
            dialog->accept();
        });
        m_form1->ui->NCountdown->actions().last()->trigger();
        QCOMPARE(shown, (QStringList{QStringLiteral("Drill: On 40s, Off 20s x8"), QStringLiteral("Tea: Steep 3m")}));
        QCOMPARE(m_form1->SequenceTexts(),
                 (QStringList{QStringLiteral("Drill: On 40s, Off 20s x8"), QStringLiteral("Tea: Steep 4m")}));
    }

    // A sequence left running continues in the right phase and round, every end passed
    // meanwhile applied at once, with one sound.
    void resumesWhereTheTimeSays_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("agoMs");
        QTest::addColumn<QByteArray>("waiting"); // the file's Waiting key: left waiting at the second phase
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("sounds");
        const QByteArray drill = canonical("Work 2s, Rest 3s x2");
        QTest::newRow("within the phase")
            << drill << qint64(500) << QByteArray("0") << "Work 1/2" << qint64(150) << true << 0;
        QTest::newRow("into the next phase")
            << drill << qint64(2500) << QByteArray("0") << "Rest 1/2" << qint64(250) << true << 1;
        QTest::newRow("across a round, into the last phase")
            << drill << qint64(7500) << QByteArray("0") << "Rest 2/2" << qint64(250) << true << 1;
        QTest::newRow("past the end: rung once, back to the start")
            << drill << qint64(20000) << QByteArray("0") << "Work 1/2" << qint64(200) << false << 1;
        QTest::newRow("anchored ahead of the clocks: on from its value")
            << drill << qint64(-60000) << QByteArray("0") << "Work 1/2" << qint64(200) << true << 0;
        QTest::newRow("at a phase that waits") << canonical("Work 2s wait, Rest 3s") << qint64(5000) << QByteArray("0")
                                               << "Rest" << qint64(300) << false << 1;
        QTest::newRow("left waiting: waits on, silent") << canonical("Work 2s wait, Rest 3s") << qint64(5000)
                                                        << QByteArray("1") << "Rest" << qint64(200) << false << 0;
    }
    void resumesWhereTheTimeSays()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, agoMs);
        QFETCH(QString, caption);
        QFETCH(qint64, left);
        QFETCH(bool, running);
        QFETCH(int, sounds);
        QFETCH(QByteArray, waiting);
        const ClockReading now = CountKeeper::ReadClocks();
        const qint64 ago = agoMs * 1'000'000;
        QVERIFY2(now.bootNs > ago, "the machine started less than 20 s ago");
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        writeFile(m_env->stateDir() + QStringLiteral("/count.ini"),
                  "[Count]\nFormat=2\nDirection=down\nValue=0,0,2,0\nStartTime=0,0,2,0\nWallClock="
                      + QByteArray::number(qint64(now.wallNs - ago))
                      + "\nBootClock=" + QByteArray::number(qint64(now.bootNs - ago))
                      + "\nBootId=" + QByteArray::fromStdString(now.bootId) + "\nSequence=" + text + "\nRound=0\nPhase="
                      + (waiting == "1" ? "1" : "0") + "\nLastPhase=0\nWaiting=" + waiting + '\n');
        makeForms();
        QSignalSpy raised(m_form1.get(), &TForm1::AlarmRaised);
        CountKeeper keeper(*m_form1, *m_store);
        keeper.Resume();
        QCOMPARE(m_form1->PhaseCaption(), caption);
        QCOMPARE(m_form1->IsRunning(), running);
        QCOMPARE(raised.size(), sounds);
        if (running) // the ticks of the start itself may have been counted
            QVERIFY2(this->left() <= left && this->left() > left - 20, qPrintable(QString::number(this->left())));
        else
            QCOMPARE(this->left(), left);
        // Running or waiting, the file holds the place it is at; stopped, there is none.
        const QByteArray count = readFile(m_env->stateDir() + QStringLiteral("/count.ini"));
        QCOMPARE(count.contains("Sequence=" + text), running || m_form1->Runner().Waiting());
        if (m_form1->Runner().Waiting())
            QVERIFY2(count.contains("Phase=1\nLastPhase=0\nWaiting=1\n"), count.constData());
    }

    // A count file whose sequence keys the program never writes is set aside: the start is
    // a plain one.
    void unusableSequenceInTheCountFile_data()
    {
        QTest::addColumn<QByteArray>("keys");
        const QByteArray drill = "Sequence=" + canonical("Work 2s, Rest 3s x2");
        QTest::newRow("not canonical") << QByteArray(
            "Sequence=work 2s,rest 3s x2\nRound=0\nPhase=0\nLastPhase=0\nWaiting=0\n");
        QTest::newRow("a round it has not") << drill + "\nRound=2\nPhase=0\nLastPhase=0\nWaiting=0\n";
        QTest::newRow("no word on waiting") << drill + "\nRound=0\nPhase=0\nLastPhase=0\n";
        QTest::newRow("no place") << drill + "\n";
        QTest::newRow("format 2 without a sequence") << QByteArray();
        // Rounds no count reaches: past the last round of one repeated until stopped.
        const QByteArray forever = "Sequence=" + canonical("Work 2s, Rest 3s forever");
        QTest::newRow("the largest round")
            << forever + "\nRound=9223372036854775807\nPhase=0\nLastPhase=0\nWaiting=0\n";
        QTest::newRow("a round past 2^62")
            << forever + "\nRound=4611686018427387909\nPhase=0\nLastPhase=0\nWaiting=0\n";
    }
    void unusableSequenceInTheCountFile()
    {
        QFETCH(QByteArray, keys);
        const ClockReading now = CountKeeper::ReadClocks();
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        writeFile(m_env->stateDir() + QStringLiteral("/count.ini"),
                  "[Count]\nFormat=2\nDirection=down\nValue=0,0,2,0\nStartTime=0,0,2,0\nWallClock="
                      + QByteArray::number(now.wallNs) + "\nBootClock=" + QByteArray::number(now.bootNs)
                      + "\nBootId=" + QByteArray::fromStdString(now.bootId) + '\n' + keys);
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        keeper.Resume();
        QVERIFY(!m_form1->IsRunning());
        QVERIFY(!m_form1->Runner().Active());
        QVERIFY(QFile::exists(m_env->stateDir() + QStringLiteral("/count.ini.broken")));
    }

    // Written while it runs: the place follows the phases.
    void countFileKeepsThePlace()
    {
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        start("Work 2s, Rest 3s x2");
        const QString file = m_env->stateDir() + QStringLiteral("/count.ini");
        QVERIFY(readFile(file).contains("Round=0\nPhase=0\n"));
        ticks(250);
        QTRY_VERIFY(readFile(file).contains("Round=0\nPhase=1\n"));
        QVERIFY(readFile(file).contains("Value=0,0,2,50\n"));

        // Kept while a phase waits; a reset (or a plain countdown) leaves nothing to continue.
        start("Work 1s wait, Rest 2s");
        ticks(100);
        QVERIFY(m_form1->Runner().Waiting());
        QVERIFY(readFile(file).contains("Phase=1\nLastPhase=0\nWaiting=1\n"));
        m_form1->ResetCommand();
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestSequences)
#include "tst_sequences.moc"
