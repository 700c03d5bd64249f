// SPDX-License-Identifier: MIT
// The count file through ReadCountAnchor, ReadSequenceAnchor and ReadCountRunning, and an accepted anchor (with
// its sequence) through ResumeCount with rules and a clock reading that the input chooses (section [Fuzz]).
// Start-up must stay bounded whatever the file holds (-timeout); an accepted anchor writes back to the same
// anchor; the engine takes every state the reader accepts; a resumed count holds only what a count can, is
// anchored where its ticks say, and for a resume of a few thousand ticks stands where the ticks one at a time put
// it. The time that passed is the one the target made pass, not what ElapsedNs says.
#include "CountFile.h"
#include "FuzzSupport.h"
#include "IniFile.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::int64_t kMaxStepped = 20000;

std::int64_t readInt64(const TIniFile &file, const char *key)
{
    const std::string value = file.ReadString("Fuzz", key, std::string());
    std::int64_t number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

bool sameCount(const CountRun &a, const CountRun &b)
{
    return IsTimeEqual(a.state.value, b.state.value) && a.state.running == b.state.running
           && a.state.over == b.state.over && a.state.place == b.state.place && a.state.waiting == b.state.waiting
           && a.ticksUsed == b.ticksUsed && a.events.size() + std::size_t(a.unlisted) == b.events.size();
}

// `elapsed`: the time from the anchor to `now` as the caller made `now` (none before the anchor:
// a count anchored ahead of the clocks goes on from its value), not what ElapsedNs says.
void checkResume(const RunningCount &anchor, const ClockReading &now, std::int64_t elapsed, const CountRules &rules,
                 const SequenceAnchor *sequence)
{
    const CountSetup setup{rules, {}, anchor.startTime};
    const Sequence *phases = sequence ? &sequence->sequence : nullptr;
    const SequencePlace place = sequence ? sequence->place : SequencePlace{};
    const ResumedCount resumed = ResumeCount(anchor, now, setup, phases, place);
    // Every anchor the reader accepts is a state the engine takes.
    FUZZ_CHECK(resumed.valid == (elapsed >= 0));
    if (!resumed.valid)
        return;
    FUZZ_CHECK(IsCountValue(resumed.run.state.value));
    // The new anchor lies the part of a tick not counted before `now`, on both clocks.
    const std::int64_t rest = elapsed % kTickNs;
    FUZZ_CHECK(resumed.at.bootNs == now.bootNs - rest && resumed.at.wallNs == now.wallNs - rest);
    FUZZ_CHECK(resumed.at.bootId == now.bootId);
    const std::int64_t ticks = elapsed / kTickNs;
    if (ticks > kMaxStepped)
        return;
    // The ticks one at a time, as the live count at hundredths takes them.
    CountRun stepped;
    stepped.state = CountState{anchor.value, anchor.forward, anchor.over, true, phases, place, false};
    for (std::int64_t i = 0; i < ticks && stepped.state.running; ++i) {
        CountRun one = RunCount(stepped.state, setup, 1);
        FUZZ_CHECK(one.valid);
        stepped.state = one.state;
        stepped.ticksUsed += one.ticksUsed;
        stepped.events.insert(stepped.events.end(), one.events.begin(), one.events.end());
    }
    if (!sameCount(resumed.run, stepped)) {
        const TCounterTime &r = resumed.run.state.value;
        const TCounterTime &s = stepped.state.value;
        std::fprintf(stderr, "resumed %d,%d,%d,%d running %d over %d used %lld\n", r.Hours, r.Minutes, r.Seconds,
                     r.Hundredths, resumed.run.state.running, resumed.run.state.over,
                     static_cast<long long>(resumed.run.ticksUsed));
        std::fprintf(stderr, "stepped %d,%d,%d,%d running %d over %d used %lld\n", s.Hours, s.Minutes, s.Seconds,
                     s.Hundredths, stepped.state.running, stepped.state.over,
                     static_cast<long long>(stepped.ticksUsed));
        FUZZ_CHECK(sameCount(resumed.run, stepped));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = ScratchDir::get().file("count.ini");
    writeInput(path, data, size);
    const TIniFile file(path);
    const std::optional<RunningCount> anchor = ReadCountAnchor(file);
    if (!anchor)
        return 0;
    FUZZ_CHECK(IsCountValue(anchor->value) && IsCountValue(anchor->startTime));
    FUZZ_CHECK(anchor->at.wallNs >= 0 && anchor->at.bootNs >= 0);

    // What was accepted writes back to the very same anchor.
    {
        const std::string copyPath = ScratchDir::get().file("copy.ini");
        std::filesystem::remove(copyPath);
        TIniFile copy(copyPath);
        WriteCountAnchor(copy, *anchor);
        copy.UpdateFile();
        const std::optional<RunningCount> again = ReadCountAnchor(TIniFile(copyPath));
        FUZZ_CHECK(again);
        FUZZ_CHECK(again->forward == anchor->forward && again->over == anchor->over);
        FUZZ_CHECK(IsTimeEqual(again->value, anchor->value) && IsTimeEqual(again->startTime, anchor->startTime));
        FUZZ_CHECK(again->at.wallNs == anchor->at.wallNs && again->at.bootNs == anchor->at.bootNs);
        FUZZ_CHECK(again->at.bootId == anchor->at.bootId);
    }

    // A sequence's place is one the sequence has, and writes back to the very same place.
    const ReadSequence sequence = ReadSequenceAnchor(file, *anchor);
    FUZZ_CHECK(sequence.valid || !sequence.anchor);
    if (sequence.anchor) {
        FUZZ_CHECK(!anchor->forward);
        FUZZ_CHECK(PhaseAt(sequence.anchor->sequence, sequence.anchor->place) != nullptr);
        const std::string copyPath = ScratchDir::get().file("sequence.ini");
        std::filesystem::remove(copyPath);
        TIniFile copy(copyPath);
        WriteCountAnchor(copy, *anchor);
        WriteSequenceAnchor(copy, &*sequence.anchor);
        copy.UpdateFile();
        const TIniFile written(copyPath);
        const std::optional<RunningCount> count = ReadCountAnchor(written);
        FUZZ_CHECK(count);
        const ReadSequence again = ReadSequenceAnchor(written, *count);
        FUZZ_CHECK(again.anchor && again.anchor->sequence == sequence.anchor->sequence
                   && again.anchor->place == sequence.anchor->place);
    }

    // Running, stopped part-way or waiting at a phase: what was accepted writes back the same.
    if (const std::optional<bool> running = sequence.valid ? ReadCountRunning(file) : std::nullopt) {
        const bool waiting = sequence.anchor && sequence.anchor->waiting;
        FUZZ_CHECK(!(*running && waiting));
        const std::string copyPath = ScratchDir::get().file("state.ini");
        std::filesystem::remove(copyPath);
        TIniFile copy(copyPath);
        WriteCountAnchor(copy, *anchor);
        WriteSequenceAnchor(copy, sequence.anchor ? &*sequence.anchor : nullptr);
        WriteCountStopped(copy, !*running && !waiting);
        copy.UpdateFile();
        const TIniFile written(copyPath);
        const std::optional<RunningCount> count = ReadCountAnchor(written);
        FUZZ_CHECK(count && ReadSequenceAnchor(written, *count).valid);
        FUZZ_CHECK(ReadCountRunning(written) == running);
    }

    const std::int32_t flags = file.ReadInteger("Fuzz", "Rules", 0);
    const CountRules rules{(flags & 1) != 0,
                           TCounterTime{file.ReadInteger("Fuzz", "AlarmH", 0), file.ReadInteger("Fuzz", "AlarmM", 0),
                                        file.ReadInteger("Fuzz", "AlarmS", 0), file.ReadInteger("Fuzz", "AlarmC", 0)},
                           (flags & 2) != 0,
                           (flags & 4) != 0,
                           (flags & 8) != 0,
                           (flags & 16) != 0};
    // A reading the input chooses, after the anchor (or before it: on from its value), in the same boot
    // or the next; and readings at the far end of the clocks.
    const std::int64_t after = readInt64(file, "Elapsed");
    const bool sameBoot = file.ReadInteger("Fuzz", "SameBoot", 1) != 0;
    std::int64_t wall = 0, boot = 0;
    if (!sequence.valid)
        return 0;
    const SequenceAnchor *phase = sequence.anchor ? &*sequence.anchor : nullptr;
    if (phase && phase->waiting)
        return 0; // nothing runs on: the resume restores it as it is
    // Both clocks moved on by `after`, so whichever one counts (the boot clock within a known
    // boot, the wall clock across one or where no boot id is known), `after` passed. At the far
    // end of the clocks: the boot clock's distance within a known boot, else the wall clock's.
    if (!__builtin_add_overflow(anchor->at.wallNs, after, &wall)
        && !__builtin_add_overflow(anchor->at.bootNs, after, &boot))
        checkResume(*anchor, ClockReading{wall, boot, sameBoot ? anchor->at.bootId : anchor->at.bootId + "-next"},
                    std::max<std::int64_t>(after, 0), rules, phase);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const bool knownBoot = !anchor->at.bootId.empty();
    checkResume(*anchor, ClockReading{kMax, kMax, anchor->at.bootId},
                kMax - (knownBoot ? anchor->at.bootNs : anchor->at.wallNs), rules, phase);
    checkResume(*anchor, ClockReading{kMax, 0, anchor->at.bootId + "-next"}, kMax - anchor->at.wallNs, rules, phase);
    return 0;
}
