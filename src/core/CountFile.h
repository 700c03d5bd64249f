// SPDX-License-Identifier: MIT
// The anchor of a running count in its state file: written while it runs, read back at
// the next start. What the program never writes is refused, so a damaged or hostile file
// cannot steer the resume.
#pragma once

#include "Resume.h"
#include "Sequence.h"

#include <optional>

class TIniFile;

// Writes the anchor's keys into the file's section (the caller saves the file).
void WriteCountAnchor(TIniFile &file, const RunningCount &count);
// The anchor the file holds; nothing when a key is missing or malformed, the format is
// newer, a time holds a field no count can (IsCountValue), a clock reads below zero, or the
// boot id is not one the kernel gives.
std::optional<RunningCount> ReadCountAnchor(const TIniFile &file);

// A sequence the count is a phase of: the sequence's canonical text, and the place of
// the phase the anchor's value belongs to.
struct SequenceAnchor {
    Sequence sequence;
    SequencePlace place;
    bool waiting = false; // stopped at a phase that waits for a click: nothing runs on
};
// Writes the sequence's keys (and the format that has them) after WriteCountAnchor; with
// none, empties them, so that a count that is no longer a phase is not read as one.
void WriteSequenceAnchor(TIniFile &file, const SequenceAnchor *anchor);
struct ReadSequence {
    bool valid = false; // false: the file holds keys the program never writes
    std::optional<SequenceAnchor> anchor; // none: a plain count
};
// The sequence a valid count anchor (`count`, from ReadCountAnchor) belongs to. Refused: a
// text that is not a sequence's canonical text, or a state the count's ticks cannot be
// worked out from (CountStateProblem: a place the sequence has not, a round past
// kMaxSequenceRound, a count up, a phase's value out of range, past zero or with nothing
// left before the last phase or while it waits).
ReadSequence ReadSequenceAnchor(const TIniFile &file, const RunningCount &count);

// A count kept stopped part-way (neither running nor waiting at a phase): it comes back
// as it stood, and no time passes for it. Written after the other keys; a running count's
// file stays as an older program reads it. The program writes nothing else.
void WriteCountStopped(TIniFile &file, bool stopped);
// Whether the count ran when its file was written; nothing when the file says neither.
std::optional<bool> ReadCountRunning(const TIniFile &file);

// The section the anchor (and the laps kept with it) are in.
inline constexpr const char *kCountSection = "Count";
