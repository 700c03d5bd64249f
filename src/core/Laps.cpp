// SPDX-License-Identifier: MIT
#include "Laps.h"

#include <algorithm>
#include <utility>

namespace {

std::int64_t clampedTotal(std::int64_t total) noexcept
{
    return std::clamp<std::int64_t>(total, 0, kMaxLapTotal);
}

std::int64_t lapBetween(std::int64_t previousTotal, std::int64_t total) noexcept
{
    const std::int64_t d = total - previousTotal;
    return d >= 0 ? d : (d % kCountCycle + kCountCycle) % kCountCycle;
}

std::string timeText(std::int64_t hundredths)
{
    return FormatTime(FromHundredths(hundredths), 3);
}

// Reads a number as Serialise writes it: digits, no leading zero, at most kMaxLapTotal.
bool readNumber(std::string_view text, std::size_t &pos, std::int64_t &value)
{
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        if (value > kMaxLapTotal)
            return false;
        ++pos;
    }
    const std::size_t digits = pos - start;
    return digits == 1 || (digits > 1 && text[start] != '0');
}

} // namespace

std::int64_t LapTotal(const TCounterTime &shown, bool forward, const TCounterTime &startTime) noexcept
{
    // A forward count starts from zero, so what it shows is what it counted.
    if (forward)
        return clampedTotal(TotalHundredths(shown));
    return clampedTotal(TotalHundredths(startTime) - TotalHundredths(shown));
}

const LapEntry &LapList::Record(std::int64_t totalHundredths)
{
    if (IsFull())
        return m_entries.back();
    const std::int64_t total = clampedTotal(totalHundredths);
    const std::int64_t lap = m_entries.empty() ? total : lapBetween(m_entries.back().totalHundredths, total);
    m_entries.push_back(LapEntry{static_cast<int>(m_entries.size()) + 1, lap, total});
    return m_entries.back();
}

void LapList::Clear()
{
    m_entries.clear();
}

int LapList::Fastest() const
{
    if (m_entries.size() < 2)
        return -1;
    const auto it = std::min_element(m_entries.begin(), m_entries.end(), [](const LapEntry &a, const LapEntry &b) {
        return a.lapHundredths < b.lapHundredths;
    });
    return static_cast<int>(it - m_entries.begin());
}

int LapList::Slowest() const
{
    if (m_entries.size() < 2)
        return -1;
    // max_element would give the last of equal ones.
    const auto it = std::min_element(m_entries.begin(), m_entries.end(), [](const LapEntry &a, const LapEntry &b) {
        return a.lapHundredths > b.lapHundredths;
    });
    return static_cast<int>(it - m_entries.begin());
}

std::string LapList::ToText() const
{
    std::string out;
    for (const LapEntry &e : m_entries)
        out += std::to_string(e.number) + '\t' + timeText(e.lapHundredths) + '\t' + timeText(e.totalHundredths) + '\n';
    return out;
}

std::string LapList::ToCsv() const
{
    std::string out = "Lap,Lap time,Total\n";
    for (const LapEntry &e : m_entries)
        out += std::to_string(e.number) + ',' + timeText(e.lapHundredths) + ',' + timeText(e.totalHundredths) + '\n';
    return out;
}

std::string LapList::Serialise() const
{
    std::string out;
    for (const LapEntry &e : m_entries) {
        if (!out.empty())
            out += ';';
        out += std::to_string(e.lapHundredths) + ':' + std::to_string(e.totalHundredths);
    }
    return out;
}

bool LapList::Deserialise(std::string_view text)
{
    m_entries.clear();
    std::vector<LapEntry> read;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!read.empty() && text[pos++] != ';')
            return false;
        std::int64_t lap = 0;
        std::int64_t total = 0;
        if (!readNumber(text, pos, lap) || pos >= text.size() || text[pos++] != ':' || !readNumber(text, pos, total))
            return false;
        if (read.size() >= static_cast<std::size_t>(kMaxLaps))
            return false;
        // The laps must be the ones Record would have made from these totals.
        const std::int64_t expected = read.empty() ? total : lapBetween(read.back().totalHundredths, total);
        if (lap != expected)
            return false;
        read.push_back(LapEntry{static_cast<int>(read.size()) + 1, lap, total});
    }
    m_entries = std::move(read);
    return true;
}
