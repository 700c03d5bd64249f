// SPDX-License-Identifier: MIT
// The settings file and its snapshot: the 17 keys and the extras, loaded into the main
// window and the options of the settings dialog (TimerOptions) and applied, or saved from
// them.
#include "Unit1.h"

#include "Application.h"
#include "CoreText.h"
#include "Errors.h"
#include "IniFile.h"
#include "KeyCombination.h"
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

// A text setting loaded as `bytes` and shown as `shown`: those bytes as they stood while
// the text is unchanged, else the text.
void writeText(TIniFile &ini, const char *section, const char *key, const std::string &bytes, const QString &shown,
               const QString &text)
{
    if (text == shown)
        ini.WriteStringAsRead(section, key, bytes);
    else
        ini.WriteString(section, key, text.toStdString());
}

// An option's text setting, written as writeExtra writes its value.
void writeExtraText(TIniFile &ini, const char *key, const std::string &bytes, const QString &shown, const QString &text,
                    const std::string &fallback)
{
    const std::string absent(1, '\0');
    if ((text == shown ? bytes : text.toStdString()) != fallback || ini.ReadString(kExtras, key, absent) != absent)
        writeText(ini, kExtras, key, bytes, shown, text);
}

// A text setting as the file holds it, and whether the reader gives it back whole: one
// longer than kMaxValueLength would be cut at the next start, so it is never used (a cut
// command would run another command) and is written back as it stands while unchanged.
struct StoredValue {
    std::string bytes;
    bool usable = true;
};

StoredValue readStored(const TIniFile &ini, const char *section, const char *key, const std::string &fallback)
{
    std::string whole = ini.ReadWholeString(section, key, fallback);
    const bool usable = TIniFile::FitsValue(whole);
    return {std::move(whole), usable};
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
    const QString problem = QString::fromStdString(ini.Problem());
    if (fileName != IniFileName && (!ini.Exists() || !problem.isEmpty())) {
        // Cancel's snapshot: the defaults in its place would undo every setting, not the
        // dialog's changes.
        throw Exception(tr("The settings could not be put back from %1. %2")
                            .arg(fileName, problem.isEmpty() ? tr("It is not there") : CoreText(problem))
                            .toStdString());
    }
    if (!problem.isEmpty() && !std::exchange(m_unreadSaid, true)) {
        TApplication::ShowException(tr("The settings file %1 is not used. %2. Tickaro starts with its defaults and "
                                       "leaves the file as it is")
                                        .arg(fileName, CoreText(problem)));
        // Said: a change that cannot be saved for it is not said again.
        m_changeSaveFailed = true;
    }

    SetTransparency(ini.ReadInteger(kGeneral, "Transparency", 100));

    const StoredValue fontName = readStored(ini, kGeneral, "FontName", "Arial");
    FontDialog1Font.setFamily(QString::fromStdString(fontName.usable ? fontName.bytes : "Arial"));
    m_fontName = {fontName.bytes, FontDialog1Font.family()};
    sayUnusable("FontName", fontName.usable, fontName.bytes);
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

    const StoredValue waveFile = readStored(ini, kSetting, "WaveFile", "");
    m_options.SetText(Field::WaveFile, waveFile.usable ? QString::fromStdString(waveFile.bytes) : QString());
    m_waveFile = {waveFile.bytes, m_options.Text(Field::WaveFile)};
    sayUnusable("WaveFile", waveFile.usable, waveFile.bytes);
    if (waveFile.usable && isFile(waveFile.bytes))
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
    m_options.Set(Flag::TrayIcon, ini.ReadBool(kExtras, "TrayIcon", true));
    m_options.Set(Flag::MediaControls, ini.ReadBool(kExtras, "MediaControls", false));
    m_options.Set(Flag::History, ini.ReadBool(kExtras, "History", true));

    // A bad entry is left out of the list but stays in the file until the list is changed.
    const StoredValue presets = readStored(ini, kExtras, "Presets", kDefaultPresets);
    m_options.SetPresets(ParsePresets(presets.usable ? presets.bytes : kDefaultPresets).times);
    m_presets = {presets.bytes, QString::fromStdString(FormatPresets(m_options.Presets()))};
    sayUnusable("Presets", presets.usable, presets.bytes);
    // A stored sequence that cannot be used is said once, and kept in the file as it is.
    for (const QString &problem : m_sequenceStore->Load(ini))
        TApplication::ShowException(problem);
    Q_EMIT PresetsChanged();

    // Never run cut: the field stays empty, and a command typed there replaces it.
    const StoredValue endCommand = readStored(ini, kExtras, "EndCommand", "");
    m_options.SetText(Field::EndCommand, endCommand.usable ? QString::fromStdString(endCommand.bytes) : QString());
    m_endCommand = {endCommand.bytes, m_options.Text(Field::EndCommand)};
    sayUnusable("EndCommand", endCommand.usable, endCommand.bytes);
    LoadKeys(ini);
}

