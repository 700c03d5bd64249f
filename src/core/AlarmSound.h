// SPDX-License-Identifier: MIT
// What will sound at an alarm: one decision, read by the alarm itself, the settings dialog's
// Play and the mark on its sound file field, so that what the dialog says is what plays.
#pragma once

#include <cstdint>
#include <string>

enum class AlarmSource {
    None, // silent: no file chosen, or neither it nor the desktop's sound can play
    File, // the chosen file
    Theme, // the desktop theme's alarm, in place of a chosen file that cannot play
};

// What is known of the chosen sound file at this moment.
struct SoundFacts {
    bool named = false; // a file is chosen
    std::string problem; // why it cannot be opened now ("it does not exist ..."); empty: it can
    bool deferred = false; // its opening was put off at start-up: it is opened when it plays
    bool loaded = false; // the player holds this file, decoded
    std::string loadError; // the last opening of this file failed with this; empty: it did not
    std::int64_t length = 0; // what the player holds of it, in milliseconds (when loaded)
    bool themeExists = false; // the desktop theme's alarm is installed
};

struct SoundChoice {
    AlarmSource source = AlarmSource::None;
    // Why the chosen file does not sound, as the end of a sentence; empty when it does or
    // none is chosen.
    std::string trouble;
    // The file is to be opened first (chosen, there, and not yet decoded).
    bool open = false;
};

// The file as it is now wins over what was decoded from it before: one deleted since is
// not played from memory, so that the desktop's sound the dialog announces is what sounds.
SoundChoice ChooseAlarmSound(const SoundFacts &facts);
