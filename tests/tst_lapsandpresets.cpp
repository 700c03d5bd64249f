// SPDX-License-Identifier: MIT
// Laps and countdown presets on the real forms (offscreen): laps from the same ticks as
// the display, the lap list, its clipboard text and CSV file; the Countdown submenu, its
// order and its shortcuts; presets in the settings file and the dialog; recent times.
#include "CountdownMenu.h"
#include "CounterTimeSupport.h"
#include "LapRecorder.h"
#include "LapWindow.h"
#include "StateStore.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>

#include <memory>

namespace {
QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}
} // namespace

class TestLapsAndPresets : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<StateStore> m_store;
    std::unique_ptr<LapRecorder> m_laps;
    std::unique_ptr<CountdownMenu> m_menu;

    void makeForms(const QByteArray &settings = QByteArray())
    {
        if (!settings.isEmpty()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        }
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
        m_store = std::make_unique<StateStore>();
        m_laps = std::make_unique<LapRecorder>(*m_form1, QString());
        m_menu = std::make_unique<CountdownMenu>(*m_form1, *m_store);
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1.get());
    }
    bool showActive()
    {
        m_form1->show();
        m_form1->activateWindow();
        return QTest::qWaitForWindowActive(m_form1.get());
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_menu.reset();
        m_laps.reset();
        m_form2.reset();
        m_form1.reset();
        m_store.reset();
        m_env.reset();
    }

    // Ticks still waiting for the UI thread count: a lap is taken to the tick.
    void lapsComeFromTheTicks_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QList<int>>("bursts"); // ticks before each lap
        QTest::addColumn<QString>("text");
        QTest::newRow("stopwatch") << QByteArray() << QList<int>{150, 75}
                                   << "1\t00:00:01.50\t00:00:01.50\n2\t00:00:00.75\t00:00:02.25\n";
        QTest::newRow("countdown: the time elapsed from its start")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00010000\n") << QList<int>{250, 1}
            << "1\t00:00:02.50\t00:00:02.50\n2\t00:00:00.01\t00:00:02.51\n";
        QTest::newRow("two laps in one burst of quiet ticks") << QByteArray() << QList<int>{99, 0}
                                                              << "1\t00:00:00.99\t00:00:00.99\n"
                                                                 "2\t00:00:00.00\t00:00:00.99\n";
    }
    void lapsComeFromTheTicks()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QList<int>, bursts);
        QFETCH(QString, text);
        makeForms(settings);
        QSignalSpy changed(m_laps.get(), &LapRecorder::LapsChanged);
        m_laps->Lap(); // stopped: nothing
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_form1->ui->NLap->isEnabled());
        m_form1->ControlTimer();
        QVERIFY(m_form1->ui->NLap->isEnabled());
        for (const int burst : bursts) {
            ticks(burst);
            m_form1->ui->NLap->trigger();
        }
        QCOMPARE(QString::fromStdString(m_laps->Laps().ToText()), text);
        QCOMPARE(changed.size(), bursts.size());
        QVERIFY(m_laps->Window() && m_laps->Window()->isVisible()); // opened with the first lap
        m_form1->ControlTimer();
    }

    void lapListWindow()
    {
        makeForms();
        QVERIFY(showActive());
        m_form1->ControlTimer();
        for (const int burst : {300, 120, 450}) {
            ticks(burst);
            QTest::keyClick(m_form1.get(), Qt::Key_L); // the shortcut
        }
        LapWindow *window = m_laps->Window();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Laps"));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // as the main window
        // Newest first; the fastest and the slowest marked.
        QTreeWidget *list = window->List();
        QCOMPARE(list->topLevelItemCount(), 3);
        const auto row = [list](int i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << list->topLevelItem(i)->text(c);
            return cells.join(u'|');
        };
        QCOMPARE(row(0), QStringLiteral("3|00:00:04.50|00:00:08.70|Slowest"));
        QCOMPARE(row(1), QStringLiteral("2|00:00:01.20|00:00:04.20|Fastest"));
        QCOMPARE(row(2), QStringLiteral("1|00:00:03.00|00:00:03.00|"));

        // Ctrl+C in the list copies every lap, oldest first.
        QApplication::clipboard()->clear();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral("1\t00:00:03.00\t00:00:03.00\n2\t00:00:01.20\t00:00:04.20\n3\t00:00:04.50\t00:00:08.70\n"));

        // Save... writes CSV; a path that cannot be written says so and keeps the laps.
        const QString csv = m_env->path() + QStringLiteral("/laps.csv");
        QVERIFY(window->SaveCsv(csv));
        QCOMPARE(readFile(csv), QByteArray("Lap,Lap time,Total\n1,00:00:03.00,00:00:03.00\n2,00:00:01.20,00:00:04.20\n"
                                           "3,00:00:04.50,00:00:08.70\n"));
        {
            BoxAnswerer boxes;
            const QString bad = m_env->path() + QStringLiteral("/no/such/dir/laps.csv");
            QVERIFY(!window->SaveCsv(bad));
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("Unable to write to %1.").arg(bad)});
        }
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(3));

        // Closing the window keeps the laps; the next lap shows it again; Reset clears and closes.
        window->close();
        QCOMPARE(m_laps->Laps().Entries().size(), std::size_t(3));
        ticks(10);
        m_laps->Lap();
        QVERIFY(window->isVisible());
        QCOMPARE(list->topLevelItemCount(), 4);
        m_form1->ui->NAlwaysOnTOP->trigger();
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        m_form1->ui->NReset->trigger();
        QVERIFY(m_laps->Laps().Entries().empty());
        QVERIFY(!window->isVisible());
    }

    void countdownSubmenu()
    {
        makeForms("[Extras]\nPresets=00050000, 00100000,oops,0025000,00250000\n");
        QVERIFY(showActive());
        // The bad entries are left out; the good ones keep their order.
        QCOMPARE(captions(m_form1->ui->NCountdown->actions()),
                 (QStringList{QStringLiteral("00:05:00"), QStringLiteral("00:10:00"), QStringLiteral("00:25:00"),
                              QStringLiteral("-"), QStringLiteral("Edit Presets...")}));
        // The submenu follows Timer Setting... in the popup menu.
        const QList<QAction *> top = m_form1->ui->PopupMenu1->actions();
        QCOMPARE(top.indexOf(m_form1->ui->NCountdown->menuAction()), top.indexOf(m_form1->ui->NTimerSetting) + 1);
        QCOMPARE(top.indexOf(m_form1->ui->NLap), top.indexOf(m_form1->ui->NReset) + 1);

        // Alt+2 chooses the second: the reverse count from it, reset, stopped, saved.
        QTest::keyClick(m_form1.get(), Qt::Key_2, Qt::AltModifier);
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
                              QStringLiteral("-"), QStringLiteral("00:01:30"), QStringLiteral("00:00:30"),
                              QStringLiteral("-"), QStringLiteral("Edit Presets...")}));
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
        m_menu.reset();
        m_menu = std::make_unique<CountdownMenu>(*m_form1, *m_store);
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
                 (QStringList{QStringLiteral("No presets"), QStringLiteral("-"), QStringLiteral("Edit Presets...")}));
    }
};

QTEST_MAIN(TestLapsAndPresets)
#include "tst_lapsandpresets.moc"
