// SPDX-License-Identifier: MIT
#include "Resume.h"

#include <algorithm>

namespace {

// Ticks from an out-of-range value that change only its hundredths field and at which no
// rule (of `search`) acts: they can be applied at once. A countdown's last step onto
// zero is never among them.
std::int64_t hundredthsStretch(const TCounterTime &value, bool forward, const CountRules &search)
{
    const std::int32_t h = value.Hundredths;
    std::int64_t quiet = forward ? 99 - std::int64_t(h) : std::int64_t(h) - 1;
    const TCounterTime &a = search.alarmAt;
    if (search.alarmEnabled && a.Hours == value.Hours && a.Minutes == value.Minutes && a.Seconds == value.Seconds) {
        if (forward && a.Hundredths > h)
            quiet = std::min<std::int64_t>(quiet, std::int64_t(a.Hundredths) - h - 1);
        if (!forward && a.Hundredths < h)
            quiet = std::min<std::int64_t>(quiet, std::int64_t(h) - a.Hundredths - 1);
    }
    return std::max<std::int64_t>(quiet, 0);
}

// Steps an in-range value that no rule moment lies within.
void jump(TCounterTime &value, std::int64_t ticks, bool forward)
{
    const std::int64_t total = TotalHundredths(value);
    value = FromHundredths(forward ? (total + ticks % kCountCycle) % kCountCycle
                                   : std::max<std::int64_t>(total - ticks, 0));
}

} // namespace

bool IsCountValue(const TCounterTime &t) noexcept
{
    const auto field = [](std::int32_t f) { return f >= -9 && f <= 99; };
    return field(t.Hours) && field(t.Minutes) && field(t.Seconds) && field(t.Hundredths);
}

std::int64_t ElapsedNs(const ClockReading &then, const ClockReading &now) noexcept
{
    const bool sameBoot = !then.bootId.empty() && then.bootId == now.bootId;
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(sameBoot ? now.bootNs : now.wallNs, sameBoot ? then.bootNs : then.wallNs, &elapsed))
        return -1;
    return std::max<std::int64_t>(elapsed, 0);
}

void StepCount(AdvancedCount &count, bool forward, const TCounterTime &startTime, const CountRules &rules) noexcept
{
    if (count.over) {
        StepUp(count.value); // past zero the count only goes up, and no rule acts
        return;
    }
    if (forward)
        StepUp(count.value);
    else
        StepDown(count.value);
    const TickRules at = RulesAt(count.value, forward, rules);
    if (at.alarm) {
        count.alarm = true;
        if (at.stop)
            count.running = false;
    }
    switch (at.zero) {
    case ZeroAction::None:
        return;
    case ZeroAction::Overtime:
        count.over = true; // on past zero, unless the alarm stopped it there
        break;
    case ZeroAction::Reset:
        count.value = startTime;
        count.running = false;
        break;
    case ZeroAction::Stop:
        count.running = false;
        break;
    }
    count.reachedZero = true;
}

AdvancedCount AdvanceCount(const TCounterTime &value, std::int64_t ticks, bool forward, const TCounterTime &startTime,
                           const CountRules &rules, bool over) noexcept
{
    AdvancedCount count{value, true, false, over};
    if (!IsCountValue(value)) {
        count.running = false;
        return count;
    }
    while (ticks > 0 && count.running) {
        // Past zero the count only goes up and no rule acts.
        const bool up = forward || count.over;
        // Where to look for the next rule: an alarm already raised need not be found again
        // unless it stops the count.
        CountRules search = rules;
        if (count.over || (count.alarm && !rules.stopWhenAlarm))
            search.alarmEnabled = false;
        if (IsInRange(count.value)) {
            const std::int64_t moment = StepsUntilRule(count.value, up, count.over, search);
            if (moment == 0 || moment > ticks) {
                jump(count.value, ticks, up);
                return count;
            }
            jump(count.value, moment - 1, up);
            ticks -= moment - 1;
        } else {
            // Out of the steps' range (a hand-edited start time): the quiet stretches of the
            // hundredths at once, each carry one step at a time with the rules.
            const std::int64_t quiet = std::min(hundredthsStretch(count.value, up, search), ticks);
            count.value.Hundredths += static_cast<std::int32_t>(up ? quiet : -quiet);
            ticks -= quiet;
            if (ticks == 0)
                return count;
        }
        StepCount(count, forward, startTime, rules);
        --ticks;
    }
    return count;
}

ResumedCount ResumeCount(const RunningCount &count, const ClockReading &now, const CountSetup &setup,
                         const Sequence *sequence, const SequencePlace &place)
{
    const std::int64_t elapsed = ElapsedNs(count.at, now);
    if (elapsed < 0)
        return {};
    CountSetup rules = setup;
    rules.startTime = count.startTime;
    const CountState state{count.value, count.forward, count.over, true, sequence, place, false};
    const std::int64_t rest = elapsed % kTickNs;
    ResumedCount resumed{true, RunCount(state, rules, elapsed / kTickNs),
                         ClockReading{now.wallNs - rest, now.bootNs - rest, now.bootId}};
    resumed.valid = resumed.run.valid;
    return resumed;
}
