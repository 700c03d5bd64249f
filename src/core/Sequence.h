// SPDX-License-Identifier: MIT
// Sequences of countdowns: the value, its one text notation, and where a running sequence
// stands after any number of ticks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What outside text can make a sequence hold, so that a settings file, a command-line word
// or a bus call never makes one the program cannot show, store or run.
inline constexpr std::size_t kMaxSequenceLabel = 40; // characters of a name or a label
inline constexpr std::size_t kMaxSequencePhases = 30; // phases in a round (the last phase besides)
inline constexpr std::int32_t kMaxSequenceRounds = 99;
inline constexpr std::int64_t kMinPhaseLength = 100; // hundredths: a second
// Every round and the last phase together, in hundredths: 99:59:59.99, what a countdown holds.
inline constexpr std::int64_t kMaxSequenceLength = 100LL * 60 * 60 * 100 - 1;
// Bytes of the text, as typed and as written out: fits a settings value (2047 bytes).
inline constexpr std::size_t kMaxSequenceText = 2000;
// The rounds of a sequence that repeats until stopped.
inline constexpr std::int32_t kUntilStopped = 0;
// The last round index of one that repeats until stopped: there it ends. A place past it
// is no place (a hostile count file's), so every sum over a round index is carried.
inline constexpr std::int64_t kMaxSequenceRound = std::int64_t{1} << 62;

struct SequencePhase {
    std::string label; // UTF-8, 1..kMaxSequenceLabel characters, no control character, no white space at either end
    std::int64_t duration = 0; // hundredths, kMinPhaseLength or more
    bool waits = false; // the phase after this one waits for a click instead of starting by itself
    bool operator==(const SequencePhase &) const = default;
};

struct Sequence {
    std::string name; // empty, or as a label
    std::vector<SequencePhase> phases; // one round, in order: 1..kMaxSequencePhases
    std::int32_t rounds = 1; // 1..kMaxSequenceRounds, or kUntilStopped
    std::optional<SequencePhase> last; // after the rounds; never with kUntilStopped
    bool operator==(const Sequence &) const = default;
};

// Where reading a text stopped, and why.
struct SequenceError {
    std::size_t offset = 0; // bytes into the text
    std::size_t column = 0; // 1-based, in characters: what an editor shows
    std::string reason; // one line, without the position
    std::string message() const; // "character 12: reason"
};

struct SequenceResult {
    std::optional<Sequence> value; // set when the text was read
    SequenceError error; // when it was not
};

// The notation, one sequence on one line:
//   [NAME:] PHASE, PHASE, ... [xN | forever] [, LAST]
//   PHASE = LABEL DURATION [wait]
// "Pomodoro: Work 25m, Rest 5m x4, Long rest 15m" is four rounds of Work and Rest, then
// Long rest. The rounds marker closes the round: every phase before it repeats, and at
// most one phase (the last) follows it. Without one the phases run once; "forever"
// repeats them until stopped. DURATION is read as `tickaro countdown` reads it (90, 5m,
// 1h 30m, 10:00). "wait" after a duration: the next phase waits for a click to start
// (at the very end there is none, and it does nothing). A label ends where its duration
// begins, at the first digit; a name ends at a colon before any digit. A name or label
// holding a digit, a comma, a colon or a double quote is written in double quotes, a
// quote inside them doubled: "Round ""2""" 5m. Blanks (space, tab) around words are
// free, and any Unicode white space (a no-break space) around a name or a label is not
// part of it; words (wait, forever, the x) may be in any case.
SequenceResult ParseSequence(std::string_view text);
// The canonical text of a valid sequence: what ParseSequence reads back as the same value.
// Durations as h, m and s groups ("1h30m", "1.5s"), ", " between phases, lower-case
// words, quotes only where needed, "x1" only before a last phase.
std::string FormatSequence(const Sequence &sequence);
// Empty when the sequence is one ParseSequence could give (every bound above), or why not.
std::string CheckSequence(const Sequence &sequence);
// Why the phase arithmetic cannot run the sequence (its counts and lengths out of their
// bounds; the labels are not read); nullptr when it can. Cheap: the tick asks it.
const char *SequenceShapeProblem(const Sequence &sequence) noexcept;

// A phase of a running sequence. In the last phase `last` is set, `phase` is 0 and `round`
// is the number of rounds.
struct SequencePlace {
    std::int64_t round = 0; // 0-based
    std::int32_t phase = 0; // 0-based, in the round
    bool last = false;
    bool operator==(const SequencePlace &) const = default;
};

// The phase at a place; nullptr when the sequence has none there.
const SequencePhase *PhaseAt(const Sequence &sequence, const SequencePlace &place) noexcept;
// The place after `place`; none after the end of the sequence.
std::optional<SequencePlace> NextPlace(const Sequence &sequence, const SequencePlace &place) noexcept;
// The place of the phase the sequence ends with, the one NextPlace has none after; none for
// a sequence without phases.
std::optional<SequencePlace> FinalPlace(const Sequence &sequence) noexcept;

// The time the schedule has run from the sequence's start to the phase at `place` with
// `left` hundredths of it to go (negative: past zero, after the last phase): every phase
// before it whole, and what of this one has gone (less than nothing when a minute added
// leaves more to go than the phase's length). Saturates at kMaxElapsed; 0 for a place the
// sequence has not.
inline constexpr std::int64_t kMaxElapsed = std::int64_t(1) << 62;
std::int64_t ElapsedAt(const Sequence &sequence, const SequencePlace &place, std::int64_t left) noexcept;

enum class SequenceState {
    Running, // counting down the phase at `place`
    Waiting, // the phase at `place` waits for a click to start (its full length left)
    Finished, // the last phase of all ended: `left` is 0
};

// A running sequence after a number of ticks (one hundredth each).
struct SequenceProgress {
    SequencePlace place;
    std::int64_t left = 0; // hundredths left in the phase at `place`
    SequenceState state = SequenceState::Running;
    std::int64_t ends = 0; // phase ends passed on the way
    SequencePlace lastEnded; // the phase that ended last (when `ends` > 0)
    std::int64_t ticksUsed = 0; // ticks counted: those after a wait or the end were not
};

// Where a sequence stands `ticks` after the phase at `place` had `left` hundredths to go
// (its duration when it had just started; more after a minute was added): the phases'
// arithmetic alone, without the count's other rules, as CountEngine's RunCount works it
// out (defined there). Each phase ends at the tick its time runs out, and the next one
// starts at that same tick, so the phases follow each other without a gap. Exact and
// bounded for any number of ticks. Nothing is advanced (nullopt) for an invalid sequence, a
// place it has not (a round past kMaxSequenceRound included), `left` outside
// 1..kMaxSequenceLength, or negative ticks.
std::optional<SequenceProgress> AdvanceSequence(const Sequence &sequence, const SequencePlace &place, std::int64_t left,
                                                std::int64_t ticks) noexcept;

// One tick of a running sequence: the reference that AdvanceSequence's jumps agree with.
// Does nothing unless `progress.state` is Running.
void StepSequence(const Sequence &sequence, SequenceProgress &progress) noexcept;
