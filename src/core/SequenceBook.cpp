// SPDX-License-Identifier: MIT
#include "SequenceBook.h"

#include "Blanks.h"
#include "CounterTime.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

// The lower-case partner of an upper-case letter whose case pairs are simple: the
// alphabets people name things in. Every other code point stands for itself.
char32_t foldCase(char32_t c) noexcept
{
    // Both ends count as inside, so the ranges below name the first and the last letter of a
    // block.
    const auto inRange = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    // Blocks where upper and lower case alternate, the upper one first.
    const auto alternate = [c](char32_t from, char32_t to, bool upperEven) {
        // Only the upper-case half of a pair moves, by one: with `upperEven`, 0x100 becomes 0x101
        // and 0x101 stays. Without it the odd code points are the upper ones, so 0x139 becomes
        // 0x13A.
        return c >= from && c <= to && ((c % 2 == 0) == upperEven) ? c + 1 : c;
    };
    // Blocks whose lower case lies 0x20 higher, as 'A' 0x41 and 'a' 0x61. 0xD7 is the
    // multiplication sign and 0x3A2 is no letter, so both stay themselves though they lie inside a
    // block.
    if (inRange(U'A', U'Z') || (inRange(0xC0, 0xDE) && c != 0xD7) || inRange(0x391, 0x3AB) || inRange(0x410, 0x42F)
        || inRange(0xFF21, 0xFF3A))
        return c == 0x3A2 ? c : c + 0x20;
    if (inRange(0x400, 0x40F))
        return c + 0x50;
    if (inRange(0x531, 0x556))
        return c + 0x30;
    // Letters whose partner follows no block's distance. Final sigma folds to 0x3C3, which is also
    // where capital sigma (0x3A3 + 0x20) lands, so all three forms give one key.
    switch (c) {
    case 0x178:
        return 0xFF; // Y with diaeresis
    case 0x17F:
        return U's'; // long s
    case 0x3C2:
        return 0x3C3; // final sigma
    case 0x386:
        return 0x3AC;
    case 0x38C:
        return 0x3CC;
    case 0x38E:
    case 0x38F:
        return c + 0x3F;
    case 0x4C0:
        return 0x4CF;
    default:
        break;
    }
    if (inRange(0x388, 0x38A))
        return c + 0x25;
    // The flag must match the parity of the block's upper-case letters, or the lower-case ones
    // would be moved instead. Code points between the ranges, such as 0x130, 0x131 and 0x138, fall
    // through unchanged.
    for (const auto &[from, to, upperEven] : {std::tuple{char32_t(0x100), char32_t(0x12F), true},
                                              {char32_t(0x132), char32_t(0x137), true},
                                              {char32_t(0x139), char32_t(0x148), false},
                                              {char32_t(0x14A), char32_t(0x177), true},
                                              {char32_t(0x179), char32_t(0x17E), false},
                                              {char32_t(0x460), char32_t(0x481), true},
                                              {char32_t(0x48A), char32_t(0x4BF), true},
                                              {char32_t(0x4C1), char32_t(0x4CE), false},
                                              {char32_t(0x4D0), char32_t(0x52F), true},
                                              {char32_t(0x1E00), char32_t(0x1E95), true},
                                              {char32_t(0x1EA0), char32_t(0x1EFF), true}})
        if (c >= from && c <= to)
            return alternate(from, to, upperEven);
    return c;
}

// Appends one code point in its shortest form: the lead byte takes the top bits, each byte after
// it six more. 0x3C3 is written as 0xCF 0x83.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// Decodes the trimmed name one code point at a time, folds each and encodes it again. Two names
// are then the same exactly when their keys are equal byte for byte.
std::string SequenceNameKey(std::string_view name)
{
    const std::string_view trimmed = TrimSpaces(name);
    std::string key;
    key.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size();) {
        const auto lead = static_cast<unsigned char>(trimmed[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // 0x80 to 0xC1 and anything above 0xF4 cannot start a character. The length test also
        // keeps the loop below from reading past the end when the last character is cut short.
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || i + length > trimmed.size())) {
            key += trimmed.substr(i); // not UTF-8 (no stored name is): the rest as it stands
            break;
        }
        // The mask keeps the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For 0xCE 0xA3 that leaves 0x0E, and the next byte makes it 0x3A3.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(trimmed[i + k]) & 0x3F);
        appendUtf8(key, foldCase(c));
        i += length;
    }
    return key;
}

