// SPDX-License-Identifier: MIT
// The main window's appearance commands on the offscreen platform: opacity steps, display
// types, font, stacking, title bar, About and Exit, by menu and by shortcut; dragging the
// display versus clicking it; the faces the forms' fonts resolve to.
#include "Application.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {
// Drives the main window's commands as a user would, by menu action, key or mouse, and checks the
// checked menu items, the form's state, the native window and the saved settings. A new
// environment, main window and settings dialog are built before each test row and torn down after
// it, so no row sees another's changes. Commands that open a modal dialog block until it closes,
// so the handler that inspects and closes it is queued with onModal() before the command is
// triggered.
int alphaByte(const QWidget &window)
{
    // Rounded, because the opacity comes back as a fraction: 102 / 255 times 255 may land just
    // under 102, and truncation would then give 101.
    return qRound(window.windowOpacity() * 255);
}
// Goes through the global Form1 and not the fixture's m_form1, so it needs a live main window.
QColor displayColour()
{
    return Form1->ui->StaticText1->palette().color(QPalette::WindowText);
}

// Runs `handle` on the modal dialog of type T once a nested exec() has shown it.
template <typename T> void onModal(const std::function<void(T *)> &handle, int attempts = 100)
{
    // The timer fires inside the dialog's own event loop while the caller is still blocked in the
    // command. `handle` is copied into the lambda because onModal() has returned by then.
    QTimer::singleShot(10, qApp, [handle, attempts] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // The handler must close the dialog, or the blocked command never returns.
            handle(dialog);
        } else if (attempts > 0) {
            // Looks again every 10 ms, about a second in all, then gives up without a word. A
            // caller therefore has to check something that only its handler sets.
            onModal<T>(handle, attempts - 1);
        }
    });
}
} // namespace

// Each slot with a matching _data() slot runs once per row of that table. Most slots first call
// showActive(), since shortcuts and native window checks need a shown, active window.
class TestAppearance : public QObject {
    Q_OBJECT
private:
    // Declared in the order they are built, so that even implicit destruction takes the dialog
    // first, then the window, and the environment last.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;

