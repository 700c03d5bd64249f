// SPDX-License-Identifier: MIT
// Laps and countdown presets on the real forms (offscreen): laps from the same ticks as
// the display, across Add a Minute and a restart; the lap list, its table, keys, place,
// clipboard text and CSV file; the Countdown submenu, its order and its shortcuts; presets
// in the settings file and the dialog; recent times.
#include "CountKeeper.h"
#include "CountdownMenu.h"
#include "CounterTimeSupport.h"
#include "IniFile.h"
#include "LapJournal.h"
#include "LapRecorder.h"
#include "LapWindow.h"
#include "ProgressStrip.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "UserSteps.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace {
QAction *findAction(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? u'-' + action->text() : action->text()); // a section: "-" and its heading
    return texts;
}
} // namespace

class TestLapsAndPresets : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    // The program's window and features, as m_timer has put them together.
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;
    StateStore *m_store = nullptr;
    LapRecorder *m_laps = nullptr;
    CountdownMenu *m_menu = nullptr;
    CountKeeper *m_keeper = nullptr;

    // The timer as the program puts it together, its settings loaded by a dialog of the
    // test's; made anew, it is the next start.
    void makeForms(const QByteArray &settings = QByteArray())
    {
        if (!settings.isEmpty()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        }
        m_timer.reset();
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        m_store = &m_timer->State();
        m_laps = &m_timer->Laps();
        m_menu = &m_timer->Countdowns();
        m_keeper = &m_timer->Keeper();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    // The count's file anchored now on this boot's clocks, as a crash left it.
    static QByteArray countFile(const char *direction, const char *value, const char *start, const QByteArray &more)
    {
        const ClockReading now = CountKeeper::ReadClocks();
        return QByteArrayLiteral("[Count]\nFormat=1\nDirection=") + direction + "\nValue=" + value
               + "\nStartTime=" + start + "\nWallClock=" + QByteArray::number(qint64(now.wallNs))
               + "\nBootClock=" + QByteArray::number(qint64(now.bootNs))
               + "\nBootId=" + QByteArray::fromStdString(now.bootId) + '\n' + more;
    }
    QString lapsText() const { return QString::fromStdString(m_laps->Laps().ToText()); }
    static QString row(const QTableView *list, int i)
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << list->model()->index(i, c).data().toString();
        return cells.join(u'|');
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1);
    }
    // The steps by the window's menu items and its start/stop command; ticks handed over as
    // the timer does.
    void run(const UserSteps &steps)
    {
        for (const UserStep &step : steps) {
            switch (step.kind) {
            case UserStep::Kind::Lap:
                m_form1->ui->NLap->trigger();
                break;
            case UserStep::Kind::AddMinute:
                m_form1->ui->NAddMinute->trigger();
                break;
            case UserStep::Kind::StartStop:
                m_form1->ControlTimer();
                break;
            case UserStep::Kind::Ticks:
                ticks(int(step.ticks));
                break;
            default:
                QFAIL("a step these tables do not take");
            }
        }
    }
    // Runs the settings dialog by the main window's command, closed by OK or Cancel.
    void settingsDialog(bool ok)
    {
        QTimer::singleShot(0, m_form2, [this, ok] {
            QVERIFY(QTest::qWaitForWindowExposed(m_form2));
            ok ? m_form2->accept() : m_form2->reject();
        });
        m_form1->NTimerSettingClick();
        QVERIFY(!m_form2->isVisible());
    }
    // A value as the count's file holds it.
    static QByteArray storedValue(const TCounterTime &time)
    {
        return QByteArray::number(time.Hours) + ',' + QByteArray::number(time.Minutes) + ','
               + QByteArray::number(time.Seconds) + ',' + QByteArray::number(time.Hundredths);
    }
    bool showActive()
    {
        m_form1->show();
        m_form1->activateWindow();
        return QTest::qWaitForWindowActive(m_form1);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // Ticks still waiting for the UI thread count: a lap is taken to the tick. A lap's total
    // is the time counted since the start, whatever Add a Minute did to the display.
    void lapsComeFromTheTicks_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<UserSteps>("steps");
        QTest::addColumn<QString>("text");
        const QByteArray fiveMinutes = "[Setting]\nRevCount=1\nRevTime=00050000\n";
        QTest::newRow("stopwatch") << QByteArray() << UserSteps{kStartStop, handOver(150), kLap, handOver(75), kLap}
                                   << "1\t00:00:01.50\t00:00:01.50\n2\t00:00:00.75\t00:00:02.25\n";
        QTest::newRow("countdown: the time elapsed from its start")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00010000\n")
            << UserSteps{kStartStop, handOver(250), kLap, handOver(1), kLap}
            << "1\t00:00:02.50\t00:00:02.50\n2\t00:00:00.01\t00:00:02.51\n";
        QTest::newRow("two laps in one burst of quiet ticks")
            << QByteArray() << UserSteps{kStartStop, handOver(99), kLap, kLap}
            << "1\t00:00:00.99\t00:00:00.99\n"
               "2\t00:00:00.00\t00:00:00.99\n";
        QTest::newRow("a minute added between laps: the total counts on")
            << fiveMinutes << UserSteps{kStartStop, handOver(6000), kLap, kAddMinute, handOver(1000), kLap}
            << "1\t00:01:00.00\t00:01:00.00\n2\t00:00:10.00\t00:01:10.00\n";
        QTest::newRow("minutes added before the start and while it runs")
            << fiveMinutes
            << UserSteps{kAddMinute, kStartStop, handOver(500), kAddMinute, kAddMinute, kLap, handOver(200), kLap}
            << "1\t00:00:05.00\t00:00:05.00\n2\t00:00:02.00\t00:00:07.00\n";
        QTest::newRow("a minute added past zero: -00:00:00.50 becomes 00:00:59.50")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00000100\n[Extras]\nOvertime=1\n")
            << UserSteps{kStartStop, handOver(150), kLap, kAddMinute, handOver(100), kLap, handOver(6000), kLap}
            << "1\t00:00:01.50\t00:00:01.50\n2\t00:00:01.00\t00:00:02.50\n"
               "3\t00:01:00.00\t00:01:02.50\n";
        // Right at the end, with its alarm out, Add a Minute is a snooze: the count runs again,
        // and the total counts on from the end.
        QTest::newRow("a snooze at the end: the total counts on")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00000300\nEnableAlarm=1\nAlarmRev=1\nAutoReset=0\n")
            << UserSteps{kStartStop, handOver(100), kLap, handOver(200), kAddMinute, handOver(500), kLap}
            << "1\t00:00:01.00\t00:00:01.00\n2\t00:00:07.00\t00:00:08.00\n";
        QTest::newRow("stopped and started again between laps")
            << fiveMinutes
            << UserSteps{kStartStop, handOver(100), kLap, kStartStop, kAddMinute, kStartStop, handOver(100), kLap}
            << "1\t00:00:01.00\t00:00:01.00\n2\t00:00:01.00\t00:00:02.00\n";
    }
    void lapsComeFromTheTicks()
    {
        QFETCH(QByteArray, settings);
        QFETCH(UserSteps, steps);
        QFETCH(QString, text);
        makeForms(settings);
        QSignalSpy changed(m_laps, &LapRecorder::LapsChanged);
        m_laps->Lap(); // stopped: nothing
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_form1->ui->NLap->isEnabled());
        run(steps);
        QCOMPARE(lapsText(), text);
        QCOMPARE(changed.size(), std::count_if(steps.begin(), steps.end(),
                                               [](const UserStep &step) { return step.kind == UserStep::Kind::Lap; }));
        QVERIFY(m_laps->Window() && m_laps->Window()->isVisible()); // opened with the first lap
        // The journal holds the same laps, a line each.
        LapList stored;
        QVERIFY(stored.ReadJournal(readFile(m_keeper->Journal()->Path()).toStdString()));
        QCOMPARE(QString::fromStdString(stored.ToText()), text);
        // Stopped, the count keeps its laps; a reset ends both.
        const QString count = m_env->stateDir() + QStringLiteral("/count.ini");
        m_form1->ControlTimer();
        QCOMPARE(readFile(m_keeper->Journal()->Path()), QByteArray::fromStdString(stored.ToJournal()));
        QVERIFY(readFile(count).contains("\nRunning=0\n"));
        m_form1->ResetCommand();
        QVERIFY(!QFile::exists(m_keeper->Journal()->Path()));
        QVERIFY(!QFile::exists(count));
    }

    void lapListWindow()
    {
        makeForms();
        QVERIFY(showActive());
        m_form1->ControlTimer();
        for (const int burst : {300, 120, 450}) {
            ticks(burst);
            QTest::keyClick(m_form1, Qt::Key_L); // the shortcut
        }
        LapWindow *window = m_laps->Window();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Laps"));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // as the main window
        // Newest first; the fastest and the slowest marked.
        QTableView *list = window->List();
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(row(list, 0), QStringLiteral("3|00:00:04.50|00:00:08.70|Slowest"));
        QCOMPARE(row(list, 1), QStringLiteral("2|00:00:01.20|00:00:04.20|Fastest"));
        QCOMPARE(row(list, 2), QStringLiteral("1|00:00:03.00|00:00:03.00|"));

        // Ctrl+C in the list copies every lap, oldest first, as the table reads: headed, marked.
        QApplication::clipboard()->clear();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral(
                     "Lap\tLap time\tTotal\tMark\n1\t00:00:03.00\t00:00:03.00\t\n2\t00:00:01.20\t00:00:04.20\tFastest\n"
                     "3\t00:00:04.50\t00:00:08.70\tSlowest\n"));

        // Save... writes CSV; a path that cannot be written says so and keeps the laps.
        const QString csv = m_env->path() + QStringLiteral("/laps.csv");
        QVERIFY(window->SaveCsv(csv));
        QCOMPARE(readFile(csv), QByteArray("Lap,Lap time,Total,Mark\n1,00:00:03.00,00:00:03.00,\n"
                                           "2,00:00:01.20,00:00:04.20,Fastest\n3,00:00:04.50,00:00:08.70,Slowest\n"));
        {
            BoxAnswerer boxes;
            const QString bad = m_env->path() + QStringLiteral("/no/such/dir/laps.csv");
            QVERIFY(!window->SaveCsv(bad));
            QCOMPARE(boxes.texts,
                     QStringList{QStringLiteral("Unable to write to %1. No such file or directory.").arg(bad)});
            // A directory where the file would go: its own reason, not the one before.
            QVERIFY(!window->SaveCsv(m_env->path()));
            QCOMPARE(boxes.texts.size(), 2);
            QVERIFY2(!boxes.texts.at(1).endsWith(QStringLiteral("No such file or directory.")),
                     qPrintable(boxes.texts.at(1)));
            QVERIFY2(boxes.texts.at(1).startsWith(QStringLiteral("Unable to write to %1. ").arg(m_env->path())),
                     qPrintable(boxes.texts.at(1)));
        }
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(3));

        // Closing the window keeps the laps; the next lap shows it again, one row more, the
        // marks moved; Reset clears and closes.
        window->close();
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(3));
        ticks(10);
        m_laps->Lap();
        QVERIFY(window->isVisible());
        QCOMPARE(list->model()->rowCount(), 4);
        QCOMPARE(row(list, 0), QStringLiteral("4|00:00:00.10|00:00:08.80|Fastest"));
        QCOMPARE(row(list, 2), QStringLiteral("2|00:00:01.20|00:00:04.20|"));
        ticks(1000);
        m_laps->Lap();
        QCOMPARE(row(list, 0), QStringLiteral("5|00:00:10.00|00:00:18.80|Slowest"));
        QCOMPARE(row(list, 2), QStringLiteral("3|00:00:04.50|00:00:08.70|"));
        m_form1->ui->NAlwaysOnTOP->trigger();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        m_form1->ui->NReset->trigger();
        QVERIFY(m_laps->Laps().Entries().empty());
        QCOMPARE(list->model()->rowCount(), 0);
        QVERIFY(!window->isVisible());
        m_form1->ControlTimer();
        ticks(5);
        m_laps->Lap(); // a new list after a reset
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(row(list, 0), QStringLiteral("1|00:00:00.05|00:00:00.05|"));
    }

    // Every way the count is set back clears what follows it: the laps (the next lap is
    // counted from the new start, not from the old one: 99:59:58.98 and "Slowest" after
    // Cancel), the count's file and its laps' journal, the progress strip and, unless the
    // count's own rule reset it, the alarm's notice.
    void everyResetClearsWhatFollowsTheCount_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("stopFirst"); // the dialog is opened only on a stopped count
        QTest::addColumn<bool>("byRule");
        QTest::addColumn<bool>("runsAfter");
        QTest::newRow("Reset") << QByteArray("reset") << false << false << false;
        QTest::newRow("Reset while stopped") << QByteArray("reset") << true << false << false;
        QTest::newRow("OK in Timer Setting") << QByteArray("ok") << true << false << false;
        QTest::newRow("Cancel in Timer Setting") << QByteArray("cancel") << true << false << false;
        QTest::newRow("a countdown chosen (Alt+1)") << QByteArray("preset") << false << false << false;
        QTest::newRow("a sequence chosen in the menu") << QByteArray("sequence") << false << false << true;
        QTest::newRow("a sequence chosen on a stopped count") << QByteArray("sequence") << true << false << true;
        QTest::newRow("auto reset at the end") << QByteArray("zero") << false << true << false;
    }
    void everyResetClearsWhatFollowsTheCount()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, stopFirst);
        QFETCH(bool, byRule);
        QFETCH(bool, runsAfter);
        // A 10-s countdown whose alarm at 00:00:09.00 leaves a notice out.
        makeForms("[Setting]\nRevCount=1\nRevTime=00001000\nEnableAlarm=1\nAlarmTime=00000900\n"
                  "[Extras]\nShowProgress=1\nPresets=00002000\nSequence1=Q: A 5s, B 5s\n");
        const auto *progress = m_form1->findChild<ProgressStrip *>();
        QVERIFY(progress && !progress->isHidden());
        m_form1->ControlTimer();
        ticks(150);
        m_laps->Lap();
        ticks(50);
        m_laps->Lap();
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(2));
        QVERIFY(m_laps->Window()->isVisible());
        QCOMPARE(progress->Fraction(), 0.8);
        if (stopFirst)
            m_form1->ControlTimer();
        QSignalSpy silenced(m_form1, &TForm1::AlarmSilenced);
        QSignalSpy resets(m_form1, &TForm1::CountReset);

        if (path == "reset")
            m_form1->ui->NReset->trigger();
        else if (path == "ok" || path == "cancel")
            settingsDialog(path == "ok");
        else if (path == "preset")
            m_form1->ui->NCountdown->actions().constFirst()->trigger();
        else if (path == "sequence")
            findAction(m_form1->ui->NCountdown->actions(), QStringLiteral("Q"))->trigger();
        else if (path == "zero") {
            ticks(800);
            m_form1->CatchUp();
        }
        QVERIFY(!resets.isEmpty());
        QCOMPARE(resets.constLast().value(0).toBool(), byRule);
        QCOMPARE(m_form1->IsRunning(), runsAfter);

        QVERIFY(m_laps->Laps().Entries().empty());
        QVERIFY(!m_form1->ui->NShowLaps->isEnabled());
        QVERIFY(!m_laps->Window()->isVisible());
        const QString countFile = m_env->stateDir() + QStringLiteral("/count.ini");
        if (runsAfter) { // the new count's file and an empty journal
            QCOMPARE(QByteArray::fromStdString(TIniFile(countFile.toStdString()).ReadString("Count", "Value", "")),
                     storedValue(m_form1->CurTime));
            QCOMPARE(readFile(m_keeper->Journal()->Path()), QByteArray());
        } else {
            QVERIFY(!QFile::exists(countFile));
            QVERIFY(!QFile::exists(m_keeper->Journal()->Path()));
        }
        QVERIFY(IsTimeEqual(m_form1->CurTime, m_form1->RevFromTime));
        QCOMPARE(progress->Fraction(), 1.0);
        QCOMPARE(silenced.size(), byRule ? 0 : 1);

        // The next lap is counted from the new start.
        if (!m_form1->IsRunning())
            m_form1->ControlTimer();
        ticks(100);
        m_laps->Lap();
        QCOMPARE(lapsText(), QStringLiteral("1\t00:00:01.00\t00:00:01.00\n"));
    }

    // With auto reset, a countdown that ends while the Save dialog is open clears the laps;
    // what is saved is what the list showed when the dialog opened.
    void saveWritesTheLapsShownWhenItWasAsked()
    {
        makeForms("[Setting]\nRevCount=1\nRevTime=00000300\n");
        m_form1->ControlTimer();
        ticks(100);
        m_laps->Lap();
        ticks(50);
        m_laps->Lap();
        const QString csv = m_env->path() + QStringLiteral("/laps.csv");
        bool ended = false;
        QTimer::singleShot(0, m_laps->Window(), [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ticks(150); // the end, reset while the user picks a name
            m_form1->CatchUp();
            ended = m_laps->Laps().Entries().empty() && !m_form1->IsRunning();
            dialog->selectFile(csv);
            static_cast<QDialog *>(dialog)->accept();
        });
        m_laps->Window()->SaveAs();
        QVERIFY(ended);
        QCOMPARE(readFile(csv), QByteArray("Lap,Lap time,Total,Mark\n1,00:00:01.00,00:00:01.00,Slowest\n"
                                           "2,00:00:00.50,00:00:01.50,Fastest\n"));
    }

    // The list is a table with its headers to a screen reader; the window is used from the
    // keyboard alone: Tab through the table and the buttons, Esc or Close closes it.
    // A lap moves the rows already drawn instead of drawing them again: what the window shows
    // (its image as flushed to the screen) must be what drawing it whole gives, at every lap,
    // as the marks move, a row is selected, the list is scrolled and the scroll bar comes.
    void lapListShowsWhatItHolds()
    {
        makeForms();
        QVERIFY(showActive());
        m_form1->ControlTimer();
        LapWindow *window = nullptr;
        for (int lap = 1; lap <= 40; ++lap) {
            ticks(1 + (lap * 37) % 23); // laps of changing lengths: the marks move
            m_laps->Lap();
            window = m_laps->Window();
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            QTableView *list = window->List();
            if (lap == 12)
                list->selectRow(4);
            if (lap == 25)
                list->verticalScrollBar()->setValue(6);
            QTest::qWait(0);
            QApplication::processEvents();
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            const QImage whole = window->grab().toImage().convertToFormat(shown.format());
            QVERIFY2(shown == whole, qPrintable(QStringLiteral("lap %1 drawn wrong").arg(lap)));
        }
        // The columns fit beside the vertical scroll bar.
        QVERIFY(window->List()->verticalScrollBar()->isVisible());
        QVERIFY(!window->List()->horizontalScrollBar()->isVisible());
    }

    void lapListIsATableUsedFromTheKeyboard()
    {
        makeForms();
        QVERIFY(showActive());
        m_form1->ControlTimer();
        for (const int burst : {300, 120}) {
            ticks(burst);
            m_laps->Lap();
        }
        LapWindow *window = m_laps->Window();
        QTableView *list = window->List();
        QVERIFY(list->horizontalHeader()->isVisible());

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Laps, newest first"));
        QAccessibleTableInterface *cells = table->tableInterface();
        QCOMPARE(cells->columnCount(), 4);
        QCOMPARE(cells->rowCount(), 2);
        QStringList headers;
        for (int c = 0; c < 4; ++c)
            headers << cells->columnDescription(c);
        QCOMPARE(headers, (QStringList{QStringLiteral("Lap"), QStringLiteral("Lap time"), QStringLiteral("Total"),
                                       QStringLiteral("Mark")}));
        QStringList headerCells; // what a screen reader walks: the header row first
        for (int i = 0; i < table->childCount(); ++i) {
            if (table->child(i)->role() == QAccessible::ColumnHeader)
                headerCells << table->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(headerCells, headers);
        QCOMPARE(cells->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("Fastest"));

        QAccessibleInterface *close = QAccessible::queryAccessibleInterface(window->CloseButton());
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));

        // Tab from the table reaches every button, and on round to the table. (A tool window
        // counts as active with its owner: it is made the active one outright.)
        QApplication::setActiveWindow(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        list->setFocus(Qt::TabFocusReason);
        QList<QWidget *> order{list};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        QCOMPARE(order,
                 (QList<QWidget *>{list, window->CopyButton(), window->SaveButton(), window->CloseButton(), list}));
        QTest::keyClick(list, Qt::Key_Down); // the rows are walked by the arrows
        QCOMPARE(list->currentIndex().row(), 1);

        // Esc closes the list; it does not reset the count as it would in the timer's window,
        // and the laps stay.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(2));
        // Space presses the focused Close button; it does not stop the count.
        m_laps->Lap();
        QVERIFY(window->isVisible());
        QApplication::setActiveWindow(window);
        window->CloseButton()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), window->CloseButton());
        QTest::keyClick(window->CloseButton(), Qt::Key_Space);
        QVERIFY(!window->isVisible());
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(3));
        // Keys the list does not use act as in the timer's window: L takes a lap.
        m_laps->Lap();
        QApplication::setActiveWindow(window);
        QTest::keyClick(list, Qt::Key_L);
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(5));

        // From the timer's window, Show Laps (Ctrl+L) brings the closed list back with the
        // focus in it: a tool window may be out of the window manager's Alt+Tab.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QApplication::setActiveWindow(m_form1);
        QTRY_COMPARE(QApplication::activeWindow(), m_form1);
        QVERIFY(m_form1->ui->NShowLaps->isEnabled());
        QTest::keyClick(m_form1, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(window->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(5));
        // With the laps gone there is nothing to show.
        m_form1->ResetCommand();
        QVERIFY(!m_form1->ui->NShowLaps->isEnabled());
    }

    // The list goes beside the timer on its screen, never over it.
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("timer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("laps");
        const QRect screen(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024); // a second screen to the right
        QTest::newRow("to the right, tops level") << QRect(100, 100, 300, 80) << screen << QRect(408, 100, 380, 240);
        QTest::newRow("at the screen's right edge: to the left")
            << QRect(1600, 100, 300, 80) << screen << QRect(1212, 100, 380, 240);
        QTest::newRow("near the bottom: as low as the screen lets it, still beside")
            << QRect(100, 1000, 300, 80) << screen << QRect(408, 840, 380, 240);
        QTest::newRow("as wide as the screen at its top: below")
            << QRect(0, 0, 1920, 300) << screen << QRect(0, 308, 380, 240);
        QTest::newRow("as wide as the screen at its bottom: above")
            << QRect(0, 800, 1920, 280) << screen << QRect(0, 552, 380, 240);
        QTest::newRow("on the second screen's right edge: to the left, on that screen")
            << QRect(2900, 50, 300, 80) << right << QRect(2512, 50, 380, 240);
        QTest::newRow("on the second screen's left edge: to the right, not onto the first")
            << QRect(1920, 50, 300, 80) << right << QRect(2228, 50, 380, 240);
        QTest::newRow("partly past the screen's right edge: to the left")
            << QRect(1800, 100, 300, 80) << screen << QRect(1412, 100, 380, 240);
        QTest::newRow("grown over most of the screen: the side with most room, cut down to it")
            << QRect(200, 100, 1500, 900) << screen << QRect(1708, 100, 212, 240);
        QTest::newRow("no room anywhere: the smallest usable size, past the edge, not over the timer")
            << QRect(50, 30, 1850, 1030) << screen << QRect(-118, 30, 160, 240);
    }
    void placeBeside()
    {
        QFETCH(QRect, timer);
        QFETCH(QRect, screen);
        QFETCH(QRect, laps);
        const QRect placed = PlaceBeside(timer, QSize(380, 240), screen);
        QCOMPARE(placed, laps);
        QVERIFY(!placed.intersects(timer));
    }

    // On the real windows: beside the timer when it opens, and moved aside when the timer
    // grows into it with a larger font.
    void lapWindowStaysBesideTheTimer()
    {
        makeForms();
        m_form1->move(40, 40);
        QVERIFY(showActive());
        m_form1->ControlTimer();
        ticks(100);
        m_laps->Lap();
        LapWindow *window = m_laps->Window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = m_form1->screen()->availableGeometry();
        QVERIFY(!window->frameGeometry().intersects(m_form1->frameGeometry()));
        QVERIFY(area.contains(window->frameGeometry()));
        QCOMPARE(window->frameGeometry().top(), m_form1->frameGeometry().top());

        const QRect before = window->frameGeometry();
        QFont font = m_form1->ui->StaticText1->font();
        font.setPointSize(font.pointSize() * 3);
        m_form1->ui->StaticText1->setFont(font);
        m_form1->FitWindowToText();
        // It grew as far as where the list was.
        QTRY_VERIFY(m_form1->frameGeometry().right() >= before.left());
        QTRY_VERIFY(!window->frameGeometry().intersects(m_form1->frameGeometry()));
        QVERIFY(area.intersects(window->frameGeometry()));

        // Closed, the timer moved over where it was: it opens beside it again.
        window->close();
        m_form1->move(window->pos());
        m_laps->Lap();
        QVERIFY(window->isVisible());
        QVERIFY(!window->frameGeometry().intersects(m_form1->frameGeometry()));
    }

    // The laps come back with a count continued after a crash, with what Add a Minute had
    // added, so the next lap's total counts on; a journal that is not what the program
    // writes is set aside and the count goes on without it.
    void lapsComeBackWithTheCount_data()
    {
        QTest::addColumn<QByteArray>("journal"); // "-": none
        QTest::addColumn<QByteArray>("more"); // more of the count's file
        QTest::addColumn<QString>("restored");
        QTest::addColumn<bool>("setAside");
        const QString two = QStringLiteral("1\t00:00:30.00\t00:00:30.00\n2\t00:00:30.00\t00:01:00.00\n");
        QTest::newRow("as written") << QByteArray("3000:3000\n3000:6000\n") << QByteArray("Added=6000\n") << two
                                    << false;
        QTest::newRow("the last lap cut short by a power cut")
            << QByteArray("3000:3000\n3000:6000\n30") << QByteArray("Added=6000\n") << two << false;
        QTest::newRow("an older program's laps in the count's file")
            << QByteArray("-") << QByteArray("Added=6000\nLaps=3000:3000;3000:6000\n") << two << false;
        QTest::newRow("a journal beats an older program's laps")
            << QByteArray("3000:3000\n3000:6000\n") << QByteArray("Added=6000\nLaps=100:100\n") << two << false;
        QTest::newRow("a line that is not a lap: set aside, the count goes on")
            << QByteArray("3000:3000\nL\n") << QByteArray("Added=6000\n") << QString() << true;
        QTest::newRow("laps that do not add up: set aside")
            << QByteArray("3000:3000\n100:6000\n") << QByteArray("Added=6000\n") << QString() << true;
    }
    void lapsComeBackWithTheCount()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, more);
        QFETCH(QString, restored);
        QFETCH(bool, setAside);
        // A countdown from 5:00 that counted a minute, had a minute added and shows 5:00.
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        writeFile(m_env->stateDir() + QStringLiteral("/count.ini"), countFile("down", "0,5,0,0", "0,5,0,0", more));
        const QString journalPath = m_env->stateDir() + QStringLiteral("/laps.txt");
        if (journal != "-")
            writeFile(journalPath, journal);
        makeForms("[Setting]\nRevCount=1\nRevTime=00050000\n");
        m_keeper->Resume();
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(lapsText(), restored);
        QCOMPARE(m_laps->Added(), qint64(6000));
        QCOMPARE(QFile::exists(journalPath + QStringLiteral(".broken")), setAside);
        QCOMPARE(m_laps->Window() && m_laps->Window()->isVisible(), !restored.isEmpty());
        // Written anew with the continued count; the next lap counts on from the last.
        QCOMPARE(readFile(journalPath).count('\n'), qsizetype(restored.count(u'\n')));
        ticks(500);
        m_laps->Lap();
        const LapEntry &last = m_laps->Laps().Entries().back();
        QVERIFY2(last.totalHundredths >= 6500 && last.totalHundredths < 6600, qPrintable(lapsText()));
        // Appended after the laps the journal holds, a lap cut short by a power cut dropped.
        QCOMPARE(readFile(journalPath), QByteArray::fromStdString(m_laps->Laps().ToJournal()));
        QVERIFY(readFile(m_env->stateDir() + QStringLiteral("/count.ini")).contains("\nAdded=6000\n"));
        m_keeper->Journal()->Flush();
    }

    // Every state of the count but its start is kept by one rule, with its laps and what
    // Add a Minute added: after a kill it comes back as it stood, and the next lap is
    // appended to the laps kept, not written over them.
    void everyStateIsKept_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("sequence"); // started first, when there is one
        QTest::addColumn<UserSteps>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("laps");
        QTest::addColumn<qint64>("added");
        const QByteArray hundredths = "[General]\nDisplayType=3\n";
        QTest::newRow("a stopwatch stopped part-way")
            << hundredths << QString() << UserSteps{kStartStop, handOver(150), kLap, handOver(75), kLap, kStartStop}
            << "00:00:02.25" << false << 2 << qint64(0);
        QTest::newRow("a countdown stopped, a minute added")
            << hundredths + "[Setting]\nRevCount=1\nRevTime=00050000\n"
            << QString() << UserSteps{kStartStop, handOver(100), kLap, kStartStop, kAddMinute} << "00:05:59.00" << false
            << 1 << qint64(6000);
        QTest::newRow("a countdown stopped past zero")
            << hundredths + "[Setting]\nRevCount=1\nRevTime=00000100\n[Extras]\nOvertime=1\n"
            << QString() << UserSteps{kStartStop, handOver(150), kStartStop} << "-00:00:00.50" << false << 0
            << qint64(0);
        QTest::newRow("a sequence stopped part-way in a phase")
            << hundredths << QStringLiteral("Drill: On 1s, Off 1s x3") << UserSteps{handOver(150), kLap, kStartStop}
            << "00:00:00.50" << false << 1 << qint64(0);
        QTest::newRow("a sequence waiting at a phase, with laps and a minute added")
            << hundredths << QStringLiteral("W: A 3s wait, B 10s")
            << UserSteps{handOver(100), kLap, handOver(100), kLap, handOver(100), kAddMinute} << "00:01:10.00" << true
            << 2 << qint64(6000);
    }
    void everyStateIsKept()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, sequence);
        QFETCH(UserSteps, steps);
        QFETCH(QString, shown);
        QFETCH(bool, waiting);
        QFETCH(int, laps);
        QFETCH(qint64, added);
        makeForms(settings);
        QString why;
        if (!sequence.isEmpty())
            QVERIFY2(m_form1->StartSequence(sequence, &why), qPrintable(why));
        run(steps);
        m_form1->CatchUp();
        QVERIFY(!m_form1->IsRunning());
        const QString caption = m_form1->PhaseCaption();
        const QString journalPath = m_env->stateDir() + QStringLiteral("/laps.txt");
        const QByteArray journal = readFile(journalPath);

        // A kill: nothing runs at the end, and a new program starts on the same files.
        m_timer.reset();
        makeForms(settings);
        m_keeper->Resume();
        QVERIFY(!m_form1->IsRunning());
        QCOMPARE(m_form1->ShownText(), shown);
        QCOMPARE(m_form1->PhaseCaption(), caption);
        QCOMPARE(m_form1->Runner().Waiting(), waiting);
        QCOMPARE(int(m_laps->Laps().Entries().size()), laps);
        QCOMPARE(m_laps->Added(), added);

        // Going on: the next lap is one line more in the journal kept, and nothing else is
        // written (the count's file is replaced whole, with a sync, where it changes).
        m_form1->ControlTimer();
        ticks(50);
        const QString count = m_env->stateDir() + QStringLiteral("/count.ini");
        const auto inode = [&count] {
            struct stat status {};
            return ::stat(QFile::encodeName(count).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        const ino_t before = inode();
        QVERIFY(before != 0);
        m_laps->Lap();
        QCOMPARE(inode(), before);
        QCOMPARE(int(m_laps->Laps().Entries().size()), laps + 1);
        const QByteArray now = readFile(journalPath);
        QVERIFY2(now.startsWith(journal) && now.count('\n') == laps + 1, now.constData());
        QCOMPARE(now, QByteArray::fromStdString(m_laps->Laps().ToJournal()));
        m_keeper->Journal()->Flush();
    }

    void countdownSubmenu()
    {
        makeForms("[Extras]\nPresets=00050000, 00100000,oops,0025000,00250000\n");
        QVERIFY(showActive());
        // The bad entries are left out; the good ones keep their order.
        QCOMPARE(captions(m_form1->ui->NCountdown->actions()),
                 (QStringList{QStringLiteral("00:05:00"), QStringLiteral("00:10:00"), QStringLiteral("00:25:00"),
                              QStringLiteral("-"), QStringLiteral("Edit Presets..."), QStringLiteral("Sequences...")}));
        // The submenu follows Timer Setting... in the popup menu.
        const QList<QAction *> top = m_form1->ui->PopupMenu1->actions();
        QCOMPARE(top.indexOf(m_form1->ui->NCountdown->menuAction()), top.indexOf(m_form1->ui->NTimerSetting) + 1);
        QCOMPARE(top.indexOf(m_form1->ui->NLap), top.indexOf(m_form1->ui->NUndoReset) + 1); // Reset, Undo Reset, Lap

        // Alt+2 chooses the second: the reverse count from it, reset, stopped, saved.
        QTest::keyClick(m_form1, Qt::Key_2, Qt::AltModifier);
        QVERIFY(m_form2->ui->RadioBtnReverse->isChecked());
        QCOMPARE(m_form2->ui->MaskEditReverseFrom->timeText(), QStringLiteral("00100000"));
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:10:00"));
        QVERIFY(!m_form1->IsRunning());
        const QByteArray saved = readFile(m_form1->IniFileName);
        QVERIFY2(saved.contains("RevTime=00100000\n"), saved.constData());
        // The bad entry stays in the file while the list is unchanged.
        QVERIFY(saved.contains("Presets=00050000, 00100000,oops,0025000,00250000\n"));

        // A countdown started from a time that is no preset makes it recent, most recent first.
        for (const TCounterTime &from : {TCounterTime{0, 0, 30, 0}, TCounterTime{0, 1, 30, 0}}) {
            m_form1->SetCountdown(from);
            m_form1->ControlTimer();
            m_form1->ControlTimer();
        }
        m_form1->SetCountdown({0, 5, 0, 0}); // a preset never becomes recent
        m_form1->ControlTimer();
        m_form1->ControlTimer();
        QCOMPARE(captions(m_form1->ui->NCountdown->actions()),
                 (QStringList{QStringLiteral("00:05:00"), QStringLiteral("00:10:00"), QStringLiteral("00:25:00"),
                              QStringLiteral("-Recent"), QStringLiteral("00:01:30"), QStringLiteral("00:00:30"),
                              QStringLiteral("-"), QStringLiteral("Edit Presets..."), QStringLiteral("Sequences...")}));
        QCOMPARE(m_menu->Items().at(4)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_5));
        QVERIFY(readFile(m_store->FilePath(QStringLiteral("recent"))).contains("Times=00013000,00003000\n"));
        // Continuing a paused countdown makes nothing recent.
        m_form1->SetCountdown({0, 2, 0, 0});
        m_form1->ControlTimer();
        m_form1->CountDown();
        m_form1->ControlTimer();
        m_form1->ControlTimer();
        m_form1->ControlTimer();
        QCOMPARE(m_menu->Recent(), (std::vector<std::string>{"00020000", "00013000", "00003000"}));

        // Recent times come back with the next start.
        makeForms();
        QCOMPARE(m_menu->Recent(), (std::vector<std::string>{"00020000", "00013000", "00003000"}));
    }

    void presetsEditedInTheDialog()
    {
        makeForms();
        Ui::TForm2 &d = *m_form2->ui;
        // No presets written while they are the default: the file is as it always was.
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(!readFile(m_form1->IniFileName).contains("[Extras]"));

        d.RadioBtnReverse->setChecked(true);
        m_form2->RadioBtnCounterTypeClick();
        d.MaskEditReverseFrom->setTimeText(QStringLiteral("00450000"));
        d.BitBtnAddPreset->click();
        d.BitBtnAddPreset->click(); // once only
        QCOMPARE(m_form2->Presets(), (std::vector<std::string>{"00050000", "00100000", "00250000", "00450000"}));
        d.ListPresets->setCurrentRow(0);
        QVERIFY(d.BitBtnRemovePreset->isEnabled());
        d.BitBtnRemovePreset->click();
        QCOMPARE(m_form2->Presets(), (std::vector<std::string>{"00100000", "00250000", "00450000"}));
        QVERIFY(m_form2->BitBtnOKClick());
        Q_EMIT m_form1->PresetsChanged();
        QCOMPARE(captions(m_menu->Items()),
                 (QStringList{QStringLiteral("00:10:00"), QStringLiteral("00:25:00"), QStringLiteral("00:45:00")}));
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(readFile(m_form1->IniFileName).contains("[Extras]\nPresets=00100000,00250000,00450000\n"));

        // Every preset removed: the submenu says so and still offers to edit them.
        m_form2->SetPresets({});
        Q_EMIT m_form1->PresetsChanged();
        QCOMPARE(captions(m_form1->ui->NCountdown->actions()),
                 (QStringList{QStringLiteral("No presets"), QStringLiteral("-"), QStringLiteral("Edit Presets..."),
                              QStringLiteral("Sequences...")}));
    }
};

QTEST_MAIN(TestLapsAndPresets)
#include "tst_lapsandpresets.moc"
