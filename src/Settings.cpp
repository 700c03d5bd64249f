// SPDX-License-Identifier: MIT
// The settings file and its snapshot: the 17 keys, loaded into both forms and applied,
// or saved from them.
#include "Unit1.h"

#include "Application.h"
#include "Errors.h"
#include "IniFile.h"
#include "Presets.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {
const char *const kGeneral = "General";
const char *const kSetting = "Setting";
const char *const kRevTimeDefault = "00010000";
const char *const kAlarmTimeDefault = "00050000";
const char *const kExtras = "Extras";
const char *const kWarnTimeDefault = "00000000";

// A stored time that does not convert is reported and replaced by its default, so that
// one bad value never stops the program from starting.
std::string parseStoredTime(const TForm1 &form, const std::string &text, const char *fallback, TCounterTime &time)
{
    try {
        form.ParseTime(QString::fromStdString(text), time);
        return text;
    } catch (const EConvertError &) {
        TApplication::ShowException(std::current_exception());
        form.ParseTime(QString::fromLatin1(fallback), time);
        return fallback;
    }
}

// A new option is written only once it differs from its default or the file has it
// already, so that a user who never changes one keeps the file exactly as before.
void writeExtra(TIniFile &ini, const char *key, const std::string &value, const std::string &fallback)
{
    const std::string absent(1, '\0');
    if (value != fallback || ini.ReadString(kExtras, key, absent) != absent)
        ini.WriteString(kExtras, key, value);
}

