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
    // The part of a countdown left in 1/60 steps (0 to 60), a ring drawn to the nearest
    // step; -1 for a stopwatch and past zero, which draw no ring.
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

// The part of a countdown done, 0 to 1 (1 past zero); 0 for a stopwatch.
double CountdownDone(const PanelCount &count);

// The same in the ring's steps (sixtieths), so that what else shows it (the launcher's
// progress) changes at the picture's ticks, and both go to the bus in one turn.
double RingDone(const PanelCount &count);

// The minutes as FacePanel gives them.
std::string PanelDigits(const TCounterTime &value);
