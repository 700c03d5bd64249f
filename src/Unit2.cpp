// SPDX-License-Identifier: MIT
// The settings dialog's handlers, and the main window's command that opens it.
#include "Unit2.h"

#include "CoreText.h"

#include "Application.h"
#include "DialogPlacement.h"
#include "IniFile.h"
#include "KeyFields.h"
#include "Presets.h"
#include "SequenceRunner.h"
#include "SoundFileMark.h"
#include "Unit1.h"
#include "WindowTitles.h"
#include "ui_Unit2.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>
#include <cstdio>

TForm2 *Form2 = nullptr;

namespace {
const QString kSoundDirectory = QStringLiteral("/usr/share/sounds");
const QString kInitialWaveFile = QStringLiteral("/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga");

// The desktop's icon where its theme has one; else the picture bundled with the
// program; else, when this Qt cannot read SVG, the style's own.
QIcon buttonIcon(const QString &themeName, QStyle::StandardPixmap standard, const QStyle *style)
{
    const QIcon bundled(QStringLiteral(":/icons/%1.svg").arg(themeName));
    // Asked without drawing it: a picture drawn now would sit in Qt's pixmap cache, whose
    // clean-up timer would wake the idle program 30 s after start-up.
    const QIcon fallback = bundled.isNull() ? style->standardIcon(standard) : bundled;
    return QIcon::fromTheme(themeName, fallback);
}

// The limit as a clause of its own: a sentence with two numbers takes the plural of each
// (Qt gives one text one plural).
QString keptAtMost()
{
    return TForm2::tr("the settings file keeps at most %n bytes", nullptr, int(TIniFile::kMaxValueLength));
}
} // namespace

// The dialog is placed in pixels drawn for a face whose Latin letters are narrower than
// any installed here. Rather than clip captions, stretch the whole layout sideways by the
// smallest factor that lets every caption and time field fit; heights stay as drawn.
static void stretchToFitCaptions(QDialog *dialog)
{
    double factor = 1.0;
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        int needed = 0;
        // A button's caption counts too: in another language it may be the longest of its row.
        const auto *button = qobject_cast<const QPushButton *>(widget);
        if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)
            || qobject_cast<const QLabel *>(widget) || (button && !button->text().isEmpty()))
            needed = widget->sizeHint().width();
        else if (const auto *edit = qobject_cast<const TMaskEdit *>(widget))
            needed = edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.00")) + 12;
        if (needed > 0 && widget->width() > 0)
            factor = std::max(factor, double(needed) / widget->width());
    }
    if (factor <= 1.0)
        return;
    for (QWidget *widget : widgets)
        if (widget->parentWidget() && !widget->isWindow()) {
            const QRect g = widget->geometry();
            widget->setGeometry(qRound(g.x() * factor), g.y(), qRound(g.width() * factor), g.height());
        }
    dialog->setFixedSize(qRound(dialog->width() * factor), dialog->height());
}

static void initResources()
{
    // The resources live in a static library: nothing else would pull them in.
    Q_INIT_RESOURCE(tickaro);
}

