// SPDX-License-Identifier: MIT
#include "Laps.h"

#include <algorithm>

namespace {

std::int64_t clampedTotal(std::int64_t total) noexcept
{
    return std::clamp<std::int64_t>(total, 0, kMaxLapTotal);
}

// A wrapped stopwatch makes d negative, and % keeps that sign, so the cycle is added and the outer
// % brings the sum back below kCountCycle. With a cycle of 100 hours, 99:59:59.00 followed by
// 00:00:01.00 gives -35999800, then 200: two seconds.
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
        // Checked at each digit, so a long run of digits stops before value can overflow.
        if (value > kMaxLapTotal)
            return false;
        ++pos;
    }
    const std::size_t digits = pos - start;
    // "0" passes; no digits at all or "007" fails. After a pass pos is just past the digits, where
    // parse looks for ':' or its separator.
    return digits == 1 || (digits > 1 && text[start] != '0');
}

} // namespace

std::int64_t SignedValue(const TCounterTime &shown, bool over) noexcept
{
    return over ? -TotalHundredths(shown) : TotalHundredths(shown);
}

// A countdown from 6000 that shows 8000 after an added minute (6000) has counted 6000 - 8000 +
// 6000 = 4000. One that is 500 past zero, with nothing added, gives 6000 + 500 = 6500.
std::int64_t LapTotal(const TCounterTime &shown, bool over, bool forward, const TCounterTime &startTime,
                      std::int64_t added) noexcept
{
    // A forward count starts from zero, so what it shows is what it counted.
    if (forward)
        return clampedTotal(TotalHundredths(shown));
    // Each term is below 2^40 (fields are ints, added is bounded by the state reader).
    return clampedTotal(TotalHundredths(startTime) - SignedValue(shown, over) + added);
}

// The returned reference points into the vector, so the next Record or Clear may invalidate it. A
// full list is never empty, which keeps back() valid on the early return.
const LapEntry &LapList::Record(std::int64_t totalHundredths)
{
    if (IsFull())
        return m_entries.back();
    const std::int64_t total = clampedTotal(totalHundredths);
    append(m_entries.empty() ? total : lapBetween(m_entries.back().totalHundredths, total), total);
    return m_entries.back();
}

void LapList::append(std::int64_t lap, std::int64_t total)
{
    m_entries.push_back(LapEntry{static_cast<int>(m_entries.size()) + 1, lap, total});
    const int index = static_cast<int>(m_entries.size()) - 1;
    // Strictly less / greater: of equal laps the first stays marked.
    if (m_fastest < 0 || lap < m_entries[std::size_t(m_fastest)].lapHundredths)
        m_fastest = index;
    // Tested apart from the fastest, so the first lap becomes both. Laps 500, 300, 300, 700 leave
    // m_fastest at 1 and m_slowest at 3.
    if (m_slowest < 0 || lap > m_entries[std::size_t(m_slowest)].lapHundredths)
        m_slowest = index;
}

void LapList::Clear()
{
    m_entries.clear();
    m_fastest = m_slowest = -1;
}

std::string LapList::ToText() const
{
    std::string out;
    for (const LapEntry &e : m_entries)
        out += std::to_string(e.number) + '\t' + timeText(e.lapHundredths) + '\t' + timeText(e.totalHundredths) + '\n';
    return out;
}

std::string LapList::Mark(int index) const
{
    // A negative index is turned away first: with fewer than two laps Fastest() is -1 too and
    // would match it. When all laps are equal both indexes are 0, and "Fastest" wins.
    return index < 0 ? std::string() : index == Fastest() ? "Fastest" : index == Slowest() ? "Slowest" : std::string();
}

std::string LapList::ToCopyText(const LapWords &words) const
{
    std::string out = words.lap + '\t' + words.lapTime + '\t' + words.total + '\t' + words.mark + '\n';
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const LapEntry &e = m_entries[i];
        const int at = int(i);
        const std::string mark = at == Fastest() ? words.fastest : at == Slowest() ? words.slowest : std::string();
        out += std::to_string(e.number) + '\t' + timeText(e.lapHundredths) + '\t' + timeText(e.totalHundredths) + '\t'
               + mark + '\n';
    }
    return out;
}

std::string LapList::ToCsv() const
{
    std::string out = "Lap,Lap time,Total,Mark\n";
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const LapEntry &e = m_entries[i];
        out += std::to_string(e.number) + ',' + timeText(e.lapHundredths) + ',' + timeText(e.totalHundredths) + ','
               + Mark(int(i)) + '\n';
    }
    return out;
}

std::string LapList::Serialise() const
{
    std::string out;
    for (const LapEntry &e : m_entries) {
        if (!out.empty())
            out += ';';
        // Numbers and marks are not stored; append rebuilds them when parse reads the text back.
        out += std::to_string(e.lapHundredths) + ':' + std::to_string(e.totalHundredths);
    }
    return out;
}

bool LapList::Deserialise(std::string_view text)
{
    return parse(text, ';');
}

std::string LapList::JournalLine(const LapEntry &lap)
{
    return std::to_string(lap.lapHundredths) + ':' + std::to_string(lap.totalHundredths) + '\n';
}

std::string LapList::ToJournal() const
{
    std::string out;
    out.reserve(m_entries.size() * 20);
    for (const LapEntry &e : m_entries)
        out += JournalLine(e);
    return out;
}

bool LapList::ReadJournal(std::string_view text)
{
    // Cutting at the last break drops it and whatever follows: "500:500", a break, then "300:8"
    // keeps one lap.
    const std::size_t end = text.rfind('\n');
    if (end == std::string_view::npos) {
        Clear();
        return true; // empty, or one lap cut short
    }
    // Every kept line ended by its break; the breaks in between separate like ';'.
    return parse(text.substr(0, end), '\n');
}

bool LapList::parse(std::string_view text, char separator)
{
    Clear();
    std::size_t pos = 0;
    bool ok = true;
    while (ok && pos < text.size()) {
        // The list was cleared above, so an entry means a lap came before and a separator is due.
        // For the first lap the short circuit leaves pos alone.
        if (!m_entries.empty() && text[pos++] != separator) {
            ok = false;
            break;
        }
        std::int64_t lap = 0;
        std::int64_t total = 0;
        // The tests run left to right, each moving pos for the next. "500:500;300:800" passes
        // since 800 - 500 = 300. A trailing separator fails, as readNumber finds no digit after
        // it.
        ok = readNumber(text, pos, lap) && pos < text.size() && text[pos++] == ':' && readNumber(text, pos, total)
             && !IsFull()
             // The laps must be the ones Record would have made from these totals.
             && lap == (m_entries.empty() ? total : lapBetween(m_entries.back().totalHundredths, total));
        if (ok)
            append(lap, total);
    }
    if (!ok)
        Clear();
    return ok;
}