    TForm1 &form() { return *m_form1; }
    Ui::TForm1 &ui() { return *m_form1->ui; }
    // In rising order, so that index step - 1 is the item for step * 10 percent;
    // transparencyCommands() relies on it.
    QList<QAction *> transparencyItems()
    {
        return {ui().NT10, ui().NT20, ui().NT30, ui().NT40, ui().NT50,
                ui().NT60, ui().NT70, ui().NT80, ui().NT90, ui().NT100};
    }
    // Index type - 1 is the item for that display type.
    QList<QAction *> displayTypeItems() { return {ui().NDT1, ui().NDT2, ui().NDT3, ui().NDT4}; }
    // The name of the single checked item of a radio group; a second checked one fails.
    static QString checkedName(const QList<QAction *> &items)
    {
        // Stays empty when nothing is checked, and becomes for example NT50+NT60 when two are, so
        // either case fails a comparison with a single name.
        QString name;
        for (QAction *item : items) {
            if (item->isChecked())
                name += name.isEmpty() ? item->objectName() : QStringLiteral("+") + item->objectName();
        }
        return name;
    }
    // Returns false if the window does not become active in time. Callers wrap it in QVERIFY,
    // because key shortcuts would not reach an inactive window.
    bool showActive()
    {
        m_form1->show();
        m_form1->activateWindow();
        return QTest::qWaitForWindowActive(m_form1.get());
    }
    // size() leaves out the window manager's frame, so this holds with and without a title bar.
    bool fitted() { return m_form1->size() == ui().StaticText1->size(); }

private Q_SLOTS:
    void init()
    {
        // Comes before the forms, since building TForm2 already reads the settings.
        m_env = std::make_unique<TestEnv>();
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>(); // loads the (missing) settings: the presets
        // The four parts all differ, so a text shows which part went where: 45 hundredths read as
        // .45 in type 3 and as 450ms in type 4.
        form().ShowValue(TCounterTime{1, 2, 3, 45}, false);
    }
    // The reverse of init(): the forms go while their environment still exists.
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_env.reset();
    }

    void setTransparency_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("alpha");
        // The percentage of 255 with the fraction dropped: 30% is 76.5 and gives 76, 50% is 127.5
        // and gives 127. Written out here, so the table does not repeat the calculation it checks.
        const int alphas[] = {25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
        for (int step = 1; step <= 10; ++step) {
            const int percent = step * 10;
            QTest::addRow("%d", percent) << percent << QStringLiteral("NT%1").arg(percent) << percent
                                         << alphas[step - 1];
        }
        // Values that are not one of the ten steps, whether between them (55), just outside them
        // (0, 110) or negative, are all taken as 100%, fully opaque.
        for (int odd : {55, 0, 110, -5, 9, 101})
            QTest::addRow("%d", odd) << odd << QStringLiteral("NT100") << 100 << 255;
    }
    void setTransparency()
    {
        QFETCH(int, percent);
        QFETCH(QString, item);
        QFETCH(int, taken);
        QFETCH(int, alpha);
        form().SetTransparency(percent == 30 ? 70 : 30); // start from another step
        form().SetTransparency(percent);
        QCOMPARE(checkedName(transparencyItems()), item);
        QCOMPARE(form().TransparencyPercent, taken);
        QCOMPARE(alphaByte(form()), alpha);
    }

    // Every item by menu and by its Ctrl+F key; choosing it again (already checked) keeps it.
    void transparencyCommands_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("byKey");
        for (int step = 1; step <= 10; ++step) {
            QTest::addRow("menu %d%%", step * 10) << step << false;
            QTest::addRow("Ctrl+F%d", step) << step << true;
        }
    }
    void transparencyCommands()
    {
        QFETCH(int, step);
        QFETCH(bool, byKey);
        QVERIFY(showActive());
        // Starts from a step other than the one under test, so that a command that does nothing
        // fails in the first round.
        form().SetTransparency(step == 5 ? 20 : 50);
        QAction *item = transparencyItems().at(step - 1);
        // Integer arithmetic from left to right: step 3 gives 30 * 255 = 7650, then 76. Dividing
        // before multiplying would give 0 for every step but the last.
        const int expectedAlpha = step * 10 * 255 / 100;
        for (int round = 0; round < 2; ++round) {
            // Qt numbers the function keys consecutively, so step 1 is F1 and step 10 is F10.
            if (byKey)
                QTest::keyClick(m_form1.get(), Qt::Key(Qt::Key_F1 + step - 1), Qt::ControlModifier);
            else
                item->trigger();
            QCOMPARE(checkedName(transparencyItems()), item->objectName());
            QCOMPARE(form().TransparencyPercent, step * 10);
            QCOMPARE(alphaByte(form()), expectedAlpha);
            // The widget's own value is not enough: the native window has to carry the same
            // opacity.
            QCOMPARE(qRound(form().windowHandle()->opacity() * 255), expectedAlpha);
        }
    }

    void setDisplayType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 1 << QStringLiteral("01:02:03");
        QTest::newRow("1") << 1 << 1 << QStringLiteral("01:02:03");
        QTest::newRow("2") << 2 << 2 << QStringLiteral("01h 02m 03s");
        QTest::newRow("3") << 3 << 3 << QStringLiteral("01:02:03.45");
        QTest::newRow("4") << 4 << 4 << QStringLiteral("01h 02m 03s 450ms");
        // Types outside 1 to 4 fall back to type 1, in what is shown and in what GetDisplayType()
        // answers.
        QTest::newRow("5") << 5 << 1 << QStringLiteral("01:02:03");
        QTest::newRow("-1") << -1 << 1 << QStringLiteral("01:02:03");
    }
    void setDisplayType()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(QString, text);
        // Never starts from type 1, so the rows for 0, 5 and -1 show a real change back to 1 and
        // not a call that was ignored.
        form().SetDisplayType(type == 4 ? 2 : 4);
        form().SetDisplayType(type);
        QCOMPARE(checkedName(displayTypeItems()), QStringLiteral("NDT%1").arg(answer));
        QCOMPARE(form().GetDisplayType(), answer);
        QCOMPARE(ui().StaticText1->text(), text);
        QVERIFY(fitted());
    }

    // The overtime's sign comes and goes at a tick: the window follows it, and no glyph of
    // the display reaches into the frame, whatever the display type or font.
    void overtimeSignRefits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        // Slanted, heavy glyphs at 96 pixels can reach beyond their advance width, which is the
        // hardest case for the margin check below.
        QFont large(QStringLiteral("Liberation Serif"));
        large.setItalic(true);
        large.setBold(true);
        large.setPixelSize(96);
        const QString texts[] = {QStringLiteral("-01:02:03"), QStringLiteral("-01h 02m 03s"),
                                 QStringLiteral("-01:02:03.45"), QStringLiteral("-01h 02m 03s 450ms")};
        for (int type = 1; type <= 4; ++type) {
            QTest::addRow("type %d", type) << type << QFont() << texts[type - 1];
            QTest::addRow("type %d, large italic", type) << type << large << texts[type - 1];
        }
    }
    void overtimeSignRefits()
    {
        QFETCH(int, type);
        QFETCH(QFont, font);
        QFETCH(QString, text);
        // A default QFont in the row means that the display keeps the font it has.
        if (font != QFont())
            ui().StaticText1->setFont(font);
        form().MMTimer->FInterval = 100000; // running (red past zero), with no real tick
        form().SetDisplayType(type);
        QVERIFY(showActive());
        // Measured without the sign, as the reference for both the widening and the return.
        const int unsignedWidth = form().width();
        form().ControlTimer();
        // The same time again, now flagged as past zero, so the sign is the only change in the
        // text.
        form().ShowValue(form().CurTime, true);
        QCOMPARE(ui().StaticText1->text(), text);
        QVERIFY(fitted());
        QVERIFY2(form().width() > unsignedWidth, qPrintable(QStringLiteral("%1").arg(form().width())));
        // Lets the repaint reach the screen before it is grabbed.
        QTest::qWait(50);
        const QImage shot = form().screen()->grabWindow(form().winId()).toImage();
        // Starts as a null rectangle; uniting it with a pixel's square gives that square, so it
        // grows to the bounding box of all the red pixels.
        QRect ink; // the red of the glyphs, anti-aliased edges too
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Measures how far red stands out from the other two channels. Grey, black and
                // white give 0 and are left out; a pale edge of 255,200,200 gives 55 and counts.
                if (c.red() - std::max(c.green(), c.blue()) >= 40)
                    ink |= QRect(x, y, 1, 1);
            }
        // Inside the frame and its margin of a pixel each.
        QVERIFY2(!ink.isEmpty() && ink.left() >= 2 && ink.top() >= 2 && ink.right() <= shot.width() - 3
                     && ink.bottom() <= shot.height() - 3,
                 qPrintable(QStringLiteral("ink %1,%2 to %3,%4 in %5x%6")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())
                                .arg(shot.width())
                                .arg(shot.height())));
        form().ShowValue(form().CurTime, false); // back above zero: the sign goes
        QVERIFY(fitted());
        // Exactly the first width, so repeated sign changes cannot make the window creep wider.
        QCOMPARE(form().width(), unsignedWidth);
        form().ControlTimer();
    }

    void displayTypeCommands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("byKey");
        for (int type = 1; type <= 4; ++type) {
            QTest::addRow("menu %d", type) << type << false;
            QTest::addRow("Ctrl+Shift+F%d", type) << type << true;
        }
    }
    void displayTypeCommands()
    {
        QFETCH(int, type);
        QFETCH(bool, byKey);
        QVERIFY(showActive());
        QAction *item = displayTypeItems().at(type - 1);
        // Taken from FormatTime() itself, so this test checks that the command applies the type;
        // the literal texts are checked in setDisplayType().
        const QString text = QString::fromStdString(FormatTime(form().CurTime, type));
        for (int round = 0; round < 2; ++round) {
            if (byKey)
                QTest::keyClick(m_form1.get(), Qt::Key(Qt::Key_F1 + type - 1), Qt::ControlModifier | Qt::ShiftModifier);
            else
                item->trigger();
            QCOMPARE(checkedName(displayTypeItems()), item->objectName());
            QCOMPARE(ui().StaticText1->text(), text);
            QVERIFY(fitted());
        }
    }

    // Walks from type 1 through 3 to 4, each with a longer text than the one before, and expects a
    // strictly wider window each time.
    void typesOneThreeFourWidenTheWindow()
    {
        QVERIFY(showActive());
        form().SetDisplayType(1);
        const int width1 = form().width();
        QTest::keyClick(m_form1.get(), Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ui().StaticText1->text(), QStringLiteral("01:02:03.45"));
        QVERIFY(fitted());
        const int width3 = form().width();
        QVERIFY2(width3 > width1, qPrintable(QStringLiteral("%1 -> %2").arg(width1).arg(width3)));
        QTest::keyClick(m_form1.get(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(fitted());
        QVERIFY2(form().width() > width3, qPrintable(QStringLiteral("%1 -> %2").arg(width3).arg(form().width())));
        // A tick's caption change does not refit: only the commands do.
        form().ShowValue(TCounterTime{}, false);
        form().UpdateDisplay();
        QCOMPARE(form().width(), ui().StaticText1->width());
    }

    // The colour tells whether the count runs, and picking a font must not disturb it.
    void fontDialog_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("stopped: grey") << false << QColor(128, 128, 128);
        QTest::newRow("running: black") << true << QColor(0, 0, 0);
    }
    void fontDialog()
    {
        QFETCH(bool, running);
        QFETCH(QColor, colour);
        QVERIFY(showActive());
        if (running)
            form().ControlTimer();
        const QSize before = form().size();
        QFont wanted(QStringLiteral("Liberation Serif"));
        wanted.setPointSize(40);
        wanted.setItalic(true);
        // QFontInfo gives the face really used, which can differ from the family asked for; the
        // dialog is expected to open on that face.
        const QFontInfo display(form().FontDialog1Font);
        const QString displayFace =
            QStringLiteral("%1 %2 %3").arg(display.family()).arg(display.pointSize()).arg(display.bold());
        // Filled only by the handler, so it stays empty and fails the comparison below if the
        // dialog never appears.
        QString openedOn;
        QStringList visibleEffects;
        onModal<QFontDialog>([&](QFontDialog *dialog) {
            const QFont current = dialog->currentFont();
            openedOn = QStringLiteral("%1 %2 %3").arg(current.family()).arg(current.pointSize()).arg(current.bold());
            // Hidden boxes are passed over: what counts is that no effect, such as underline, is
            // offered to the user.
            for (QCheckBox *effect : dialog->findChildren<QCheckBox *>()) {
                if (effect->isVisible())
                    visibleEffects << effect->text();
            }
            QFont chosen = wanted;
            chosen.setUnderline(true); // an effect that slips through is still dropped
            dialog->setCurrentFont(chosen);
            dialog->accept();
        });
        ui().NSetFont->trigger();
        // Has to come before the count is stopped again, because stopping turns the display grey.
        QCOMPARE(displayColour(), colour);
        if (running)
            form().ControlTimer();
        QCOMPARE(openedOn, displayFace);
        QCOMPARE(visibleEffects, QStringList());
        const QFont shown = ui().StaticText1->font();
        QCOMPARE(shown.family(), wanted.family());
        QCOMPARE(shown.pointSize(), 40);
        QVERIFY(shown.italic());
        QVERIFY(!shown.underline());
        // The remembered font must match the one shown, as the next opening of the dialog starts
        // from it.
        QCOMPARE(form().FontDialog1Font, shown);
        QVERIFY(fitted());
        QVERIFY(form().height() > before.height());
        const QByteArray saved = readFile(form().IniFileName); // a change is saved at once
        QVERIFY2(saved.contains("FontName=Liberation Serif\n") && saved.contains("FontSize=40\n"), saved.constData());
    }

    void cancellingTheFontDialogChangesNothing()
    {
        QVERIFY(showActive());
        const QFont font = ui().StaticText1->font();
        const QColor colour = displayColour();
        const QSize size = form().size();
        // Without this flag the test would also pass if the dialog never opened, since nothing
        // would have changed then either.
        bool opened = false;
        onModal<QFontDialog>([&](QFontDialog *dialog) {
            opened = true;
            // Differs in both family and size, so a choice that leaked through despite the cancel
            // would show in the font and in the window's size.
            QFont other(QStringLiteral("Liberation Mono"));
            other.setPointSize(48);
            dialog->setCurrentFont(other);
            dialog->reject();
        });
        ui().NSetFont->trigger();
        QVERIFY(opened);
        QCOMPARE(ui().StaticText1->font(), font);
        QCOMPARE(form().FontDialog1Font, font);
        QCOMPARE(displayColour(), colour);
        QCOMPARE(form().size(), size);
        QVERIFY2(!QFile::exists(form().IniFileName), "nothing changed, nothing written");
    }

    // Every appearance command is a change of the settings: on disk at once, so that a
    // crash right after it loses nothing; nothing is written while saving is off.
    void commandsSaveAtOnce_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("opacity") << "NT30" << QByteArray("Transparency=30\n");
        QTest::newRow("display type") << "NDT3" << QByteArray("DisplayType=3\n");
        // The item starts checked and is triggered three times: off while saving is disabled, on,
        // then off again. The file therefore ends with 0. The title bar row works the same way.
        QTest::newRow("stacking") << "NAlwaysOnTOP" << QByteArray("AlwaysOnTOP=0\n");
        QTest::newRow("title bar") << "NShowTitle" << QByteArray("ShowTitle=0\n");
    }
    void commandsSaveAtOnce()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, line);
        auto *action = m_form1->findChild<QAction *>(item);
        // Stops here if the name in the row matches no action, before the pointer is used.
        QVERIFY(action);
        // The first trigger changes the form while saving is off, so the missing file shows that
        // the check box is obeyed.
        m_form2->ui->CheckBoxSaveWhenExit->setChecked(false);
        action->trigger();
        QVERIFY(!QFile::exists(form().IniFileName));
        m_form2->ui->CheckBoxSaveWhenExit->setChecked(true);
        action->trigger(); // each trigger is saved, the last one wins
        action->trigger();
        const QByteArray saved = readFile(form().IniFileName);
        QVERIFY2(saved.contains(line), saved.constData());
    }

    // Switching stacking or the title bar changes the flags of the live window, keeps the
    // other flag, the opacity and the place, and the title toggle refits.
    void stackingAndTitle_data()
    {
        QTest::addColumn<bool>("title"); // else Always on TOP
        QTest::addColumn<bool>("byKey"); // F10, else the menu item
        QTest::newRow("Always on TOP by menu") << false << false;
        QTest::newRow("Show Title by menu") << true << false;
        QTest::newRow("Show Title by F10") << true << true;
    }
    void stackingAndTitle()
    {
        QFETCH(bool, title);
        QFETCH(bool, byKey);
        QVERIFY(showActive());
        // Opacity and display type are moved off their presets, so a flag change that reset them
        // would be noticed.
        form().SetTransparency(40);
        form().SetDisplayType(3);
        QAction *item = title ? ui().NShowTitle : ui().NAlwaysOnTOP;
        // The two flags run opposite ways: the frameless hint is set while its item is unchecked,
        // the stay-on-top hint while its item is checked.
        const Qt::WindowType flag = title ? Qt::FramelessWindowHint : Qt::WindowStaysOnTopHint;
        const QPoint at = form().pos();
        // Window object, id and a spy on its visibility are taken before the first switch, so a
        // window that was hidden and shown again, or replaced, cannot pass unnoticed.
        QWindow *const native = form().windowHandle();
        const WId nativeId = form().winId();
        QSignalSpy remapped(native, &QWindow::visibleChanged);
        // An even number of rounds goes off, on, off, on, and so ends with both items checked as
        // they began.
        for (int round = 0; round < 4; ++round) {
            const bool wasChecked = item->isChecked();
            if (byKey)
                QTest::keyClick(m_form1.get(), Qt::Key_F10);
            else
                item->trigger();
            QCOMPARE(item->isChecked(), !wasChecked);
            // Frameless when the title is off; on top when the item is checked.
            const bool flagOn = title ? wasChecked : !wasChecked;
            QCOMPARE(bool(form().windowFlags() & flag), flagOn);
            QCOMPARE(bool(native->flags() & flag), flagOn);
            // Changed in place: never unmapped nor recreated, so the window manager keeps
            // the window's state.
            QCOMPARE(form().windowHandle(), native);
            QCOMPARE(form().winId(), nativeId);
            QCOMPARE(remapped.count(), 0);
            QVERIFY(form().isVisible());
            // The flag that was not switched must be untouched. The native title hint also has to
            // be the opposite of the frameless one.
            if (title) {
                QVERIFY(form().windowFlags() & Qt::WindowStaysOnTopHint);
                QCOMPARE(bool(native->flags() & Qt::WindowTitleHint), !flagOn);
            } else {
                QVERIFY(!(form().windowFlags() & Qt::FramelessWindowHint));
            }
            // 40% of 255 is 102, the opacity set before the first round.
            QCOMPARE(alphaByte(form()), 102);
            QCOMPARE(qRound(native->opacity() * 255), 102);
            QCOMPARE(form().pos(), at);
            QVERIFY(fitted());
        }
        QVERIFY(ui().NAlwaysOnTOP->isChecked());
        QVERIFY(ui().NShowTitle->isChecked());
    }

    void aboutBox()
    {
        QVERIFY(showActive());
        QString title;
        QString text;
        QPoint centre;
        // Title, text and position are read while the box is still open, as it is gone once the
        // command returns.
        onModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            centre = box->frameGeometry().center();
            box->accept();
        });
        ui().NAbout->trigger();
        QCOMPARE(title, QStringLiteral("Tickaro"));
        QVERIFY2(text.startsWith(QStringLiteral("Tickaro v2.0\n\n")), qPrintable(text));
        QVERIFY(text.count(u'\n') >= 3); // a few credit lines follow
        const QPoint screenCentre = form().screen()->availableGeometry().center();
        // Allows less than 40 pixels of horizontal and vertical offset together: 20 and 19 pass,
        // 20 and 20 do not.
        QVERIFY2((centre - screenCentre).manhattanLength() < 40,
                 qPrintable(QStringLiteral("box centre %1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(form().isVisible());
    }

    // Shift+F10 opens the menu, as the Menu key does (which the X11 platform turns into a
    // context menu event, e2e_appearance.sh; the offscreen platform does not).
    void shiftF10OpensTheMenu()
    {
        QVERIFY(showActive());
        // F10 alone switches the title bar, so the state is kept to show that Shift+F10 did not
        // trigger that as well.
        const bool title = ui().NShowTitle->isChecked();
        QWidget *opened = nullptr;
        // Queued before the key press, so it runs whether the menu blocks in its own event loop or
        // returns at once. Closing the popup lets a blocked key press finish.
        QTimer::singleShot(50, qApp, [&opened] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
        QTest::keyClick(m_form1.get(), Qt::Key_F10, Qt::ShiftModifier);
        // Keeps handling events until the timer has run, in case the key press came back before
        // its 50 ms were up.
        QTRY_VERIFY(opened);
        QCOMPARE(opened, ui().PopupMenu1);
        QCOMPARE(ui().NShowTitle->isChecked(), title); // not F10's command
    }

    void exit_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu") << false;
        QTest::newRow("Ctrl+X") << true;
    }
    void exit()
    {
        QFETCH(bool, byKey);
        // Saving is switched on so that the settings file at the end can show that leaving the
        // program wrote it.
        m_form2->ui->CheckBoxSaveWhenExit->setChecked(true);
        QVERIFY(showActive());
        QSignalSpy closed(m_form1.get(), &TForm1::Closed);
        if (byKey)
            QTest::keyClick(m_form1.get(), Qt::Key_X, Qt::ControlModifier);
        else
            ui().NExit->trigger();
        // Exactly one signal: leaving must not run the close twice.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form().isVisible());
        QVERIFY(!form().MMTimer); // FormClose ran
        QVERIFY(QFile::exists(form().IniFileName));
    }

    // Pressing, moving and releasing the left button on the display: within the platform's
    // drag distance it is a click that starts the count; beyond it the window follows the
    // pointer and the count does not start.
    void dragVersusClick_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("click");
        // Taken from the platform, so the rows sit right at its limit whatever the value is.
        const int distance = QApplication::startDragDistance();
        QTest::newRow("still") << 0 << 0 << true;
        // The two offsets always add up to one less than the distance: for 10 they are 5 and 4,
        // for 11 they are 5 and 5.
        QTest::newRow("just within") << distance / 2 << (distance + 1) / 2 - 1 << true;
        // Exactly the drag distance already counts as a drag.
        QTest::newRow("drag distance") << distance << 0 << false;
        QTest::newRow("far") << 3 * distance << 2 * distance << false;
    }
    void dragVersusClick()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, click);
        QVERIFY(showActive());
        QWidget *display = ui().StaticText1;
        const QPoint at = form().pos();
        const QPoint press(5, 5);
        QTest::mousePress(display, Qt::LeftButton, {}, press);
        QTest::mouseMove(display, press + QPoint(dx, dy));
        QTest::mouseRelease(display, Qt::LeftButton, {}, press + QPoint(dx, dy));
        // Checked right after the release: the count runs only if the gesture was taken as a
        // click.
        QCOMPARE(form().IsRunning(), click);
        // A click must leave the window in place. The count is then stopped, so that the next
        // click starts it and does not stop it.
        if (click) {
            QCOMPARE(form().pos(), at);
            form().ControlTimer();
        } else {
            // Retried for a while, since a window move may take effect only after further events.
            QTRY_COMPARE(form().pos(), at + QPoint(dx, dy));
        }
        // The next plain click on the display is a click again.
        QTest::mouseClick(display, Qt::LeftButton, {}, press);
        QVERIFY(form().IsRunning());
        form().ControlTimer();
    }

    void formFontsResolveToInstalledFaces()
    {
        // Resolves the requested font to the installed face, which is what the comparison is
        // about.
        const QFontInfo display(ui().StaticText1->font());
        if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QCOMPARE(display.family(), QStringLiteral("Liberation Sans"));
        else
            QSKIP("Liberation Sans is not installed (package fonts-liberation2)");
        const QFontInfo formFont(form().font());
        // Latin captions take Arial's metric twin (the dialog was laid out for narrow
        // Latin letters); Chinese text falls through to AR PL UMing.
        const QString uming = QStringLiteral("AR PL UMing TW");
        // The last substitute is the final fallback: the Chinese face if it is installed,
        // otherwise the form's own face. Both sides are put in lower case, so the spelling of the
        // stored name does not matter.
        QCOMPARE(QFont::substitutes(QString::fromUtf8("新細明體")).last().toLower(),
                 (QFontDatabase::hasFamily(uming) ? uming : formFont.family()).toLower());
        if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QCOMPARE(formFont.family(), QStringLiteral("Liberation Sans"));
        else
            QCOMPARE(formFont.family(), QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
        QCOMPARE(formFont.pixelSize(), 15);
    }
};

// The real application object, so that its start-up font substitutes are in force.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestAppearance test;
    // QTEST_MAIN would create a plain QApplication, hence the hand-written main(). qExec() returns
    // 0 when all tests pass, which becomes the exit status.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"
