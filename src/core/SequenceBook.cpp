// SPDX-License-Identifier: MIT
#include "SequenceBook.h"

#include "CounterTime.h"

#include <algorithm>
#include <cstdio>

// Turns sequence texts into named sequences, and phases into short captions. Both list readers
// parse each text with ParseSequence and want a name that no earlier accepted entry has, but they
// treat a bad text differently: a stored value is kept beside its problem, so the rest stay
// usable, while a new list is refused at its first fault. The captions read a phase found through
// PhaseAt or handed in by the caller.
std::vector<StoredSequence> ReadStoredSequences(const std::vector<std::string> &values)
{
    std::vector<StoredSequence> stored;
    std::vector<std::string> names;
    for (const std::string &text : values) {
        if (text.empty())
            continue;
        StoredSequence entry{text, std::nullopt, {}};
        SequenceResult read = ParseSequence(text);
        if (!read.value)
            entry.problem = read.error.message();
        else if (read.value->name.empty())
            entry.problem = "it has no name";
        else if (std::find(names.begin(), names.end(), read.value->name) != names.end())
            entry.problem = "an earlier sequence has the name \"" + read.value->name + "\"";
        else {
            // Only accepted names are noted, and the name is copied before the value holding it is
            // moved away.
            names.push_back(read.value->name);
            entry.value = std::move(read.value);
        }
        stored.push_back(std::move(entry));
    }
    return stored;
}

std::string CheckSequenceList(const std::vector<std::string> &texts, std::size_t room, std::vector<Sequence> &out)
{
    if (texts.size() > room)
        return "at most " + std::to_string(room) + " sequences can be stored";
    // Filled aside and moved to `out` at the end, so a refusal leaves the caller's list untouched.
    std::vector<Sequence> checked;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string which = "sequence " + std::to_string(i + 1) + ": ";
        SequenceResult read = ParseSequence(texts[i]);
        if (!read.value)
            return which + read.error.message();
        if (read.value->name.empty())
            return which + "a stored sequence needs a name (\"Name: ...\")";
        if (FindSequence(checked, read.value->name))
            return which + "the name \"" + read.value->name + "\" is taken by an earlier one";
        checked.push_back(std::move(*read.value));
    }
    out = std::move(checked);
    return {};
}

// The pointer leads into `sequences` itself and dangles once that vector is changed or gone.
const Sequence *FindSequence(const std::vector<Sequence> &sequences, std::string_view name)
{
    const auto found =
        std::find_if(sequences.begin(), sequences.end(), [name](const Sequence &s) { return s.name == name; });
    return found == sequences.end() ? nullptr : &*found;
}

std::string PhaseCaption(const Sequence &sequence, const SequencePlace &place)
{
    const SequencePhase *phase = PhaseAt(sequence, place);
    if (!phase)
        return {};
    if (place.last || sequence.rounds == 1)
        return phase->label;
    // Must come before the total below: kUntilStopped is 0, so `round` 2 would read "Work 3/0"
    // instead of "Work 3".
    if (sequence.rounds == kUntilStopped)
        return phase->label + ' ' + std::to_string(place.round + 1);
    return phase->label + ' ' + std::to_string(place.round + 1) + '/' + std::to_string(sequence.rounds);
}

std::string PhaseWithTime(const SequencePhase &phase)
{
    // As people write a length: "5:00", "25:00", "1:30:00", "0:45", "0:01.50".
    const TCounterTime t = FromHundredths(phase.duration);
    std::string text = phase.label + ' ';
    char digits[48];
    if (t.Hours > 0)
        std::snprintf(digits, sizeof digits, "%d:%02d:%02d", t.Hours, t.Minutes, t.Seconds);
    else
        std::snprintf(digits, sizeof digits, "%d:%02d", t.Minutes, t.Seconds);
    text += digits;
    // Padded to two digits: 105 hundredths give "0:01" and then ".05", since ".5" would read as
    // half a second.
    if (t.Hundredths != 0) {
        std::snprintf(digits, sizeof digits, ".%02d", t.Hundredths);
        text += digits;
    }
    return text;
}
