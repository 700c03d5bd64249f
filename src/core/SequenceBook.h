// SPDX-License-Identifier: MIT
// The user's stored sequences: reading them from settings values, checking a new list,
// finding one by name, and the short texts a running one is shown by.
#pragma once

#include "Sequence.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stored sequences at most: keys Sequence1 ... Sequence20. A stored value that cannot be
// used keeps its key, so it counts.
inline constexpr std::size_t kMaxStoredSequences = 20;

// A name's identity, the one the store, the dialog, the menu, the command line and the bus
// all go by: Unicode white space at either end does not count (TrimSpaces), nor does the
// case of a letter (simple case folding of the Latin, Greek, Cyrillic and Armenian
// alphabets and of the full-width Latin letters; other characters as they are). So
// "Pomodoro" and "pomodoro " are one name: a list holds one of them, and either finds it.
std::string SequenceNameKey(std::string_view name);
bool IsSameSequenceName(std::string_view a, std::string_view b);

// One stored value: the sequence it holds, or why it cannot be used (kept as it was).
struct StoredSequence {
    std::string text; // the value as stored
    std::optional<Sequence> value;
    std::string problem; // "character 12: ...", "it has no name", ...; empty when read
};

// The values in order, each read; a value without a name, or with a name an earlier one
// has (IsSameSequenceName), is not used. Empty values are left out (a key emptied by an earlier save).
std::vector<StoredSequence> ReadStoredSequences(const std::vector<std::string> &values);

// A new list as the user gave it: each text must read, have a name, and no two the same
// name (IsSameSequenceName); at most `room` of them. Empty when fine (`out` then holds them), else why, with
// which one ("sequence 2: character 7: ...").
std::string CheckSequenceList(const std::vector<std::string> &texts, std::size_t room, std::vector<Sequence> &out);

// The stored sequence of that name (IsSameSequenceName), or nullptr.
const Sequence *FindSequence(const std::vector<Sequence> &sequences, std::string_view name);

// Where a running sequence stands, for a title or a status: "Work 2/4" (round of rounds),
// "Work 3" (until stopped: the round), "Work" (one round, or the last phase).
std::string PhaseCaption(const Sequence &sequence, const SequencePlace &place);

// A phase and its length as a notice says it: "Rest 5:00" (WrittenTime).
std::string PhaseWithTime(const SequencePhase &phase);
