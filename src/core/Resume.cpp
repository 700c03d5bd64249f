// SPDX-License-Identifier: MIT
#include "Resume.h"

#include <algorithm>

namespace {

constexpr TCounterTime kZero{};

// One tick with the rules the window's tick applies, in the same order.
void stepWithRules(AdvancedCount &count, bool forward, const TCounterTime &startTime, const CountRules &rules)
{
    if (forward) {
        StepUp(count.value);
        if (rules.alarmEnabled && IsTimeEqual(count.value, rules.alarmAt)) {
            count.alarm = true;
            if (rules.stopWhenAlarm)
                count.running = false;
        }
        return;
    }
    StepDown(count.value);
    const bool atZero = IsTimeEqual(count.value, kZero);
    if (rules.alarmEnabled && (IsTimeEqual(count.value, rules.alarmAt) || (atZero && rules.alarmAtZero))) {
        count.alarm = true;
        if (rules.stopWhenAlarm)
            count.running = false;
    }
    if (!atZero)
        return;
    count.reachedZero = true;
    if (rules.overtime) {
        count.over = true; // on past zero, unless the alarm stopped it there
        return;
    }
    if (rules.autoReset)
        count.value = startTime;
    count.running = false;
}

// Steps an in-range value that no rule moment lies within.
void jump(TCounterTime &value, std::int64_t ticks, bool forward)
{
    const std::int64_t total = TotalHundredths(value);
    value = FromHundredths(forward ? (total + ticks % kCountCycle) % kCountCycle
                                   : std::max<std::int64_t>(total - ticks, 0));
}

} // namespace

std::int64_t ElapsedNs(const ClockReading &then, const ClockReading &now) noexcept
{
    const bool sameBoot = !then.bootId.empty() && then.bootId == now.bootId;
    const std::int64_t elapsed = sameBoot ? now.bootNs - then.bootNs : now.wallNs - then.wallNs;
    return elapsed < 0 ? -1 : elapsed;
}

AdvancedCount AdvanceCount(const TCounterTime &value, std::int64_t ticks, bool forward, const TCounterTime &startTime,
                           const CountRules &rules, bool over) noexcept
{
    AdvancedCount count{value, true, false, over};
    while (ticks > 0 && count.running) {
        if (count.over) {
            // Past zero the count only goes up; out-of-range fields carry as a step does.
            for (; ticks > 0 && !IsInRange(count.value); --ticks)
                StepUp(count.value);
            jump(count.value, ticks, true);
            return count;
        }
        // A value out of the steps' range (a hand-edited start time) is stepped one tick at
        // a time until it is in range: at most a few million ticks, for negative hours.
        if (IsInRange(count.value)) {
            // The next tick at which a rule can act; an alarm already raised need not be
            // found again unless it stops the count.
            std::int64_t moment = 0;
            const auto consider = [&moment](std::int64_t steps) {
                if (steps > 0 && (moment == 0 || steps < moment))
                    moment = steps;
            };
            if (rules.alarmEnabled && (!count.alarm || rules.stopWhenAlarm))
                consider(StepsUntilEqual(count.value, rules.alarmAt, forward));
            if (!forward)
                consider(StepsUntilEqual(count.value, kZero, false));
            if (moment == 0 || moment > ticks) {
                jump(count.value, ticks, forward);
                return count;
            }
            jump(count.value, moment - 1, forward);
            ticks -= moment - 1;
        }
        stepWithRules(count, forward, startTime, rules);
        --ticks;
    }
    return count;
}

ResumedCount ResumeCount(const RunningCount &count, const ClockReading &now, const CountRules &rules) noexcept
{
    const std::int64_t elapsed = ElapsedNs(count.at, now);
    if (elapsed < 0)
        return {};
    return {true, AdvanceCount(count.value, elapsed / kTickNs, count.forward, count.startTime, rules, count.over)};
}