void TForm1::LoadKeys(const TIniFile &ini)
{
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        const auto action = TimerOptions::Key(i);
        const char *const name = TimerOptions::KeySetting(action);
        const StoredValue stored = readStored(ini, kExtras, name, "");
        sayUnusable(name, stored.usable, stored.bytes);
        const GlobalKeyText key = ReadGlobalKey(stored.usable ? QString::fromStdString(stored.bytes) : QString());
        const QString said = QString::fromLatin1(name) + u'=' + key.text;
        if (!key.problem.isEmpty() && !m_unusableSaid.contains(said)) {
            // Said once, as a long value is: Cancel loads the same one again.
            m_unusableSaid << said;
            TApplication::ShowException(tr("The stored %1 cannot be a global key: %2. It is not used, and kept in the "
                                           "settings file as it is.")
                                            .arg(QString::fromLatin1(name), key.problem));
        }
        const QString shown = key.problem.isEmpty() ? key.text : QString();
        m_options.SetKeyText(action, shown);
        m_keys[i] = {stored.bytes, shown};
    }
    Q_EMIT KeysChanged();
}

void TForm1::sayUnusable(const char *key, bool usable, const std::string &bytes)
{
    const QString said = QString::fromLatin1(key) + u'=' + QString::number(qHash(QByteArray::fromStdString(bytes)));
    if (usable || m_unusableSaid.contains(said))
        return;
    // Said once for as long as the program runs: the dialog's Cancel loads the same value.
    m_unusableSaid << said;
    TApplication::ShowException(tr("The stored %1 is %n bytes long, more than the settings file gives back whole "
                                   "(%2), so it is not used. It is kept in the settings file as it is.",
                                   nullptr, int(bytes.size()))
                                    .arg(QString::fromLatin1(key), QString::number(TIniFile::kMaxValueLength)));
}

void TForm1::SaveSettings(const QString &fileName)
{
    // The snapshot is the program's own: written anew over whatever stands at its name.
    TIniFile ini = fileName == TmpFileName ? TIniFile::Blank(fileName.toStdString()) : TIniFile(fileName.toStdString());

    ini.WriteInteger(kGeneral, "Transparency", TransparencyPercent);
    writeText(ini, kGeneral, "FontName", m_fontName.bytes, m_fontName.shown, FontDialog1Font.family());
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
    writeText(ini, kSetting, "WaveFile", m_waveFile.bytes, m_waveFile.shown, m_options.Text(Field::WaveFile));
    ini.WriteBool(kSetting, "AlarmRev", m_options.IsOn(Flag::AlarmAtZero));
    ini.WriteBool(kSetting, "StopTimer", m_options.IsOn(Flag::StopWhenAlarm));
    ini.WriteBool(kSetting, "AutoSave", m_options.IsOn(Flag::SaveWhenExit));

    writeExtra(ini, "WarnTime", m_warnTime.bytesFor(m_options.Text(Field::WarnTime)), kWarnTimeDefault);
    writeExtra(ini, "Overtime", m_options.IsOn(Flag::Overtime) ? "1" : "0", "0");
    writeExtra(ini, "RepeatSound", m_options.IsOn(Flag::RepeatSound) ? "1" : "0", "0");
    writeExtra(ini, "ShowProgress", m_options.IsOn(Flag::ShowProgress) ? "1" : "0", "0");
    writeExtra(ini, "Notify", m_options.IsOn(Flag::Notify) ? "1" : "0", "1");
    writeExtra(ini, "TrayIcon", m_options.IsOn(Flag::TrayIcon) ? "1" : "0", "1");
    writeExtra(ini, "MediaControls", m_options.IsOn(Flag::MediaControls) ? "1" : "0", "0");
    writeExtra(ini, "History", m_options.IsOn(Flag::History) ? "1" : "0", "1");
    writeExtraText(ini, "Presets", m_presets.bytes, m_presets.shown,
                   QString::fromStdString(FormatPresets(m_options.Presets())), kDefaultPresets);
    writeExtraText(ini, "EndCommand", m_endCommand.bytes, m_endCommand.shown, m_options.Text(Field::EndCommand), "");
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        const auto action = TimerOptions::Key(i);
        writeExtraText(ini, TimerOptions::KeySetting(action), m_keys[i].bytes, m_keys[i].shown,
                       m_options.KeyText(action), "");
    }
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
    } catch (const Exception &error) {
        // The change is made: a caller that asked hears that it was, and why it is not saved.
        if (m_forCaller && m_notSavedForCaller) {
            *m_notSavedForCaller = QString::fromUtf8(error.what());
            return;
        }
        // A read-only or full disk would otherwise say so at every change; the save at
        // exit still reports it as ever. The caller of a command hears of each failure.
        if (m_forCaller || !std::exchange(m_changeSaveFailed, true))
            TApplication::ShowException(std::current_exception());
    }
}
