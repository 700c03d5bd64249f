// SPDX-License-Identifier: MIT
// What a screen reader gets from the real forms through Qt's own accessibility interfaces
// (offscreen): the display's name as it is shown, the window's role and name, the progress
// bar's value and the dialog's first focus. Ticks are handed over by the test, with no
// real tick in between. The events, which Qt sends only to a real bridge,
// are checked on the accessibility bus by e2e_accessibility.sh.
#include "ProgressStrip.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <memory>

class TestAccessibility : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr; // m_timer's

    // The main window as the program builds it at start-up, with these settings.
    void makeForm(const QByteArray &settings, const QString &timerName = {})
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{timerName, TimerAssembly::SettingsLoad::AtStartup, nullptr});
        m_form1 = &m_timer->Form();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
    }
    static QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    QString heard() const { return accessible(m_form1->ui->StaticText1)->text(QAccessible::Name); }
    // A countdown from `from`, with lines of its [Extras], [General] and [Setting] sections.
    static QByteArray countdown(const char *from, const QByteArray &extras = {}, const QByteArray &general = {},
                                const QByteArray &setting = {})
    {
        return "[General]\n" + general + "[Setting]\nRevCount=1\nRevTime=" + from + "\n" + setting + "[Extras]\n"
               + extras;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // The name is the time shown at the instant it is asked, with the state its colour
    // shows, whatever moment was announced last.
    void displayNameIsTheShownTime_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QList<int>>("bursts"); // ticks; -1 starts or stops
        QTest::addColumn<QString>("name");
        QTest::newRow("the loaded countdown at start-up")
            << countdown("00000500") << QList<int>{} << "Time 00:00:05, stopped";
        QTest::newRow("between two rule moments")
            << countdown("00000500") << QList<int>{-1, 300} << "Time 00:00:02, counting";
        QTest::newRow("00h 00m 00s") << countdown("00000500", {}, "DisplayType=2\n") << QList<int>{-1, 300}
                                     << "Time 00h 00m 02s, counting";
        QTest::newRow("hundredths, a tick after a whole second")
            << countdown("00000500", {}, "DisplayType=3\n") << QList<int>{-1, 301} << "Time 00:00:01.99, counting";
        QTest::newRow("milliseconds") << countdown("00000500", {}, "DisplayType=4\n") << QList<int>{-1, 250}
                                      << "Time 00h 00m 02s 500ms, counting";
        QTest::newRow("a stopwatch") << QByteArray("[Setting]\nRevCount=0\n") << QList<int>{-1, 150}
                                     << "Time 00:00:01, counting";
        QTest::newRow("stopped where it was")
            << countdown("00000500") << QList<int>{-1, 120, -1} << "Time 00:00:03, stopped";
        QTest::newRow("in the warning") << countdown("00000500", "WarnTime=00000300\n") << QList<int>{-1, 300}
                                        << "Time 00:00:02, warning";
        QTest::newRow("past zero") << countdown("00000200", "Overtime=1\n") << QList<int>{-1, 500}
                                   << "Time -00:00:03, over";
        QTest::newRow("stopped past zero")
            << countdown("00000200", "Overtime=1\n") << QList<int>{-1, 500, -1} << "Time -00:00:03, stopped";
    }
    void displayNameIsTheShownTime()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QList<int>, bursts);
        QFETCH(QString, name);
        makeForm(settings);
        for (const int burst : bursts) {
            if (burst < 0)
                m_form1->ControlTimer();
            else
                ticks(burst);
        }
        QCOMPARE(heard(), name);
    }

    // A desktop window is a frame named after the timer; the display is focusable text.
    void mainWindowIsAFrame_data()
    {
        QTest::addColumn<QString>("timerName");
        QTest::addColumn<QString>("title");
        QTest::newRow("the timer") << QString() << "Tickaro";
        QTest::newRow("a named timer") << "talk"
                                       << "talk - Tickaro";
    }
    void mainWindowIsAFrame()
    {
        QFETCH(QString, timerName);
        QFETCH(QString, title);
        makeForm(countdown("00000500"), timerName);
        QAccessibleInterface *window = accessible(m_form1);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), title);
        QAccessibleInterface *display = accessible(m_form1->ui->StaticText1);
        QCOMPARE(display->parent()->object(), m_form1);
        QCOMPARE(display->role(), QAccessible::StaticText);
        QVERIFY(display->state().focusable);
        QVERIFY(!display->text(QAccessible::Description).isEmpty());
    }

    // The menu opens from the keyboard, where the menu key is missing too, so that every
    // command can be reached without a mouse.
    void theMenuOpensFromTheKeyboard()
    {
        makeForm(countdown("00000500"));
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1));
        QWidget *opened = nullptr;
        QTimer::singleShot(0, this, [&opened] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
        QTest::keyClick(m_form1, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(opened, m_form1->ui->PopupMenu1);
        QVERIFY(!m_form1->IsRunning());
    }

    // The strip is a progress bar whose value is the percentage of the countdown left.
    void progressBarValue_data()
    {
        QTest::addColumn<QList<int>>("bursts");
        QTest::addColumn<double>("value");
        QTest::newRow("all of it") << QList<int>{} << 100.0;
        QTest::newRow("a quarter gone") << QList<int>{-1, 250} << 75.0;
        QTest::newRow("stopped at a tenth") << QList<int>{-1, 900, -1} << 10.0;
        QTest::newRow("past zero: nothing left") << QList<int>{-1, 1100} << 0.0;
    }
    void progressBarValue()
    {
        QFETCH(QList<int>, bursts);
        QFETCH(double, value);
        makeForm(countdown("00001000", "ShowProgress=1\nOvertime=1\n"));
        for (const int burst : bursts) {
            if (burst < 0)
                m_form1->ControlTimer();
            else
                ticks(burst);
        }
        auto *strip = m_form1->findChild<ProgressStrip *>();
        QVERIFY(strip && !strip->isHidden());
        QAccessibleInterface *bar = accessible(strip);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Time left"));
        QAccessibleValueInterface *valueInterface = bar->valueInterface();
        QVERIFY(valueInterface);
        QCOMPARE(valueInterface->minimumValue().toDouble(), 0.0);
        QCOMPARE(valueInterface->maximumValue().toDouble(), 100.0);
        QCOMPARE(valueInterface->currentValue().toDouble(), value);
    }

    // Each opening of the settings dialog starts at its first control, not where the
    // last one left the focus.
    void settingsDialogOpensOnItsFirstControl()
    {
        makeForm(countdown("00000500"));
        m_form1->show();
        QList<QWidget *> focused;
        const auto openAndLeave = [&](bool moveFocus) {
            QTimer::singleShot(0, this, [&] {
                auto *dialog = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                focused.append(dialog->focusWidget());
                if (moveFocus)
                    dialog->ui->BitBtnOK->setFocus(Qt::TabFocusReason);
                dialog->reject();
            });
            m_form1->NTimerSettingClick();
        };
        openAndLeave(true);
        openAndLeave(false);
        QCOMPARE(focused.size(), 2);
        TForm2 &dialog = m_form1->SettingsDialog();
        // The first widget that Tab reaches from the dialog itself.
        QWidget *first = dialog.nextInFocusChain();
        while (first != &dialog && !(first->focusPolicy() & Qt::TabFocus && first->isEnabled()))
            first = first->nextInFocusChain();
        QCOMPARE(focused.at(0), first);
        QCOMPARE(focused.at(1), first);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
