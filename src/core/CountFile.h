// SPDX-License-Identifier: MIT
// The anchor of a running count in its state file: written while it runs, read back at
// the next start. What the program never writes is refused, so a damaged or hostile file
// cannot steer the resume.
#pragma once

#include "Resume.h"

#include <optional>

class TIniFile;

// Writes the anchor's keys into the file's section (the caller saves the file).
void WriteCountAnchor(TIniFile &file, const RunningCount &count);
// The anchor the file holds; nothing when a key is missing or malformed, the format is
// newer, a time holds a field no count can (IsCountValue), a clock reads below zero, or the
// boot id is not one the kernel gives.
std::optional<RunningCount> ReadCountAnchor(const TIniFile &file);

// The section the anchor (and the laps kept with it) are in.
inline constexpr const char *kCountSection = "Count";
