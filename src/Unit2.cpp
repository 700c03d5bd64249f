// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "Application.h"
#include "Unit1.h"
#include "ui_Unit2.h"

#include <QFileDialog>
#include <QFileInfo>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    // A fixed tool window with a title and no buttons in it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(528, 270);
    move(251, 185);
    QFont formFont = font();
    formFont.setPixelSize(15);
    setFont(formFont);

    connect(ui->RadioBtnForward, &QRadioButton::clicked, this,
            [this] { TApplication::Guard([this] { RadioBtnCounterTypeClick(); }); });
    connect(ui->RadioBtnReverse, &QRadioButton::clicked, this,
            [this] { TApplication::Guard([this] { RadioBtnCounterTypeClick(); }); });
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
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::RadioBtnCounterTypeClick()
{
    const bool reverse = ui->RadioBtnReverse->isChecked();
    ui->MaskEditReverseFrom->setEnabled(reverse);
    ui->CheckBoxAutoReset->setEnabled(reverse);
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

void TForm2::BitBtnSaveClick()
{
    Form1->SaveSettings(Form1->IniFileName);
}

bool TForm2::BitBtnOKClick()
{
    // Parse into copies and assign only when every selected time converts: a time is
    // never applied half, and a bad one keeps the dialog open.
    TCounterTime revFrom = Form1->RevFromTime;
    TCounterTime alarmAt = Form1->AlarmAtTime;
    const bool reverse = ui->RadioBtnReverse->isChecked();
    const bool alarm = ui->CheckBoxEnableAlarm->isChecked();
    const auto parse = [](TMaskEdit *field, TCounterTime &time) {
        try {
            Form1->ParseTime(field->timeText(), time);
            return true;
        } catch (...) {
            TApplication::ShowException(std::current_exception());
            field->setFocus();
            return false;
        }
    };
    if (reverse && !parse(ui->MaskEditReverseFrom, revFrom))
        return false;
    if (alarm && !parse(ui->MaskEditAlarmTime, alarmAt))
        return false;
    if (reverse)
        Form1->RevFromTime = revFrom;
    Form1->ResetTimer();
    if (alarm)
        Form1->AlarmAtTime = alarmAt;
    return true;
}

void TForm2::BitBtnCancelClick()
{
    Form1->LoadSettings(Form1->TmpFileName);
}

void TForm2::BitBtnOpenFileClick()
{
    static QString lastAccepted = QStringLiteral("/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga");
    const QString fileName = QFileDialog::getOpenFileName(
        this, QString(), lastAccepted,
        QStringLiteral("Wave file(*.wav) (*.wav);;Sound files (*.wav *.flac *.ogg *.oga *.opus *.mp3);;All files (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (fileName.isEmpty())
        return;
    lastAccepted = fileName;
    if (!QFileInfo(fileName).isFile())
        return;
    ui->EditWaveFile->setText(fileName);
    Form1->LoadWaveFile(fileName);
}

void TForm2::BitBtnPlayClick()
{
    Form1->PlayAlarm();
}

void TForm2::accept()
{
    bool applied = false;
    TApplication::Guard([this, &applied] { applied = BitBtnOKClick(); });
    if (applied)
        QDialog::accept();
}

void TForm2::reject()
{
    // Cancel, Esc and a close request from the window system all undo the changes.
    QDialog::reject();
    TApplication::Guard([this] { BitBtnCancelClick(); });
}

void TForm1::NTimerSettingClick()
{
    if (IsRunning()) // the command is disabled while counting; a stray call changes nothing
        return;
    SaveSettings(TmpFileName);
    Form2->exec();
}
