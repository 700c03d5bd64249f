// SPDX-License-Identifier: MIT
// ParseSequence over any text (a settings value, a command-line word, a bus argument): a
// refusal points inside the text with a one-line reason; what it accepts is within every
// bound, written out reads back the same and writes the same again. The first line is the
// sequence; a second line "ROUND PHASE LAST LEFT TICKS" starts the phase arithmetic there,
// which must stay bounded, agree with itself split in two, and agree with stepping.
#include "FuzzSupport.h"
#include "Sequence.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr std::int64_t kMaxStepped = 20000;

bool sameProgress(const SequenceProgress &a, const SequenceProgress &b)
{
    return a.place == b.place && a.left == b.left && a.state == b.state && a.ends == b.ends
           && (a.ends == 0 || a.lastEnded == b.lastEnded) && a.ticksUsed == b.ticksUsed;
}

void checkRefusal(std::string_view text, const SequenceResult &r)
{
    FUZZ_CHECK(!r.value);
    FUZZ_CHECK(r.error.offset <= text.size());
    FUZZ_CHECK(r.error.column >= 1 && r.error.column <= r.error.offset + 1);
    FUZZ_CHECK(!r.error.reason.empty() && r.error.reason.size() < 200);
    for (const char c : r.error.reason)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}

// What any advance promises, however far.
void checkProgress(const Sequence &s, const SequenceProgress &p, std::int64_t ticks)
{
    const SequencePhase *phase = PhaseAt(s, p.place);
    FUZZ_CHECK(phase != nullptr);
    FUZZ_CHECK(p.ticksUsed >= 0 && p.ticksUsed <= ticks && p.ends >= 0);
    FUZZ_CHECK(p.ends == 0 || PhaseAt(s, p.lastEnded) != nullptr);
    switch (p.state) {
    case SequenceState::Running:
        FUZZ_CHECK(p.ticksUsed == ticks && p.left >= 1 && p.left <= kMaxSequenceLength);
        FUZZ_CHECK(p.ends == 0 || p.left <= phase->duration);
        break;
    case SequenceState::Waiting:
        FUZZ_CHECK(p.ends > 0 && p.left == phase->duration && PhaseAt(s, p.lastEnded)->waits);
        break;
    case SequenceState::Finished:
        FUZZ_CHECK(p.ends > 0 && p.left == 0 && !NextPlace(s, p.place));
        break;
    }
}

