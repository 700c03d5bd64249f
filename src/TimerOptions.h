// SPDX-License-Identifier: MIT
// The options the settings dialog edits: the count's direction and start time, the alarm,
// saving at exit, and the extras.
#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

class TForm1;
class TForm2;

// While a settings dialog exists (Form2), its controls hold the options: the user edits
// them there and a save writes them from there. Before the dialog is first built, plain
// values here hold them, so that start-up loads and applies the settings without building
// it. A dialog built on the main window's options takes them over; one that goes gives
// them back.
class TimerOptions {
public:
    enum class Flag {
        Reverse, // counting down from RevTime; off: forward
        AutoReset,
        EnableAlarm,
        AlarmAtZero,
        StopWhenAlarm,
        SaveWhenExit,
        Overtime,
        RepeatSound,
        ShowProgress,
        Notify,
        TrayIcon, // the panel's tray icon, where the desktop has a tray
        MediaControls, // the media player on the session bus
        History, // every run written to the history
    };
    // As the dialog's fields hold them: the times as their eight-character texts, the wave
    // file's name, the command run at the end.
    enum class Field { RevTime, AlarmTime, WarnTime, WaveFile, EndCommand };
    // The actions a global key can run, as their keys are named in the settings file.
    enum class Key { StartStop, Reset, Lap, AddMinute, Skip, Show };
    static constexpr std::size_t kKeys = std::size_t(Key::Show) + 1;
    // "KeyStartStop" and so on.
    static const char *KeySetting(Key key);

    explicit TimerOptions(TForm1 &form);

    bool IsOn(Flag flag) const;
    // As a click on its box would: what depends on the option follows it (the dialog's
    // enabled controls, the display's progress strip).
    void Set(Flag flag, bool on);
    QString Text(Field field) const;
    void SetText(Field field, const QString &text);
    // The countdown presets, as eight-digit time texts, in the list's order.
    std::vector<std::string> Presets() const;
    void SetPresets(const std::vector<std::string> &times);
    // A global key in Qt's portable text ("Ctrl+Alt+S"); empty for none.
    QString KeyText(Key key) const;
    void SetKeyText(Key key, const QString &text);

    void HandOver(TForm2 &dialog) const;
    void TakeBack(const TForm2 &dialog);

private:
    static constexpr std::size_t kFlags = std::size_t(Flag::History) + 1;
    static constexpr std::size_t kFields = std::size_t(Field::EndCommand) + 1;

    TForm1 &m_form;
    // Until a load: what a first run loads.
    std::array<bool, kFlags> m_flags{};
    std::array<QString, kFields> m_texts;
    std::vector<std::string> m_presets;
    std::array<QString, kKeys> m_keys;
};
