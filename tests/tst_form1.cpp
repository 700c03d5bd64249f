// SPDX-License-Identifier: MIT
// The main window on the offscreen platform: start, stop and reset by every route, the
// running signs, the tick rules, the hand-over of ticks, and closing.
#include "CounterTimeSupport.h"
#include "TestEnv.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QFile>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

// What a row does to the window.
using Command = std::function<void(TForm1 &)>;
Q_DECLARE_METATYPE(Command)
// The settings dialog's check boxes of the alarm and the end.
struct Checks {
    bool alarm = false; // Enable alarm
    bool atZero = false; // Alarm at zero
    bool stop = false; // Stop when alarm
    bool reset = false; // Auto reset
};
Q_DECLARE_METATYPE(Checks)

namespace {
int hundredths(const TCounterTime &t)
{
    return ((t.Hours * 60 + t.Minutes) * 60 + t.Seconds) * 100 + t.Hundredths;
}
// Reads the colour through the global Form1, not through the fixture's m_form1, so it may be
// called only while a main window exists, between init() and cleanup().
QColor displayColour()
{
    return Form1->ui->StaticText1->palette().color(QPalette::WindowText);
}
// Nanoseconds on the boot clock, which unlike CLOCK_MONOTONIC also runs on while the machine is
// suspended. Readings taken just before and just after a start or stop enclose the instant at
// which it happened.
std::int64_t bootNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    // The seconds are widened to 64 bits before they are multiplied; with a 32-bit time_t the
    // product would overflow after about two seconds.
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
// Counts the times the UI thread is woken by the timer's descriptor.
struct WakeCounter : QObject {
    int descriptor;
    int wakes = 0;
    // The filter sits on the application object, so it sees the events of other objects without
    // knowing which one owns the notifier. Counting starts here and ends with the object's scope.
    explicit WakeCounter(int fd) : descriptor(fd) { qApp->installEventFilter(this); }
    ~WakeCounter() override { qApp->removeEventFilter(this); }
    // Returns false so that the event still reaches its receiver; returning true would swallow the
    // wake-up and the count would stall.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The watched object can be of a different class, in which case the cast gives null. The
        // socket number then tells the timer's notifier from others, such as those of the
        // platform's event loop.
        const auto *notifier = qobject_cast<QSocketNotifier *>(watched);
        if (event->type() == QEvent::SockAct && notifier && notifier->socket() == descriptor)
            ++wakes;
        return false;
    }
};
} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;

    // Qt matches window shortcuts only in the active window, so tests that send keys call this
    // first.
    void showActive()
    {
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1.get()));
    }
    // The button text, the colour, the settings command and IsRunning() have to agree, so they are
    // checked together. A failed check is recorded but returns only from this helper, not from the
    // test that called it.
    void verifyStoppedSigns()
    {
        QCOMPARE(m_form1->ui->NStart->text(), QStringLiteral("Start"));
        QCOMPARE(displayColour(), QColor(128, 128, 128));
        QVERIFY(m_form1->ui->NTimerSetting->isEnabled());
        QVERIFY(!m_form1->IsRunning());
    }
    void verifyRunningSigns()
    {
        QCOMPARE(m_form1->ui->NStart->text(), QStringLiteral("Stop"));
        QCOMPARE(displayColour(), QColor(0, 0, 0));
        QVERIFY(!m_form1->ui->NTimerSetting->isEnabled());
        QVERIFY(m_form1->IsRunning());
    }