void checkArithmetic(const Sequence &s, std::string_view numbers)
{
    // Up to five numbers; what is missing or unreadable stays 0.
    std::array<std::int64_t, 5> n{};
    const char *at = numbers.data();
    const char *end = numbers.data() + numbers.size();
    for (std::int64_t &value : n) {
        while (at < end && *at == ' ')
            ++at;
        const auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc())
            break;
        at = next;
    }
    SequencePlace place{n[0], static_cast<std::int32_t>(n[1]), n[2] != 0};
    const std::int64_t ticks = n[4];
    // A place or a left the sequence has not is refused, not advanced.
    if (PhaseAt(s, place) == nullptr || n[3] < 1 || n[3] > kMaxSequenceLength || ticks < 0)
        FUZZ_CHECK(!AdvanceSequence(s, place, n[3], ticks));
    // Then a place it has, near the one asked for.
    const auto phases = static_cast<std::int64_t>(s.phases.size());
    if (place.last && s.last) {
        place = SequencePlace{s.rounds, 0, true};
    } else {
        // Until stopped, far rounds, yet short of where a second advance from the first's
        // result would be refused (2^62).
        const std::int64_t rounds = s.rounds == kUntilStopped ? std::int64_t{1} << 61 : s.rounds;
        place = SequencePlace{(n[0] % rounds + rounds) % rounds,
                              static_cast<std::int32_t>((n[1] % phases + phases) % phases), false};
    }
    const std::int64_t left = n[3] >= 1 && n[3] <= kMaxSequenceLength ? n[3] : PhaseAt(s, place)->duration;

    for (const std::int64_t t : {ticks < 0 ? -(ticks + 1) : ticks, std::numeric_limits<std::int64_t>::max()}) {
        const std::optional<SequenceProgress> p = AdvanceSequence(s, place, left, t);
        FUZZ_CHECK(p);
        checkProgress(s, *p, t);
        // In two parts, going on from where the first stopped (when it runs on).
        const std::int64_t first = t / 3;
        const std::optional<SequenceProgress> a = AdvanceSequence(s, place, left, first);
        FUZZ_CHECK(a);
        if (a->state == SequenceState::Running) {
            const std::optional<SequenceProgress> b = AdvanceSequence(s, a->place, a->left, t - first);
            FUZZ_CHECK(b);
            SequenceProgress joined = *b;
            joined.ends += a->ends;
            joined.ticksUsed += a->ticksUsed;
            if (b->ends == 0)
                joined.lastEnded = a->lastEnded;
            FUZZ_CHECK(sameProgress(joined, *p));
        } else {
            FUZZ_CHECK(sameProgress(*a, *p));
        }
    }

    // The schedule's elapsed time, whatever the place and the value left asked for: bounded,
    // and moved by exactly the ticks used short of saturation.
    FUZZ_CHECK(ElapsedAt(s, SequencePlace{n[0], static_cast<std::int32_t>(n[1]), n[2] != 0}, n[3]) <= kMaxElapsed);
    if (const std::optional<SequenceProgress> p = AdvanceSequence(s, place, left, ticks < 0 ? -(ticks + 1) : ticks)) {
        const std::int64_t before = ElapsedAt(s, place, left);
        const std::int64_t after = ElapsedAt(s, p->place, p->left);
        FUZZ_CHECK(after == kMaxElapsed || after - before == p->ticksUsed);
    }

    const std::int64_t steps = std::min(ticks < 0 ? -(ticks + 1) : ticks, kMaxStepped);
    SequenceProgress stepped{place, left, SequenceState::Running, 0, {}, 0};
    for (std::int64_t i = 0; i < steps && stepped.state == SequenceState::Running; ++i)
        StepSequence(s, stepped);
    const std::optional<SequenceProgress> jumped = AdvanceSequence(s, place, left, steps);
    FUZZ_CHECK(jumped);
    if (!sameProgress(*jumped, stepped)) {
        std::fprintf(stderr, "jumped %lld/%d%s left %lld state %d ends %lld used %lld\n",
                     static_cast<long long>(jumped->place.round), jumped->place.phase,
                     jumped->place.last ? " last" : "", static_cast<long long>(jumped->left),
                     static_cast<int>(jumped->state), static_cast<long long>(jumped->ends),
                     static_cast<long long>(jumped->ticksUsed));
        std::fprintf(stderr, "stepped %lld/%d%s left %lld state %d ends %lld used %lld\n",
                     static_cast<long long>(stepped.place.round), stepped.place.phase,
                     stepped.place.last ? " last" : "", static_cast<long long>(stepped.left),
                     static_cast<int>(stepped.state), static_cast<long long>(stepped.ends),
                     static_cast<long long>(stepped.ticksUsed));
        FUZZ_CHECK(sameProgress(*jumped, stepped));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const SequenceResult whole = ParseSequence(input);
    if (!whole.value)
        checkRefusal(input, whole);

    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, lineEnd);
    const SequenceResult r = lineEnd == input.size() ? whole : ParseSequence(line);
    if (!r.value) {
        checkRefusal(line, r);
        return 0;
    }
    FUZZ_CHECK(r.error.reason.empty());
    const Sequence &s = *r.value;
    FUZZ_CHECK(CheckSequence(s).empty());

    // Written out, it reads back the same and is written the same again.
    const std::string text = FormatSequence(s);
    FUZZ_CHECK(text.size() <= kMaxSequenceText);
    const SequenceResult again = ParseSequence(text);
    FUZZ_CHECK(again.value && *again.value == s);
    FUZZ_CHECK(FormatSequence(*again.value) == text);

    checkArithmetic(s, lineEnd < input.size() ? input.substr(lineEnd + 1) : std::string_view());
    return 0;
}
