// SPDX-License-Identifier: MIT
#include "TimerOptions.h"

#include "Presets.h"
#include "Unit1.h"
#include "Unit2.h"

#include <utility>

namespace {
// Enumerators serve as array indexes, so the order of each enum fixes the order of the values
// stored for it.
std::size_t at(TimerOptions::Flag flag)
{
    return std::size_t(flag);
}
std::size_t at(TimerOptions::Field field)
{
    return std::size_t(field);
}
} // namespace

// The texts stand in the order of Field: RevTime, AlarmTime, WarnTime, WaveFile, EndCommand.
// Reordering the enum means reordering them too.
TimerOptions::TimerOptions(TForm1 &form)
    : m_form(form), m_texts{QStringLiteral("00010000"), QStringLiteral("00050000"), QStringLiteral("00000000"),
                            QString(), QString()},
      m_presets(ParsePresets(kDefaultPresets).times)
{
    // The array is value-initialised, so every flag not set here starts off.
    m_flags[at(Flag::AutoReset)] = true;
    m_flags[at(Flag::SaveWhenExit)] = true;
    m_flags[at(Flag::Notify)] = true;
    m_flags[at(Flag::TrayIcon)] = true;
    m_flags[at(Flag::History)] = true;
}

bool TimerOptions::IsOn(Flag flag) const
{
    // Form2 is tested at each call, so the source switches as soon as the dialog is set or
    // cleared; until TakeBack the plain values may lag behind the dialog's.
    return Form2 ? Form2->IsOn(flag) : m_flags[at(flag)];
}

void TimerOptions::Set(Flag flag, bool on)
{
    if (Form2) {
        Form2->Set(flag, on);
        return;
    }
    // The exchange stores the new value before the comparison, so UpdateProgressShown already
    // finds it, and setting a flag to the value it has triggers nothing.
    if (std::exchange(m_flags[at(flag)], on) != on && (flag == Flag::Reverse || flag == Flag::ShowProgress))
        m_form.UpdateProgressShown();
}

QString TimerOptions::Text(Field field) const
{
    return Form2 ? Form2->Text(field) : m_texts[at(field)];
}

void TimerOptions::SetText(Field field, const QString &text)
{
    if (Form2)
        Form2->SetText(field, text);
    else
        m_texts[at(field)] = text;
}

std::vector<std::string> TimerOptions::Presets() const
{
    return Form2 ? Form2->Presets() : m_presets;
}

void TimerOptions::SetPresets(const std::vector<std::string> &times)
{
    if (Form2)
        Form2->SetPresets(times);
    else
        m_presets = times;
}

const char *TimerOptions::KeySetting(Key key)
{
    // Listed in the order of Key. The bound is kKeys, so an enumerator inserted before Show
    // without a name here would still compile and leave a null pointer at the end.
    static const char *const names[kKeys] = {"KeyStartStop", "KeyReset", "KeyLap",
                                             "KeyAddMinute", "KeySkip",  "KeyShow"};
    return names[std::size_t(key)];
}

QString TimerOptions::KeyText(Key key) const
{
    return Form2 ? Form2->KeyText(key) : m_keys[std::size_t(key)];
}

void TimerOptions::SetKeyText(Key key, const QString &text)
{
    if (Form2)
        Form2->SetKeyText(key, text);
    else
        m_keys[std::size_t(key)] = text;
}

// Reads the members directly, since the accessors would ask the dialog itself once Form2 is set.
// Values go in through the dialog's own setters.
void TimerOptions::HandOver(TForm2 &dialog) const
{
    for (std::size_t i = 0; i < kFlags; ++i)
        dialog.Set(Flag(i), m_flags[i]);
    for (std::size_t i = 0; i < kFields; ++i)
        dialog.SetText(Field(i), m_texts[i]);
    dialog.SetPresets(m_presets);
    for (std::size_t i = 0; i < kKeys; ++i)
        dialog.SetKeyText(Key(i), m_keys[i]);
}

// The reverse copy, made while the dialog can still be read; afterwards, with Form2 null, the
// accessors answer from these values. The flags are assigned directly, so UpdateProgressShown is
// not called from here.
void TimerOptions::TakeBack(const TForm2 &dialog)
{
    for (std::size_t i = 0; i < kFlags; ++i)
        m_flags[i] = dialog.IsOn(Flag(i));
    for (std::size_t i = 0; i < kFields; ++i)
        m_texts[i] = dialog.Text(Field(i));
    m_presets = dialog.Presets();
    for (std::size_t i = 0; i < kKeys; ++i)
        m_keys[i] = dialog.KeyText(Key(i));
}