private Q_SLOTS:
    // The environment comes first because the main window takes the paths of its files from the
    // configuration directory that TestEnv sets up.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
    }
    // Takes things down in the reverse of the order in init(), so the environment outlasts both
    // windows and whatever they do while being destroyed.
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_env.reset();
    }

    void startsStoppedAndGrey()
    {
        verifyStoppedSigns();
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:00:00"));
        QCOMPARE(m_form1->windowTitle(), QStringLiteral("Tickaro"));
        QVERIFY(m_form1->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_form1->IniFileName, m_env->configDir() + QStringLiteral("/Tickaro.ini"));
        QCOMPARE(m_form1->TmpFileName, m_env->configDir() + QStringLiteral("/Tickaro.tmp"));
        // The window is fitted to the display.
        QCOMPARE(m_form1->size(), m_form1->ui->StaticText1->size());
    }

    void startStopReset_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("click on the display") << QStringLiteral("click");
        QTest::newRow("keys") << QStringLiteral("keys");
        QTest::newRow("menu") << QStringLiteral("menu");
    }
    // Goes through start, stop, resume and reset while running, with the same checks whichever
    // route gives the commands.
    void startStopReset()
    {
        QFETCH(QString, route);
        showActive();
        const auto startStop = [&] {
            if (route == QStringLiteral("click"))
                QTest::mouseClick(m_form1->ui->StaticText1, Qt::LeftButton);
            else if (route == QStringLiteral("keys"))
                QTest::keyClick(m_form1.get(), Qt::Key_Space);
            else
                m_form1->ui->NStart->trigger();
        };
        // A click on the display only starts and stops, so the click route resets through the menu
        // command.
        const auto reset = [&] {
            if (route == QStringLiteral("keys"))
                QTest::keyClick(m_form1.get(), Qt::Key_Escape);
            else
                m_form1->ui->NReset->trigger();
        };
        // With type 3 each tick is handed over and shown, so the text can be checked to the
        // hundredth. In whole seconds CurTime would move only when the second changes.
        m_form1->SetDisplayType(3);

        startStop();
        verifyRunningSigns();
        // The macro runs the event loop while it waits, and that is what lets ticks be applied.
        QTRY_VERIFY(hundredths(m_form1->CurTime) >= 5);
        startStop();
        verifyStoppedSigns();
        const TCounterTime stoppedAt = m_form1->CurTime;
        // 50 ms is five tick periods of 10 ms, long enough for a tick that slipped past the stop
        // to show up.
        QTest::qWait(50);
        QVERIFY(IsTimeEqual(m_form1->CurTime, stoppedAt));
        QCOMPARE(m_form1->ui->StaticText1->text(), QString::fromStdString(FormatTime(stoppedAt, 3)));

        startStop(); // resumes from where it stopped
        QTRY_VERIFY(hundredths(m_form1->CurTime) > hundredths(stoppedAt));
        reset(); // a reset while running also stops
        verifyStoppedSigns();
        QVERIFY(IsTimeEqual(m_form1->CurTime, TCounterTime{}));
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:00:00.00"));
    }

    // In a reverse count a reset loads RevFromTime, not zero.
    void resetInAReverseCountShowsTheStartValue()
    {
        m_form2->ui->RadioBtnReverse->setChecked(true);
        m_form1->RevFromTime = T(0, 10, 0, 0);
        m_form1->ResetTimer();
        QVERIFY(IsTimeEqual(m_form1->CurTime, T(0, 10, 0, 0)));
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:10:00"));
        m_form1->ControlTimer();
        // 60000 hundredths are the ten minutes of the start value. The first tick, to 00:09:59.99,
        // already changes the second shown, so the wait is short even with the whole-second
        // display.
        QTRY_VERIFY(hundredths(m_form1->CurTime) < 60000);
        m_form1->ControlTimer();
    }

    void settingsCommandIsBlockedWhileCounting()
    {
        // The window has to be active, or Ctrl+S might do nothing merely for lack of focus and the
        // checks below would prove nothing.
        showActive();
        QTest::keyClick(m_form1.get(), Qt::Key_Space);
        QVERIFY(!m_form1->ui->NTimerSetting->isEnabled());
        QTest::keyClick(m_form1.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_form2->isVisible());
        QVERIFY(!QFile::exists(m_form1->TmpFileName)); // no snapshot: the command did not run
        QTest::keyClick(m_form1.get(), Qt::Key_Space);
    }

    // The rules of a tick, applied directly: the count runs (so the rules may stop it)
    // but no event is processed, so no real tick interleaves.
    void tickRules_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("start");
        QTest::addColumn<TCounterTime>("alarmAt");
        QTest::addColumn<TCounterTime>("revFrom");
        QTest::addColumn<Checks>("checks");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<bool>("running");
        QTest::addColumn<TCounterTime>("end");

        const TCounterTime zero{};
        QTest::newRow("forward alarm keeps counting") << true << T(0, 0, 0, 98) << T(0, 0, 1, 0) << zero
                                                      << Checks{.alarm = true} << 5 << 1 << true << T(0, 0, 1, 3);
        QTest::newRow("forward alarm stops") << true << T(0, 0, 0, 98) << T(0, 0, 1, 0) << zero
                                             << Checks{.alarm = true, .stop = true} << 5 << 1 << false << T(0, 0, 1, 0);
        QTest::newRow("forward alarm off") << true << T(0, 0, 0, 98) << T(0, 0, 1, 0) << zero << Checks{.stop = true}
                                           << 5 << 0 << true << T(0, 0, 1, 3);
        QTest::newRow("not at the start moment")
            << true << T(0, 0, 1, 0) << T(0, 0, 1, 0) << zero << Checks{.alarm = true, .stop = true} << 3 << 0 << true
            << T(0, 0, 1, 3);
        QTest::newRow("forward zero alarm only at the wrap")
            << true << T(99, 59, 59, 98) << zero << zero << Checks{.alarm = true} << 3 << 1 << true << T(0, 0, 0, 1);
        QTest::newRow("60 minutes never met forward") << true << T(0, 59, 59, 98) << T(0, 60, 0, 0) << zero
                                                      << Checks{.alarm = true} << 4 << 0 << true << T(1, 0, 0, 2);
        QTest::newRow("reverse end stops at zero")
            << false << T(0, 0, 0, 3) << T(0, 5, 0, 0) << T(0, 1, 0, 0) << Checks{} << 5 << 0 << false << zero;
        QTest::newRow("reverse end resets") << false << T(0, 0, 0, 3) << T(0, 5, 0, 0) << T(0, 1, 0, 0)
                                            << Checks{.reset = true} << 5 << 0 << false << T(0, 1, 0, 0);
        QTest::newRow("reverse from zero ends at once")
            << false << zero << T(0, 5, 0, 0) << T(0, 1, 0, 0) << Checks{.alarm = true, .atZero = true} << 3 << 1
            << false << zero;
        QTest::newRow("alarm at zero") << false << T(0, 0, 0, 2) << T(0, 5, 0, 0) << T(0, 1, 0, 0)
                                       << Checks{.alarm = true, .atZero = true} << 5 << 1 << false << zero;
        QTest::newRow("alarm at zero needs the alarm on") << false << T(0, 0, 0, 2) << T(0, 5, 0, 0) << T(0, 1, 0, 0)
                                                          << Checks{.atZero = true} << 5 << 0 << false << zero;
        QTest::newRow("zero alarm moment without alarm at zero")
            << false << T(0, 0, 0, 2) << zero << T(0, 1, 0, 0) << Checks{.alarm = true} << 5 << 1 << false << zero;
        QTest::newRow("reverse alarm before the end") << false << T(0, 0, 0, 10) << T(0, 0, 0, 5) << T(0, 1, 0, 0)
                                                      << Checks{.alarm = true} << 7 << 1 << true << T(0, 0, 0, 3);
        QTest::newRow("stop and auto reset at zero")
            << false << T(0, 0, 0, 2) << T(0, 5, 0, 0) << T(0, 1, 0, 0)
            << Checks{.alarm = true, .atZero = true, .stop = true, .reset = true} << 5 << 1 << false << T(0, 1, 0, 0);
    }
    void tickRules()
    {
        QFETCH(bool, forward);
        QFETCH(TCounterTime, start);
        QFETCH(TCounterTime, alarmAt);
        QFETCH(TCounterTime, revFrom);
        QFETCH(Checks, checks);
        QFETCH(int, ticks);
        QFETCH(int, alarms);
        QFETCH(bool, running);
        QFETCH(TCounterTime, end);

        Ui::TForm2 &dialog = *m_form2->ui;
        (forward ? dialog.RadioBtnForward : dialog.RadioBtnReverse)->setChecked(true);
        dialog.CheckBoxEnableAlarm->setChecked(checks.alarm);
        dialog.CheckBoxAlarmAtZero->setChecked(checks.atZero);
        dialog.CheckBoxStopWhenAlarm->setChecked(checks.stop);
        dialog.CheckBoxAutoReset->setChecked(checks.reset);
        m_form1->AlarmAtTime = alarmAt;
        m_form1->RevFromTime = revFrom;
        m_form1->ShowValue(start, false);
        m_form1->MMTimer->FInterval = 100000; // no real tick during the test
        QSignalSpy alarm(m_form1.get(), &TForm1::AlarmRaised);

        m_form1->ControlTimer();
        for (int i = 0; i < ticks && m_form1->IsRunning(); ++i)
            forward ? m_form1->CountUp() : m_form1->CountDown();

        QCOMPARE(alarm.count(), alarms);
        QCOMPARE(m_form1->IsRunning(), running);
        QVERIFY2(IsTimeEqual(m_form1->CurTime, end), FormatTime(m_form1->CurTime, 3).c_str());
        QCOMPARE(m_form1->ui->StaticText1->text(), QString::fromStdString(FormatTime(end, 1)));
        if (running)
            m_form1->ControlTimer();
        verifyStoppedSigns();
    }

    void aLateUiThreadLosesNoTick_data()
    {
        QTest::addColumn<int>("displayType");
        QTest::newRow("whole seconds: ticks gather quietly") << 1;
        QTest::newRow("hundredths: every tick handed over") << 3;
    }
    void aLateUiThreadLosesNoTick()
    {
        QFETCH(int, displayType);
        m_form1->SetDisplayType(displayType);
        // The ticks come from a thread of the test, as the timer's thread hands them over,
        // so that how many came does not depend on how busy the machine is.
        m_form1->MMTimer->FInterval = 100000;
        m_form1->ControlTimer();
        // The thread holds a plain pointer to the window, which stays valid because the thread is
        // joined before the test returns.
        std::thread ticks([form = m_form1.get()] {
            for (int i = 0; i < 500; ++i)
                TForm1::TickHandOver(form);
        });
        ticks.join(); // meanwhile the UI thread is busy
        QCoreApplication::processEvents(); // one hand-over applies the whole burst
        // 500 ticks are 5.00 s, in both display types.
        QCOMPARE(hundredths(m_form1->CurTime), 500);
        QCOMPARE(m_form1->ui->StaticText1->text(), QString::fromStdString(FormatTime(m_form1->CurTime, displayType)));
        // A stop by command counts every tick up to that instant, shown or not.
        for (int i = 0; i < 37; ++i)
            TForm1::TickHandOver(m_form1.get());
        // The 37 ticks are still waiting, as no event has been processed since. The stop itself
        // has to add them: 500 + 37 = 537, shown as 00:00:05 in whole seconds.
        m_form1->ControlTimer();
        QCOMPARE(hundredths(m_form1->CurTime), 537);
        QCOMPARE(m_form1->ui->StaticText1->text(), QString::fromStdString(FormatTime(m_form1->CurTime, displayType)));
    }

    void wholeSecondsWakeTheWindowOncePerSecond()
    {
        // Shown in whole seconds, the count hands ticks over when the second changes,
        // not at every tick; the alarm moment is still met exactly.
        m_form2->ui->CheckBoxEnableAlarm->setChecked(true);
        m_form2->ui->CheckBoxStopWhenAlarm->setChecked(true);
        // The moment lies between two changes of the second, so it is met exactly only if the
        // timer is also woken for the alarm.
        m_form1->AlarmAtTime = T(0, 0, 1, 37);
        QSignalSpy alarm(m_form1.get(), &TForm1::AlarmRaised);
        int wakes = 0;
        {
            m_form1->ControlTimer();
            // Made after the start because it needs the descriptor of the running timer. No event
            // is processed in between, so no wake-up is missed.
            const WakeCounter counter(m_form1->MMTimer->Descriptor());
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->IsRunning(), 10000);
            wakes = counter.wakes;
        }
        QCOMPARE(alarm.count(), 1);
        QVERIFY2(IsTimeEqual(m_form1->CurTime, T(0, 0, 1, 37)), FormatTime(m_form1->CurTime, 3).c_str());
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:00:01"));
        // 137 ticks, not 137 wake-ups: the second's change and the alarm (a late wake-up
        // only gathers more ticks into one)
        QVERIFY2(wakes >= 1 && wakes <= 2, qPrintable(QString::number(wakes)));
    }

    // Every command that changes a running count's value, direction or display moves the
    // timer's wake to the next moment that matters from the new value. A command that
    // forgot would leave the window asleep past a second's change, or past the alarm.
    void commandsMoveTheWake_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("displayType");
        QTest::addColumn<TCounterTime>("start");
        QTest::addColumn<bool>("over");
        QTest::addColumn<TCounterTime>("alarmAt"); // zero: alarm off
        QTest::addColumn<TCounterTime>("warnAt");
        QTest::addColumn<qint64>("wakeBefore"); // ticks until the wake, after the start
        QTest::addColumn<Command>("command");
        QTest::addColumn<qint64>("wakeAfter"); // 0: stopped, nothing to wake for
        const TCounterTime zero{};
        const Command thirtyTicks = [](TForm1 &form) {
            for (int i = 0; i < 30; ++i)
                TForm1::TickHandOver(&form);
            QCoreApplication::processEvents();
        };
        const Command addMinute = &TForm1::AddMinuteCommand;

        QTest::newRow("ticks applied: the next second from where they left it")
            << false << 1 << zero << false << zero << zero << 100LL << thirtyTicks << 70LL;
        QTest::newRow("Add a Minute brings the alarm before the next second")
            << true << 1 << T(0, 0, 10, 50) << false << T(0, 1, 10, 30) << zero << 51LL << addMinute << 20LL;
        QTest::newRow("an added 0.60 s crosses a second's change")
            << true << 1 << T(0, 0, 10, 50) << false << zero << zero << 51LL
            << Command([](TForm1 &form) { form.AddToCountdown(60); }) << 11LL;
        QTest::newRow("Add a Minute out of the warning: woken at its moment again")
            << true << 1 << T(0, 0, 0, 60) << false << zero << T(0, 1, 0, 50) << 60LL << addMinute << 10LL;
        QTest::newRow("Add a Minute past zero: counting down, the second changes at once")
            << true << 1 << T(0, 0, 20, 0) << true << zero << T(0, 0, 39, 50) << 100LL << addMinute << 1LL;
        QTest::newRow("past zero no alarm moment wakes it")
            << true << 1 << T(0, 0, 20, 0) << true << T(0, 0, 20, 50) << zero << 100LL << thirtyTicks << 70LL;
        QTest::newRow("hundredths shown: every tick") << false << 1 << zero << false << zero << zero << 100LL
                                                      << Command([](TForm1 &form) { form.SetDisplayType(3); }) << 1LL;
        QTest::newRow("whole seconds again") << false << 3 << zero << false << zero << zero << 1LL
                                             << Command([](TForm1 &form) { form.SetDisplayType(1); }) << 100LL;
        QTest::newRow("a value shown while running")
            << true << 1 << T(0, 0, 10, 50) << false << zero << zero << 51LL
            << Command([](TForm1 &form) { form.ShowValue(T(0, 0, 5, 20), false); }) << 21LL;
        QTest::newRow("reset: stopped") << false << 1 << zero << false << zero << zero << 100LL
                                        << Command(&TForm1::ResetCommand) << 0LL;
        QTest::newRow("a countdown set: stopped")
            << true << 1 << T(0, 0, 10, 50) << false << zero << zero << 51LL
            << Command([](TForm1 &form) { form.SetCountdown(T(0, 5, 0, 0)); }) << 0LL;
    }
    void commandsMoveTheWake()
    {
        QFETCH(bool, reverse);
        QFETCH(int, displayType);
        QFETCH(TCounterTime, start);
        QFETCH(bool, over);
        QFETCH(TCounterTime, alarmAt);
        QFETCH(TCounterTime, warnAt);
        QFETCH(qint64, wakeBefore);
        QFETCH(Command, command);
        QFETCH(qint64, wakeAfter);

        (reverse ? m_form2->ui->RadioBtnReverse : m_form2->ui->RadioBtnForward)->setChecked(true);
        m_form2->ui->CheckBoxEnableAlarm->setChecked(!IsTimeEqual(alarmAt, TCounterTime{}));
        m_form1->AlarmAtTime = alarmAt;
        m_form1->WarnAtTime = warnAt;
        m_form1->SetDisplayType(displayType);
        m_form1->ShowValue(start, over);
        m_form1->MMTimer->FInterval = 100000; // the timer's own ticks never come during the test
        m_form1->ControlTimer();
        QCOMPARE(qint64(m_form1->MMTimer->TicksUntilWake()), wakeBefore);

        command(*m_form1);
        QCOMPARE(m_form1->IsRunning(), wakeAfter != 0);
        QCOMPARE(qint64(m_form1->MMTimer->TicksUntilWake()), wakeAfter);
        if (m_form1->IsRunning())
            m_form1->ControlTimer();
    }

    // The count is the clock's whole ticks since the start, whether the window was woken
    // once a second or at every tick, late or not; a stop takes every tick up to its instant.
    void countIsTheClocksWholeTicks_data()
    {
        QTest::addColumn<int>("displayType");
        QTest::newRow("whole seconds") << 1;
        QTest::newRow("hundredths") << 3;
    }
    void countIsTheClocksWholeTicks()
    {
        QFETCH(int, displayType);
        constexpr std::int64_t tickNs = 10000000;
        m_form1->SetDisplayType(displayType);
        // The start falls somewhere between this reading and the next, and the stop is enclosed in
        // the same way further down.
        const std::int64_t beforeStart = bootNs();
        m_form1->ControlTimer();
        const std::int64_t afterStart = bootNs();
        for (int round = 1; round <= 3; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the window is busy
            QCoreApplication::processEvents();
            // After each round at least 150 ms more have passed since the start, so 15, 30 and 45
            // ticks are due. In whole seconds nothing need be applied yet, as the three rounds can
            // end before the first second does.
            if (displayType == 3) // each tick shown: what the wait missed is applied at once
                QVERIFY2(hundredths(m_form1->CurTime) >= 15 * round, FormatTime(m_form1->CurTime, 3).c_str());
        }
        const std::int64_t beforeStop = bootNs();
        m_form1->ControlTimer();
        const std::int64_t afterStop = bootNs();
        const int count = hundredths(m_form1->CurTime);
        // The shortest and the longest time the count can have run give its lower and upper
        // bounds. With 452.1 ms and 452.9 ms both divisions give 45, so the count must be 45; only
        // when a tick boundary lies between them are two values allowed.
        QVERIFY2(count >= (beforeStop - afterStart) / tickNs, qPrintable(QString::number(count)));
        QVERIFY2(count <= (afterStop - beforeStart) / tickNs, qPrintable(QString::number(count)));
        // The count started at zero and went forward without wrapping, so its value equals the
        // number of ticks applied.
        QCOMPARE(m_form1->AppliedTicks(), std::uint64_t(count));
        QCOMPARE(m_form1->ui->StaticText1->text(), QString::fromStdString(FormatTime(m_form1->CurTime, displayType)));
    }

    // Ticks counted before a stop, their hand-over still queued, and ticks counted in the
    // instant of the stop (the timer's last callback): a stop by command applies those up
    // to it, a rule's stop ends the burst at its tick, and nothing queued is applied later,
    // neither by the queued hand-over nor at the next start.
    void noTickIsAppliedAfterAStop_data()
    {
        QTest::addColumn<int>("alarmAt"); // hundredths at which the alarm stops the count; 0: none
        QTest::addColumn<int>("before"); // ticks handed over while running
        QTest::addColumn<Command>("command"); // then; none: the alarm stops it
        QTest::addColumn<int>("after"); // ticks handed over after the stop
        QTest::addColumn<int>("expected");
        const Command stop = &TForm1::ControlTimer;
        const Command reset = [](TForm1 &form) { form.ResetTimer(); };
        QTest::newRow("a stop applies the ticks counted up to it") << 0 << 7 << stop << 0 << 7;
        QTest::newRow("ticks counted after a stop are not applied") << 0 << 7 << stop << 3 << 7;
        QTest::newRow("a reset with ticks queued stays at the start") << 0 << 7 << reset << 3 << 0;
        QTest::newRow("the alarm's stop ends the burst at its tick") << 5 << 12 << Command() << 0 << 5;
        QTest::newRow("ticks after the alarm's stop are not applied") << 5 << 12 << Command() << 3 << 5;
    }
    void noTickIsAppliedAfterAStop()
    {
        QFETCH(int, alarmAt);
        QFETCH(int, before);
        QFETCH(Command, command);
        QFETCH(int, after);
        QFETCH(int, expected);
        m_form2->ui->CheckBoxEnableAlarm->setChecked(alarmAt > 0);
        m_form2->ui->CheckBoxStopWhenAlarm->setChecked(alarmAt > 0);
        m_form1->AlarmAtTime = FromHundredths(alarmAt);
        m_form1->SetDisplayType(3); // every tick handed over
        m_form1->MMTimer->FInterval = 100000; // the test hands the ticks over itself
        m_form1->ControlTimer();
        for (int i = 0; i < before; ++i)
            TForm1::TickHandOver(m_form1.get());
        if (command)
            command(*m_form1);
        else
            QCoreApplication::processEvents(); // the burst, stopped by its own rule
        QVERIFY(!m_form1->IsRunning());
        for (int i = 0; i < after; ++i)
            TForm1::TickHandOver(m_form1.get());
        QCoreApplication::processEvents();
        QCOMPARE(hundredths(m_form1->CurTime), expected);
        // What the count's keeper measures the kept count by: the ticks the count took.
        QCOMPARE(m_form1->AppliedTicks(), std::uint64_t(expected));
        m_form1->ControlTimer();
        m_form1->CatchUp();
        QCOMPARE(hundredths(m_form1->CurTime), expected);
        m_form1->ControlTimer();
    }

    void closing_data()
    {
        QTest::addColumn<bool>("saveWhenExit");
        QTest::addColumn<bool>("running");
        QTest::newRow("save, stopped") << true << false;
        QTest::newRow("no save, running") << false << true;
    }
    // Closing has to emit Closed once, write the settings only if asked to, and remove the
    // snapshot, also when the count is still running.
    void closing()
    {
        QFETCH(bool, saveWhenExit);
        QFETCH(bool, running);
        m_form2->ui->CheckBoxSaveWhenExit->setChecked(saveWhenExit);
        QFile snapshot(m_form1->TmpFileName);
        // An empty snapshot file is put in place first; without it, the check that closing removes
        // the file would pass even if nothing were removed.
        QVERIFY(snapshot.open(QIODevice::WriteOnly));
        snapshot.close();
        if (running)
            m_form1->ControlTimer();
        QSignalSpy closed(m_form1.get(), &TForm1::Closed);
        m_form1->show();
        QVERIFY(m_form1->close());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(QFile::exists(m_form1->IniFileName), saveWhenExit);
        QVERIFY(!QFile::exists(m_form1->TmpFileName));
        QVERIFY(!m_form1->MMTimer); // the timer ends with the window
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