TForm2::TForm2(QWidget *parent, Source source) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    initResources();
    ui->setupUi(this);
    // A fixed tool window with a title and no buttons in it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // As drawn, with the group of the options beyond them between the alarm's group and
    // the row of Save, OK and Cancel, which moved down below it.
    setFixedSize(528, 497 + KeyFields::kHeight);
    // The global keys at the foot of the extras; what is below the group moves down.
    m_keyFields = new KeyFields(*ui->GroupBoxExtras, ui->GroupBoxExtras->height());
    for (QWidget *below : {static_cast<QWidget *>(ui->CheckBoxSaveWhenExit), static_cast<QWidget *>(ui->BitBtnSave),
                           static_cast<QWidget *>(ui->BitBtnOK), static_cast<QWidget *>(ui->BitBtnCancel)})
        below->move(below->x(), below->y() + KeyFields::kHeight);
    connect(m_keyFields, &KeyFields::Changed, this, [] { Q_EMIT Form1->KeysChanged(); });
    QWidget *previous = ui->BitBtnTestEndCommand;
    // The way's button (hidden unless the way offers one) is above the fields.
    setTabOrder(previous, &m_keyFields->WayButton());
    previous = &m_keyFields->WayButton();
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        QWidget *field = &m_keyFields->Field(TimerOptions::Key(i));
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, ui->CheckBoxSaveWhenExit);
    move(251, 185);
    // The form's font: characters 15 pixels high, whatever the screen's resolution.
    QFont formFont = font();
    formFont.setPixelSize(15);
    setFont(formFont);

    ui->BitBtnOpenFile->setIcon(buttonIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton, style()));
    ui->BitBtnPlay->setIcon(buttonIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay, style()));
    ui->BitBtnSave->setIcon(buttonIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, style()));
    ui->BitBtnOK->setIcon(buttonIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton, style()));
    ui->BitBtnCancel->setIcon(buttonIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton, style()));
    // With the buttons' pictures, which take room beside their captions.
    stretchToFitCaptions(this);
    m_soundMark = new SoundFileMark(*ui->EditWaveFile, [] { return Form1 ? Form1->AlarmSoundNote() : QString(); });

    connect(ui->RadioBtnForward, &QRadioButton::clicked, this,
            [this] { TApplication::Guard([this] { RadioBtnCounterTypeClick(); }); });
    connect(ui->RadioBtnReverse, &QRadioButton::clicked, this,
            [this] { TApplication::Guard([this] { RadioBtnCounterTypeClick(); }); });
    // However the selection changes (click, arrow key, settings load), the selected
    // button is the one Tab stops at.
    connect(ui->RadioBtnForward, &QRadioButton::toggled, this, &TForm2::setTabStopOfDirection);
    setTabStopOfDirection();
    connect(ui->CheckBoxEnableAlarm, &QCheckBox::clicked, this,
            [this] { TApplication::Guard([this] { CheckBoxEnableAlarmClick(); }); });
    connect(ui->BitBtnSave, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { BitBtnSaveClick(); }); });
    connect(ui->BitBtnOK, &QPushButton::clicked, this, &TForm2::accept);
    connect(ui->BitBtnCancel, &QPushButton::clicked, this, &TForm2::reject);
    connect(ui->BitBtnOpenFile, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { BitBtnOpenFileClick(); }); });
    connect(ui->BitBtnPlay, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { BitBtnPlayClick(); }); });
    // The display's strip and Add a Minute follow the count's direction and the option.
    connect(ui->RadioBtnReverse, &QRadioButton::toggled, this, [] { Form1->UpdateProgressShown(); });
    connect(ui->CheckBoxShowProgress, &QCheckBox::toggled, this, [] { Form1->UpdateProgressShown(); });
    connect(ui->CheckBoxOvertime, &QCheckBox::clicked, this,
            [this] { TApplication::Guard([this] { CheckBoxOvertimeClick(); }); });
    connect(ui->BitBtnAddPreset, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { BitBtnAddPresetClick(); }); });
    connect(ui->BitBtnRemovePreset, &QPushButton::clicked, this,
            [this] { TApplication::Guard([this] { BitBtnRemovePresetClick(); }); });
    // Remove acts on the preset the user selected, never on the one that tabbing into the
    // list makes current without selecting it.
    connect(ui->ListPresets, &QListWidget::itemSelectionChanged, this,
            [this] { ui->BitBtnRemovePreset->setEnabled(!ui->ListPresets->selectedItems().isEmpty()); });

    // Test runs what the field holds now, saved or not; there is nothing to run while it is blank.
    connect(ui->EditEndCommand, &QLineEdit::textChanged, this,
            [this](const QString &text) { ui->BitBtnTestEndCommand->setEnabled(!text.trimmed().isEmpty()); });
    connect(ui->BitBtnTestEndCommand, &QPushButton::clicked, this, [] { Q_EMIT Form1->EndCommandTestRequested(); });

    if (source == Source::MainWindow) {
        Form1->Options().HandOver(*this);
        Form2 = this;
        return;
    }
    // The load reaches this dialog's controls through the global.
    Form2 = this;
    try {
        Form1->LoadSettings(Form1->IniFileName);
    } catch (...) {
        Form2 = nullptr;
        throw;
    }
}

