// SPDX-License-Identifier: MIT
#include "Rules.h"

#include <algorithm>

namespace {
// Compared against with IsTimeEqual and counted down to with StepsUntilEqual, so the tick and the
// schedule test for the same end of a countdown.
constexpr TCounterTime kZero{};

// Lowers `moment` to `steps` when that comes sooner. 0 stands for no moment on both sides, so a
// rule that never acts cannot pass for one acting at once.
void until(std::int64_t &moment, std::int64_t steps)
{
    if (steps > 0 && (moment == 0 || steps < moment))
        moment = steps;
}
} // namespace

TickRules RulesAt(const TCounterTime &value, bool forward, const CountRules &rules) noexcept
{
    TickRules at;
    const bool atZero = !forward && IsTimeEqual(value, kZero);
    if (rules.alarmEnabled && (IsTimeEqual(value, rules.alarmAt) || (atZero && rules.alarmAtZero))) {
        at.alarm = true;
        at.timeIsUp = atZero;
        at.stop = rules.stopWhenAlarm;
    }
    // Overtime wins over auto reset when both are set, and stopping is what remains when neither
    // is.
    if (atZero)
        at.zero = rules.overtime ? ZeroAction::Overtime : rules.autoReset ? ZeroAction::Reset : ZeroAction::Stop;
    return at;
}

std::int64_t StepsUntilRule(const TCounterTime &value, bool forward, bool over, const CountRules &rules) noexcept
{
    if (over)
        return 0;
    std::int64_t moment = 0;
    if (rules.alarmEnabled)
        until(moment, StepsUntilEqual(value, rules.alarmAt, forward));
    if (!forward)
        until(moment, StepsUntilEqual(value, kZero, false));
    return moment;
}

bool InWarning(const TCounterTime &value, const TCounterTime &warnAt) noexcept
{
    const std::int64_t left = TotalHundredths(value);
    return left > 0 && left <= TotalHundredths(warnAt);
}

std::int64_t StepsUntilWarning(const TCounterTime &value, const TCounterTime &warnAt) noexcept
{
    if (!IsInRange(value))
        return 1;
    const std::int64_t left = TotalHundredths(value);
    const std::int64_t warn = TotalHundredths(warnAt);
    // From 1000 left with a warning at 300 this gives 700 steps, ending at exactly 300, which
    // InWarning already counts as inside.
    return warn > 0 && left > warn ? left - warn : 0;
}

AdjustedCount AddToCount(const TCounterTime &value, bool over, std::int64_t hundredths) noexcept
{
    const std::int64_t total = TotalHundredths(value);
    // Past zero the value counts the overtime: it is taken as negative. Clamped so that no
    // sum can overflow; a count holds less than 100 hours either way.
    const std::int64_t added =
        std::clamp<std::int64_t>(hundredths, -2 * kCountCycle, 2 * kCountCycle) + (over ? -total : total);
    // Being 500 over and adding 300 gives -200, so the count is still over, by 200; adding 800
    // gives 300 and an ordinary countdown again.
    const bool stillOver = added < 0 || (added == 0 && over);
    return {FromHundredths(std::min(added < 0 ? -added : added, kCountCycle - 1)), stillOver};
}