bool IsSameSequenceName(std::string_view a, std::string_view b)
{
    return SequenceNameKey(a) == SequenceNameKey(b);
}

std::vector<StoredSequence> ReadStoredSequences(const std::vector<std::string> &values)
{
    std::vector<StoredSequence> stored;
    // Names of accepted entries only: a value refused for any reason does not take its name from a
    // later one.
    std::vector<std::string> names;
    for (const std::string &text : values) {
        // Skipped values leave no entry, so an index into the result need not be the index into
        // `values`.
        if (text.empty())
            continue;
        StoredSequence entry{text, std::nullopt, {}};
        SequenceResult read = ParseSequence(text);
        if (!read.value)
            entry.problem = read.error.message();
        else if (read.value->name.empty())
            entry.problem = "it has no name";
        else if (const auto earlier =
                     std::find_if(names.begin(), names.end(),
                                  [&](const std::string &name) { return IsSameSequenceName(name, read.value->name); });
                 earlier != names.end())
            entry.problem = "an earlier sequence has the name \"" + *earlier + "\""
                            + (*earlier == read.value->name ? "" : " (names are the same whatever their case)");
        else {
            // The name is copied before the value is moved out of `read`.
            names.push_back(read.value->name);
            entry.value = std::move(read.value);
        }
        // Refused entries are added too, with their text and problem but no value.
        stored.push_back(std::move(entry));
    }
    return stored;
}

std::string CheckSequenceList(const std::vector<std::string> &texts, std::size_t room, std::vector<Sequence> &out)
{
    // Every text counts towards `room`, an empty one included; nothing is skipped here as it is
    // when reading stored values.
    if (texts.size() > room)
        return "at most " + std::to_string(room) + " sequences can be stored";
    std::vector<Sequence> checked;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string which = "sequence " + std::to_string(i + 1) + ": ";
        SequenceResult read = ParseSequence(texts[i]);
        if (!read.value)
            return which + read.error.message();
        if (read.value->name.empty())
            return which + "a stored sequence needs a name (\"Name: ...\")";
        // `checked` holds only the texts before this one, so the later of two equal names is the
        // one reported. `earlier` points into `checked` and must not be used after the push_back
        // below.
        if (const Sequence *earlier = FindSequence(checked, read.value->name))
            return which + "the name \"" + read.value->name + "\" is taken by an earlier one"
                   + (earlier->name == read.value->name ? "" : " (\"" + earlier->name + "\", whatever the case)");
        checked.push_back(std::move(*read.value));
    }
    // Reached only when every text passed; on any problem the caller's `out` is left as it was.
    out = std::move(checked);
    return {};
}

// The pointer is into `sequences` and lasts only as long as that vector is neither changed nor
// destroyed.
const Sequence *FindSequence(const std::vector<Sequence> &sequences, std::string_view name)
{
    const std::string key = SequenceNameKey(name);
    const auto found = std::find_if(sequences.begin(), sequences.end(),
                                    [&key](const Sequence &s) { return SequenceNameKey(s.name) == key; });
    return found == sequences.end() ? nullptr : &*found;
}

std::string PhaseCaption(const Sequence &sequence, const SequencePlace &place)
{
    const SequencePhase *phase = PhaseAt(sequence, place);
    if (!phase)
        return {};
    // The last phase must be caught before the counts below: its `round` equals the number of
    // rounds, so after four rounds it would read "5/4".
    if (place.last || sequence.rounds == 1)
        return phase->label;
    // `round` counts from 0, hence the + 1. There is no total to show here, as kUntilStopped is 0.
    if (sequence.rounds == kUntilStopped)
        return phase->label + ' ' + std::to_string(place.round + 1);
    return phase->label + ' ' + std::to_string(place.round + 1) + '/' + std::to_string(sequence.rounds);
}

std::string PhaseWithTime(const SequencePhase &phase)
{
    // `duration` is in hundredths, so five minutes is held as 30000.
    return phase.label + ' ' + WrittenTime(FromHundredths(phase.duration));
}
