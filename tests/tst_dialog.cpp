// SPDX-License-Identifier: MIT
// The settings dialog on the real forms, offscreen: its description, opening with the
// snapshot, OK, Cancel and Save, the enabling rules, the time fields, the wave file
// chooser, and what happens to times that are incomplete.
#include "Application.h"
#include "CounterTimeSupport.h"
#include "IniFile.h"
#include "MaskEdit.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Accepts the next file dialog with a name, after noting how it was set up.
struct FileDialogAnswer {
    // The path that selectFile() enters before the dialog is accepted, so it is the one input
    // here; the other members are filled in by answerFileDialog().
    QString name;
    QStringList filters;
    QString selectedFilter; // the one it opened with
    QString startName; // the name the dialog offered
    // Stays false when no file dialog ever came up, so a test checks it before it believes the
    // other members.
    bool seen = false;
};
// Has to be called before the click that opens the file dialog, because that click does not return
// until the dialog closes. The timer fires inside the dialog's own event loop and fills the answer
// from there. The answer is held by reference across the retries, so it must outlive them; the
// tests keep it on the stack around the click.
void answerFileDialog(FileDialogAnswer &answer)
{
    QTimer::singleShot(10, [&answer] {
        // While the settings dialog runs modally it is itself the active modal widget, so the cast
        // gives null until the file dialog stands on top of it. Each such miss arms a new 10 ms
        // timer.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerFileDialog(answer); // not shown yet
            return;
        }
        answer.seen = true;
        answer.filters = dialog->nameFilters();
        answer.selectedFilter = dialog->selectedNameFilter();
        // value(0) gives an empty string when nothing is selected, where indexing the list would
        // assert.
        answer.startName = dialog->selectedFiles().value(0);
        // The dialog leaves its name field alone while that has the focus.
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(answer.name);
        // QFileDialog declares accept() protected but QDialog has it public. The call is virtual,
        // so the file dialog's own accept() still runs and closes it with the selected name.
        static_cast<QDialog *>(dialog)->accept(); // public there
    });
}

// Takes both times as TCounterTime, so a test can write a braced list for one of them. The members
// run from hours to hundredths: {0, 20, 0, 0} is the time a field holds as 00200000.
bool equal(const TCounterTime &a, const TCounterTime &b)
{
    return IsTimeEqual(a, b);
}

// What a change in the dialog acts on: its form, the main window, a sound file to choose.
struct DialogScene {
    // All borrowed: the scene is built inside the running script, and the forms it points to
    // outlive it.
    Ui::TForm2 *d;
    TForm1 *form1;
    QString wave;
};
using DialogChange = std::function<void(const DialogScene &)>;
using DialogChanges = QList<DialogChange>; // made in this order

// Replaces the field's text by typing, as a user does: select all, clear, type.
void typeTime(TMaskEdit *field, const QString &keys)
{
    // The field must be enabled before this is called, since a greyed one takes neither focus nor
    // keys. That is why the tests switch on the reverse count or the alarm first.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // Clearing a masked field leaves its blanks and separators standing, so the cursor has to go
    // back to the first position for the digits to fill from the left. With "12" the field then
    // shows 12:__:__.__, and with no keys it stays blank.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, keys);
}
} // namespace

// Lets a list of changes travel as a test data column, which is stored by its meta type. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and before the first
// use of the column.
Q_DECLARE_METATYPE(DialogChanges)

class TestDialog : public QObject {
    Q_OBJECT
private:
    // Declared first, so that it is also destroyed last if the fixture goes away without
    // cleanup(): the forms live inside this environment.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    // Points into m_form2, which owns it. A test that replaces m_form2 must set this again
    // straight after, or it would reach into the destroyed form.
    Ui::TForm2 *d = nullptr;

    // Opens the dialog by the main window's command and runs the script inside it;
    // whatever the script leaves open is cancelled.
    void runDialog(const std::function<void()> &script)
    {
        // Opening the dialog blocks until it is closed, so the script cannot simply follow the
        // call. It is queued first and then runs from the dialog's event loop. The flag shows that
        // it did: if the dialog were refused, the call would return at once and the checks in the
        // script would be missed silently.
        bool ran = false;
        // The form is the timer's context object, so the call is dropped should the form be
        // destroyed first. Capturing locals by reference works because the command below returns
        // only after the dialog has closed.
        QTimer::singleShot(0, m_form2.get(), [&] {
            ran = true;
            // Focus and typed keys need an active window; without the wait the script's first keys
            // could be lost.
            if (QTest::qWaitForWindowActive(m_form2.get()))
                script();
            else
                QTest::qFail("the dialog did not become active", __FILE__, __LINE__);
            // A failed QVERIFY inside the script returns from the script alone. Control still
            // comes here, so the dialog is closed and the test ends instead of hanging. It also
            // means that the dialog is gone after runDialog(), so a test that asks whether it
            // stayed open must note that inside the script.
            if (m_form2->isVisible())
                m_form2->reject();
        });
        m_form1->NTimerSettingClick();
        // A failure here leaves this helper but not the test that called it, which carries on with
        // its own checks.
        QVERIFY(ran);
        QVERIFY(!m_form2->isVisible());
        QVERIFY(m_form1->isEnabled());
    }
    // The dialog shown on its own, for what needs no modal loop.
    void showDialog()
    {
        // Unlike runDialog() this returns at once, and the test goes on driving the visible dialog
        // from outside.
        m_form2->show();
        m_form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form2.get()));
    }
    // Everything a save writes, and the two copied times.
    QByteArray fingerprint()
    {
        // A file of its own, so that taking a fingerprint touches neither the settings file nor
        // the snapshot, whose existence and contents other checks rely on.
        const QString path = QDir(m_env->path()).filePath(QStringLiteral("fingerprint.ini"));
        m_form1->SaveSettings(path);
        // The file part follows the controls, including edits not yet applied. The times and the
        // shown text are the main window's, so a difference between the two sides is seen as well.
        // Two fingerprints are meant to be compared as whole byte arrays.
        return readFile(path) + "\n" + QByteArray::fromStdString(FormatTime(m_form1->RevFromTime, 3)) + " "
               + QByteArray::fromStdString(FormatTime(m_form1->AlarmAtTime, 3)) + " "
               + QByteArray::fromStdString(FormatTime(m_form1->CurTime, 3)) + " "
               + m_form1->ui->StaticText1->text().toLatin1();
    }

