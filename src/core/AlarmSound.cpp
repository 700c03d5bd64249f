// SPDX-License-Identifier: MIT
// The decision of what sounds at an alarm.
#include "AlarmSound.h"

// The first test that holds decides, so `length` counts only for a loaded file with no problem,
// deferral or load error.
SoundChoice ChooseAlarmSound(const SoundFacts &facts)
{
    SoundChoice choice;
    if (!facts.named)
        return choice;
    if (!facts.problem.empty())
        choice.trouble = facts.problem;
    else if (facts.deferred)
        return SoundChoice{AlarmSource::File, {}, true};
    else if (!facts.loadError.empty())
        choice.trouble = "it did not load (" + facts.loadError + ")";
    else if (!facts.loaded)
        return SoundChoice{AlarmSource::File, {}, true};
    else if (facts.length <= 0)
        choice.trouble = "it holds no sound";
    else
        return SoundChoice{AlarmSource::File, {}, false};
    // Only a chosen file that cannot play gets here, with `trouble` set: a loaded one of length 0
    // gives Theme, or None without it.
    choice.source = facts.themeExists ? AlarmSource::Theme : AlarmSource::None;
    return choice;
}
