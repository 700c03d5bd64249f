// SPDX-License-Identifier: MIT
// The countdown's preset start times and the recent ones: reading and writing the preset
// list, keeping the recent list, and their menu captions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The [Extras] Presets value when none is stored: 5, 10 and 25 minutes.
inline constexpr const char *kDefaultPresets = "00050000,00100000,00250000";
// How many recent start times are kept.
inline constexpr std::size_t kMaxRecent = 5;

struct PresetList {
    std::vector<std::string> times; // each exactly eight ASCII digits, in file order, no duplicates
    bool hadBadEntries = false; // something was dropped: a bad entry or a duplicate
};

// A time text as the settings store it: exactly eight ASCII digits (HHMMSShh).
bool IsTimeText(std::string_view text) noexcept;

// Reads a comma-separated list. Each entry, with blanks (space, tab) around it trimmed,
// is kept when it is a time text and was not kept before; any other entry is dropped
// and counts as bad, a duplicate too. Empty entries (",,", a trailing comma) are dropped
// without counting as bad. An empty text gives an empty list.
PresetList ParsePresets(std::string_view text);
// "a,b,c": what ParsePresets reads back as the same list.
std::string FormatPresets(const std::vector<std::string> &times);
// The recent list after a countdown started from `started`: it goes first, an older copy
// of it goes, and at most kMaxRecent are kept. A preset is never recent, and what is not a
// time text is not kept: a `started` that is either is not added.
std::vector<std::string> AddRecent(std::vector<std::string> recent, const std::string &started,
                                   const std::vector<std::string> &presets);
// The menu caption of a time text: "00:05:00", with ".50" after it only when the
// hundredths are not zero ("00:00:30.50"). Fields are shown as stored (00:75:00). A text
// that is not a time text is returned as it is.
std::string PresetCaption(const std::string &time);