TForm2::~TForm2()
{
    if (Form2 != this)
        return;
    if (Form1)
        Form1->Options().TakeBack(*this);
    Form2 = nullptr;
}

QAbstractButton *TForm2::box(TimerOptions::Flag flag) const
{
    using Flag = TimerOptions::Flag;
    switch (flag) {
    case Flag::Reverse:
        return ui->RadioBtnReverse;
    case Flag::AutoReset:
        return ui->CheckBoxAutoReset;
    case Flag::EnableAlarm:
        return ui->CheckBoxEnableAlarm;
    case Flag::AlarmAtZero:
        return ui->CheckBoxAlarmAtZero;
    case Flag::StopWhenAlarm:
        return ui->CheckBoxStopWhenAlarm;
    case Flag::SaveWhenExit:
        return ui->CheckBoxSaveWhenExit;
    case Flag::Overtime:
        return ui->CheckBoxOvertime;
    case Flag::RepeatSound:
        return ui->CheckBoxRepeatSound;
    case Flag::ShowProgress:
        return ui->CheckBoxShowProgress;
    case Flag::Notify:
        return ui->CheckBoxNotify;
    case Flag::TrayIcon:
        return ui->CheckBoxTrayIcon;
    case Flag::MediaControls:
        return ui->CheckBoxMediaControls;
    case Flag::History:
        return ui->CheckBoxHistory;
    }
    return nullptr;
}

bool TForm2::IsOn(TimerOptions::Flag flag) const
{
    return box(flag)->isChecked();
}

void TForm2::Set(TimerOptions::Flag flag, bool on)
{
    using Flag = TimerOptions::Flag;
    switch (flag) {
    case Flag::Reverse:
        (on ? ui->RadioBtnReverse : ui->RadioBtnForward)->setChecked(true);
        RadioBtnCounterTypeClick();
        break;
    case Flag::EnableAlarm:
        ui->CheckBoxEnableAlarm->setChecked(on);
        CheckBoxEnableAlarmClick();
        break;
    case Flag::Overtime:
        ui->CheckBoxOvertime->setChecked(on);
        CheckBoxOvertimeClick();
        break;
    default:
        box(flag)->setChecked(on);
        break;
    }
}

QString TForm2::Text(TimerOptions::Field field) const
{
    using Field = TimerOptions::Field;
    switch (field) {
    case Field::RevTime:
        return ui->MaskEditReverseFrom->timeText();
    case Field::AlarmTime:
        return ui->MaskEditAlarmTime->timeText();
    case Field::WarnTime:
        return ui->MaskEditWarnTime->timeText();
    case Field::WaveFile:
        return ui->EditWaveFile->text();
    case Field::EndCommand:
        return ui->EditEndCommand->text();
    }
    return {};
}

void TForm2::SetText(TimerOptions::Field field, const QString &text)
{
    using Field = TimerOptions::Field;
    switch (field) {
    case Field::RevTime:
        ui->MaskEditReverseFrom->setTimeText(text);
        break;
    case Field::AlarmTime:
        ui->MaskEditAlarmTime->setTimeText(text);
        break;
    case Field::WarnTime:
        ui->MaskEditWarnTime->setTimeText(text);
        break;
    case Field::WaveFile:
        ui->EditWaveFile->setText(text);
        break;
    case Field::EndCommand:
        ui->EditEndCommand->setText(text);
        break;
    }
}

QString TForm2::KeyText(TimerOptions::Key key) const
{
    return m_keyFields->Text(key);
}

