// SPDX-License-Identifier: MIT
// The main window as a user meets it beyond the count itself (offscreen): Undo Reset
// bringing the count, its laps and a sequence's place back, and what ends the offer.
#include "Application.h"
#include "CountFile.h"
#include "CountKeeper.h"
#include "DialogPlacement.h"
#include "IniFile.h"
#include "LapRecorder.h"
#include "LapWindow.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "TimerCaption.h"
#include "UndoReset.h"
#include "Unit1.h"
#include "Unit2.h"
#include "UserSteps.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <sys/stat.h>

// Something done to the count after its reset, through the window or the dialog.
using Change = std::function<void(TForm1 &, TForm2 &)>;
Q_DECLARE_METATYPE(Change)

class TestWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    // The program's window and features, as m_timer has put them together.
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;
    LapRecorder *m_laps = nullptr;
    UndoReset *m_undo = nullptr;
    CountKeeper *m_keeper = nullptr;

    // The timer as the program puts it together; by default its settings are loaded by a
    // dialog of the test's.
    void makeForms(const QByteArray &settings, const QString &name = QString(),
                   TimerAssembly::SettingsLoad load = TimerAssembly::SettingsLoad::WithDialog)
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir()
                      + (name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name)),
                  settings);
        m_timer.reset();
        m_timer = std::make_unique<TimerAssembly>(TimerAssembly::Options{name, load, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        m_laps = &m_timer->Laps();
        m_undo = &m_timer->Undo();
        m_keeper = &m_timer->Keeper();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1));
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1);
        QCoreApplication::processEvents();
    }
    // The steps by the window's keys: Space, L a lap, + Add a Minute; a sequence started
    // as the menu does; ticks handed over as the timer does.
    void play(const UserSteps &steps)
    {
        for (const UserStep &step : steps) {
            switch (step.kind) {
            case UserStep::Kind::StartStop:
                QTest::keyClick(m_form1, Qt::Key_Space);
                break;
            case UserStep::Kind::Lap:
                QTest::keyClick(m_form1, Qt::Key_L);
                break;
            case UserStep::Kind::AddMinute:
                QTest::keyClick(m_form1, Qt::Key_Plus);
                break;
            case UserStep::Kind::StartSequence: {
                QString why;
                QVERIFY2(m_form1->StartSequence(step.sequence, &why), qPrintable(why));
                break;
            }
            case UserStep::Kind::Ticks:
                ticks(int(step.ticks));
                break;
            default:
                QFAIL("a step the window's keys do not take");
            }
        }
    }
    QString lapsText() const { return QString::fromStdString(m_laps->Laps().ToText()); }
    void escape() { QTest::keyClick(m_form1, Qt::Key_Escape); }
    void undo() { QTest::keyClick(m_form1, Qt::Key_Z, Qt::ControlModifier); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // Esc resets as ever; Ctrl+Z brings back the stopped count as it was: its value, its laps,
    // a countdown's overtime, a sequence's phase and title. Then there is nothing more to undo.
    void undoBringsBackWhatTheResetTook_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<UserSteps>("steps");
        QTest::addColumn<QString>("afterReset");
        const QByteArray countdown = "[Setting]\nRevCount=1\nRevTime=00010000\nAutoReset=0\n";
        QTest::newRow("a stopwatch stopped after an hour, with laps")
            << QByteArray("[Setting]\nRevCount=0\n")
            << UserSteps{kStartStop, handOver(100), kLap, handOver(360000), kLap, kStartStop}
            << QStringLiteral("00:00:00");
        QTest::newRow("a countdown stopped part-way, a minute added")
            << countdown << UserSteps{kStartStop, handOver(1500), kLap, kAddMinute, kStartStop}
            << QStringLiteral("00:01:00");
        QTest::newRow("a countdown counting past zero")
            << QByteArray(countdown + "[Extras]\nOvertime=1\n") << UserSteps{kStartStop, handOver(8000), kStartStop}
            << QStringLiteral("00:01:00");
        QTest::newRow("a sequence stopped in its second round")
            << QByteArray("[Setting]\nRevCount=0\n")
            << UserSteps{startSequence(QStringLiteral("Drill: On 1m, Off 30s x3")),
                         handOver(6000),
                         handOver(3000),
                         handOver(1000),
                         kLap,
                         kStartStop}
            << QStringLiteral("00:01:00");
    }
    void undoBringsBackWhatTheResetTook()
    {
        QFETCH(QByteArray, settings);
        QFETCH(UserSteps, steps);
        QFETCH(QString, afterReset);
        makeForms(settings);
        play(steps);
        QVERIFY(!m_form1->IsRunning());
        const QString shown = m_form1->ShownText();
        const QString laps = lapsText();
        const QString title = m_form1->windowTitle();
        QVERIFY(!m_form1->ui->NUndoReset->isEnabled());

        escape();
        QCOMPARE(m_form1->ShownText(), afterReset);
        QVERIFY(m_laps->Laps().Entries().empty());
        QVERIFY(m_form1->ui->NUndoReset->isEnabled());

        undo();
        QCOMPARE(m_form1->ShownText(), shown);
        QCOMPARE(lapsText(), laps);
        QCOMPARE(m_form1->windowTitle(), title);
        QVERIFY(!m_form1->IsRunning());
        QVERIFY(!m_form1->ui->NUndoReset->isEnabled());
        // Kept again as it is: a kill now loses nothing of what came back.
        const QByteArray count = readFile(m_env->stateDir() + QStringLiteral("/count.ini"));
        QVERIFY2(count.contains("\nRunning=0\n"), count.constData());
        QCOMPARE(readFile(m_env->stateDir() + QStringLiteral("/laps.txt")),
                 QByteArray::fromStdString(m_laps->Laps().ToJournal()));
        undo(); // once only
        QCOMPARE(m_form1->ShownText(), shown);
        // What comes back counts on from there.
        play(UserSteps{kStartStop, handOver(100)});
        QVERIFY(m_form1->IsRunning());
        QVERIFY(m_form1->ShownText() != shown);
    }

    // Esc on a running stopwatch by mistake: Undo gives it back running, with the time
    // since the reset counted, and its laps; the count's file has it again.
    void aRunningCountGoesOnAsIfNeverReset()
    {
        makeForms("[Setting]\nRevCount=0\n");
        play(UserSteps{kStartStop, handOver(360000), kLap, handOver(100)});
        const QString laps = lapsText();
        escape();
        QVERIFY(!m_form1->IsRunning());
        QVERIFY(!QFile::exists(m_env->stateDir() + QStringLiteral("/count.ini")));
        QTest::qWait(300);
        // The time since the reset is counted by the timer itself, on its 10-ms schedule.
        m_form1->MMTimer->FInterval = 10;
        undo();
        QTRY_VERIFY(m_form1->IsRunning());
        // The count's anchor is the value at the reset, at the reset's instant: neither the
        // value of then at the instant of now, nor an instant ahead of the clocks.
        const std::optional<RunningCount> anchor =
            ReadCountAnchor(TIniFile((m_env->stateDir() + QStringLiteral("/count.ini")).toStdString()));
        QVERIFY(anchor);
        QCOMPARE(TotalHundredths(anchor->value), 360100);
        QVERIFY(SystemClocks().BootNs() - anchor->at.bootNs >= 300'000'000);
        QCoreApplication::processEvents();
        // 1:00:01 when reset, and the 0.3 s waited since, at least.
        QTRY_VERIFY2(TotalHundredths(m_form1->CurTime) >= 360100 + 30, qPrintable(m_form1->ShownText()));
        QVERIFY(TotalHundredths(m_form1->CurTime) < 360100 + 60 * 100);
        QCOMPARE(lapsText(), laps);
        QVERIFY(QFile::exists(m_env->stateDir() + QStringLiteral("/count.ini")));
        QVERIFY(!m_form1->ui->NUndoReset->isEnabled());
    }

    // Whatever changes the count after the reset ends the offer: Ctrl+Z then changes nothing.
    void anyOtherChangeEndsTheOffer_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("started again") << Change(
            [](TForm1 &form1, TForm2 &) { QTest::keyClick(&form1, Qt::Key_Space); });
        QTest::newRow("a minute added") << Change(
            [](TForm1 &form1, TForm2 &) { QTest::keyClick(&form1, Qt::Key_Plus); });
        QTest::newRow("another countdown chosen") << Change([](TForm1 &form1, TForm2 &) {
            form1.SetCountdown(TCounterTime{0, 5, 0, 0});
        });
        QTest::newRow("the settings accepted")
            << Change([](TForm1 &, TForm2 &form2) { QVERIFY(form2.BitBtnOKClick()); });
    }
    void anyOtherChangeEndsTheOffer()
    {
        QFETCH(Change, change);
        makeForms("[Setting]\nRevCount=1\nRevTime=00100000\n");
        play(UserSteps{kStartStop, handOver(3000), kLap, kStartStop});
        escape();
        QVERIFY(m_form1->ui->NUndoReset->isEnabled());
        change(*m_form1, *m_form2);
        QVERIFY(!m_form1->ui->NUndoReset->isEnabled());
        const QString shown = m_form1->ShownText();
        const bool running = m_form1->IsRunning();
        undo();
        m_undo->Undo();
        QCOMPARE(m_form1->ShownText(), shown);
        QCOMPARE(m_form1->IsRunning(), running);
        QVERIFY(m_laps->Laps().Entries().empty());
    }

    // A Reset of a count already at its start (Esc pressed twice, the menu's or the bus's
    // Reset after Esc) sets nothing back: Ctrl+Z still brings back what the first one took.
    void aResetAtTheStartKeepsTheOffer_data()
    {
        QTest::addColumn<UserSteps>("steps");
        QTest::addColumn<bool>("running");
        QTest::newRow("a countdown stopped with a lap")
            << UserSteps{kStartStop, handOver(3000), kLap, kStartStop} << false;
        QTest::newRow("a running countdown") << UserSteps{kStartStop, handOver(3000)} << true;
        QTest::newRow("a sequence stopped in its second phase")
            << UserSteps{startSequence(QStringLiteral("Drill: On 1m, Off 30s x3")), handOver(6000), handOver(1000),
                         kStartStop}
            << false;
    }
    void aResetAtTheStartKeepsTheOffer()
    {
        QFETCH(UserSteps, steps);
        QFETCH(bool, running);
        makeForms("[Setting]\nRevCount=1\nRevTime=00100000\n");
        play(steps);
        const QString shown = m_form1->ShownText();
        const QString laps = lapsText();
        const QString title = m_form1->windowTitle();
        escape();
        const QString atStart = m_form1->ShownText();
        escape();
        m_form1->ResetCommand();
        QCOMPARE(m_form1->ShownText(), atStart);
        QVERIFY(m_form1->ui->NUndoReset->isEnabled());

        undo();
        QCOMPARE(m_form1->ShownText(), shown);
        QCOMPARE(lapsText(), laps);
        QCOMPARE(m_form1->windowTitle(), title);
        QCOMPARE(m_form1->IsRunning(), running);
        QVERIFY(QFile::exists(m_env->stateDir() + QStringLiteral("/count.ini")));
    }

    // Every window of a named timer says its name, after the window's own, with one kind of
    // dash; the unnamed timer's say what they are alone. Each carries the program's icon.
    void windowsSayWhichTimer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("titles"); // main, in a sequence, settings, Laps, Sequences
        const auto list = [](const char *titles) { return QString::fromUtf8(titles).split(u'|'); };
        QTest::newRow("the unnamed timer") << QString() << list("Tickaro|Work 1/2 - Tickaro|計時器設定|Laps|Sequences");
        QTest::newRow("a named timer") << QStringLiteral("talk")
                                       << list("talk - Tickaro|Work 1/2 - talk - Tickaro|計時器設定 - talk|"
                                               "Laps - talk|Sequences - talk");
    }
    void windowsSayWhichTimer()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, titles);
        // The window builds its own settings dialog, as the program does.
        makeForms("[Setting]\nRevCount=0\n", name, TimerAssembly::SettingsLoad::AtStartup);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(QSize(32, 32)).isNull()); // the picture can be drawn
        const auto carriesIcon = [&icon](const QWidget *window) {
            return window->windowIcon().cacheKey() == icon.cacheKey();
        };
        QCOMPARE(m_form1->windowTitle(), titles.at(0));
        QVERIFY(carriesIcon(m_form1));

        QString settingsTitle;
        bool settingsIcon = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            settingsTitle = dialog->windowTitle();
            settingsIcon = carriesIcon(dialog);
            dialog->close();
        });
        m_form1->NTimerSettingClick();
        QCOMPARE(settingsTitle, titles.at(2));
        QVERIFY(settingsIcon);
        // Its keys again: the timer itself the focus window, not the dialog kept above it.
        m_form1->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_form1->windowHandle());

        play(UserSteps{startSequence(QStringLiteral("Work 25m, Rest 5m x2"))});
        QCOMPARE(m_form1->windowTitle(), titles.at(1));
        play(UserSteps{kLap});
        QVERIFY(m_laps->Window());
        QCOMPARE(m_laps->Window()->windowTitle(), titles.at(3));
        QVERIFY(carriesIcon(m_laps->Window()));
        play(UserSteps{kStartStop});

        QString seen;
        bool iconSeen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            seen = dialog->windowTitle();
            iconSeen = carriesIcon(dialog);
            dialog->close();
        });
        m_form1->NSequencesClick();
        QCOMPARE(seen, titles.at(4));
        QVERIFY(iconSeen);
    }

    // About shows the program's icon.
    void aboutShowsTheIcon()
    {
        makeForms("[Setting]\nRevCount=0\n");
        QPixmap shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->iconPixmap();
            box->accept();
        });
        m_form1->NAboutClick();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() >= 32);
        // Not blank: the clock's face has light and dark pixels.
        const QImage image = shown.toImage();
        QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
    }

    // The window's icon is the scalable one's own pixels at each size it is handed over in,
    // drawn at build time; a size between them is drawn from the next larger one.
    void windowIconIsTheScalableIconsPixels_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("bundled");
        for (const int side : {16, 32, 64, 128})
            QTest::addRow("%d px", side) << side << true;
        QTest::newRow("24 px, from 32") << 24 << false;
        QTest::newRow("256 px, from 128") << 256 << false;
    }
    void windowIconIsTheScalableIconsPixels()
    {
        QFETCH(int, side);
        QFETCH(bool, bundled);
        const QIcon icon = TApplication::ProgramIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
        const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(side, side));
        const QImage scalable = TApplication::ScalableProgramIcon()
                                    .pixmap(QSize(side, side), 1.0)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        if (bundled) {
            QCOMPARE(shown, scalable);
            return;
        }
        // Scaled: the same picture, its edges a little softer (on average a few steps of 255).
        qint64 difference = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = shown.pixel(x, y), b = scalable.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                              + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        const double mean = double(difference) / (4.0 * side * side);
        QVERIFY2(mean < 8, qPrintable(QStringLiteral("the pixels differ by %1 on average").arg(mean)));
    }

    // A named timer and a running sequence say so in the window, under the time: at every
    // font and display type the line is whole inside the window, below the digits, in the
    // display's colour, at a size that reads; a text too long is cut short with an ellipsis,
    // the whole of it in the tooltip.
    void captionLineSaysWhichTimer_data()
    {
        QTest::addColumn<QByteArray>("font"); // the [General] keys of the display's font
        QTest::addColumn<int>("displayType");
        QTest::addColumn<QString>("name");
        const QList<std::pair<const char *, QByteArray>> fonts = {
            {"Arial 16 pt bold (the default)", "FontName=Arial\nFontSize=16\nFontBold=1\n"},
            {"Liberation Serif 6 pt", "FontName=Liberation Serif\nFontSize=6\nFontBold=0\n"},
            {"DejaVu Sans Mono 60 pt italic", "FontName=DejaVu Sans Mono\nFontSize=60\nFontBold=0\nFontItalic=1\n"},
            {"AR PL UMing TW 20 pt", "FontName=AR PL UMing TW\nFontSize=20\nFontBold=0\n"},
        };
        for (const auto &[caption, font] : fonts)
            for (int type = 1; type <= 4; ++type)
                QTest::addRow("%s, display type %d", caption, type) << font << type << QStringLiteral("talk");
        QTest::newRow("a long name, the narrowest display")
            << fonts.at(0).second << 1 << QStringLiteral("A_very_long_timer_name_of_32_ch");
    }
    void captionLineSaysWhichTimer()
    {
        QFETCH(QByteArray, font);
        QFETCH(int, displayType);
        QFETCH(QString, name);
        makeForms("[General]\n" + font + "DisplayType=" + QByteArray::number(displayType) + "\n[Setting]\nRevCount=0\n",
                  name);
        auto *caption = m_form1->findChild<TimerCaption *>();
        QVERIFY(caption);
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->Caption(), name);
        play(UserSteps{startSequence(QStringLiteral("Work 25m, Rest 5m x2"))});
        const QString whole = QStringLiteral("Work 1/2 - ") + name;
        QCOMPARE(caption->Caption(), whole);

        const QWidget *display = m_form1->ui->StaticText1;
        const QRect line = caption->geometry();
        QVERIFY(QRect(QPoint(), m_form1->size()).contains(line));
        QVERIFY(line.top() >= display->geometry().bottom() + 1); // never over the digits
        QCOMPARE(m_form1->height(), display->height() + line.height());
        const int displayPixels = QFontInfo(display->font()).pixelSize();
        QVERIFY(QFontInfo(caption->font()).pixelSize() >= std::min(11, displayPixels));
        QVERIFY(QFontInfo(caption->font()).pixelSize() <= displayPixels);
        const QFontMetrics metrics(caption->font());
        QVERIFY(metrics.horizontalAdvance(caption->text()) <= line.width());
        if (metrics.horizontalAdvance(whole) <= line.width()) {
            QCOMPARE(caption->text(), whole);
        } else {
            QVERIFY(caption->text().endsWith(QChar(0x2026)));
            QCOMPARE(caption->toolTip(), whole);
        }

        // Drawn in the display's colours, the ink darker while counting (black) than while
        // stopped (grey), with nothing cut off at the line's edges.
        const QColor background = display->palette().color(display->backgroundRole());
        double darkness[2] = {0, 0};
        for (const bool running : {true, false}) {
            QCOMPARE(m_form1->IsRunning(), running);
            const QImage image = m_form1->grab().toImage().copy(line);
            if (!qEnvironmentVariableIsEmpty("TICKARO_SCREENSHOTS"))
                m_form1->grab().save(qEnvironmentVariable("TICKARO_SCREENSHOTS") + u'/'
                                     + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
            int inked = 0;
            bool atEdge = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const int off = background.lightness() - c.lightness();
                    if (off > 40) {
                        ++inked;
                        darkness[running] = std::max<double>(darkness[running], off);
                        atEdge = atEdge || y == 0 || y == image.height() - 1 || x == 0 || x == image.width() - 1;
                    }
                }
            QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
            QVERIFY(!atEdge);
            play(UserSteps{kStartStop});
        }
        QVERIFY2(darkness[1] > darkness[0] + 40, qPrintable(QStringLiteral("%1 %2").arg(darkness[1]).arg(darkness[0])));
    }

    // The unnamed timer without a sequence looks as ever: the window is the display. A
    // sequence brings the line, and leaving it takes the line away again.
    void theUnnamedTimerShowsNoLine()
    {
        makeForms("[Setting]\nRevCount=0\n");
        auto *caption = m_form1->findChild<TimerCaption *>();
        QVERIFY(caption);
        QVERIFY(caption->isHidden());
        const QSize plain = m_form1->size();
        QCOMPARE(plain, m_form1->ui->StaticText1->size());
        play(UserSteps{startSequence(QStringLiteral("Work 25m, Rest 5m x2"))});
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->Caption(), QStringLiteral("Work 1/2"));
        QVERIFY(m_form1->height() > plain.height());
        m_form1->SetCountdown(TCounterTime{0, 5, 0, 0});
        QVERIFY(caption->isHidden());
        QCOMPARE(m_form1->size(), m_form1->ui->StaticText1->size());
        // A click on the line is a click on the time.
        m_form1->SetCountdown(TCounterTime{0, 5, 0, 0});
        play(UserSteps{startSequence(QStringLiteral("Work 25m, Rest 5m x2")), kStartStop});
        QVERIFY(!m_form1->IsRunning());
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(m_form1->IsRunning());
    }

    // A dialog opens beside the timer, whole on the screen: below it first (where the
    // settings dialog was drawn), else above, right, left; slid along the timer's side to stay
    // on the screen; over the timer only where no side has room.
    void dialogsOpenNearTheTimer_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("timer");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 800), shortScreen(0, 0, 1280, 400);
        const QSize settings(536, 525), tall(536, 400);
        QTest::newRow("the first place: below it, left edges in line")
            << screen << QRect(251, 121, 132, 60) << settings << QPoint(251, 187);
        QTest::newRow("at the screen's bottom: above it")
            << screen << QRect(251, 700, 132, 60) << settings << QPoint(251, 169);
        QTest::newRow("at the right edge: slid left to stay on the screen")
            << screen << QRect(1200, 100, 80, 60) << settings << QPoint(744, 166);
        QTest::newRow("a short screen: beside it, to its right")
            << shortScreen << QRect(0, 100, 132, 60) << tall << QPoint(138, 0);
        QTest::newRow("a tall dialog at the right edge of a short screen: to its left")
            << shortScreen << QRect(1100, 100, 132, 60) << tall << QPoint(558, 0);
        QTest::newRow("no side has room: over the timer, whole in the work area")
            << QRect(0, 20, 1280, 380) << QRect(500, 150, 132, 60) << QSize(1200, 380) << QPoint(80, 20);
    }
    void dialogsOpenNearTheTimer()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, timer);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, expected);
        const QRect place = PlaceNear(timer, dialog, area);
        QCOMPARE(place.topLeft(), expected);
        QCOMPARE(place.size(), dialog);
    }

    // A window reaching past the work area comes back inside it; one wider than it keeps its
    // right end (the close button) inside, one taller its top (the title bar).
    void windowsAreKeptInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside: where it is") << QRect(100, 100, 200, 80) << QPoint(100, 100);
        QTest::newRow("past the right edge: moved in") << QRect(1200, 100, 200, 80) << QPoint(1080, 100);
        QTest::newRow("above the panel: moved down") << QRect(100, 0, 200, 80) << QPoint(100, 30);
        QTest::newRow("wider than the screen: its right end in it")
            << QRect(300, 100, 1872, 230) << QPoint(1280 - 1872, 100);
        QTest::newRow("taller than the screen: its top in it") << QRect(300, 500, 200, 900) << QPoint(300, 30);
    }
    void windowsAreKeptInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(KeepInside(frame, QRect(0, 30, 1280, 770)), expected);
    }

    // A timer without a place of its own opens where it covers no other timer's window: where
    // it would open when that is free, else at the free place nearest to it, beside the others
    // first; on a screen with no free place, where it would open.
    void newWindowsDoNotCoverEachOther_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 800);
        const QRect first(251, 121, 140, 85);
        QTest::newRow("no other timer: the first place") << first << QList<QRect>{} << screen << QPoint(251, 121);
        QTest::newRow("another elsewhere: the first place")
            << first << QList<QRect>{QRect(900, 500, 140, 85)} << screen << QPoint(251, 121);
        QTest::newRow("another at the first place: just below it")
            << first << QList<QRect>{first} << screen << QPoint(251, 214);
        QTest::newRow("another there and one below it: above it")
            << first << QList<QRect>{first, QRect(251, 214, 140, 85)} << screen << QPoint(251, 28);
        QTest::newRow("two side by side there: below the first")
            << first << QList<QRect>{first, QRect(399, 121, 140, 85)} << screen << QPoint(251, 214);
        QTest::newRow("at the screen's right edge: below it")
            << QRect(1140, 121, 140, 85) << QList<QRect>{QRect(1140, 121, 140, 85)} << screen << QPoint(1140, 214);
        QTest::newRow("a window grown over most of the screen: the free corner")
            << first << QList<QRect>{QRect(0, 0, 1280, 700)} << screen << QPoint(251, 708);
        QTest::newRow("no free place at all: the first place")
            << first << QList<QRect>{QRect(0, 0, 1280, 800)} << screen << QPoint(251, 121);
    }
    void newWindowsDoNotCoverEachOther()
    {
        QFETCH(QRect, wanted);
        QFETCH(QList<QRect>, others);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        const QPoint place = PlaceApart(wanted, others, area);
        QCOMPARE(place, expected);
    }

    // Two timers' windows are where their files say ("talk" at the first place, "brk" beside
    // it): the default timer, started for the first time, opens covering neither, and writes
    // where it is a second later, for the next one to keep clear of it. A file that says
    // nothing usable, or is no plain file, is passed over.
    void aNewTimerKeepsClearOfTheOthers()
    {
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        const QRect talk(251, 121, 140, 85), brk(399, 121, 140, 85);
        writeFile(m_env->stateDir() + QStringLiteral("/window-talk.ini"),
                  "[Window]\nX=251\nY=121\nWidth=140\nHeight=85\n");
        writeFile(m_env->stateDir() + QStringLiteral("/window-brk.ini"),
                  "[Window]\nX=399\nY=121\nWidth=140\nHeight=85\n");
        writeFile(m_env->stateDir() + QStringLiteral("/window-bad.ini"), "[Window]\nX=12abc\nWidth=-5\n");
        QVERIFY(mkfifo(QFile::encodeName(m_env->stateDir() + QStringLiteral("/window-fifo.ini")).constData(), 0600)
                == 0);
        makeForms("[Setting]\nRevCount=0\n");
        const QRect frame(m_form1->pos(), m_form1->size().grownBy(QMargins(4, 24, 4, 4)));
        QVERIFY2(
            !frame.intersects(talk) && !frame.intersects(brk) && QRect(0, 0, 800, 600).contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // Beside one of them, not anywhere.
        QVERIFY2(
            frame.adjusted(-9, -9, 9, 9).intersects(talk) || frame.adjusted(-9, -9, 9, 9).intersects(brk),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        const QString own = m_env->stateDir() + QStringLiteral("/window.ini");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 3000);
        const QByteArray written = readFile(own);
        QVERIFY2(
            written.contains("\nX=" + QByteArray::number(frame.x()) + "\nY=" + QByteArray::number(frame.y()) + '\n'),
            written.constData());
    }

    // The size kept for other timers follows the window when its display type makes it
    // smaller or larger, though it is not moved.
    void theKeptSizeFollowsTheWindow()
    {
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        const QString own = m_env->stateDir() + QStringLiteral("/window.ini");
        writeFile(own, "[Window]\nX=40\nY=50\nWidth=502\nHeight=113\n");
        makeForms("[General]\nDisplayType=1\n[Setting]\nRevCount=0\n");
        const auto keptSize = [&] {
            const QByteArray text = readFile(own);
            const auto value = [&](const QByteArray &key) {
                const qsizetype at = text.indexOf('\n' + key + '=');
                return at < 0 ? -1 : text.mid(at + key.size() + 2).split('\n').value(0).toInt();
            };
            return QSize(value("Width"), value("Height"));
        };
        QTRY_COMPARE_WITH_TIMEOUT(keptSize(), m_form1->frameGeometry().size(), 3000);
        const QSize before = m_form1->frameGeometry().size();
        m_form1->SetDisplayType(4);
        QTRY_VERIFY(m_form1->frameGeometry().size() != before);
        QTRY_COMPARE_WITH_TIMEOUT(keptSize(), m_form1->frameGeometry().size(), 3000);
        QVERIFY(readFile(own).contains("\nX=40\nY=50\n"));
    }

    // The command sits under Reset in the menu, with its key, as the other commands do.
    void undoIsAMenuCommand()
    {
        makeForms("[Setting]\nRevCount=0\n");
        const QList<QAction *> items = m_form1->ui->PopupMenu1->actions();
        const qsizetype reset = items.indexOf(m_form1->ui->NReset);
        QCOMPARE(items.value(reset + 1), m_form1->ui->NUndoReset);
        QCOMPARE(m_form1->ui->NUndoReset->text(), QStringLiteral("Undo Reset"));
        QCOMPARE(m_form1->ui->NUndoReset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(m_form1->actions().contains(m_form1->ui->NUndoReset));
    }
};

// The program's own application object: its icon and fonts.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window.moc"
