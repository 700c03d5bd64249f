// SPDX-License-Identifier: MIT
// The alarm notification's texts, as the desktop's conventions have them: the event as
// the summary, what ended as the body.
#pragma once

#include "CounterTime.h"

#include <string>

struct AlarmFacts {
    bool timeIsUp = false; // a countdown reached zero
    bool countdown = false;
    std::string timerName; // empty for the unnamed timer
    TCounterTime start; // the countdown's start time
    std::string shown; // the display's text when the alarm sounded
    // The end of a sequence: its last phase's label and the sequence's name (empty when it
    // was written out without one). An empty label: a plain countdown's end.
    std::string lastPhase;
    std::string sequenceName;
    std::string unplayedSound; // a named sound file that could not play; empty: none
    std::string soundTrouble; // why, as the end of a sentence
};

struct NoticeText {
    std::string summary;
    std::string body;
};

// "Time is up" / "Alarm"; "talk: 25:00 countdown", "25:00 countdown, at 00:05:00",
// "Stopwatch at 00:05:00", and a line naming a sound file that could not play. A sequence's
// end says so as its phase ends do: "Long rest done: the sequence is over" / "Pomodoro".
NoticeText AlarmNoticeText(const AlarmFacts &facts);

// A start time as people write it: "25:00", "1:30:00", "00:45", with ".50" only when the
// hundredths are not zero.
std::string ShortTime(const TCounterTime &time);
