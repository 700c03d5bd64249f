// SPDX-License-Identifier: MIT
#include "Presets.h"

#include "Blanks.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool contains(const std::vector<std::string> &list, const std::string &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

bool IsTimeText(std::string_view text) noexcept
{
    // Only length and digits are checked, not field ranges, so "00750000" passes.
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

PresetList ParsePresets(std::string_view text)
{
    PresetList list;
    // A set, so that a huge hand-edited list is not read in quadratic time.
    std::unordered_set<std::string_view> seen;
    std::size_t start = 0;
    // The last entry ends at text.size(), which puts start one past it and ends the loop. After a
    // trailing comma start equals the size, where substr still gives an empty entry that is
    // skipped.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view entry = TrimBlanks(text.substr(start, comma - start));
        start = comma + 1;
        if (entry.empty())
            continue;
        // The set is touched only by valid entries. It holds views into text, which stay good for
        // the whole call.
        if (!IsTimeText(entry) || !seen.insert(entry).second) {
            list.hadBadEntries = true;
            continue;
        }
        list.times.emplace_back(entry);
    }
    return list;
}

// Entries are written unchecked, so the text reads back as the same list only if they are distinct
// time texts.
std::string FormatPresets(const std::vector<std::string> &times)
{
    std::string out;
    for (const std::string &time : times) {
        if (!out.empty())
            out += ',';
        out += time;
    }
    return out;
}

std::vector<std::string> AddRecent(std::vector<std::string> recent, const std::string &started,
                                   const std::vector<std::string> &presets)
{
    std::vector<std::string> out;
    out.reserve(kMaxRecent);
    // Going in first, started makes the contains(out, time) test below drop its older copy: with C
    // started, A,B,C,D becomes C,A,B,D.
    if (IsTimeText(started) && !contains(presets, started))
        out.push_back(started);
    for (std::string &time : recent) {
        if (out.size() == kMaxRecent)
            break;
        // The presets may have changed since these were kept, and the state file may hold anything.
        if (IsTimeText(time) && !contains(presets, time) && !contains(out, time))
            out.push_back(std::move(time));
    }
    return out;
}

std::string PresetCaption(const std::string &time)
{
    if (!IsTimeText(time))
        return time;
    // The fixed offsets rely on the eight digits checked above: "00003050" is cut into 00, 00, 30
    // and 50, giving "00:00:30.50".
    std::string caption = time.substr(0, 2) + ':' + time.substr(2, 2) + ':' + time.substr(4, 2);
    if (time.compare(6, 2, "00") != 0)
        caption += '.' + time.substr(6, 2);
    return caption;
}
