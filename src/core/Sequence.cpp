// SPDX-License-Identifier: MIT
// Sequences: reading and writing the notation, checking the bounds, and the phase arithmetic.
#include "Sequence.h"

#include "Blanks.h"
#include "CounterTime.h"
#include "Duration.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::int64_t kHundredthsPerSecond = 100;
constexpr std::int64_t kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr std::int64_t kHundredthsPerHour = 60 * kHundredthsPerMinute;
// How much of a word a message quotes.
constexpr std::size_t kQuotedMax = 20;

// Several refusals have "a second" as fixed words, unlike the other bounds, which are put in from
// their constants. Changing the minimum must stop the build until those words are changed too.
static_assert(kMinPhaseLength == kHundredthsPerSecond, "the messages say a second");

// The bounds as the messages say them, made from the bounds themselves.
struct BoundTexts {
    std::string label = "is longer than " + std::to_string(kMaxSequenceLabel) + " characters";
    std::string phases = "has more than " + std::to_string(kMaxSequencePhases) + " phases in a round";
    std::string roundsMarker = "(x1 to x" + std::to_string(kMaxSequenceRounds) + ", or forever)";
    std::string rounds = "has rounds outside 1 to " + std::to_string(kMaxSequenceRounds);
    // This must stay declared before phaseLength and total: members are initialised in order of
    // declaration, and both are built from it.
    std::string length = FormatTime(FromHundredths(kMaxSequenceLength), 3);
    std::string phaseLength = "has a phase shorter than a second or longer than " + length;
    std::string total = "is longer than " + length + " in all";
    std::string text = "is longer than " + std::to_string(kMaxSequenceText) + " bytes";
};
const BoundTexts &bounds()
{
    // Built at the first call and kept until the program ends, so the c_str() pointers that
    // labelProblem and shapeProblem hand out stay valid for their callers.
    static const BoundTexts texts;
    return texts;
}

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr bool isControl(char c) noexcept
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Bytes of the well-formed UTF-8 character at `at`; 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t at) noexcept
{
    // The caller must pass a position inside the text: the lead byte is read before the size is
    // looked at.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The gaps between the ranges are deliberate: 0x80 to 0xBF are continuation bytes, 0xC0 and
    // 0xC1 could only begin overlong forms, and leads above 0xF4 would go past 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Written as a subtraction from the size, which cannot wrap because the position is inside the
    // text. A character cut off by the end of the text is refused here, before its missing bytes
    // are read.
    if (text.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
        // 0x20AC.
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // Two-byte overlong forms are already out by their lead byte, so only the longer ones are
    // tested. The surrogates 0xD800 to 0xDFFF are no characters of their own and are refused as
    // well.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Why a name or label cannot be one; nullptr when it can.
const char *labelProblem(std::string_view label) noexcept
{
    if (label.empty())
        return "is empty";
    if (TrimSpaces(label).size() != label.size())
        return "starts or ends with a blank";
    // Characters are counted, not bytes, so a label in accented letters may be as long as a plain
    // one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < label.size(); ++characters) {
        // A tab is refused inside a label although the reader accepts it as a blank between the
        // parts of a sequence.
        if (isControl(label[i]))
            return "holds a tab or a control character";
        const std::size_t length = utf8Length(label, i);
        if (length == 0)
            return "is not valid UTF-8";
        i += length;
    }
    if (characters > kMaxSequenceLabel)
        return bounds().label.c_str();
    return nullptr;
}

std::int64_t roundLength(const Sequence &sequence) noexcept
{
    std::int64_t total = 0;
    for (const SequencePhase &phase : sequence.phases)
        total += phase.duration;
    return total;
}

bool phaseLengthFits(const SequencePhase &phase) noexcept
{
    return phase.duration >= kMinPhaseLength && phase.duration <= kMaxSequenceLength;
}

// What the arithmetic relies on: the counts and lengths within their bounds. nullptr when so.
const char *shapeProblem(const Sequence &sequence) noexcept
{
    // The order matters: the number of phases and the length of each are settled before the total
    // is worked out, so the sums and the product below work on bounded values.
    if (sequence.phases.empty())
        return "has no phase";
    if (sequence.phases.size() > kMaxSequencePhases)
        return bounds().phases.c_str();
    if (sequence.rounds != kUntilStopped && (sequence.rounds < 1 || sequence.rounds > kMaxSequenceRounds))
        return bounds().rounds.c_str();
    if (sequence.rounds == kUntilStopped && sequence.last)
        return "has a last phase after forever, which it never reaches";
    if (!std::all_of(sequence.phases.begin(), sequence.phases.end(), phaseLengthFits)
        || (sequence.last && !phaseLengthFits(*sequence.last)))
        return bounds().phaseLength.c_str();
    // Each phase is bounded, so the sum of at most 30 cannot overflow.
    const std::int64_t round = roundLength(sequence);
    // A sequence that runs until stopped has no total, so a single round stands for it and must
    // fit the limit by itself.
    const std::int64_t rounds = sequence.rounds == kUntilStopped ? 1 : sequence.rounds;
    if (round * rounds + (sequence.last ? sequence.last->duration : 0) > kMaxSequenceLength)
        return bounds().total.c_str();
    return nullptr;
}

std::string formatDuration(std::int64_t hundredths)
{
    // Parts that are zero are left out: 599900 hundredths give "1h39m59s" and 150000 give "25m". A
    // length of zero would give an empty text, which the shortest allowed phase rules out for a
    // checked sequence.
    const std::int64_t hours = hundredths / kHundredthsPerHour;
    const std::int64_t minutes = hundredths % kHundredthsPerHour / kHundredthsPerMinute;
    const std::int64_t seconds = hundredths % kHundredthsPerMinute / kHundredthsPerSecond;
    const std::int64_t fraction = hundredths % kHundredthsPerSecond;
    std::string out;
    if (hours > 0)
        out += std::to_string(hours) + 'h';
    if (minutes > 0)
        out += std::to_string(minutes) + 'm';
    if (seconds > 0 || fraction > 0) {
        out += std::to_string(seconds);
        if (fraction > 0) {
            // One digit when it is tenths: ParseDuration reads "1.5" as 1.50.
            out += '.';
            // The tens digit is written even when it is zero, so 105 hundredths become "1.05s" and
            // not "1.5s", which is 150.
            out += static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0)
                out += static_cast<char>('0' + fraction % 10);
        }
        out += 's';
    }
    return out;
}