void TForm2::SetKeyText(TimerOptions::Key key, const QString &text)
{
    m_keyFields->SetText(key, text);
}

void TForm2::setTabStopOfDirection()
{
    // Click focus keeps the unselected button reachable by the mouse and the arrow keys.
    const bool forward = ui->RadioBtnForward->isChecked();
    ui->RadioBtnForward->setFocusPolicy(forward ? Qt::StrongFocus : Qt::ClickFocus);
    ui->RadioBtnReverse->setFocusPolicy(forward ? Qt::ClickFocus : Qt::StrongFocus);
}

void TForm2::RadioBtnCounterTypeClick()
{
    const bool reverse = ui->RadioBtnReverse->isChecked();
    const bool overtime = ui->CheckBoxOvertime->isChecked();
    ui->MaskEditReverseFrom->setEnabled(reverse);
    ui->CheckBoxAutoReset->setEnabled(reverse && !overtime);
    // Greyed with its tick kept (it is still saved), so it says why.
    ui->CheckBoxAutoReset->setToolTip(reverse && overtime
                                          ? tr("Does not apply while \"%1\" is ticked: the countdown goes on")
                                                .arg(QString(ui->CheckBoxOvertime->text()).remove(u'&'))
                                          : QString());
    // The extras that act only on a countdown are greyed with the countdown's own controls.
    for (QWidget *countdownOnly : std::initializer_list<QWidget *>{ui->LabelWarnTime, ui->MaskEditWarnTime,
                                                                   ui->CheckBoxOvertime, ui->CheckBoxShowProgress})
        countdownOnly->setEnabled(reverse);
}

void TForm2::CheckBoxOvertimeClick()
{
    RadioBtnCounterTypeClick();
}

std::vector<std::string> TForm2::Presets() const
{
    std::vector<std::string> times;
    for (int row = 0; row < ui->ListPresets->count(); ++row)
        times.push_back(ui->ListPresets->item(row)->data(Qt::UserRole).toString().toStdString());
    return times;
}

void TForm2::SetPresets(const std::vector<std::string> &times)
{
    ui->ListPresets->clear();
    for (const std::string &time : times) {
        auto *item = new QListWidgetItem(QString::fromStdString(PresetCaption(time)), ui->ListPresets);
        item->setData(Qt::UserRole, QString::fromStdString(time));
    }
    ui->BitBtnRemovePreset->setEnabled(false);
}

void TForm2::BitBtnAddPresetClick()
{
    // The start time as the reverse count would use it, complete.
    if (!ui->MaskEditReverseFrom->validateEdit())
        return;
    const QString time = ui->MaskEditReverseFrom->timeText();
    if (!IsTimeText(time.toStdString())) {
        QApplication::beep();
        return;
    }
    for (int row = 0; row < ui->ListPresets->count(); ++row)
        if (ui->ListPresets->item(row)->data(Qt::UserRole).toString() == time) {
            ui->ListPresets->setCurrentRow(row);
            return;
        }
    std::vector<std::string> times = Presets();
    times.push_back(time.toStdString());
    if (!TIniFile::FitsValue(FormatPresets(times))) {
        QMessageBox::warning(this, QStringLiteral("Tickaro"),
                             tr("No more presets fit in the settings file (%n at most); remove one first.", nullptr,
                                int(times.size() - 1)));
        return;
    }
    auto *item = new QListWidgetItem(QString::fromStdString(PresetCaption(time.toStdString())), ui->ListPresets);
    item->setData(Qt::UserRole, time);
    ui->ListPresets->setCurrentItem(item);
}

void TForm2::BitBtnRemovePresetClick()
{
    const QList<QListWidgetItem *> selected = ui->ListPresets->selectedItems();
    if (selected.isEmpty())
        return;
    delete ui->ListPresets->takeItem(ui->ListPresets->row(selected.first()));
    ui->BitBtnRemovePreset->setEnabled(!ui->ListPresets->selectedItems().isEmpty());
}

