// SPDX-License-Identifier: MIT
// Any state of the count (a hostile count file's: fields, direction, a sequence's place,
// waiting, past zero), any options and any number of ticks through RunCount. A first line
// is a sequence's text (empty: a plain count); a second line the numbers:
//   H M S C FORWARD OVER WAITING ROUND PHASE LAST RULES AH AM AS AC WH WM WS WC SH SM SS SC TICKS SPLIT
// RULES: 1 alarm, 2 at zero, 4 stop on it, 8 auto reset, 16 overtime. Checks: bounded
// (-timeout) for any ticks; a refused state changes nothing; an accepted one ends in a
// state the engine accepts again (what a count file keeps can be read back), uses no more
// ticks than given and all of them unless stopped, lists a bounded number of events in
// order; split anywhere it ends the same; up to 20000 ticks it is what one tick at a time
// gives, event for event; the next event's moment has no event before it.
#include "CountEngine.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace {

constexpr std::int64_t kMaxStepped = 20000;
// Events a run lists beyond kMaxListedEvents: those that end it.
constexpr std::size_t kEndingEvents = 6;

std::vector<std::int64_t> numbers(std::string_view line)
{
    std::vector<std::int64_t> out;
    const char *at = line.data();
    const char *end = line.data() + line.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == '\t'))
            ++at;
        std::int64_t n = 0;
        const auto [next, error] = std::from_chars(at, end, n);
        if (error != std::errc() || next == at)
            break;
        out.push_back(n);
        at = next;
    }
    out.resize(25, 0);
    return out;
}

std::int32_t field(std::int64_t n)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

TCounterTime time(const std::vector<std::int64_t> &n, std::size_t at)
{
    return TCounterTime{field(n[at]), field(n[at + 1]), field(n[at + 2]), field(n[at + 3])};
}

bool sameState(const CountState &a, const CountState &b)
{
    return IsTimeEqual(a.value, b.value) && a.forward == b.forward && a.over == b.over && a.running == b.running
           && a.place == b.place && a.waiting == b.waiting;
}

std::int64_t allEvents(const CountRun &run)
{
    return std::int64_t(run.events.size()) + run.unlisted;
}

void checkRun(const CountState &state, const CountSetup &setup, std::int64_t ticks, std::int64_t split)
{
    const CountRun run = RunCount(state, setup, ticks);
    FUZZ_CHECK(run.valid == (CountStateProblem(state, setup) == nullptr));
    if (!run.valid) {
        FUZZ_CHECK(run.ticksUsed == 0 && run.events.empty() && sameState(run.state, state));
        return;
    }
    FUZZ_CHECK(CountStateProblem(run.state, setup) == nullptr);
    FUZZ_CHECK(run.ticksUsed >= 0 && run.ticksUsed <= std::max<std::int64_t>(ticks, 0));
    FUZZ_CHECK(!(state.running && run.state.running) || run.ticksUsed == std::max<std::int64_t>(ticks, 0));
    FUZZ_CHECK(run.events.size() <= kMaxListedEvents + kEndingEvents);
    FUZZ_CHECK(run.unlisted >= 0 && run.unlistedPhaseEnds >= 0 && run.unlistedPhaseEnds <= run.unlisted);
    std::int64_t last = 1;
    for (const CountEvent &e : run.events) {
        FUZZ_CHECK(e.tick >= last && e.tick <= run.ticksUsed);
        last = e.tick;
    }
    if (ticks <= 0)
        return;

    // Split in two anywhere: the same end, the same events in all.
    const std::int64_t first = split >= 0 && split <= ticks ? split : ticks / 2;
    const CountRun a = RunCount(state, setup, first);
    const CountRun b = RunCount(a.state, setup, ticks - first);
    FUZZ_CHECK(a.valid && b.valid);
    FUZZ_CHECK(sameState(b.state, run.state));
    FUZZ_CHECK(a.ticksUsed + b.ticksUsed == run.ticksUsed);
    FUZZ_CHECK(allEvents(a) + allEvents(b) == allEvents(run));

    // Nothing comes before the moment the wake-up schedule sleeps until.
    const std::int64_t moment = TicksUntilEvent(state, setup);
    FUZZ_CHECK(moment >= 0);
    if (moment > 1 && state.running)
        FUZZ_CHECK(RunCount(state, setup, std::min(moment - 1, ticks)).events.empty());

    if (ticks > kMaxStepped)
        return;
    // One tick at a time, as a live count at hundredths: event for event.
    CountState one = state;
    std::int64_t used = 0;
    std::vector<CountEvent> events;
    for (std::int64_t i = 0; i < ticks && one.running; ++i) {
        const CountRun step = RunCount(one, setup, 1);
        FUZZ_CHECK(step.valid && step.unlisted == 0);
        for (CountEvent e : step.events) {
            e.tick += used;
            events.push_back(e);
        }
        used += step.ticksUsed;
        one = step.state;
    }
    FUZZ_CHECK(sameState(one, run.state));
    FUZZ_CHECK(used == run.ticksUsed);
    FUZZ_CHECK(std::int64_t(events.size()) == allEvents(run));
    if (run.unlisted == 0)
        for (std::size_t i = 0; i < events.size(); ++i)
            FUZZ_CHECK(events[i].kind == run.events[i].kind && events[i].tick == run.events[i].tick
                       && sameState(events[i].at, run.events[i].at));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos)
        return 0;
    std::optional<Sequence> sequence;
    if (newline > 0) {
        SequenceResult read = ParseSequence(input.substr(0, newline));
        if (!read.value)
            return 0;
        sequence = std::move(read.value);
    }
    const std::vector<std::int64_t> n = numbers(input.substr(newline + 1));
    CountState state;
    state.value = time(n, 0);
    state.forward = n[4] != 0;
    state.over = n[5] != 0;
    state.waiting = n[6] != 0;
    state.running = !state.waiting;
    state.sequence = sequence ? &*sequence : nullptr;
    state.place = SequencePlace{n[7], field(n[8]), n[9] != 0};
    CountSetup setup;
    const std::int64_t flags = n[10];
    setup.rules = CountRules{(flags & 1) != 0, time(n, 11),      (flags & 2) != 0,
                             (flags & 4) != 0, (flags & 8) != 0, (flags & 16) != 0};
    setup.warnAt = time(n, 15);
    setup.startTime = time(n, 19);
    checkRun(state, setup, n[23], n[24]);
    // And at the far end of the ticks.
    const CountRun far = RunCount(state, setup, std::numeric_limits<std::int64_t>::max());
    FUZZ_CHECK(!far.valid || CountStateProblem(far.state, setup) == nullptr);
    return 0;
}