std::string formatLabel(const std::string &label)
{
    // These are the characters at which the reader ends or refuses an unquoted label or name: a
    // digit starts the duration, a comma ends the phase, a colon ends the name. "Lap 2" is
    // therefore written in quotes, and a quote inside is doubled, as readQuoted takes it back.
    if (label.find_first_of("0123456789,:\"") == std::string::npos)
        return label;
    std::string out = "\"";
    for (const char c : label) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

std::string formatPhase(const SequencePhase &phase)
{
    return formatLabel(phase.label) + ' ' + formatDuration(phase.duration) + (phase.waits ? " wait" : "");
}

// A word of the text as a message quotes it: short, and cut at a character's start.
std::string quotedWord(std::string_view word)
{
    if (word.size() <= kQuotedMax)
        return "\"" + std::string(word) + "\"";
    std::size_t length = kQuotedMax;
    // word[length] is the first byte left out. While it is a continuation byte the cut would split
    // a character, so the cut moves back: a two-byte character at bytes 19 and 20 is dropped whole
    // and 19 bytes are quoted.
    while (length > 0 && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80)
        --length;
    return "\"" + std::string(word.substr(0, length)) + "...\"";
}

bool equalsIgnoringCase(std::string_view word, std::string_view lower) noexcept
{
    // Only the first word is folded, and only its ASCII letters, so the second must be given in
    // lower case.
    return word.size() == lower.size() && std::equal(word.begin(), word.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

// Thrown inside the reader only; ParseSequence turns it into the error.
struct Refusal {
    // Counted in bytes from the start of the text; ParseSequence turns it into a character column.
    std::size_t offset;
    std::string reason;
};

// A phase as read, with the places in the text that a later refusal may have to point at: some
// limits can only be checked once the item is joined to those before it.
struct Item {
    SequencePhase phase;
    std::size_t offset = 0; // where the phase starts
    std::size_t durationOffset = 0;
    std::optional<std::int32_t> rounds; // a rounds marker after it
    std::size_t roundsOffset = 0;
};

// Reads a text once, from front to back. m_pos is the shared position that the helpers move on,
// and a problem leaves as a thrown Refusal, so none of them returns a failure. The text is only
// viewed, so it must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    Sequence read()
    {
        if (m_text.size() > kMaxSequenceText)
            throw Refusal{kMaxSequenceText, bounds().text};
        // The whole text is checked before parsing. After this the helpers may go byte by byte and
        // split at ASCII characters without cutting a character in two, and a NUL byte can no
        // longer occur.
        for (std::size_t i = 0; i < m_text.size();) {
            if (isControl(m_text[i]) && m_text[i] != '\t')
                throw Refusal{i, "holds a control character (a sequence is one line)"};
            const std::size_t length = utf8Length(m_text, i);
            if (length == 0)
                throw Refusal{i, "is not valid UTF-8"};
            i += length;
        }

        Sequence sequence;
        skipBlanks();
        sequence.name = readName();
        std::vector<Item> items;
        // Until this is set, phases belong to the repeated round; the one phase allowed after it
        // becomes the sequence's last.
        std::optional<std::size_t> marked; // the item with the rounds marker
        std::int64_t round = 0;
        for (;;) {
            skipBlanks();
            // A phase must start here. Ending or meeting a comma instead is an error whose wording
            // depends on whether a phase has been read, which separates an empty text from a
            // trailing comma.
            if (atEnd() || peek() == ',') {
                if (items.empty())
                    throw Refusal{m_pos, atEnd() ? "has no phase (try Work 25m, Rest 5m x4)" : "starts with a comma"};
                throw Refusal{m_pos, atEnd() ? "ends with a comma" : "has two commas with no phase between them"};
            }
            // The limit is for the phases of a round, so a last phase after the marker may come on
            // top of a full one.
            if (!marked && items.size() == kMaxSequencePhases)
                throw Refusal{m_pos, bounds().phases};
            // With the marker on item 1, two items have been read and a third may follow; when a
            // fourth would start, three are held and it is refused.
            if (marked && items.size() > *marked + 1)
                throw Refusal{m_pos, "has more than one phase after the rounds (xN or forever)"};
            Item item = readItem(items.size() + 1);
            if (!marked) {
                // The round is checked after each phase, so the message points at the duration
                // that went over, and the sum stays small enough for the products below.
                round += item.phase.duration;
                if (round > kMaxSequenceLength)
                    throw Refusal{item.durationOffset, "makes a round longer than " + bounds().length};
            } else {
                // This has to come before the product: kUntilStopped marks an endless sequence and
                // is no number to multiply by.
                if (*items[*marked].rounds == kUntilStopped)
                    throw Refusal{item.offset, "has a last phase after forever, which it never reaches"};
                if (round * *items[*marked].rounds + item.phase.duration > kMaxSequenceLength)
                    throw Refusal{item.durationOffset, "makes the sequence longer than " + bounds().length + " in all"};
            }
            if (item.rounds) {
                // readItem catches two markers on one phase; this catches a second marker on a
                // later phase.
                if (marked)
                    throw Refusal{item.roundsOffset, "gives the rounds twice (the phases before the first xN repeat)"};
                // The round already includes this phase. "Work 25m, Rest 5m x4" has a round of 30
                // minutes when the marker is seen and so comes to two hours.
                if (*item.rounds != kUntilStopped && round * *item.rounds > kMaxSequenceLength)
                    throw Refusal{item.roundsOffset, "makes the sequence longer than " + bounds().length + " in all"};
                marked = items.size();
            }
            items.push_back(std::move(item));
            if (atEnd())
                break;
            // readItem leaves the position at a comma or at the end, and the end has just been
            // ruled out. The next turn then insists on a phase, which is how a trailing comma is
            // noticed.
            ++m_pos; // the comma
        }

        // Without a marker all items form the round, played once. With it on item 1, items 0 and 1
        // form the round and item 2, if there is one, is the last phase.
        const std::size_t roundSize = marked ? *marked + 1 : items.size();
        for (std::size_t i = 0; i < roundSize; ++i)
            sequence.phases.push_back(std::move(items[i].phase));
        if (marked) {
            sequence.rounds = *items[*marked].rounds;
            if (items.size() > roundSize)
                sequence.last = std::move(items.back().phase);
        }
        // Durations written out may be longer than typed ("5999" is "1h39m59s").
        if (FormatSequence(sequence).size() > kMaxSequenceText)
            throw Refusal{m_text.size(), bounds().text + " written out"};
        return sequence;
    }

private:
    bool atEnd() const { return m_pos == m_text.size(); }
    // '\0' can stand for the end because read() has already refused control characters in the
    // text. Callers can compare with a character without asking atEnd() first.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void skipBlanks()
    {
        while (!atEnd() && IsBlank(peek()))
            ++m_pos;
    }

    // "..." with "" for a quote; at the opening quote.
    std::string readQuoted()
    {
        // The opening quote's place is kept, since a missing closing quote is found only at the
        // end of the text, where pointing would not help.
        const std::size_t open = m_pos++;
        std::string out;
        for (;;) {
            if (atEnd())
                throw Refusal{open, "has a quote that is not closed"};
            const char c = m_text[m_pos++];
            if (c == '"') {
                // A quote followed by another is one quote of the content: "a""b" in the text
                // gives a"b. At the end of the text peek() gives no quote, so the label closes.
                if (peek() != '"')
                    return out;
                ++m_pos;
            }
            out += c;
        }
    }

    void checkLabel(std::string_view label, std::size_t offset, const std::string &what) const
    {
        if (const char *problem = labelProblem(label))
            throw Refusal{offset, what + ' ' + problem};
    }

    // The name before a colon, or empty (the position unchanged) when the text has none.
    std::string readName()
    {
        // Kept so that a quoted text without a colon after it can be read again by readItem as the
        // first phase's label.
        const std::size_t start = m_pos;
        if (peek() == '"') {
            std::string name = readQuoted();
            skipBlanks();
            if (peek() != ':') {
                m_pos = start; // a quoted first label
                return {};
            }
            checkLabel(name, start, "the name");
            ++m_pos;
            return name;
        }
        // The first of these characters decides. In "talk: Drill 5m" it is the colon, so there is
        // a name; in "Work 25m" it is the 2, so there is none. A colon that comes after a digit or
        // comma is left for readItem to deal with.
        const std::size_t stop = m_text.find_first_of("0123456789,:\"", start);
        if (stop == std::string_view::npos || m_text[stop] != ':')
            return {};
        const std::string_view name = TrimSpaces(m_text.substr(start, stop - start));
        if (name.empty())
            throw Refusal{stop, "has a colon with no name before it"};
        checkLabel(name, start, "the name");
        m_pos = stop + 1;
        return std::string(name);
    }

    // Reads one phase up to its comma or the end of the text. The position must be on the phase's
    // first character, blanks skipped; the number counts from 1 and is used in messages only.
    Item readItem(std::size_t number)
    {
        const std::string phase = "phase " + std::to_string(number);
        Item item;
        item.offset = m_pos;
        if (peek() == '"') {
            item.phase.label = readQuoted();
        } else {
            // An unquoted label runs to the first digit, where the duration starts, so it may hold
            // several words: "Long rest 15m" has the label "Long rest".
            for (; !atEnd() && !isDigit(peek()) && peek() != ','; ++m_pos) {
                if (peek() == '"')
                    throw Refusal{m_pos, "has a quote inside a label: put the whole label in double quotes"};
                if (peek() == ':')
                    throw Refusal{m_pos, "has a colon inside a label: put the label in double quotes "
                                         "(only a name, at the start, ends with a colon)"};
            }
            item.phase.label = std::string(TrimSpaces(m_text.substr(item.offset, m_pos - item.offset)));
            if (item.phase.label.empty())
                throw Refusal{item.offset, phase + " has no label before its duration"};
        }
        checkLabel(item.phase.label, item.offset, phase + "'s label");
        skipBlanks();
        // Tested apart from the digit below so that a label standing alone gets the short message,
        // without the hint on how a duration starts.
        if (atEnd() || peek() == ',')
            throw Refusal{m_pos, phase + " has no duration after its label"};
        if (!isDigit(peek()))
            throw Refusal{m_pos, phase + " has no duration after its label (a duration starts with a digit)"};

        // The duration runs to the first word that is not part of one; wait and the rounds follow.
        item.durationOffset = m_pos;
        // find gives npos when no comma follows, which min turns into the end of the text. Commas
        // in a quoted label are already behind the position.
        const std::size_t end = std::min(m_text.find(',', m_pos), m_text.size());
        // While this equals end, the words still belong to the duration; the first wait, forever
        // or xN sets it to that word's start and ends that state for good.
        std::size_t durationEnd = end;
        bool waits = false;
        for (std::size_t at = m_pos; at < end;) {
            while (at < end && IsBlank(m_text[at]))
                ++at;
            if (at == end)
                break;
            std::size_t wordEnd = at;
            while (wordEnd < end && !IsBlank(m_text[wordEnd]))
                ++wordEnd;
            const std::string_view word = m_text.substr(at, wordEnd - at);
            const bool isWait = equalsIgnoringCase(word, "wait");
            const bool isForever = equalsIgnoringCase(word, "forever");
            // An "x" with no digits is not a marker: before one it is left in the duration for
            // ParseDuration to judge, after one it is refused as a stray word.
            const bool isRounds = word.size() >= 2 && (word[0] == 'x' || word[0] == 'X')
                                  && std::all_of(word.begin() + 1, word.end(), isDigit);
            // In "1h 30m wait x4" the words 1h and 30m are passed over here and the duration ends
            // at "wait". From then on only markers are accepted, in either order.
            if (durationEnd == end && !(isWait || isForever || isRounds)) {
                at = wordEnd;
                continue;
            }
            if (durationEnd == end)
                durationEnd = at;
            if (isWait) {
                if (waits)
                    throw Refusal{at, phase + " says wait twice"};
                waits = true;
            } else if (isForever || isRounds) {
                if (item.rounds)
                    throw Refusal{at, "gives the rounds twice (the phases before the first xN repeat)"};
                item.rounds = isForever ? kUntilStopped : readRounds(word.substr(1), at);
                item.roundsOffset = at;
            } else {
                throw Refusal{at, "has " + quotedWord(word) + " after " + phase
                                      + "'s duration, where only wait, xN or forever may follow"};
            }
            at = wordEnd;
        }
        // The cut-out piece still has the blanks that stood before the marker, so it is trimmed
        // first.
        const DurationResult duration = ParseDuration(TrimBlanks(m_text.substr(m_pos, durationEnd - m_pos)));
        if (!duration.ok)
            throw Refusal{m_pos, phase + ": " + duration.error};
        item.phase.duration = TotalHundredths(duration.value);
        if (item.phase.duration < kMinPhaseLength)
            throw Refusal{m_pos, phase + " is shorter than a second"};
        item.phase.waits = waits;
        // The position moves only now, because the refusals above use it as the start of the
        // duration.
        m_pos = end;
        return item;
    }

    static std::int32_t readRounds(std::string_view digits, std::size_t offset)
    {
        std::int32_t rounds = 0;
        // The value is held at one above the limit after each digit, so a long row of digits
        // cannot overflow and still ends up as too many. The caller has made sure there are only
        // digits.
        for (const char c : digits)
            rounds = std::min<std::int32_t>(rounds * 10 + (c - '0'), kMaxSequenceRounds + 1);
        // "x0" and "x00" end here, apart from the too large numbers, because their message
        // differs.
        if (rounds < 1)
            throw Refusal{offset, "has no round " + bounds().roundsMarker};
        if (rounds > kMaxSequenceRounds)
            throw Refusal{offset,
                          "has more than " + std::to_string(kMaxSequenceRounds) + " rounds " + bounds().roundsMarker};
        return rounds;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

std::string SequenceError::message() const
{
    return "character " + std::to_string(column) + ": " + reason;
}

SequenceResult ParseSequence(std::string_view text)
{
    // Only a Refusal becomes an error result, with the sequence left at its defaults; other
    // exceptions, such as a failed allocation, pass on to the caller.
    try {
        return SequenceResult{Reader(text).read(), {}};
    } catch (const Refusal &refusal) {
        SequenceResult result;
        // The offset is in bytes while the column is in characters from 1: in "é 5" the 5 is at
        // offset 3 and in column 3, as é takes two bytes.
        result.error.offset = std::min(refusal.offset, text.size());
        // Characters before it: every byte but UTF-8's continuation bytes starts one.
        result.error.column = 1;
        for (const char c : text.substr(0, result.error.offset))
            result.error.column += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        result.error.reason = refusal.reason;
        return result;
    }
}

std::string FormatSequence(const Sequence &sequence)
{
    std::string out;
    if (!sequence.name.empty())
        out = formatLabel(sequence.name) + ": ";
    for (std::size_t i = 0; i < sequence.phases.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += formatPhase(sequence.phases[i]);
    }
    // A single round is normally left unsaid, but with a last phase "x1" must be written. Without
    // it the reader would take that phase for one more of the round.
    if (sequence.rounds == kUntilStopped)
        out += " forever";
    else if (sequence.rounds != 1 || sequence.last)
        out += " x" + std::to_string(sequence.rounds);
    if (sequence.last)
        out += ", " + formatPhase(*sequence.last);
    return out;
}

// Looks at counts and lengths only. The name and the labels are not examined; CheckSequence does
// that as well.
const char *SequenceShapeProblem(const Sequence &sequence) noexcept
{
    return shapeProblem(sequence);
}

std::string CheckSequence(const Sequence &sequence)
{
    // The shape comes first, so the label loop and the written form below deal with a bounded
    // number of phases. An empty result means that no problem was found.
    if (const char *problem = shapeProblem(sequence))
        return problem;
    if (!sequence.name.empty())
        if (const char *problem = labelProblem(sequence.name))
            return std::string("the name ") + problem;
    // The loop takes one turn more than there are phases, for the last one. It is numbered as the
    // reader counts it: after a round of two, it is phase 3.
    for (std::size_t i = 0; i <= sequence.phases.size(); ++i) {
        const SequencePhase *phase = i < sequence.phases.size() ? &sequence.phases[i] : nullptr;
        if (phase == nullptr && sequence.last)
            phase = &*sequence.last;
        if (phase != nullptr)
            if (const char *problem = labelProblem(phase->label))
                return "phase " + std::to_string(i + 1) + "'s label " + problem;
    }
    if (FormatSequence(sequence).size() > kMaxSequenceText)
        return bounds().text + " written out";
    return {};
}

const SequencePhase *PhaseAt(const Sequence &sequence, const SequencePlace &place) noexcept
{
    const bool untilStopped = sequence.rounds == kUntilStopped;
    // The last phase has exactly one place, with the round equal to the number of rounds and phase
    // 0. Another combination is refused, so equal positions have equal places.
    if (place.last)
        return sequence.last && !untilStopped && place.round == sequence.rounds && place.phase == 0 ? &*sequence.last
                                                                                                    : nullptr;
    // Rounds count from 0, so four rounds allow 0 to 3; an endless sequence is held to
    // kMaxSequenceRound instead. The sign of the phase is tested before the cast, which would turn
    // a negative one into a huge index.
    if (place.round < 0 || place.round > kMaxSequenceRound || (!untilStopped && place.round >= sequence.rounds)
        || place.phase < 0 || static_cast<std::size_t>(place.phase) >= sequence.phases.size())
        return nullptr;
    return &sequence.phases[static_cast<std::size_t>(place.phase)];
}

std::int64_t ElapsedAt(const Sequence &sequence, const SequencePlace &place, std::int64_t left) noexcept
{
    const SequencePhase *phase = PhaseAt(sequence, place);
    if (phase == nullptr)
        return 0;
    // Every value here is at most 99:59:59.99 but the rounds of one that runs until stopped.
    const std::int64_t round = roundLength(sequence);
    // As rounds count from 0, place.round is also the number of rounds completed. In the last
    // phase all of them are.
    const std::int64_t rounds = place.last ? sequence.rounds : place.round;
    // Dividing the limit avoids a product that might overflow. The two lengths kept free cover the
    // rest of a round and the overtime added below; beyond that the result stays at kMaxElapsed.
    if (round > 0 && rounds > (kMaxElapsed - 2 * kMaxSequenceLength) / round)
        return kMaxElapsed;
    std::int64_t before = rounds * round;
    for (std::int32_t i = 0; !place.last && i < place.phase; ++i)
        before += sequence.phases[static_cast<std::size_t>(i)].duration;
    // A negative rest is overtime and adds to the time gone: a phase of 25 minutes with -1 minute
    // left counts as 26. The clamp bounds what a far-off value can add or take away.
    const std::int64_t gone = phase->duration - std::clamp<std::int64_t>(left, -kMaxSequenceLength, kMaxSequenceLength);
    return std::min(before + gone, kMaxElapsed);
}

std::optional<SequencePlace> NextPlace(const Sequence &sequence, const SequencePlace &place) noexcept
{
    // A place outside the sequence gives the same answer as the end of it, so a caller that must
    // tell them apart has to ask PhaseAt.
    if (PhaseAt(sequence, place) == nullptr || place.last)
        return std::nullopt;
    // With two phases, two rounds and a last phase, the places run (0, 0), (0, 1), (1, 0), (1, 1),
    // then (2, 0) as the last, then none.
    if (static_cast<std::size_t>(place.phase) + 1 < sequence.phases.size())
        return SequencePlace{place.round, place.phase + 1, false};
    if (sequence.rounds == kUntilStopped) {
        // Even an endless sequence stops at this round, which keeps the round number within what
        // PhaseAt accepts.
        if (place.round >= kMaxSequenceRound)
            return std::nullopt;
        return SequencePlace{place.round + 1, 0, false};
    }
    if (place.round + 1 < sequence.rounds)
        return SequencePlace{place.round + 1, 0, false};
    if (sequence.last)
        return SequencePlace{sequence.rounds, 0, true};
    return std::nullopt;
}

std::optional<SequencePlace> FinalPlace(const Sequence &sequence) noexcept
{
    if (sequence.phases.empty())
        return std::nullopt;
    // An endless sequence skips this even if a last phase is set, in line with PhaseAt, which
    // accepts no such place there.
    if (sequence.last && sequence.rounds != kUntilStopped)
        return SequencePlace{sequence.rounds, 0, true};
    // For an endless sequence this is the place after which NextPlace gives none, not one that a
    // user would wait for.
    const std::int64_t lastRound = sequence.rounds == kUntilStopped ? kMaxSequenceRound : sequence.rounds - 1;
    return SequencePlace{lastRound, static_cast<std::int32_t>(sequence.phases.size()) - 1, false};
}

void StepSequence(const Sequence &sequence, SequenceProgress &progress) noexcept
{
    // The phase is looked up before the place moves on, since its waits flag is needed at the end.
    // A place outside the sequence makes the step do nothing.
    const SequencePhase *phase = PhaseAt(sequence, progress.place);
    if (progress.state != SequenceState::Running || phase == nullptr)
        return;
    ++progress.ticksUsed;
    // The tick that brings the rest to zero is the one that ends the phase, so a phase of 100
    // hundredths takes exactly 100 steps.
    if (--progress.left > 0)
        return;
    ++progress.ends;
    progress.lastEnded = progress.place;
    const std::optional<SequencePlace> next = NextPlace(sequence, progress.place);
    if (!next) {
        // The place stays on the final phase, with nothing left of it; later steps return at the
        // top and count no more ticks.
        progress.state = SequenceState::Finished;
        return;
    }
    progress.place = *next;
    // The new phase starts with its full length and the ending tick is not taken from it, so
    // phases follow each other without losing a step.
    progress.left = PhaseAt(sequence, *next)->duration;
    // It is the ended phase's flag that counts. The place has already moved on, so while waiting
    // the progress shows the next phase at full length, and steps change nothing until the state
    // is Running again.
    if (phase->waits)
        progress.state = SequenceState::Waiting;
}
