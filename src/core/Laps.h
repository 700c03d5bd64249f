// SPDX-License-Identifier: MIT
// Laps of a running count: their times, the fastest and slowest, and their text, CSV and
// stored forms.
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

// The total of a lap taken with `shown` on the display: the value shown for a forward
// count; for a countdown the time elapsed since `startTime`, never below zero. Out-of-range
// values count by their fields (00:75:00.00 is 75 minutes). Between 0 and kMaxLapTotal.
std::int64_t LapTotal(const TCounterTime &shown, bool forward, const TCounterTime &startTime) noexcept;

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
    int Fastest() const;
    int Slowest() const;

    // One line per lap, oldest first: number TAB lap time TAB total, times as 00:00:00.00.
    std::string ToText() const;
    // A header "Lap,Lap time,Total", then one line per lap, oldest first.
    std::string ToCsv() const;

    // One line for the state file: "lap:total;lap:total;..." in hundredths, empty for no laps.
    std::string Serialise() const;
    // Reads exactly what Serialise writes, nothing looser. On anything else (a sign, a
    // blank, a leading zero, a number past kMaxLapTotal, a total the laps do not add up
    // to, more than kMaxLaps laps) returns false and leaves the list empty.
    bool Deserialise(std::string_view text);

private:
    std::vector<LapEntry> m_entries;
};
