// SPDX-License-Identifier: MIT
// The end of a count that cannot be missed, on the real forms (offscreen): the warning
// before it, the count on past zero, Add a Minute, the progress strip, the colours and
// what a screen reader hears, and an alarm that rings until the user stops it. Ticks are
// handed over in bursts, as a late wake-up takes them, with no real tick in between.
#include "ProgressStrip.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAccessible>
#include <QDir>
#include <QSignalSpy>
#include <QWindow>

#include <functional>
#include <memory>

// What a row does to the window.
using Command = std::function<void(TForm1 &)>;
Q_DECLARE_METATYPE(Command)

namespace {
const QColor kBlack(0, 0, 0), kGrey(128, 128, 128), kOrange(204, 102, 0), kRed(204, 0, 0);
} // namespace

class TestEndings : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;

    void makeForms(const QByteArray &settings)
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    // A burst of ticks, applied as the UI thread does.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1.get());
        m_form1->CatchUp();
    }
    QString shown() const { return m_form1->ui->StaticText1->text(); }
    QColor colour() const { return m_form1->ui->StaticText1->palette().color(QPalette::WindowText); }
    QString heard() const
    {
        return QAccessible::queryAccessibleInterface(m_form1->ui->StaticText1)->text(QAccessible::Name);
    }
    // A countdown from `from`, with lines of its [Setting] and [Extras] sections.
    static QByteArray countdown(const char *from, const QByteArray &extras, const QByteArray &setting = {})
    {
        return QByteArray("[Setting]\nRevCount=1\nRevTime=") + from + "\n" + setting + "[Extras]\n" + extras;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // The disk driver at the pace of a real device, so that a ringing sound's limit
        // of device time is not over before it can be stopped.
        qputenv("SDL_DISKAUDIODELAY", "10");
    }
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_env.reset();
    }

    // What a countdown shows after bursts of ticks, and in which colour.
    void countdownEnds_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QList<int>>("bursts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("heard"); // the state a screen reader reads
        const QByteArray warn = countdown("00001000", "WarnTime=00000500\n");
        QTest::newRow("before the warning: black")
            << warn << QList<int>{400} << "00:00:06" << true << kBlack << "counting";
        QTest::newRow("the warning entered inside a burst: orange")
            << warn << QList<int>{600} << "00:00:04" << true << kOrange << "warning";
        QTest::newRow("the warning's own moment")
            << warn << QList<int>{500} << "00:00:05" << true << kOrange << "warning";
        QTest::newRow("a stopwatch restarted below the warning time: no warning")
            << QByteArray("[Setting]\nRevCount=0\n[Extras]\nWarnTime=00000500\n") << QList<int>{100, -1, -1, 100}
            << "00:00:02" << true << kBlack << "counting";
        QTest::newRow("no warning set: black to the end")
            << countdown("00001000", "") << QList<int>{900} << "00:00:01" << true << kBlack << "counting";
        const QByteArray over = countdown("00000200", "Overtime=1\n", "AutoReset=1\n");
        QTest::newRow("across zero inside a burst: on past it, red, auto reset not applied")
            << over << QList<int>{700} << "-00:00:05" << true << kRed << "over";
        QTest::newRow("the warning gives way to overtime")
            << countdown("00000200", "Overtime=1\nWarnTime=00000500\n") << QList<int>{150, 100} << "-00:00:00" << true
            << kRed << "over";
        QTest::newRow("stopped by the alarm at zero, then on: counting the overtime")
            << countdown("00000200", "Overtime=1\n", "EnableAlarm=1\nAlarmRev=1\nStopTimer=1\n")
            << QList<int>{700, -1, 300} << "-00:00:03" << true << kRed << "over";
        QTest::newRow("without overtime the end is as ever")
            << countdown("00000200", "", "AutoReset=0\n") << QList<int>{700} << "00:00:00" << false << kGrey
            << "stopped";
    }
    void countdownEnds()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QList<int>, bursts);
        QFETCH(QString, text);
        QFETCH(bool, running);
        QFETCH(QColor, colour);
        QFETCH(QString, heard);
        makeForms(settings);
        QSignalSpy alarms(m_form1.get(), &TForm1::AlarmFired);
        m_form1->ControlTimer();
        for (const int burst : bursts) {
            if (burst < 0)
                m_form1->ControlTimer(); // stopped or started again
            else
                ticks(burst);
        }
        QCOMPARE(shown(), text);
        QCOMPARE(m_form1->IsRunning(), running);
        QCOMPARE(this->colour(), colour);
        QVERIFY2(this->heard().endsWith(QStringLiteral(", ") + heard), qPrintable(this->heard()));
        QVERIFY(alarms.size() <= 1);
        // Stopped, every state is grey; Reset goes back to the start time.
        if (m_form1->IsRunning())
            m_form1->ControlTimer();
        QCOMPARE(this->colour(), kGrey);
        m_form1->ResetCommand();
        QVERIFY(!m_form1->IsOver());
        const bool reverse = m_form1->Options().IsOn(TimerOptions::Flag::Reverse);
        QCOMPARE(shown(), QString::fromStdString(FormatTime(reverse ? m_form1->RevFromTime : TCounterTime{}, 1)));
    }

    // Past zero every display type shows "-" before the time.
    void overtimeInEveryDisplayType_data()
    {
        QTest::addColumn<int>("displayType");
        QTest::addColumn<QString>("text");
        QTest::newRow("00:00:00") << 1 << "-00:00:05";
        QTest::newRow("00h 00m 00s") << 2 << "-00h 00m 05s";
        QTest::newRow("00:00:00.00") << 3 << "-00:00:05.00";
        QTest::newRow("00h 00m 00s 000ms") << 4 << "-00h 00m 05s 000ms";
    }
    void overtimeInEveryDisplayType()
    {
        QFETCH(int, displayType);
        QFETCH(QString, text);
        makeForms(countdown("00000200", "Overtime=1\n") + "[General]\nDisplayType=" + QByteArray::number(displayType)
                  + "\n");
        m_form1->ControlTimer();
        ticks(700);
        QCOMPARE(shown(), text);
        QCOMPARE(m_form1->ShownText(), text);
    }

    void addAMinute_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("before"); // ticks before the minute is added
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("added"); // shown right after
        QTest::addColumn<QString>("later"); // shown a second later (when running)
        QTest::addColumn<QColor>("colour");
        const QByteArray over = countdown("00000200", "Overtime=1\n");
        QTest::newRow("a running countdown") << countdown("00003000", "") << 0 << true << "00:01:30"
                                             << "00:01:29" << kBlack;
        QTest::newRow("a stopped countdown") << countdown("00003000", "") << 0 << false << "00:01:30"
                                             << "00:01:30" << kGrey;
        QTest::newRow("20 s over: counts back from the overtime") << over << 2200 << true << "00:00:40"
                                                                  << "00:00:39" << kBlack;
        QTest::newRow("80 s over: still 20 s over") << over << 8200 << true << "-00:00:20"
                                                    << "-00:00:21" << kRed;
        QTest::newRow("out of the warning") << countdown("00003000", "WarnTime=00010000\n") << 0 << true << "00:01:30"
                                            << "00:01:29" << kBlack;
        QTest::newRow("a forward count: nothing") << QByteArray("[Setting]\nRevCount=0\n") << 500 << true << "00:00:05"
                                                  << "00:00:06" << kBlack;
        // Its end has come and rung: it stays over, and the alarm at zero does not ring again.
        QTest::newRow("exactly a minute over: zero, still over, no second alarm")
            << countdown("00000200", "Overtime=1\n", "EnableAlarm=1\nAlarmRev=1\nStopTimer=0\n") << 6200 << true
            << "-00:00:00"
            << "-00:00:01" << kRed;
    }
    void addAMinute()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, before);
        QFETCH(bool, running);
        QFETCH(QString, added);
        QFETCH(QString, later);
        QFETCH(QColor, colour);
        makeForms(settings);
        QCOMPARE(m_form1->ui->NAddMinute->isEnabled(), m_form2->ui->RadioBtnReverse->isChecked());
        QSignalSpy alarms(m_form1.get(), &TForm1::AlarmFired);
        m_form1->ControlTimer();
        ticks(before);
        if (!running)
            m_form1->ControlTimer();
        QSignalSpy adjusted(&m_form1->Count(), &CountModel::Adjusted);
        m_form1->AddMinuteCommand();
        QCOMPARE(shown(), added);
        QCOMPARE(adjusted.size(), m_form2->ui->RadioBtnReverse->isChecked() ? 1 : 0);
        QCOMPARE(this->colour(), colour);
        if (running)
            ticks(100);
        QCOMPARE(shown(), later);
        QVERIFY2(alarms.size() <= 1, "one end, one alarm");
    }

    // The UI thread is woken at the warning's moment, also for a warning time that no clock
    // shows (00:00:70.17 is 00:01:10.17), before the second's change.
    void warningWakesAtItsMoment()
    {
        makeForms(countdown("00012017", "WarnTime=00007017\n"));
        m_form1->ControlTimer();
        for (int i = 0; i < 999; ++i)
            TForm1::TickHandOver(m_form1.get());
        QCoreApplication::processEvents();
        QCOMPARE(shown(), QStringLiteral("00:01:10"));
        QCOMPARE(colour(), kBlack);
        QCOMPARE(m_form1->MMTimer->TicksUntilWake(), std::uint64_t(1)); // not 19, at 00:01:09.99
        TForm1::TickHandOver(m_form1.get()); // 00:01:10.17
        QCoreApplication::processEvents();
        QCOMPARE(colour(), kOrange);
    }

    void progressStrip()
    {
        makeForms(countdown("00001000", "ShowProgress=1\nOvertime=1\n"));
        ProgressStrip *strip = m_form1->findChild<ProgressStrip *>();
        QVERIFY(strip);
        QVERIFY(!strip->isHidden());
        // Below the digits, never over them: the window grows by the strip.
        const QRect digits = m_form1->ui->StaticText1->geometry();
        QCOMPARE(strip->geometry(), QRect(0, digits.bottom() + 1, digits.width(), ProgressStrip::Height));
        QCOMPARE(m_form1->height(), digits.height() + ProgressStrip::Height);
        QCOMPARE(strip->Fraction(), 1.0);
        m_form1->ControlTimer();
        ticks(250);
        QCOMPARE(strip->Fraction(), 0.75);
        m_form1->ControlTimer(); // paused: still shown
        QCOMPARE(strip->Fraction(), 0.75);
        // Past zero nothing is left of it.
        m_form1->ControlTimer();
        ticks(850);
        QVERIFY(m_form1->IsOver());
        QCOMPARE(strip->Fraction(), 0.0);
        m_form1->ControlTimer();
        // A forward count has nothing to show.
        m_form2->ui->RadioBtnForward->setChecked(true);
        QVERIFY(strip->isHidden());
        QCOMPARE(m_form1->height(), digits.height());
        QVERIFY(!m_form1->ui->NAddMinute->isEnabled());
    }

    // A ringing alarm ends at each way of stopping it, and ends by itself at its limit.
    void ringsUntilStopped_data()
    {
        QTest::addColumn<Command>("way"); // none: the sound's own limit ends it
        QTest::addColumn<bool>("stopWhenAlarm");
        QTest::addColumn<bool>("runningAfter");
        QTest::addColumn<QString>("shownAfter");
        const Command click = [](TForm1 &form) { QTest::mouseClick(form.ui->StaticText1, Qt::LeftButton); };
        const QString atAlarm = QStringLiteral("00:00:50");
        QTest::newRow("a click, the count going on: stops it") << click << false << false << atAlarm;
        QTest::newRow("a click, the count stopped by the alarm: silence only") << click << true << false << atAlarm;
        QTest::newRow("Space") << Command([](TForm1 &form) { QTest::keyClick(&form, Qt::Key_Space); }) << true << false
                               << atAlarm;
        QTest::newRow("Esc") << Command([](TForm1 &form) { QTest::keyClick(&form, Qt::Key_Escape); }) << false << false
                             << QStringLiteral("00:01:00");
        QTest::newRow("the menu's Start/Stop")
            << Command([](TForm1 &form) { form.ui->NStart->trigger(); }) << false << false << atAlarm;
        QTest::newRow("tickaro stop, the notification's Stop")
            << Command(&TForm1::StopCommand) << false << false << atAlarm;
        QTest::newRow("Add a Minute") << Command([](TForm1 &form) { QTest::keyClick(&form, Qt::Key_Plus); }) << false
                                      << true << QStringLiteral("00:01:50");
        QTest::newRow("a new countdown (its submenu, tickaro countdown)") << Command([](TForm1 &form) {
            form.SetCountdown({0, 5, 0, 0});
        }) << false << false << QStringLiteral("00:05:00");
        QTest::newRow("its limit") << Command() << false << true << atAlarm;
    }
    void ringsUntilStopped()
    {
        QFETCH(Command, way);
        QFETCH(bool, stopWhenAlarm);
        QFETCH(bool, runningAfter);
        QFETCH(QString, shownAfter);
        const QString wave = m_env->path() + QStringLiteral("/ring.wav");
        writeFile(wave, pcmWave(50, true));
        makeForms(countdown("00010000", "RepeatSound=1\n",
                            "EnableAlarm=1\nAlarmTime=00005000\nWaveFile=" + wave.toUtf8()
                                + "\nStopTimer=" + (stopWhenAlarm ? "1" : "0") + "\n"));
        if (!way)
            m_form1->RingLimit = std::chrono::milliseconds(300);
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));
        QSignalSpy silenced(m_form1.get(), &TForm1::AlarmSilenced);
        m_form1->ControlTimer();
        ticks(1000);
        QCOMPARE(shown(), QStringLiteral("00:00:50"));
        QTRY_VERIFY(m_form1->MediaPlayer1.IsPlaying()); // the sound starts from the event loop
        // Rung: on past the end of its 50 ms (400 frames), from its start again.
        QTRY_VERIFY2(m_form1->MediaPlayer1.FramesPlayed() > 8 * 50, "the sound did not go on ringing");
        QCOMPARE(m_form1->IsRunning(), !stopWhenAlarm);

        if (way) {
            way(*m_form1);
            QVERIFY(!m_form1->MediaPlayer1.IsPlaying()); // at once: the next buffer is silent
            QCOMPARE(silenced.size(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsPlaying(), 5000);
            QCOMPARE(silenced.size(), 0); // nobody stopped it: its notice stays
        }
        QCOMPARE(m_form1->IsRunning(), runningAfter);
        QCOMPARE(shown(), shownAfter);
    }

    // Without the option the alarm sounds once, and a click acts on the count as ever.
    void ringsOnceByDefault()
    {
        const QString wave = m_env->path() + QStringLiteral("/ring.wav");
        writeFile(wave, pcmWave(50, true));
        makeForms(countdown("00010000", "",
                            "EnableAlarm=1\nAlarmTime=00005000\nStopTimer=1\nWaveFile=" + wave.toUtf8() + "\n"));
        m_form1->ControlTimer();
        ticks(1000);
        QTRY_VERIFY_WITH_TIMEOUT(m_form1->MediaPlayer1.FramesPlayed() > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsPlaying(), 5000);
        QCOMPARE(m_form1->MediaPlayer1.FramesPlayed(), std::int64_t(8 * 50));
        m_form1->StartStopCommand();
        QVERIFY(m_form1->IsRunning());
    }
};

QTEST_MAIN(TestEndings)
#include "tst_endings.moc"