// By the stored bytes, which need not be UTF-8.
bool isFile(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

void TForm1::LoadSettings(const QString &fileName)
{
    const TIniFile ini(fileName.toStdString());
    Ui::TForm2 &dialog = *Form2->ui;

    SetTransparency(ini.ReadInteger(kGeneral, "Transparency", 100));

    const std::string fontName = ini.ReadString(kGeneral, "FontName", "Arial");
    FontDialog1Font.setFamily(QString::fromStdString(fontName));
    m_fontName = {fontName, FontDialog1Font.family()};
    const int points = ini.ReadInteger(kGeneral, "FontSize", 16);
    // Qt refuses sizes below one point; past the font dialog's largest size (512) the window
    // sized to the text would take gigabytes.
    FontDialog1Font.setPointSize(points > 0 && points <= 512 ? points : 16);
    FontDialog1Font.setBold(ini.ReadBool(kGeneral, "FontBold", true));
    FontDialog1Font.setItalic(ini.ReadBool(kGeneral, "FontItalic", false));
    FontDialog1Font.setUnderline(false);
    FontDialog1Font.setStrikeOut(false);
    ui->StaticText1->setFont(FontDialog1Font);
    SetRunningSigns(IsRunning());

    SetDisplayType(ini.ReadInteger(kGeneral, "DisplayType", 1));

    ui->NAlwaysOnTOP->setChecked(ini.ReadBool(kGeneral, "AlwaysOnTOP", true));
    NAlwaysOnTOPClick();
    ui->NShowTitle->setChecked(ini.ReadBool(kGeneral, "ShowTitle", true));
    NShowTitleClick();

    if (ini.ReadBool(kSetting, "RevCount", false))
        dialog.RadioBtnReverse->setChecked(true);
    else
        dialog.RadioBtnForward->setChecked(true);
    Form2->RadioBtnCounterTypeClick();

    const std::string revTime =
        parseStoredTime(*this, ini.ReadString(kSetting, "RevTime", kRevTimeDefault), kRevTimeDefault, RevFromTime);
    dialog.MaskEditReverseFrom->setTimeText(QString::fromStdString(revTime));
    m_revTime = {revTime, dialog.MaskEditReverseFrom->timeText()};
    if (dialog.RadioBtnReverse->isChecked()) {
        CurTime = RevFromTime;
        UpdateDisplay();
    }

    dialog.CheckBoxAutoReset->setChecked(ini.ReadBool(kSetting, "AutoReset", true));
    dialog.CheckBoxEnableAlarm->setChecked(ini.ReadBool(kSetting, "EnableAlarm", false));
    Form2->CheckBoxEnableAlarmClick();

    const std::string alarmTime = parseStoredTime(*this, ini.ReadString(kSetting, "AlarmTime", kAlarmTimeDefault),
                                                  kAlarmTimeDefault, AlarmAtTime);
    dialog.MaskEditAlarmTime->setTimeText(QString::fromStdString(alarmTime));
    m_alarmTime = {alarmTime, dialog.MaskEditAlarmTime->timeText()};

    const std::string waveFile = ini.ReadString(kSetting, "WaveFile", "");
    dialog.EditWaveFile->setText(QString::fromStdString(waveFile));
    m_waveFile = {waveFile, dialog.EditWaveFile->text()};
    if (isFile(waveFile))
        LoadWaveFile(m_waveFile.shown);

    dialog.CheckBoxAlarmAtZero->setChecked(ini.ReadBool(kSetting, "AlarmRev", false));
    dialog.CheckBoxStopWhenAlarm->setChecked(ini.ReadBool(kSetting, "StopTimer", false));
    dialog.CheckBoxSaveWhenExit->setChecked(ini.ReadBool(kSetting, "AutoSave", true));
    LoadExtras(ini);
}

void TForm1::LoadExtras(const TIniFile &ini)
{
    Ui::TForm2 &dialog = *Form2->ui;
    const std::string warnTime =
        parseStoredTime(*this, ini.ReadString(kExtras, "WarnTime", kWarnTimeDefault), kWarnTimeDefault, WarnAtTime);
    dialog.MaskEditWarnTime->setTimeText(QString::fromStdString(warnTime));
    m_warnTime = {warnTime, dialog.MaskEditWarnTime->timeText()};
    dialog.CheckBoxOvertime->setChecked(ini.ReadBool(kExtras, "Overtime", false));
    dialog.CheckBoxRepeatSound->setChecked(ini.ReadBool(kExtras, "RepeatSound", false));
    dialog.CheckBoxShowProgress->setChecked(ini.ReadBool(kExtras, "ShowProgress", false));
    dialog.CheckBoxNotify->setChecked(ini.ReadBool(kExtras, "Notify", true));
    Form2->CheckBoxOvertimeClick();

    // A bad entry is left out of the list but stays in the file until the list is changed.
    const std::string presets = ini.ReadString(kExtras, "Presets", kDefaultPresets);
    Form2->SetPresets(ParsePresets(presets).times);
    m_presets = {presets, QString::fromStdString(FormatPresets(Form2->Presets()))};
    Q_EMIT PresetsChanged();
}

void TForm1::SaveSettings(const QString &fileName)
{
    TIniFile ini(fileName.toStdString());
    const Ui::TForm2 &dialog = *Form2->ui;

    ini.WriteInteger(kGeneral, "Transparency", TransparencyPercent);
    ini.WriteString(kGeneral, "FontName", m_fontName.bytesFor(FontDialog1Font.family()));
    int points = FontDialog1Font.pointSize();
    if (points <= 0) // a font given in pixels, as the form designs it
        points = qRound(FontDialog1Font.pixelSize() * 72.0 / logicalDpiY());
    ini.WriteInteger(kGeneral, "FontSize", points);
    ini.WriteBool(kGeneral, "FontBold", FontDialog1Font.bold());
    ini.WriteBool(kGeneral, "FontItalic", FontDialog1Font.italic());
    ini.WriteInteger(kGeneral, "DisplayType", GetDisplayType());
    ini.WriteBool(kGeneral, "AlwaysOnTOP", ui->NAlwaysOnTOP->isChecked());
    ini.WriteBool(kGeneral, "ShowTitle", ui->NShowTitle->isChecked());

    ini.WriteBool(kSetting, "RevCount", dialog.RadioBtnReverse->isChecked());
    ini.WriteString(kSetting, "RevTime", m_revTime.bytesFor(dialog.MaskEditReverseFrom->timeText()));
    ini.WriteBool(kSetting, "AutoReset", dialog.CheckBoxAutoReset->isChecked());
    ini.WriteBool(kSetting, "EnableAlarm", dialog.CheckBoxEnableAlarm->isChecked());
    ini.WriteString(kSetting, "AlarmTime", m_alarmTime.bytesFor(dialog.MaskEditAlarmTime->timeText()));
    ini.WriteString(kSetting, "WaveFile", m_waveFile.bytesFor(dialog.EditWaveFile->text()));
    ini.WriteBool(kSetting, "AlarmRev", dialog.CheckBoxAlarmAtZero->isChecked());
    ini.WriteBool(kSetting, "StopTimer", dialog.CheckBoxStopWhenAlarm->isChecked());
    ini.WriteBool(kSetting, "AutoSave", dialog.CheckBoxSaveWhenExit->isChecked());

    writeExtra(ini, "WarnTime", m_warnTime.bytesFor(dialog.MaskEditWarnTime->timeText()), kWarnTimeDefault);
    writeExtra(ini, "Overtime", dialog.CheckBoxOvertime->isChecked() ? "1" : "0", "0");
    writeExtra(ini, "RepeatSound", dialog.CheckBoxRepeatSound->isChecked() ? "1" : "0", "0");
    writeExtra(ini, "ShowProgress", dialog.CheckBoxShowProgress->isChecked() ? "1" : "0", "0");
    writeExtra(ini, "Notify", dialog.CheckBoxNotify->isChecked() ? "1" : "0", "1");
    writeExtra(ini, "Presets", m_presets.bytesFor(QString::fromStdString(FormatPresets(Form2->Presets()))),
               kDefaultPresets);

    ini.UpdateFile();
}

void TForm1::SaveChangedSettings()
{
    if (!Form2 || !Form2->ui->CheckBoxSaveWhenExit->isChecked())
        return;
    try {
        SaveSettings(IniFileName);
        m_changeSaveFailed = false;
    } catch (const Exception &) {
        // A read-only or full disk would otherwise say so at every change; the save at
        // exit still reports it as ever.
        if (!std::exchange(m_changeSaveFailed, true))
            TApplication::ShowException(std::current_exception());
    }
}
