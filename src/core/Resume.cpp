// SPDX-License-Identifier: MIT
#include "Resume.h"

#include <algorithm>

bool IsCountValue(const TCounterTime &t) noexcept
{
    const auto field = [](std::int32_t f) { return f >= -9 && f <= 99; };
    return field(t.Hours) && field(t.Minutes) && field(t.Seconds) && field(t.Hundredths);
}

std::int64_t ElapsedNs(const ClockReading &then, const ClockReading &now) noexcept
{
    // Two empty boot ids do not count as the same boot: without an id the boot clocks cannot be
    // compared, so the wall clock decides.
    const bool sameBoot = !then.bootId.empty() && then.bootId == now.bootId;
    std::int64_t elapsed = 0;
    // The builtin returns true on overflow. That case must leave before the clamp below, which
    // would otherwise turn a wrapped negative difference into 0 and hide it from ResumeCount.
    if (__builtin_sub_overflow(sameBoot ? now.bootNs : now.wallNs, sameBoot ? then.bootNs : then.wallNs, &elapsed))
        return -1;
    return std::max<std::int64_t>(elapsed, 0);
}

AdvancedCount AdvanceCount(const TCounterTime &value, std::int64_t ticks, bool forward, const TCounterTime &startTime,
                           const CountRules &rules, bool over)
{
    const CountRun run =
        RunCount(CountState{value, forward, over, true, nullptr, {}, false}, CountSetup{rules, {}, startTime}, ticks);
    if (!run.valid)
        return AdvancedCount{value, false, false, over, false};
    const auto came = [&run](CountEventKind kind) {
        // The run may hold several events of one kind; the summary only tells whether there was
        // one.
        return std::any_of(run.events.begin(), run.events.end(),
                           [kind](const CountEvent &e) { return e.kind == kind; });
    };
    return AdvancedCount{run.state.value, run.state.running, came(CountEventKind::Alarm), run.state.over,
                         came(CountEventKind::Zero)};
}

ResumedCount ResumeCount(const RunningCount &count, const ClockReading &now, const CountSetup &setup,
                         const Sequence *sequence, const SequencePlace &place)
{
    const std::int64_t elapsed = ElapsedNs(count.at, now);
    if (elapsed < 0)
        return {};
    CountSetup rules = setup;
    // The start time saved with the count replaces the one in the setup, so an auto reset goes
    // back to where this count began.
    rules.startTime = count.startTime;
    const CountState state{count.value, count.forward, count.over, true, sequence, place, false};
    // With 25 ms elapsed, 2 ticks are run and 5 ms remain. The new anchor is set 5 ms before now
    // on both clocks, so the next resume counts them.
    const std::int64_t rest = elapsed % kTickNs;
    ResumedCount resumed{true, RunCount(state, rules, elapsed / kTickNs),
                         ClockReading{now.wallNs - rest, now.bootNs - rest, now.bootId}};
    resumed.valid = resumed.run.valid;
    return resumed;
}
