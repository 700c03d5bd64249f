// SPDX-License-Identifier: MIT
// Continuing a count that ran on while the program was not there to count it: how far it
// got, and which of its rules acted meanwhile.
#pragma once

#include "Clocks.h"
#include "CountEngine.h"
#include "CounterTime.h"
#include "Rules.h"

#include <cstdint>
#include <string>

// The counter steps once every 10 ms.
inline constexpr std::int64_t kTickNs = 10'000'000;

// What a running count leaves behind: its value at an instant, and that instant.
struct RunningCount {
    bool forward = true;
    TCounterTime value{};
    TCounterTime startTime{}; // where a countdown's auto reset goes back to
    ClockReading at;
    bool over = false; // a countdown past zero, counting up how far over it is
};

// A count advanced by a number of ticks under its rules.
struct AdvancedCount {
    TCounterTime value{};
    bool running = true; // false when a rule stopped it
    bool alarm = false; // an alarm moment was reached (raised once, however many passed)
    bool over = false; // past zero: `value` is how far over, counting up
    bool reachedZero = false; // a countdown reached its end on the way
};

// Every field within what a count can hold: a field of a stored time is two characters
// (-9 to 99), and the steps keep it there. The count file holds nothing else.
bool IsCountValue(const TCounterTime &value) noexcept;

// Nanoseconds from `then` to `now`: on the boot clock within one boot, so a changed wall
// clock does not matter; on the wall clock across a reboot. 0 when `then` lies after `now`
// (a wall clock set back across a reboot): the count goes on from where it was, nothing
// lost and nothing made up. -1 when the difference overflows, which no reading the count
// file accepts can make.
std::int64_t ElapsedNs(const ClockReading &then, const ClockReading &now) noexcept;

// A plain count (no sequence) after `ticks` ticks under its rules (CountEngine's RunCount),
// as a summary: where it stands, whether an alarm's moment and zero came on the way.
// `over`: the count is past zero already. A value no count can hold (see IsCountValue) is
// not advanced: it comes back as it was, stopped.
AdvancedCount AdvanceCount(const TCounterTime &value, std::int64_t ticks, bool forward, const TCounterTime &startTime,
                           const CountRules &rules, bool over = false);

struct ResumedCount {
    bool valid = false; // false: the anchor is not in the past, or no count can be in its state
    CountRun run; // the ticks that passed, applied as the running count would have
    // The instant `run.state.value` was reached, on `now`'s clocks: the old anchor plus the
    // whole ticks, so the part of a tick not yet counted is not lost.
    ClockReading at;
};

// Where a count anchored at `count.at` stands at `now`, the rules of `setup` applied (its
// start time the anchor's); for a sequence's phase, `sequence` at `place`.
ResumedCount ResumeCount(const RunningCount &count, const ClockReading &now, const CountSetup &setup,
                         const Sequence *sequence = nullptr, const SequencePlace &place = {});
