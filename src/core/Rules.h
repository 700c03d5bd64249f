// SPDX-License-Identifier: MIT
// The moments at which a count's rules act (the alarm, a countdown's zero, the warning),
// one definition for the tick, the wake-up schedule and the resume.
#pragma once

#include "CounterTime.h"

#include <cstdint>

// The options that decide where a count raises its alarm or stops.
struct CountRules {
    bool alarmEnabled = false;
    TCounterTime alarmAt{};
    bool alarmAtZero = false;
    bool stopWhenAlarm = false;
    bool autoReset = false;
    bool overtime = false; // a countdown goes on past zero instead of ending there
};

// What a countdown does on reaching zero.
enum class ZeroAction { None, Overtime, Reset, Stop };

// What the rules do at the value a tick has just made.
struct TickRules {
    bool alarm = false; // the alarm sounds
    bool timeIsUp = false; // it sounds for a countdown's zero
    bool stop = false; // the alarm stops the count (a zero action still follows)
    ZeroAction zero = ZeroAction::None;
};

// The rules at `value`, just reached by a step up (forward) or down. Past zero (a countdown
// in its overtime) no rule acts: the caller does not ask.
TickRules RulesAt(const TCounterTime &value, bool forward, const CountRules &rules) noexcept;

// Steps from `value` until the next tick at which a rule acts (the alarm; a countdown's
// zero); 0 when none will. Past zero (`over`) none does.
std::int64_t StepsUntilRule(const TCounterTime &value, bool forward, bool over, const CountRules &rules) noexcept;

// A countdown at `value` is in its warning: above zero and at or below `warnAt`, compared
// as totals, so a warning time no clock shows (00:00:70.17) starts at the moment it amounts
// to. `warnAt` of zero or less: no warning.
bool InWarning(const TCounterTime &value, const TCounterTime &warnAt) noexcept;
// Steps of a countdown from `value` until it enters the warning; 0 when it is in it or never
// enters it. 1 for a value out of the steps' range (look at every step).
std::int64_t StepsUntilWarning(const TCounterTime &value, const TCounterTime &warnAt) noexcept;

// A countdown after `hundredths` are added to it; `over`: past zero, `value` counting the
// overtime. One brought back exactly to zero from past it stays over: its end has come and
// been announced, and it goes on counting the overtime instead of ending a second time.
struct AdjustedCount {
    TCounterTime value{};
    bool over = false;
};
AdjustedCount AddToCount(const TCounterTime &value, bool over, std::int64_t hundredths) noexcept;