void TForm2::CheckBoxEnableAlarmClick()
{
    const bool alarm = ui->CheckBoxEnableAlarm->isChecked();
    ui->MaskEditAlarmTime->setEnabled(alarm);
    ui->EditWaveFile->setEnabled(alarm);
    ui->BitBtnOpenFile->setEnabled(alarm);
    ui->BitBtnPlay->setEnabled(alarm);
    ui->CheckBoxAlarmAtZero->setEnabled(alarm);
    ui->CheckBoxStopWhenAlarm->setEnabled(alarm);
    ui->Label2->setEnabled(alarm);
}

bool TForm2::commandFitsTheFile()
{
    const std::string command = ui->EditEndCommand->text().toStdString();
    if (TIniFile::FitsValue(command))
        return true;
    QMessageBox::warning(this, QStringLiteral("Tickaro"),
                         tr("The command to run at the end is %n bytes long; %1. Shorten it, or put it in a "
                            "script and run that.",
                            nullptr, int(command.size()))
                             .arg(keptAtMost()));
    ui->EditEndCommand->setFocus(Qt::OtherFocusReason);
    ui->EditEndCommand->selectAll();
    return false;
}

void TForm2::BitBtnSaveClick()
{
    if (!commandFitsTheFile())
        return;
    Form1->SaveSettings(Form1->IniFileName);
}

bool TForm2::BitBtnOKClick()
{
    if (!commandFitsTheFile())
        return false;
    const bool reverse = ui->RadioBtnReverse->isChecked();
    const bool alarm = ui->CheckBoxEnableAlarm->isChecked();
    // A selected time the user edited must be complete before anything is applied; the
    // field says so. One left as loaded is applied as it parses.
    if (reverse && !ui->MaskEditReverseFrom->validateEdit())
        return false;
    if (alarm && !ui->MaskEditAlarmTime->validateEdit())
        return false;
    if (!ui->MaskEditWarnTime->validateEdit())
        return false;
    // Parsed into copies: a time that fails half-way is never applied in part.
    TCounterTime revFrom = Form1->RevFromTime;
    TCounterTime alarmAt = Form1->AlarmAtTime;
    if (reverse)
        Form1->ParseTime(ui->MaskEditReverseFrom->timeText(), revFrom);
    if (alarm)
        Form1->ParseTime(ui->MaskEditAlarmTime->timeText(), alarmAt);
    TCounterTime warnAt = Form1->WarnAtTime;
    Form1->ParseTime(ui->MaskEditWarnTime->timeText(), warnAt);
    if (reverse)
        Form1->RevFromTime = revFrom;
    Form1->ResetTimer();
    if (alarm)
        Form1->AlarmAtTime = alarmAt;
    Form1->WarnAtTime = warnAt;
    Q_EMIT Form1->PresetsChanged();
    return true;
}

void TForm1::SetCountdown(const TCounterTime &from)
{
    m_runner->End(); // a plain count from now on; set back once, below
    m_options.Set(TimerOptions::Flag::Reverse, true);
    char digits[48];
    std::snprintf(digits, sizeof digits, "%02d%02d%02d%02d", from.Hours, from.Minutes, from.Seconds, from.Hundredths);
    m_options.SetText(TimerOptions::Field::RevTime, QString::fromLatin1(digits));
    RevFromTime = from;
    ResetTimer();
    SaveChangedSettings();
}

void TForm2::BitBtnCancelClick()
{
    Form1->LoadSettings(Form1->TmpFileName);
}

