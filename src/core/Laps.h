// SPDX-License-Identifier: MIT
// Laps of a running count: their times, the fastest and slowest, and their text, CSV and
// stored forms (a line in the count's state, and the journal a lap is appended to).
#pragma once

#include "CounterTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most laps a list holds, and a stored text may give.
inline constexpr int kMaxLaps = 10000;
// The largest total a lap keeps. A count runs at most 100 hours, a countdown from a
// hand-edited start time (99:99:99.99) a little longer; the bound keeps every time's hours
// well inside an int when it is written out.
inline constexpr std::int64_t kMaxLapTotal = 10 * kCountCycle - 1;

struct LapEntry {
    int number = 0; // 1, 2, 3...
    std::int64_t lapHundredths = 0;
    std::int64_t totalHundredths = 0;
};

// The value a countdown shows as one signed number: past zero (over) the overtime counts
// below zero. Add a Minute changes it by what it adds.
std::int64_t SignedValue(const TCounterTime &shown, bool over) noexcept;

// The total of a lap taken with `shown` on the display: the time counted since the start.
// For a forward count the value shown; for a countdown its start time less its signed value
// plus `added`, the sum of what Add a Minute changed the signed value by since the start, so
// that an added minute moves the display but not the total. Out-of-range values count by
// their fields (00:75:00.00 is 75 minutes). Between 0 and kMaxLapTotal.
std::int64_t LapTotal(const TCounterTime &shown, bool over, bool forward, const TCounterTime &startTime,
                      std::int64_t added) noexcept;

// The words of the laps' copied text: the table's header and its marks.
struct LapWords {
    std::string lap = "Lap", lapTime = "Lap time", total = "Total", mark = "Mark";
    std::string fastest = "Fastest", slowest = "Slowest";
};

class LapList {
public:
    // Appends lap number size()+1 with its total clamped to 0..kMaxLapTotal. Its lap time is
    // the total less the previous lap's; when the total is the smaller one (a stopwatch
    // wrapped past 99:59:59.99 in between) that difference modulo kCountCycle, so a lap is
    // never negative. A full list (kMaxLaps) adds nothing and returns its last lap: check
    // IsFull() first.
    const LapEntry &Record(std::int64_t totalHundredths);
    void Clear();
    bool IsFull() const { return m_entries.size() >= static_cast<std::size_t>(kMaxLaps); }
    const std::vector<LapEntry> &Entries() const { return m_entries; } // oldest first

    // Index of the fastest / slowest lap, the first of equal ones; -1 when fewer than two
    // laps (nothing to mark).
    int Fastest() const { return m_entries.size() < 2 ? -1 : m_fastest; }
    int Slowest() const { return m_entries.size() < 2 ? -1 : m_slowest; }

    // "Fastest" or "Slowest" for the lap at `index` (oldest first) that Fastest() or
    // Slowest() names; empty for the others.
    std::string Mark(int index) const;

    // One line per lap, oldest first: number TAB lap time TAB total, times as 00:00:00.00.
    std::string ToText() const;
    // What Copy puts on the clipboard, as the table reads: a header "Lap TAB Lap time TAB
    // Total TAB Mark", then one line per lap, oldest first, with its mark (empty for most);
    // the header's words and the marks as `words` gives them (the table's language).
    std::string ToCopyText(const LapWords &words = {}) const;
    // A header "Lap,Lap time,Total,Mark", then one line per lap, oldest first.
    std::string ToCsv() const;

    // One line for the state file: "lap:total;lap:total;..." in hundredths, empty for no laps.
    std::string Serialise() const;
    // Reads exactly what Serialise writes, nothing looser. On anything else (a sign, a
    // blank, a leading zero, a number past kMaxLapTotal, a total the laps do not add up
    // to, more than kMaxLaps laps) returns false and leaves the list empty.
    bool Deserialise(std::string_view text);

    // The journal a running count's laps are appended to: one "lap:total" line per lap,
    // each ended by a line break, so that a lap costs one short write however many came
    // before it.
    static std::string JournalLine(const LapEntry &lap);
    std::string ToJournal() const;
    // Reads a journal as JournalLine writes it. A last line without its line break is a
    // write cut short (a power cut) and is left out; any other line that is not what
    // JournalLine writes, or laps that do not add up, give false and an empty list.
    bool ReadJournal(std::string_view text);

private:
    bool parse(std::string_view text, char separator);
    void append(std::int64_t lap, std::int64_t total);

    std::vector<LapEntry> m_entries;
    // Kept as laps are added, so that marking them costs the same at every lap.
    int m_fastest = -1;
    int m_slowest = -1;
};