private Q_SLOTS:
    // Runs before each test function and again for each data row, so no row sees the state of
    // another. The order matters: the forms are built inside the environment, and building TForm2
    // loads the settings and sets the times of the main window, which therefore has to exist by
    // then.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
        d = m_form2->ui.get();
        m_form1->show();
    }
    void cleanup()
    {
        // Cleared before the form it points into goes. The rest is undone in the reverse order of
        // init(): the dialog, the main window, then the environment both were using.
        d = nullptr;
        m_form2.reset();
        m_form1.reset();
        m_env.reset();
    }

    void windowProperties()
    {
        QCOMPARE(m_form2->windowTitle(), QStringLiteral("計時器設定"));
        const Qt::WindowFlags flags = m_form2->windowFlags();
        QCOMPARE(m_form2->windowType(), Qt::Tool);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
        // Fixed size: 270 high as drawn and the options' group inside it, and 528 wide unless
        // the captions of the installed face need the layout stretched sideways (then every
        // control stretches with it).
        QCOMPARE(m_form2->minimumSize(), m_form2->maximumSize());
        QCOMPARE(m_form2->height(), 625); // with the global keys' fields in the extras
        QVERIFY(m_form2->width() >= 528);
        QCOMPARE(m_form2->pos(), QPoint(251, 185));
        QCOMPARE(m_form2->font().pixelSize(), 15);
        // Building the form must not show it; it appears when the main window's command opens it.
        QVERIFY(!m_form2->isVisible());
        QVERIFY(d->BitBtnOK->isDefault());
        QVERIFY(d->EditWaveFile->isReadOnly()); // a name comes from the open button's dialog
        for (QPushButton *button : {d->BitBtnOpenFile, d->BitBtnPlay, d->BitBtnSave, d->BitBtnOK, d->BitBtnCancel})
            QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(button->objectName()));
        QVERIFY(QFile::exists(QStringLiteral(":/icons/document-open.svg")));
    }

    // Every control as the form describes it, in its state after a first-run load.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        // The control's object name doubles as the row's name, so a failure names the control.
        // Captions go through UTF-8, names through Latin-1.
        const auto row = [](const char *name, const char *parent, QRect r, const char *text, bool enabled,
                            bool checked) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << r
                                << QString::fromUtf8(text) << enabled << checked;
        };
        // Group boxes, labels and edit fields have no checked state to compare, so their rows
        // carry false there. The heights add up: 8 + 81 ends at 89 and the next group starts at
        // 96, 96 + 137 ends at 233 and the extras start at 240, 240 + 345 ends at 585 and the
        // bottom row stands at 592. Its 25 pixels and a margin of 8 give the form's height of 625.
        row("GroupBox1", "TForm2", {8, 8, 513, 81}, "Counter Type", true, false);
        row("RadioBtnReverse", "GroupBox1", {16, 48, 153, 25}, "Reverse Count - from", true, false);
        row("RadioBtnForward", "GroupBox1", {16, 24, 113, 25}, "Forward Count", true, true);
        row("MaskEditReverseFrom", "GroupBox1", {168, 48, 81, 23}, "00:01:00.00", false, false);
        row("CheckBoxAutoReset", "GroupBox1", {272, 48, 209, 25}, "Auto reset when counting is end", false, true);
        row("GroupBox2", "TForm2", {8, 96, 513, 137}, "Alarm Setting", true, false);
        row("Label2", "GroupBox2", {40, 56, 57, 23}, "Wave file", false, false);
        row("CheckBoxEnableAlarm", "GroupBox2", {16, 24, 129, 25}, "Enable Alarm - at", true, false);
        row("MaskEditAlarmTime", "GroupBox2", {152, 24, 80, 23}, "00:05:00.00", false, false);
        row("EditWaveFile", "GroupBox2", {104, 56, 337, 23}, "", false, false);
        row("BitBtnOpenFile", "GroupBox2", {448, 56, 25, 25}, "", false, false);
        row("CheckBoxStopWhenAlarm", "GroupBox2", {40, 112, 281, 17}, "Stop timer when alarm", false, false);
        row("CheckBoxAlarmAtZero", "GroupBox2", {40, 88, 281, 17}, "Alarm at 00:00:00.00 in REVERSE mode", false,
            false);
        row("BitBtnPlay", "GroupBox2", {480, 56, 25, 25}, "", false, false);
        // The options beyond them, in a group of their own under the alarm's; greyed like the
        // countdown's own controls where they act only on a countdown.
        // The extras' group grows by the global keys' fields at its foot (KeyFields).
        row("GroupBoxExtras", "TForm2", {8, 240, 513, 345}, "Extras", true, false);
        row("LabelWarnTime", "GroupBoxExtras", {16, 24, 129, 23}, "&Warn before the end:", false, false);
        row("MaskEditWarnTime", "GroupBoxExtras", {152, 24, 80, 23}, "00:00:00.00", false, false);
        row("CheckBoxOvertime", "GroupBoxExtras", {272, 24, 209, 25}, "Count on past &zero", false, false);
        row("CheckBoxRepeatSound", "GroupBoxExtras", {16, 52, 233, 25}, "&Ring until stopped", true, false);
        row("CheckBoxShowProgress", "GroupBoxExtras", {272, 52, 105, 25}, "Show &progress", false, false);
        row("CheckBoxNotify", "GroupBoxExtras", {16, 80, 233, 25}, "Desktop &notification", true, true);
        row("CheckBoxTrayIcon", "GroupBoxExtras", {272, 80, 105, 25}, "Tray &icon", true, true);
        row("CheckBoxMediaControls", "GroupBoxExtras", {380, 80, 129, 25}, "Media contro&ls", true, false);
        row("CheckBoxHistory", "GroupBoxExtras", {380, 52, 129, 25}, "&History", true, true);
        row("LabelPresets", "GroupBoxExtras", {16, 112, 129, 23}, "Countdown pr&esets:", true, false);
        row("BitBtnAddPreset", "GroupBoxExtras", {368, 112, 137, 25}, "A&dd Start Time", true, false);
        row("BitBtnRemovePreset", "GroupBoxExtras", {368, 144, 137, 25}, "Re&move", false, false);
        row("LabelEndCommand", "GroupBoxExtras", {16, 184, 129, 23}, "R&un at the end:", true, false);
        row("EditEndCommand", "GroupBoxExtras", {152, 184, 273, 23}, "", true, false);
        // Nothing to test while the field is empty.
        row("BitBtnTestEndCommand", "GroupBoxExtras", {432, 184, 73, 25}, "&Test", false, false);
        // The described bottom row, moved down below the extras as one.
        row("CheckBoxSaveWhenExit", "TForm2", {8, 592, 209, 25}, "Save settings when exit program", true, true);
        row("BitBtnSave", "TForm2", {224, 592, 81, 25}, "&Save", true, false);
        row("BitBtnOK", "TForm2", {352, 592, 83, 25}, "&OK", true, false);
        row("BitBtnCancel", "TForm2", {440, 592, 83, 25}, "&Cancel", true, false);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        // The search goes through the whole tree of children, so the parent has to be compared
        // separately: a control moved into the wrong group would still be found.
        auto *widget = m_form2->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // Horizontal values scale with the real width, vertical ones do not. At a width of 660 the
        // factor is 1.25, so GroupBox1 is expected at x 10 instead of 8 and 641 wide instead of
        // 513. Rounding may put a control one pixel off, which the check below allows for x and
        // width but not for y and height.
        const double stretch = m_form2->width() / 528.0;
        const QRect expected(qRound(geometry.x() * stretch), geometry.y(), qRound(geometry.width() * stretch),
                             geometry.height());
        QVERIFY2(qAbs(widget->x() - expected.x()) <= 1 && qAbs(widget->width() - expected.width()) <= 1
                     && widget->y() == expected.y() && widget->height() == expected.height(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(widget->x())
                                .arg(widget->y())
                                .arg(widget->width())
                                .arg(widget->height())));
        // The caption is not clipped.
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
            QVERIFY2(widget->sizeHint().width() <= widget->width() + 1, qPrintable(name));
        QCOMPARE(widget->isEnabled(), enabled);
        // The caption is read by kind of control, since each has its own call for it. Button and
        // label texts include the & of their access key, so the rows spell it out. For an edit
        // field the displayed text is taken, which contains the mask's separators.
        QString shown;
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            shown = box->title();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            shown = button->text();
            QCOMPARE(button->isChecked(), checked);
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            shown = label->text();
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(label->alignment() & Qt::AlignVCenter);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown = edit->displayText();
        QCOMPARE(shown, text);
    }

    // Tab visits the controls in reading order: the described ones of the two groups, the
    // extras, then the bottom row; of the two radio buttons only the selected one, and no
    // greyed control.
    void tabOrder_data()
    {
        const auto names = [](std::initializer_list<const char *> list) {
            QStringList out;
            for (const char *name : list)
                out << QString::fromLatin1(name);
            return out;
        };
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QStringList>("order");
        const QStringList bottom =
            names({"KeyEditStartStop", "KeyEditReset", "KeyEditLap", "KeyEditAddMinute", "KeyEditSkip", "KeyEditShow",
                   "CheckBoxSaveWhenExit", "BitBtnSave", "BitBtnOK", "BitBtnCancel"});
        // Each order ends with its first control again, so that the test also proves that Tab
        // wraps round at the end. Here that makes 21 controls, the 10 of the bottom list and the
        // repeated one: 32 entries reached with 31 key presses.
        QTest::newRow("countdown with alarm: every control")
            << true << true
            << names({"RadioBtnReverse",     "MaskEditReverseFrom",
                      "CheckBoxAutoReset",   "CheckBoxEnableAlarm",
                      "MaskEditAlarmTime",   "EditWaveFile",
                      "BitBtnOpenFile",      "CheckBoxStopWhenAlarm",
                      "CheckBoxAlarmAtZero", "BitBtnPlay",
                      "MaskEditWarnTime",    "CheckBoxOvertime",
                      "CheckBoxRepeatSound", "CheckBoxShowProgress",
                      "CheckBoxHistory",     "CheckBoxNotify",
                      "CheckBoxTrayIcon",    "CheckBoxMediaControls",
                      "ListPresets",         "BitBtnAddPreset",
                      "EditEndCommand"}) // Remove is greyed: tabbing into the list
                                         // selected nothing; Test, while the field is empty
                   + bottom + names({"RadioBtnReverse"});
        QTest::newRow("forward count without alarm: the countdown's and the alarm's fields skipped")
            << false << false
            << names({"RadioBtnForward", "CheckBoxEnableAlarm", "CheckBoxRepeatSound", "CheckBoxHistory",
                      "CheckBoxNotify", "CheckBoxTrayIcon", "CheckBoxMediaControls", "ListPresets", "BitBtnAddPreset",
                      "EditEndCommand"})
                   + bottom + names({"RadioBtnForward"});
    }
    void tabOrder()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, alarm);
        QFETCH(QStringList, order);
        // The controls are switched on before the dialog is shown, with click(), which needs no
        // visible window.
        if (reverse)
            d->RadioBtnReverse->click();
        if (alarm)
            d->CheckBoxEnableAlarm->click();
        showDialog();
        QWidget *first = m_form2->findChild<QWidget *>(order.first());
        first->setFocus(Qt::TabFocusReason);
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus now and not to the control expected there.
            // One wrong stop therefore shows up in the visited list at its place, and the
            // comparison prints both orders.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
        QVERIFY(d->ListPresets->selectedItems().isEmpty());
        // Reading order: each stop sits no higher in the dialog than the group before it.
        int lastTop = 0;
        // The last entry is left out, because it is the wrap back to the top and would break the
        // rule that positions do not decrease.
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QWidget *w = m_form2->findChild<QWidget *>(order.at(i));
            // Climbs to the direct child of the dialog, which is a group box or a control of the
            // bottom row, so that the y values share one coordinate system. Order inside a group
            // is not judged here: Play comes after the check box below it, and both count as the
            // alarm group's 96.
            while (w->parentWidget() != m_form2.get())
                w = w->parentWidget();
            QVERIFY2(w->y() >= lastTop, qPrintable(order.at(i)));
            lastTop = w->y();
        }
        // Backwards the same way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(order.size() - 2));
    }

    void enablingRules_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("overtime");
        QTest::newRow("forward, no alarm") << false << false << false;
        QTest::newRow("reverse, no alarm") << true << false << false;
        QTest::newRow("forward, alarm") << false << true << false;
        QTest::newRow("reverse, alarm") << true << true << false;
        QTest::newRow("reverse past zero: auto reset greyed, with a word") << true << false << true;
        // Past zero stays ticked although its box is greyed in a forward count, and the greyed
        // state must not come from it.
        QTest::newRow("forward, past zero ticked") << false << false << true;
    }
    void enablingRules()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, alarm);
        QFETCH(bool, overtime);
        showDialog();
        // States set while disabled are kept, and saved.
        d->CheckBoxAlarmAtZero->setChecked(true);
        // Both boxes are greyed at this point. A mouse click would not reach them, but
        // setChecked() does.
        d->CheckBoxAutoReset->setChecked(false);
        // The form starts with a forward count and no alarm. Both are switched on for each row and
        // then switched off again where the row wants that, so the rows also test the way back.
        // Past zero has to be ticked in between, while the countdown is still selected, as its box
        // is greyed otherwise.
        QTest::mouseClick(d->RadioBtnReverse, Qt::LeftButton);
        QTest::mouseClick(d->CheckBoxEnableAlarm, Qt::LeftButton);
        if (overtime)
            QTest::mouseClick(d->CheckBoxOvertime, Qt::LeftButton);
        if (!reverse)
            QTest::mouseClick(d->RadioBtnForward, Qt::LeftButton);
        if (!alarm)
            QTest::mouseClick(d->CheckBoxEnableAlarm, Qt::LeftButton);
        QCOMPARE(d->RadioBtnReverse->isChecked(), reverse);
        QCOMPARE(d->RadioBtnForward->isChecked(), !reverse);
        QCOMPARE(d->CheckBoxOvertime->isChecked(), overtime);
        QCOMPARE(d->MaskEditReverseFrom->isEnabled(), reverse);
        // Auto reset needs a countdown that ends at zero, so counting on past zero greys it. The
        // tool tip that gives the reason exists in just that case, and is empty when the box is
        // greyed by a forward count.
        QCOMPARE(d->CheckBoxAutoReset->isEnabled(), reverse && !overtime);
        QCOMPARE(d->CheckBoxAutoReset->toolTip().isEmpty(), !(reverse && overtime));
        // The extras that act only on a countdown go with it.
        for (QWidget *w : std::initializer_list<QWidget *>{d->LabelWarnTime, d->MaskEditWarnTime, d->CheckBoxOvertime,
                                                           d->CheckBoxShowProgress})
            QVERIFY2(w->isEnabled() == reverse, qPrintable(w->objectName()));
        for (QWidget *w : std::initializer_list<QWidget *>{d->CheckBoxRepeatSound, d->CheckBoxNotify,
                                                           d->CheckBoxTrayIcon, d->CheckBoxMediaControls,
                                                           d->CheckBoxHistory, d->ListPresets, d->BitBtnAddPreset})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget *w :
             std::initializer_list<QWidget *>{d->MaskEditAlarmTime, d->EditWaveFile, d->BitBtnOpenFile, d->BitBtnPlay,
                                              d->CheckBoxAlarmAtZero, d->CheckBoxStopWhenAlarm, d->Label2})
            QVERIFY2(w->isEnabled() == alarm, qPrintable(w->objectName()));
        for (QWidget *w :
             std::initializer_list<QWidget *>{d->RadioBtnForward, d->RadioBtnReverse, d->CheckBoxEnableAlarm,
                                              d->CheckBoxSaveWhenExit, d->BitBtnSave, d->BitBtnOK, d->BitBtnCancel})
            QVERIFY(w->isEnabled());
        // The values set at the start must have survived being enabled and greyed again by the
        // clicks, and the save must write them whether or not their boxes are enabled now.
        QVERIFY(d->CheckBoxAlarmAtZero->isChecked());
        QVERIFY(!d->CheckBoxAutoReset->isChecked());
        const QByteArray saved = fingerprint();
        QVERIFY(saved.contains("AlarmRev=1"));
        QVERIFY(saved.contains("AutoReset=0"));
    }

    void openingWritesTheSnapshotAndBlocksTheMainWindow()
    {
        // Sets the field's text without applying it. The snapshot is nevertheless expected to hold
        // it, as it records what the controls show.
        d->MaskEditReverseFrom->setTimeText(QStringLiteral("00200000")); // not applied: still saved
        QVERIFY(!QFile::exists(m_form1->TmpFileName));
        runDialog([&] {
            QCOMPARE(QApplication::activeModalWidget(), m_form2.get());
            QVERIFY(!m_form1->isEnabled());
            // Read inside the script, while the dialog is still open, because that is the time for
            // which the snapshot is kept.
            const TIniFile snapshot(m_form1->TmpFileName.toStdString());
            QCOMPARE(snapshot.ReadString("Setting", "RevTime", ""), std::string("00200000"));
            QCOMPARE(snapshot.ReadString("Setting", "AutoSave", ""), std::string("1"));
        });
        QVERIFY(!QFile::exists(m_form1->IniFileName)); // opening and cancelling write no settings file
    }

    void snapshotThatCannotBeWritten()
    {
        // A directory at the snapshot's path makes the write fail for every user, which a
        // read-only file would not do for one with full rights.
        QVERIFY(QDir().mkpath(m_form1->TmpFileName));
        BoxAnswerer boxes;
        bool shown = false;
        QTimer watch; // ends the dialog should it open after all
        // The trigger below would block if the dialog opened, so the test could not get to its
        // checks. The timer would then fire in the dialog's loop, note the fact and close it. The
        // form as context ties the connection to its lifetime.
        connect(&watch, &QTimer::timeout, m_form2.get(), [&] {
            if (m_form2->isVisible()) {
                shown = true;
                m_form2->reject();
            }
        });
        watch.start(10);
        m_form1->ui->NTimerSetting->trigger();
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("Unable to write to %1. Is a directory.").arg(m_form1->TmpFileName)});
        QVERIFY(!shown);
        QVERIFY(m_form1->isEnabled());
    }

    // Each kind of change made in the dialog, then Cancel: everything as at opening.
    void cancelUndoesChanges_data()
    {
        QTest::addColumn<DialogChanges>("changes");
        const DialogChange direction = [](const DialogScene &scene) {
            // A real change because the test loads a reverse count before the dialog opens.
            QTest::mouseClick(scene.d->RadioBtnForward, Qt::LeftButton);
        };
        const DialogChange reverseTime = [](const DialogScene &scene) {
            // Twenty minutes, against the ten minutes loaded by the test.
            typeTime(scene.d->MaskEditReverseFrom, QStringLiteral("00200000"));
        };
        // The alarm's fields are enabled with it.
        const DialogChange alarmOn = [](const DialogScene &scene) {
            QTest::mouseClick(scene.d->CheckBoxEnableAlarm, Qt::LeftButton);
        };
        const DialogChange alarmTime = [](const DialogScene &scene) {
            typeTime(scene.d->MaskEditAlarmTime, QStringLiteral("00000500"));
        };
        const DialogChange checkBoxes = [](const DialogScene &scene) {
            // click() does nothing on a greyed box, so what flips depends on the changes made
            // before. With the alarm off its two boxes keep their state; the box for saving at
            // exit is enabled in either case and flips in every row that uses this change.
            for (QCheckBox *box : {scene.d->CheckBoxAutoReset, scene.d->CheckBoxAlarmAtZero,
                                   scene.d->CheckBoxStopWhenAlarm, scene.d->CheckBoxSaveWhenExit})
                box->click();
        };
        const DialogChange waveFile = [](const DialogScene &scene) {
            // Lives on this lambda's stack, which is enough because the click two lines down
            // returns only after the timer has accepted the dialog.
            FileDialogAnswer answer{scene.wave, {}, {}, {}, false};
            answerFileDialog(answer);
            scene.d->BitBtnOpenFile->click();
            QVERIFY(answer.seen);
            QCOMPARE(scene.d->EditWaveFile->text(), scene.wave);
        };
        const DialogChange appearance = [](const DialogScene &scene) {
            // These are made on the main window and not in the dialog. Cancel has to take them
            // back too, since they may change while the dialog is open.
            scene.form1->SetTransparency(40);
            scene.form1->SetDisplayType(4);
        };
        QTest::newRow("direction") << DialogChanges{direction};
        QTest::newRow("reverse time") << DialogChanges{reverseTime};
        // The order inside a list matters: the alarm's fields accept typing only after the alarm
        // is switched on.
        QTest::newRow("alarm time") << DialogChanges{alarmOn, alarmTime};
        QTest::newRow("check boxes") << DialogChanges{checkBoxes};
        QTest::newRow("wave file") << DialogChanges{alarmOn, waveFile};
        QTest::newRow("appearance") << DialogChanges{appearance};
        QTest::newRow("everything") << DialogChanges{direction,  reverseTime, alarmOn,   alarmTime,
                                                     checkBoxes, waveFile,    appearance};
    }
    void cancelUndoesChanges()
    {
        QFETCH(DialogChanges, changes);
        const QString wave = QDir(m_env->path()).filePath(QStringLiteral("bell.wav"));
        writeFile(wave, pcmWave(100, false));
        // A count stopped part-way: Cancel shows the reverse start value again.
        writeFile(m_form1->IniFileName, "[Setting]\nRevCount=1\nRevTime=00100000\n");
        m_form2 = std::make_unique<TForm2>();
        d = m_form2->ui.get();
        // Taken before the display is moved to four minutes. The fingerprint contains the current
        // time and the shown text, so it can match after Cancel only if Cancel puts the display
        // back to ten minutes.
        const QByteArray before = fingerprint();
        m_form1->ShowValue(TCounterTime{0, 4, 0, 0}, false);
        m_form1->UpdateDisplay();

        runDialog([&] {
            const DialogScene scene{d, m_form1.get(), wave};
            for (const DialogChange &change : changes) {
                change(scene);
                // A QVERIFY inside a change returns from that change alone, so a failure has to be
                // looked for here. Otherwise the later changes would run on a dialog in an unknown
                // state.
                if (QTest::currentTestFailed())
                    return;
            }
            // Makes sure that the changes left a trace. Without it, changes that did nothing would
            // let the comparison after Cancel pass.
            QVERIFY(fingerprint() != before);
            // The button has no use for Escape and passes it up to the dialog, which treats it as
            // Cancel.
            QTest::keyClick(d->BitBtnCancel, Qt::Key_Escape);
        });
        QCOMPARE(m_form2->result(), int(QDialog::Rejected));
        QCOMPARE(fingerprint(), before);
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:10:00"));
        QVERIFY(d->RadioBtnReverse->isChecked());
        QVERIFY(d->MaskEditReverseFrom->isEnabled());
    }

    void okAppliesTheTimes_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<TCounterTime>("revFrom");
        QTest::addColumn<TCounterTime>("alarmAt");
        QTest::addColumn<QString>("display");
        QTest::newRow("reverse and alarm")
            << true << true << TCounterTime{0, 20, 0, 0} << TCounterTime{0, 0, 10, 0} << "00:20:00";
        // The typed texts stay in their fields, unapplied.
        QTest::newRow("forward, alarm off")
            << false << false << TCounterTime{0, 1, 0, 0} << TCounterTime{0, 5, 0, 0} << "00:00:00";
    }
    void okAppliesTheTimes()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, alarm);
        QFETCH(TCounterTime, revFrom);
        QFETCH(TCounterTime, alarmAt);
        QFETCH(QString, display);
        // A display of three seconds matches neither expected result, so the value seen at the end
        // can come only from OK resetting it: to 00:20:00 for the countdown, to 00:00:00 for the
        // forward count.
        m_form1->ShowValue(TCounterTime{0, 0, 3, 0}, false);
        m_form1->UpdateDisplay();
        runDialog([&] {
            // Both rows type both times. The second one then switches the countdown and the alarm
            // off again, so its typed texts are complete and valid but belong to options that are
            // not selected. Their times must stay at the one and five minutes of the first run.
            QTest::mouseClick(d->RadioBtnReverse, Qt::LeftButton);
            typeTime(d->MaskEditReverseFrom, QStringLiteral("00200000"));
            QTest::mouseClick(d->CheckBoxEnableAlarm, Qt::LeftButton);
            typeTime(d->MaskEditAlarmTime, QStringLiteral("00001000"));
            if (!reverse)
                QTest::mouseClick(d->RadioBtnForward, Qt::LeftButton);
            if (!alarm)
                QTest::mouseClick(d->CheckBoxEnableAlarm, Qt::LeftButton);
            // Enter in a time field confirms the dialog, as it does on a check box.
            QTest::keyClick(alarm ? d->MaskEditAlarmTime : QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(m_form2->result(), int(QDialog::Accepted));
        QVERIFY(equal(m_form1->RevFromTime, revFrom));
        QVERIFY(equal(m_form1->AlarmAtTime, alarmAt));
        QCOMPARE(m_form1->ui->StaticText1->text(), display);
        QCOMPARE(d->MaskEditReverseFrom->timeText(), QStringLiteral("00200000"));
        QCOMPARE(d->MaskEditAlarmTime->timeText(), QStringLiteral("00001000"));
        // OK is a change of the settings: saved at once ("Save settings when exit program" is on).
        const TIniFile ini(m_form1->IniFileName.toStdString());
        QCOMPARE(ini.ReadString("Setting", "RevCount", ""), std::string(reverse ? "1" : "0"));
        // The file records the field's text, applied or not. In the forward row it therefore holds
        // 00200000 while the main window's start time is still one minute.
        QCOMPARE(ini.ReadString("Setting", "RevTime", ""), std::string("00200000"));
        QCOMPARE(ini.ReadString("Setting", "EnableAlarm", ""), std::string(alarm ? "1" : "0"));
    }

    // With "Save settings when exit program" off, OK writes nothing, as an exit would not.
    void okWithoutSavingWritesNothing()
    {
        runDialog([&] {
            QTest::mouseClick(d->CheckBoxSaveWhenExit, Qt::LeftButton);
            QTest::mouseClick(d->RadioBtnReverse, Qt::LeftButton);
            QTest::mouseClick(d->BitBtnOK, Qt::LeftButton);
        });
        QCOMPARE(m_form2->result(), int(QDialog::Accepted));
        QVERIFY(!d->CheckBoxSaveWhenExit->isChecked());
        QVERIFY(!QFile::exists(m_form1->IniFileName));
        // A change made by a main window action after the dialog has closed must respect the
        // switch as well, not just OK itself.
        m_form1->ui->NT50->trigger();
        QVERIFY(!QFile::exists(m_form1->IniFileName));
    }

    // Alt+S, Alt+O, Alt+C act on their buttons.
    void accessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        // The result column is not looked at when the dialog stays open, so the 0 stands for
        // nothing here.
        QTest::newRow("Alt+S saves") << int(Qt::Key_S) << true << 0;
        QTest::newRow("Alt+O is OK") << int(Qt::Key_O) << false << int(QDialog::Accepted);
        QTest::newRow("Alt+C is Cancel") << int(Qt::Key_C) << false << int(QDialog::Rejected);
    }
    void accessKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, open);
        QFETCH(int, result);
        bool stillOpen = false;
        runDialog([&] {
            d->CheckBoxSaveWhenExit->setFocus();
            QTest::keyClick(m_form2.get(), Qt::Key(key), Qt::AltModifier);
            // An access key clicks the button after a short animation: a close is waited
            // for; that it stays open is looked at for longer than the animation.
            stillOpen = !QTest::qWaitFor([this] { return !m_form2->isVisible(); }, open ? 300 : 10000);
        });
        QCOMPARE(stillOpen, open);
        if (!open)
            QCOMPARE(m_form2->result(), result);
        // Cancel is the one key of the three after which no settings file may exist.
        QCOMPARE(QFile::exists(m_form1->IniFileName), key == Qt::Key_S || key == Qt::Key_O); // OK saves the change
    }

    void saveThenCancel()
    {
        runDialog([&] {
            QTest::mouseClick(d->RadioBtnReverse, Qt::LeftButton);
            typeTime(d->MaskEditReverseFrom, QStringLiteral("00300000"));
            QTest::mouseClick(d->BitBtnSave, Qt::LeftButton);
            QVERIFY(m_form2->isVisible());
            // The time in force is still the minute from the first run, although the field and now
            // the file say thirty.
            QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0})); // Save applies no time
            QTest::mouseClick(d->BitBtnCancel, Qt::LeftButton);
        });
        const TIniFile ini(m_form1->IniFileName.toStdString());
        QCOMPARE(ini.ReadString("Setting", "RevTime", ""), std::string("00300000"));
        QCOMPARE(ini.ReadString("Setting", "RevCount", ""), std::string("1"));
        // Cancel goes back to the snapshot taken at opening, not to the file just saved. So the
        // file keeps the reverse count with 00300000, while the dialog returns to the forward
        // count with 00010000.
        QVERIFY(d->RadioBtnForward->isChecked());
        QCOMPARE(d->MaskEditReverseFrom->timeText(), QStringLiteral("00010000"));
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
    }

    // A logout (a signal) while the dialog is open: the dialog is cancelled as its Cancel
    // would, the settings in force are saved, not its edits, and nothing waits for an
    // answer (the snapshot Cancel reads back was once removed first, and a box hung the close).
    void aSignalCloseCancelsTheDialogFirst()
    {
        BoxAnswerer boxes;
        // Copied before the close, so that the check afterwards looks for the same path.
        const QString snapshot = m_form1->TmpFileName;
        bool closed = false;
        runDialog([&] {
            QTest::mouseClick(d->RadioBtnReverse, Qt::LeftButton);
            typeTime(d->MaskEditReverseFrom, QStringLiteral("00300000"));
            // Called from inside the dialog's own event loop. The dialog must already be hidden
            // when it returns, which is checked at once, since runDialog() would otherwise close
            // it and hide the difference.
            closed = m_form1->CloseUnattended();
            QVERIFY(!m_form2->isVisible());
        });
        QVERIFY(closed);
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(!QFile::exists(snapshot));
        const TIniFile ini(m_form1->IniFileName.toStdString());
        // The default text tells a missing key from a stored 0. The value has to be the 0 of the
        // forward count in force and not the 1 of the edit that was cancelled.
        QCOMPARE(ini.ReadString("Setting", "RevCount", "missing"), std::string("0"));
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
    }

    void saveThatFailsKeepsTheDialogOpen()
    {
        // A directory in the place of the settings file makes Save fail, while the snapshot has
        // its own path and lets the dialog open as usual.
        QVERIFY(QDir().mkpath(m_form1->IniFileName));
        BoxAnswerer boxes;
        runDialog([&] {
            QTest::mouseClick(d->BitBtnSave, Qt::LeftButton);
            // Retries while events are processed, because the message may be answered a little
            // after the click returns.
            QTRY_COMPARE(boxes.texts,
                         QStringList{QStringLiteral("Unable to write to %1. It is a directory, so it is left as "
                                                    "it is.")
                                         .arg(m_form1->IniFileName)});
            QVERIFY(m_form2->isVisible());
        });
        QVERIFY(QFileInfo(m_form1->IniFileName).isDir());
    }

    // What typing leaves in a field: only digits go in, and the text drops unfilled
    // positions at the end and gives those before a digit as blanks.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << "12345678"
                                  << "12345678"
                                  << "12:34:56.78" << true;
        // Dropping what is not a digit leaves 1 2 3 4 5 6 7 8, so the result must equal that of
        // the row above.
        QTest::newRow("letters and signs ignored") << "1a2:3-4 5x678"
                                                   << "12345678"
                                                   << "12:34:56.78" << true;
        QTest::newRow("half") << "1234"
                              << "1234"
                              << "12:34:__.__" << false;
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "__:__:__.__" << false;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, complete);
        // The reverse field is greyed until the countdown is selected, and a greyed field would
        // not take the keys.
        d->RadioBtnReverse->click();
        showDialog();
        typeTime(d->MaskEditReverseFrom, keys);
        QCOMPARE(d->MaskEditReverseFrom->timeText(), text);
        QCOMPARE(d->MaskEditReverseFrom->displayText(), shown);
        QCOMPARE(d->MaskEditReverseFrom->isComplete(), complete);
    }

    void blankInsideAnEditedTime()
    {
        d->RadioBtnReverse->click();
        showDialog();
        TMaskEdit *field = d->MaskEditReverseFrom;
        typeTime(field, QStringLiteral("12"));
        // In __:__:__.__ the positions count the separators: 0 and 1 are the hours, 2 a colon, 3
        // and 4 the minutes, 5 a colon. Position 6 is therefore the first digit of the seconds.
        // The text then has two blanks for the skipped minutes and ends after the 5.
        field->setCursorPosition(6);
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(field->displayText(), QStringLiteral("12:__:5_.__"));
        QCOMPARE(field->timeText(), QStringLiteral("12  5"));
    }

    // A text from the settings file is held as it stands until the user edits it.
    void assignedTextIsKept_data()
    {
        // Texts that fit the mask are shown through it, with blanks for what is missing. A dollar
        // sign does not fit a digit's place and nine characters do not fit eight places, so those
        // two are shown as they are.
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "00103000"
                                << "00:10:30.00";
        QTest::newRow("short") << "0001"
                               << "00:01:__.__";
        QTest::newRow("blank inside") << "0 30"
                                      << "0_:30:__.__";
        QTest::newRow("dollar") << "$1000000"
                                << "$1000000";
        QTest::newRow("too long") << "001000000"
                                  << "001000000";
        QTest::newRow("empty") << ""
                               << "__:__:__.__";
    }
    void assignedTextIsKept()
    {
        QFETCH(QString, assigned);
        QFETCH(QString, shown);
        TMaskEdit *field = d->MaskEditAlarmTime;
        field->setTimeText(assigned);
        QCOMPARE(field->timeText(), assigned);
        QCOMPARE(field->displayText(), shown);
        // Assigning a text does not count as an edit. The later checks on leaving a field depend
        // on this, as they leave a field alone that the user has not touched.
        QVERIFY(!field->isModified());
        QVERIFY(fingerprint().contains("AlarmTime=" + assigned.toUtf8() + "\n"));

        // The first edit puts the field under the mask again.
        d->CheckBoxEnableAlarm->click();
        showDialog();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_9);
        // In this mask 9 stands for a digit and the part after the semicolon sets the blank
        // character. It has to be back even in the rows whose text was shown without a mask, which
        // limits the text to its eight digits again.
        QCOMPARE(field->inputMask(), QStringLiteral("99:99:99.99;_"));
        QVERIFY(field->isModified());
        QVERIFY(field->timeText().size() <= 8);
    }

    // Leaving a changed, incomplete field: a message, and the focus comes back.
    void leavingAnIncompleteField_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("messages");
        QTest::newRow("changed") << true << 1;
        QTest::newRow("as loaded") << false << 0;
    }
    void leavingAnIncompleteField()
    {
        QFETCH(bool, edit);
        QFETCH(int, messages);
        d->RadioBtnReverse->click();
        // Four of eight digits, so the field is incomplete in both rows. What differs is whether
        // the user made it so.
        d->MaskEditReverseFrom->setTimeText(QStringLiteral("0001"));
        showDialog();
        BoxAnswerer boxes;
        if (edit)
            typeTime(d->MaskEditReverseFrom, QStringLiteral("12"));
        else
            d->MaskEditReverseFrom->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d->MaskEditReverseFrom, Qt::Key_Tab);
        // The message can come after the key press has returned, so the count is retried. With no
        // message expected the comparison holds at once.
        QTRY_COMPARE(boxes.texts.size(), messages);
        if (edit) {
            QCOMPARE(boxes.texts.at(0), TApplication::ExceptionText(TMaskEdit::InvalidInputMessage));
            // The line above ties the box to the field's own message through the same conversion
            // that the program uses; this one pins the exact wording.
            QCOMPARE(boxes.texts.at(0), QStringLiteral("Invalid input value.  Use escape key to abandon changes."));
            // The focus comes back after the message has been closed, which may take another turn
            // of the event loop.
            QTRY_COMPARE(m_form2->focusWidget(), d->MaskEditReverseFrom);
        } else {
            // A text left as loaded does not hold the user back, so Tab goes on to the next
            // enabled control.
            QCOMPARE(m_form2->focusWidget(), d->CheckBoxAutoReset);
        }
    }

    // Esc in a changed field restores it and stays there; the next Esc cancels.
    void escapeRestoresThenCancels()
    {
        d->RadioBtnReverse->click();
        d->MaskEditReverseFrom->setTimeText(QStringLiteral("00020000"));
        bool openAfterFirst = false;
        QString afterFirst;
        runDialog([&] {
            typeTime(d->MaskEditReverseFrom, QStringLiteral("99"));
            QTest::keyClick(d->MaskEditReverseFrom, Qt::Key_Escape);
            // Noted here because runDialog() leaves the dialog closed in the end. The field must
            // have gone back to 00020000, the text it held before typing, and not to a blank
            // field.
            openAfterFirst = m_form2->isVisible();
            afterFirst = d->MaskEditReverseFrom->timeText();
            QTest::keyClick(d->MaskEditReverseFrom, Qt::Key_Escape);
            QTest::qWait(1);
        });
        QVERIFY(openAfterFirst);
        QCOMPARE(afterFirst, QStringLiteral("00020000"));
        QCOMPARE(m_form2->result(), int(QDialog::Rejected));
    }

    // OK with a selected time the user left incomplete: the field's message, the dialog
    // stays open, and nothing is applied, not even the other time.
    void okRefusesIncompleteTimes_data()
    {
        QTest::addColumn<QString>("reverseText"); // assigned, as by the settings load
        QTest::addColumn<QString>("typedReverse"); // typed over the reverse field when not empty
        QTest::addColumn<QString>("alarmText");
        QTest::addColumn<QString>("typedAlarm"); // typed over the alarm field when not empty
        QTest::newRow("typed reverse incomplete") << "00010000"
                                                  << "12"
                                                  << "00000500"
                                                  << "";
        QTest::newRow("loaded reverse not a mask text, then edited") << "$1000000"
                                                                     << "12"
                                                                     << "00000500"
                                                                     << "";
        // The reverse time is complete and could be applied, but the alarm's is not. The test
        // expects the start time to stay as it was, so both have to be checked before either is
        // applied.
        QTest::newRow("alarm incomplete after a good reverse") << "00200000"
                                                               << ""
                                                               << "00000500"
                                                               << "0000";
    }
    void okRefusesIncompleteTimes()
    {
        QFETCH(QString, reverseText);
        QFETCH(QString, typedReverse);
        QFETCH(QString, alarmText);
        QFETCH(QString, typedAlarm);
        d->RadioBtnReverse->click();
        d->CheckBoxEnableAlarm->click();
        d->MaskEditAlarmTime->setTimeText(alarmText);
        d->MaskEditReverseFrom->setTimeText(reverseText);
        // Seven seconds serve as a mark: an OK that went through would reset the display to the
        // start value.
        m_form1->ShowValue(TCounterTime{0, 0, 7, 0}, false);
        const TCounterTime revBefore = m_form1->RevFromTime, alarmBefore = m_form1->AlarmAtTime;
        BoxAnswerer boxes;
        bool open = false;
        // The field with the incomplete text should have the focus afterwards. In these rows that
        // is the alarm field exactly when something was typed into it.
        TMaskEdit *focusBack = typedAlarm.isEmpty() ? d->MaskEditReverseFrom : d->MaskEditAlarmTime;
        QWidget *focused = nullptr;
        QString reverseTyped;
        TCounterTime revAfter, alarmAfter, curAfter;
        runDialog([&] {
            if (!typedReverse.isEmpty())
                typeTime(d->MaskEditReverseFrom, typedReverse);
            reverseTyped = d->MaskEditReverseFrom->timeText();
            if (!typedAlarm.isEmpty())
                typeTime(d->MaskEditAlarmTime, typedAlarm);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK from the keyboard
            QTest::qWait(20);
            // These values are copied out while the dialog is still open. runDialog() cancels it
            // after the script, and Cancel restores the settings, so a later look could not tell
            // whether OK had applied something.
            open = m_form2->isVisible();
            focused = QApplication::focusWidget();
            revAfter = m_form1->RevFromTime;
            alarmAfter = m_form1->AlarmAtTime;
            curAfter = m_form1->CurTime;
        });
        QCOMPARE(reverseTyped, typedReverse.isEmpty() ? reverseText : typedReverse);
        QVERIFY(open);
        QCOMPARE(focused, focusBack);
        // value(0) gives an empty text when no box appeared, so the comparison fails with a
        // message instead of asserting.
        QCOMPARE(boxes.texts.value(0), TApplication::ExceptionText(TMaskEdit::InvalidInputMessage));
        QVERIFY(equal(revAfter, revBefore));
        QVERIFY(equal(alarmAfter, alarmBefore));
        QVERIFY(equal(curAfter, {0, 0, 7, 0})); // not reset
    }

    // A stored time the conversion accepts but the mask cannot show (the file's text, quotes
    // and all): OK on the untouched fields applies it as it parses, and a save writes it
    // back exactly as loaded.
    void okAppliesLoadedTimes_data()
    {
        QTest::addColumn<QByteArray>("revTime");
        QTest::addColumn<QByteArray>("alarmTime");
        QTest::addColumn<TCounterTime>("revFrom");
        QTest::addColumn<TCounterTime>("alarmAt");
        // The text is read in pairs. "+1000000" splits into +1, 00, 00, 00 and gives one hour;
        // "00+10000" has its +1 in the second pair and gives one minute.
        QTest::newRow("sign") << QByteArray("+1000000") << QByteArray("00+10000") << TCounterTime{1, 0, 0, 0}
                              << TCounterTime{0, 1, 0, 0};
        // A dollar sign marks a hexadecimal number within its pair: $1 is 1, and $A in the second
        // pair is ten minutes.
        QTest::newRow("hexadecimal group") << QByteArray("$1000000") << QByteArray("00$A0000")
                                           << TCounterTime{1, 0, 0, 0} << TCounterTime{0, 10, 0, 0};
        // The quotes keep the leading blank when the file is read. The pairs " 1" and " 5" then
        // convert to 1 and 5.
        QTest::newRow("blank before a digit") << QByteArray("\" 1000000\"") << QByteArray("00 50000")
                                              << TCounterTime{1, 0, 0, 0} << TCounterTime{0, 5, 0, 0};
        // Conversion stops after four pairs: 000030009 is 00, 00, 30, 00 with a 9 left over, which
        // makes thirty seconds.
        QTest::newRow("characters after the eighth") << QByteArray("00200000 min") << QByteArray("000030009")
                                                     << TCounterTime{0, 20, 0, 0} << TCounterTime{0, 0, 30, 0};
        // A single E9 or B0 byte is not valid UTF-8 by itself, so this row fails if loading and
        // saving do not bring such bytes back unchanged.
        QTest::newRow("Latin-1 byte after the eighth") << QByteArray("00200000\xE9") << QByteArray("00003000\xB0")
                                                       << TCounterTime{0, 20, 0, 0} << TCounterTime{0, 0, 30, 0};
    }
    void okAppliesLoadedTimes()
    {
        QFETCH(QByteArray, revTime);
        QFETCH(QByteArray, alarmTime);
        QFETCH(TCounterTime, revFrom);
        QFETCH(TCounterTime, alarmAt);
        writeFile(m_form1->IniFileName,
                  "[Setting]\nRevCount=1\nRevTime=" + revTime + "\nEnableAlarm=1\nAlarmTime=" + alarmTime + "\n");
        BoxAnswerer boxes;
        // Building the form loads the file just written, and the two checks that follow show that
        // loading already applies both times to the main window. OK must then leave them the same.
        m_form2 = std::make_unique<TForm2>();
        d = m_form2->ui.get();
        QVERIFY(equal(m_form1->RevFromTime, revFrom));
        QVERIFY(equal(m_form1->AlarmAtTime, alarmAt));
        m_form1->ShowValue(TCounterTime{0, 0, 3, 0}, false);
        m_form1->UpdateDisplay();
        runDialog([&] { QTest::mouseClick(d->BitBtnOK, Qt::LeftButton); });
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(m_form2->result(), int(QDialog::Accepted));
        QVERIFY(equal(m_form1->RevFromTime, revFrom));
        QVERIFY(equal(m_form1->AlarmAtTime, alarmAt));
        QVERIFY(equal(m_form1->CurTime, revFrom)); // reset to the applied start value
        m_form1->SaveSettings(m_form1->IniFileName);
        const QByteArray saved = readFile(m_form1->IniFileName);
        // The line breaks on both sides make the match cover the entire line, so a value that had
        // lost its quotes or its trailing characters would not pass.
        QVERIFY(saved.contains("\nRevTime=" + revTime + "\n"));
        QVERIFY(saved.contains("\nAlarmTime=" + alarmTime + "\n"));
    }

    // Clicking OK with the mouse out of a changed incomplete field reports it once.
    void okClickedFromAnIncompleteField()
    {
        d->RadioBtnReverse->click();
        BoxAnswerer boxes;
        bool open = false;
        runDialog([&] {
            typeTime(d->MaskEditReverseFrom, QStringLiteral("12"));
            QTest::mouseClick(d->BitBtnOK, Qt::LeftButton);
            // Time for a second message to appear. The click first takes the focus out of the
            // field, which reports it, and then asks for OK, which checks the times too; together
            // they may show one box.
            QTest::qWait(50);
            open = m_form2->isVisible();
        });
        QVERIFY(open);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
    }

    void openFileDialog()
    {
        const QString wave = QDir(m_env->path()).filePath(QStringLiteral("bell.wav"));
        const QString missing = QDir(m_env->path()).filePath(QStringLiteral("none.wav"));
        writeFile(wave, pcmWave(100, false));
        // The open and play buttons are greyed until the alarm is enabled.
        d->CheckBoxEnableAlarm->click();
        // Both answers stand outside the script, because the filters and names they collect are
        // checked after the dialog has closed.
        FileDialogAnswer first{missing, {}, {}, {}, false}, second{wave, {}, {}, {}, false};
        runDialog([&] {
            // Armed before each click, since one call answers one file dialog.
            answerFileDialog(first);
            QTest::mouseClick(d->BitBtnOpenFile, Qt::LeftButton);
            QVERIFY(first.seen);
            QCOMPARE(d->EditWaveFile->text(), QString()); // a name that does not exist changes nothing
            // The player's name and the field have to stay in step: both remain empty after the
            // missing file, and both hold the path after the existing one.
            QCOMPARE(m_form1->MediaPlayer1.FileName, std::string());

            answerFileDialog(second);
            QTest::mouseClick(d->BitBtnOpenFile, Qt::LeftButton);
            QVERIFY(second.seen);
            QCOMPARE(d->EditWaveFile->text(), wave);
            QCOMPARE(m_form1->MediaPlayer1.FileName, wave.toStdString());

            // Created just before the click so that it counts the signal from Play alone.
            QSignalSpy alarm(m_form1.get(), &TForm1::AlarmRaised);
            QTest::mouseClick(d->BitBtnPlay, Qt::LeftButton);
            QCOMPARE(alarm.count(), 1);
            QVERIFY(m_form2->isVisible());
            d->BitBtnOK->click();
        });
        // Each filter says its patterns once; the described wave filter is offered.
        for (const QString &filter : std::as_const(first.filters))
            QVERIFY2(filter.count(u'(') == 1, qPrintable(filter));
        QVERIFY(first.filters.contains(QStringLiteral("Wave file(*.wav)")));
        // It opens on a filter that lists the file it offers and every format the player reads.
        const QStringList patterns = first.selectedFilter.section(u'(', 1).chopped(1).split(u' ', Qt::SkipEmptyParts);
        // The patterns are the text between the first parenthesis and the last character, split at
        // blanks: "Wave file(*.wav)" would give *.wav. Each name here stands for one format that
        // the filter must let through.
        for (const char *name : {"a.wav", "a.flac", "a.oga", "a.ogg", "a.opus", "a.mp3"})
            QVERIFY2(QDir::match(patterns, QLatin1String(name)), name);
        const QString theme = QStringLiteral("/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga");
        // The sound belongs to a theme that a machine may lack, so what the first dialog offers is
        // checked only where the file is installed.
        if (QFileInfo::exists(theme)) {
            QCOMPARE(first.startName, theme);
            QVERIFY(QDir::match(patterns, QFileInfo(theme).fileName()));
        }
        QCOMPARE(second.startName, missing); // the name last accepted
        QCOMPARE(d->EditWaveFile->text(), wave);
    }

    // A snapshot time that does not convert is reported; the rest is still restored.
    void cancelWithABadSnapshotTime()
    {
        BoxAnswerer boxes;
        runDialog([&] {
            // Replaces the snapshot while the dialog is open, so Cancel reads this one.
            // RevTime=0001 splits into 00, 01 and two empty pairs, and the first empty one gives
            // the message about ''.
            writeFile(m_form1->TmpFileName, "[Setting]\nRevCount=1\nRevTime=0001\nAutoSave=0\n");
            QTest::mouseClick(d->BitBtnCancel, Qt::LeftButton);
        });
        QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("'' is not a valid integer value.")});
        QVERIFY(d->RadioBtnReverse->isChecked());
        // The text that did not convert is not left in the field, and the time in force is still
        // one minute. The keys around it are taken over nevertheless: the reverse count is
        // selected and saving at exit is off.
        QCOMPARE(d->MaskEditReverseFrom->timeText(), QStringLiteral("00010000"));
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
        QVERIFY(!d->CheckBoxSaveWhenExit->isChecked());
    }
};

// Supplies main() with the application object that the widgets need. The moc include after it
// belongs at the end, as a class with Q_OBJECT in a source file needs its generated code compiled
// in the same unit, after the class itself.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
