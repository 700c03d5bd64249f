// SPDX-License-Identifier: MIT
// The alarm notification's texts, as the desktop's conventions have them: the event as
// the summary, what ended as the body.
#pragma once

#include "CounterTime.h"

#include <cstdint>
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
    bool themeInstead = true; // the desktop's alarm sounded in its place; else nothing did
};

struct NoticeText {
    std::string summary;
    std::string body;
};

// The sentences of the notices, %1 and %2 for their parts; English unless the program
// gives them in the user's language.
struct NoticeWording {
    std::string timeIsUp = "Time is up";
    std::string alarm = "Alarm";
    std::string sequenceOver = "%1 done: the sequence is over"; // the last phase's label
    std::string countdown = "%1 countdown"; // the start time
    std::string countdownAt = "%1 countdown, at %2"; // the start time, the display
    std::string stopwatch = "Stopwatch";
    std::string stopwatchAt = "Stopwatch at %1"; // the display
    std::string named = "%1: %2"; // the timer's name, what it says
    std::string themeInstead = "Could not play %1: %2. The desktop's alarm sound played instead.";
    std::string noSound = "Could not play %1: %2. No sound played.";
    std::string phaseDone = "%1 done: %2 next"; // the phase that ended, the next with its time
};

// "Time is up" / "Alarm"; "talk: 25:00 countdown" (the start as WrittenTime has it), "25:00 countdown, at 00:05:00",
// "Stopwatch at 00:05:00", and a line naming a sound file that could not play. A sequence's
// end says so as its phase ends do: "Long rest done: the sequence is over" / "Pomodoro".
NoticeText AlarmNoticeText(const AlarmFacts &facts, const NoticeWording &wording = {});

// A sequence's phase end: "Work done: Rest 5:00 next" / "talk: Drill".
struct PhaseEndFacts {
    std::string ended; // the label of the phase that ended
    std::string next; // the label of the phase that follows
    std::int64_t nextTime = 0; // hundredths: its length, or what a waiting one shows now
    std::string sequenceName; // empty when it was written out without one
    std::string timerName; // empty for the unnamed timer
};
NoticeText PhaseNoticeText(const PhaseEndFacts &facts, const NoticeWording &wording = {});

// Phases shorter than this end without a pop-up: their ends come seconds apart, and the
// sound and the window say them.
inline constexpr std::int64_t kShortPhase = 60 * 100;
// Whether a phase's end pops its notice up: always when the next phase waits for the user;
// else when the phase that ended lasted kShortPhase or more, or the ticks that brought the
// end span that long (the machine was suspended or the program not running: the user may
// have been away). `endedLength` and `ticks` in hundredths.
bool PhaseEndPopsUp(std::int64_t endedLength, bool nextWaits, std::int64_t ticks) noexcept;