void TForm2::BitBtnOpenFileClick()
{
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this); // owned by this dialog
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        // The name need not exist; a name that does not is then ignored below.
        OpenDialog1->setFileMode(QFileDialog::AnyFile);
        // First every format the alarm plays, so that the theme's own sound offered as the
        // start is listed; then the described wave filter (its caption holds its pattern
        // already, so it is not written twice); then anything, for a file named oddly.
        OpenDialog1->setNameFilters({tr("Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff "
                                        "*.aif *.au *.snd)"),
                                     tr("Wave file(*.wav)"), tr("All files (*)")});
        OpenDialog1->setDirectory(kSoundDirectory);
        if (QFileInfo(kInitialWaveFile).isFile())
            OpenDialog1->selectFile(kInitialWaveFile);
    }
    if (!m_lastAcceptedWaveFile.isEmpty())
        OpenDialog1->selectFile(m_lastAcceptedWaveFile);
    OpenNear(*OpenDialog1, *this);
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    const QString fileName = OpenDialog1->selectedFiles().value(0);
    if (fileName.isEmpty())
        return;
    m_lastAcceptedWaveFile = fileName;
    if (!QFileInfo(fileName).isFile())
        return;
    if (const std::string path = fileName.toStdString(); !TIniFile::FitsValue(path)) {
        QMessageBox::warning(this, QStringLiteral("Tickaro"),
                             tr("The sound file's path is %n bytes long; %1. Choose a file with a shorter path.",
                                nullptr, int(path.size()))
                                 .arg(keptAtMost()));
        return;
    }
    ui->EditWaveFile->setText(fileName);
    Form1->LoadWaveFile(fileName);
    m_soundMark->Update();
}

void TForm2::BitBtnPlayClick()
{
    // Plays what the alarm would: the desktop's sound while the named file cannot play, as
    // the field's mark says. Only when nothing at all can sound does it say why instead.
    const SoundChoice choice = Form1->AlarmSound();
    if (choice.source == AlarmSource::None && !choice.trouble.empty()) {
        QMessageBox::warning(this, QStringLiteral("Tickaro"),
                             tr("Nothing to play: the sound file \"%1\" cannot be played; %2, and the desktop's "
                                "alarm sound is not installed.")
                                 .arg(Form1->SoundFileName(), CoreText(choice.trouble)));
        return;
    }
    Form1->PlayAlarm();
}

void TForm2::showEvent(QShowEvent *event)
{
    m_soundMark->Update(); // the file may have gone, or come back, while the dialog was closed
    if (Form1 && Form1->KeyNotes)
        Form1->KeyNotes(*m_keyFields); // another program may have taken or freed a key
    QDialog::showEvent(event);
}

void TForm2::accept()
{
    bool applied = false;
    TApplication::Guard([this, &applied] { applied = BitBtnOKClick(); });
    if (!applied)
        return;
    QDialog::accept();
    TApplication::Guard([] { Form1->SaveChangedSettings(); });
}

void TForm2::reject()
{
    QDialog::reject();
    TApplication::Guard([this] { BitBtnCancelClick(); });
}

void TForm1::NTimerSettingClick()
{
    if (IsRunning()) // the command is disabled while counting; a stray call changes nothing
        return;
    EndSequence(); // the dialog edits the user's own count, and Cancel loads it
    SaveSettings(TmpFileName);
    // No click, menu or shortcut reaches the main window while the dialog is open,
    // so the count cannot start behind it.
    setEnabled(false);
    const auto enable = qScopeGuard([this] { setEnabled(true); });
    TForm2 &dialog = SettingsDialog();
    // The form's caption, as the form translates it, and the timer's name after it.
    dialog.setWindowTitle(TimerWindowTitle(QCoreApplication::translate("TForm2", "計時器設定"), m_timerName));
    OpenNear(dialog, *this); // before the focus is set: its contents may move into a scroll area
    // Every opening starts on the first control that Tab reaches, not where the last one
    // left the focus, so that a keyboard user always knows where it is.
    for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (w->window() == &dialog && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&dialog)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    dialog.exec();
}

TForm2 &TForm1::SettingsDialog()
{
    // Built when first opened: start-up needs the options, not the dialog's controls.
    if (!Form2)
        m_settingsDialog = std::make_unique<TForm2>(nullptr, TForm2::Source::MainWindow);
    return *Form2;
}
