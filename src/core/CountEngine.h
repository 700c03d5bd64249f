// SPDX-License-Identifier: MIT
// What a number of ticks do to the count: one definition of every rule (the alarm, the
// warning, zero, a sequence's phase ends and waits, stop, auto reset, overtime) for the
// live tick, a burst of ticks and the resume.
#pragma once

#include "CounterTime.h"
#include "Rules.h"
#include "Sequence.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The options the ticks' rules read.
struct CountSetup {
    CountRules rules;
    TCounterTime warnAt{}; // a countdown at or below this (above zero) is in its warning; zero: none
    TCounterTime startTime{}; // where a plain countdown's auto reset goes back to
};

// The count as the ticks find it and leave it.
struct CountState {
    TCounterTime value{}; // as shown; past zero (`over`) how far over
    bool forward = true;
    bool over = false; // a countdown past zero, counting up how far over it is
    bool running = true; // false: stopped, by a rule or waiting; no tick then does anything
    // A sequence the count is a phase of (owned by the caller), or none: a plain count.
    const Sequence *sequence = nullptr;
    SequencePlace place; // the phase `value` belongs to
    bool waiting = false; // stopped at that phase, which waits for a click
};

enum class CountEventKind : std::uint8_t {
    Warning, // a countdown entered its warning
    Alarm, // an alarm's moment (`timeIsUp`: a countdown's zero)
    Stop, // a rule stopped the count: the alarm, or zero without auto reset or overtime
    Zero, // a countdown reached zero: a plain one's end, or a sequence's last end
    Finished, // the sequence's last phase ended (after Zero)
    Overtime, // on past zero (after Zero)
    AutoReset, // back to the start, stopped (after Zero); a sequence to its first phase
    PhaseEnd, // a phase before the last ended (`ended`); the next began at this tick
    Wait, // the phase that just began waits for a click: stopped (after PhaseEnd)
};

struct CountEvent {
    CountEventKind kind = CountEventKind::Alarm;
    std::int64_t tick = 0; // 1-based: the tick of the run that made it
    CountState at; // the count as that tick left it, once this event's rule had acted
    bool timeIsUp = false; // Alarm: at a countdown's zero
    SequencePlace ended; // PhaseEnd: the phase that ended (`at.place` is the next one)
};

// Events listed at most in one run, besides those that end it (a stop, zero and what
// follows zero), which always are: a run over years of a sequence lists what it can and
// counts the rest.
inline constexpr std::size_t kMaxListedEvents = 256;

struct CountRun {
    bool valid = true; // false: a state no count can be in (CountStateProblem); nothing ran
    CountState state; // where the count stands after the ticks
    std::vector<CountEvent> events; // in order
    std::int64_t unlisted = 0; // events that happened but are not in `events`
    std::int64_t unlistedPhaseEnds = 0; // of them, phase ends
    std::int64_t phaseEnds = 0; // every phase end of the run, listed or not
    SequencePlace lastEnded; // the last of them (when phaseEnds > 0)
    std::int64_t ticksUsed = 0; // ticks applied; none after a rule stopped the count
};

// Why no tick can be applied to `state` with `setup`; nullptr when they can. Refused: a
// value no count holds (IsCountValue), a start time likewise, and for a sequence one the
// arithmetic cannot run, a place it has not (a round past kMaxSequenceRound included), a
// count up, a value out of the fields' ranges, or a phase before the last with nothing
// left, more than a countdown holds, or past zero.
const char *CountStateProblem(const CountState &state, const CountSetup &setup) noexcept;

// Applies `ticks` ticks (one hundredth each) to the count, each as the window's tick does:
// the step, then the warning, the alarm, stop on alarm, and zero's rule; in a sequence
// a phase ends at the tick its time runs out and the next starts at that tick (waiting
// when the phase that ended says so). Exact and bounded for any number of ticks: quiet
// stretches, whole rounds of a sequence and whole cycles of a stopwatch are jumped.
CountRun RunCount(const CountState &state, const CountSetup &setup, std::int64_t ticks);

// The one event of a run that sounds and is noticed, as the last of them one by one would
// leave it: the last alarm (the end's, when it ended), or the last phase end when that came
// after it (a phase that now waits is offered to start); nullptr when the run has neither.
const CountEvent *NoticedEvent(const CountRun &run) noexcept;

// Ticks from `state` until the next one at which an event may come (a moment of a rule,
// a phase's end); 0 when none ever will. Out of the steps' range it may be earlier than
// the event, never later: what the wake-up schedule sleeps by.
std::int64_t TicksUntilEvent(const CountState &state, const CountSetup &setup) noexcept;

// Whether a countdown at `value` shows its warning (InWarning, for a count down not past zero).
bool StateInWarning(const CountState &state, const CountSetup &setup) noexcept;
