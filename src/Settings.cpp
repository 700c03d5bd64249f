// SPDX-License-Identifier: MIT
// The settings file and its snapshot: the 17 keys and the extras, loaded into the main
// window and the options of the settings dialog (TimerOptions) and applied, or saved from
// them.
#include "Unit1.h"

#include "Application.h"
#include "Errors.h"
#include "IniFile.h"
#include "Presets.h"
#include "SequenceRunner.h"
#include "SequenceStore.h"
#include "ui_Unit1.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {
using Flag = TimerOptions::Flag;
using Field = TimerOptions::Field;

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

    m_options.Set(Flag::Reverse, ini.ReadBool(kSetting, "RevCount", false));

    const std::string revTime =
        parseStoredTime(*this, ini.ReadString(kSetting, "RevTime", kRevTimeDefault), kRevTimeDefault, RevFromTime);
    m_options.SetText(Field::RevTime, QString::fromStdString(revTime));
    m_revTime = {revTime, m_options.Text(Field::RevTime)};

    m_options.Set(Flag::AutoReset, ini.ReadBool(kSetting, "AutoReset", true));
    m_options.Set(Flag::EnableAlarm, ini.ReadBool(kSetting, "EnableAlarm", false));

    const std::string alarmTime = parseStoredTime(*this, ini.ReadString(kSetting, "AlarmTime", kAlarmTimeDefault),
                                                  kAlarmTimeDefault, AlarmAtTime);
    m_options.SetText(Field::AlarmTime, QString::fromStdString(alarmTime));
    m_alarmTime = {alarmTime, m_options.Text(Field::AlarmTime)};

    const std::string waveFile = ini.ReadString(kSetting, "WaveFile", "");
    m_options.SetText(Field::WaveFile, QString::fromStdString(waveFile));
    m_waveFile = {waveFile, m_options.Text(Field::WaveFile)};
    if (isFile(waveFile))
        LoadWaveFile(m_waveFile.shown);

    m_options.Set(Flag::AlarmAtZero, ini.ReadBool(kSetting, "AlarmRev", false));
    m_options.Set(Flag::StopWhenAlarm, ini.ReadBool(kSetting, "StopTimer", false));
    m_options.Set(Flag::SaveWhenExit, ini.ReadBool(kSetting, "AutoSave", true));
    LoadExtras(ini);
    // A countdown loaded (at start-up, or Cancel's reload) stands at its start, with
    // everything that follows the count; a forward count keeps its value.
    if (m_options.IsOn(Flag::Reverse))
        ResetTimer();
    m_settingsLoaded = true;
}

void TForm1::LoadExtras(const TIniFile &ini)
{
    const std::string warnTime =
        parseStoredTime(*this, ini.ReadString(kExtras, "WarnTime", kWarnTimeDefault), kWarnTimeDefault, WarnAtTime);
    m_options.SetText(Field::WarnTime, QString::fromStdString(warnTime));
    m_warnTime = {warnTime, m_options.Text(Field::WarnTime)};
    m_options.Set(Flag::Overtime, ini.ReadBool(kExtras, "Overtime", false));
    m_options.Set(Flag::RepeatSound, ini.ReadBool(kExtras, "RepeatSound", false));
    m_options.Set(Flag::ShowProgress, ini.ReadBool(kExtras, "ShowProgress", false));
    m_options.Set(Flag::Notify, ini.ReadBool(kExtras, "Notify", true));

    // A bad entry is left out of the list but stays in the file until the list is changed.
    const std::string presets = ini.ReadString(kExtras, "Presets", kDefaultPresets);
    m_options.SetPresets(ParsePresets(presets).times);
    m_presets = {presets, QString::fromStdString(FormatPresets(m_options.Presets()))};
    // A stored sequence that cannot be used is said once, and kept in the file as it is.
    for (const QString &problem : m_sequenceStore->Load(ini))
        TApplication::ShowException(problem);
    Q_EMIT PresetsChanged();

    const std::string endCommand = ini.ReadString(kExtras, "EndCommand", "");
    m_options.SetText(Field::EndCommand, QString::fromStdString(endCommand));
    m_endCommand = {endCommand, m_options.Text(Field::EndCommand)};
}

void TForm1::SaveSettings(const QString &fileName)
{
    TIniFile ini(fileName.toStdString());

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

    ini.WriteBool(kSetting, "RevCount", m_runner->UsersReverse()); // a sequence's countdown is not the user's
    ini.WriteString(kSetting, "RevTime", m_revTime.bytesFor(m_options.Text(Field::RevTime)));
    ini.WriteBool(kSetting, "AutoReset", m_options.IsOn(Flag::AutoReset));
    ini.WriteBool(kSetting, "EnableAlarm", m_options.IsOn(Flag::EnableAlarm));
    ini.WriteString(kSetting, "AlarmTime", m_alarmTime.bytesFor(m_options.Text(Field::AlarmTime)));
    ini.WriteString(kSetting, "WaveFile", m_waveFile.bytesFor(m_options.Text(Field::WaveFile)));
    ini.WriteBool(kSetting, "AlarmRev", m_options.IsOn(Flag::AlarmAtZero));
    ini.WriteBool(kSetting, "StopTimer", m_options.IsOn(Flag::StopWhenAlarm));
    ini.WriteBool(kSetting, "AutoSave", m_options.IsOn(Flag::SaveWhenExit));

    writeExtra(ini, "WarnTime", m_warnTime.bytesFor(m_options.Text(Field::WarnTime)), kWarnTimeDefault);
    writeExtra(ini, "Overtime", m_options.IsOn(Flag::Overtime) ? "1" : "0", "0");
    writeExtra(ini, "RepeatSound", m_options.IsOn(Flag::RepeatSound) ? "1" : "0", "0");
    writeExtra(ini, "ShowProgress", m_options.IsOn(Flag::ShowProgress) ? "1" : "0", "0");
    writeExtra(ini, "Notify", m_options.IsOn(Flag::Notify) ? "1" : "0", "1");
    writeExtra(ini, "Presets", m_presets.bytesFor(QString::fromStdString(FormatPresets(m_options.Presets()))),
               kDefaultPresets);
    writeExtra(ini, "EndCommand", m_endCommand.bytesFor(m_options.Text(Field::EndCommand)), "");
    m_sequenceStore->Save(ini);

    ini.UpdateFile();
}

void TForm1::SaveChangedSettings()
{
    if (!m_settingsLoaded || !m_options.IsOn(Flag::SaveWhenExit))
        return;
    try {
        SaveSettings(IniFileName);
        m_changeSaveFailed = false;
    } catch (const Exception &) {
        // A read-only or full disk would otherwise say so at every change; the save at
        // exit still reports it as ever. The caller of a command hears of each failure.
        if (m_forCaller || !std::exchange(m_changeSaveFailed, true))
            TApplication::ShowException(std::current_exception());
    }
}
