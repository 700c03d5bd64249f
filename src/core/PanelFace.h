// SPDX-License-Identifier: MIT
// What the panel's small pictures of the count show (the tray icon, the launcher's
// progress): the minutes as at most two characters, the part of a countdown left, the state.
#pragma once

#include "CounterTime.h"

#include <cstdint>
#include <string>

enum class PanelTone : std::uint8_t { Stopped, Running, Warning, Over };

struct PanelFace {
    // Whole minutes of the shown value ("0" to "99"); from 100 minutes on, whole hours
    // with an "h" ("1h" to "99h"), so that it stays two characters readable at 16 px.
    std::string digits;
    // The part of a countdown left in sixtieths (0 to 60), in the ring's steps for its
    // length (RingStepCount): the step under way and those after it, so that the ring is
    // empty at zero only; -1 for a stopwatch and past zero, which draw no ring.
    int ringSteps = -1;
    PanelTone tone = PanelTone::Stopped;
    bool ringing = false;
    friend bool operator==(const PanelFace &, const PanelFace &) = default;
};

struct PanelCount {
    TCounterTime value{}; // as shown; past zero how far over
    TCounterTime start{}; // a countdown's start value
    bool countdown = false;
    bool over = false;
    bool running = false;
    bool warning = false;
    bool ringing = false;
};

PanelFace FacePanel(const PanelCount &count);

// Each new picture costs the panel and the program a few wake-ups on the bus, and at panel
// sizes a sixtieth of the ring is a pixel or less: a ring moves in steps no closer than
// this. A minute's countdown still moves in six steps.
inline constexpr int kMinRingStepSeconds = 10;

// How many steps the ring of a countdown of this length moves in: of the divisors of 60
// (so that each step is whole sixtieths) the most that keeps its steps kMinRingStepSeconds
// apart or more; 60 from 10 minutes on, 6 for a minute, 1 under 20 s (and for none).
int RingStepCount(const TCounterTime &start);

// The part of a countdown done, 0 to 1 (1 past zero); 0 for a stopwatch.
double CountdownDone(const PanelCount &count);

// The same in the ring's steps, so that what else shows it (the launcher's progress)
// changes with the picture, and both go to the bus in one turn.
double RingDone(const PanelCount &count);

// The minutes as FacePanel gives them.
std::string PanelDigits(const TCounterTime &value);
