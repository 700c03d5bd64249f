// SPDX-License-Identifier: MIT
// The [Extras] Presets value and the stored laps over any text: what is kept is well formed
// and writes back to what reads the same. The first byte picks the reader: 'L' the stored
// laps, 'R' laps recorded from totals, 'T' a lap's total from two counter values; anything
// else gives the whole input to the presets reader.
#include "FuzzSupport.h"
#include "Laps.h"
#include "Presets.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

bool eightDigits(const std::string &time)
{
    if (time.size() != 8)
        return false;
    for (const char c : time) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// How many entries are left once blanks around them are trimmed and empty ones dropped.
std::size_t nonEmptyEntries(std::string_view text)
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (entry.find_first_not_of(" \t") != std::string_view::npos)
            ++count;
        if (comma == std::string_view::npos)
            return count;
        start = comma + 1;
    }
}

void checkPresets(std::string_view text)
{
    const PresetList list = ParsePresets(text);
    const std::set<std::string> distinct(list.times.begin(), list.times.end());
    FUZZ_CHECK(distinct.size() == list.times.size());
    for (const std::string &time : list.times) {
        FUZZ_CHECK(eightDigits(time));
        FUZZ_CHECK(text.find(time) != std::string_view::npos);
        const std::string caption = PresetCaption(time);
        FUZZ_CHECK(caption.size() == (time.compare(6, 2, "00") == 0 ? 8u : 11u));
        FUZZ_CHECK(caption.compare(0, 8, time.substr(0, 2) + ':' + time.substr(2, 2) + ':' + time.substr(4, 2)) == 0);
    }
    // Nothing is dropped but for a reason that sets the flag.
    const std::size_t entries = nonEmptyEntries(text);
    FUZZ_CHECK(list.hadBadEntries == (entries != list.times.size()));

    const std::string written = FormatPresets(list.times);
    FUZZ_CHECK(written.size() == (list.times.empty() ? 0 : list.times.size() * 9 - 1));
    const PresetList again = ParsePresets(written);
    FUZZ_CHECK(!again.hadBadEntries);
    FUZZ_CHECK(again.times == list.times);

    // The kept list as the recent times, its first half as the presets, its last entry
    // (or the text's first bytes) started again.
    const std::vector<std::string> presets(list.times.begin(), list.times.begin() + list.times.size() / 2);
    const std::string started = list.times.empty() ? std::string(text.substr(0, 8)) : list.times.back();
    const auto isPreset = [&presets](const std::string &time) {
        return std::find(presets.begin(), presets.end(), time) != presets.end();
    };
    std::vector<std::string> expected;
    if (eightDigits(started) && !isPreset(started))
        expected.push_back(started);
    for (const std::string &time : list.times) {
        if (expected.size() < kMaxRecent && time != started && !isPreset(time))
            expected.push_back(time);
    }
    FUZZ_CHECK(AddRecent(list.times, started, presets) == expected);
}

void checkLapList(const LapList &laps)
{
    const std::vector<LapEntry> &entries = laps.Entries();
    FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(kMaxLaps));
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FUZZ_CHECK(entries[i].number == static_cast<int>(i) + 1);
        FUZZ_CHECK(entries[i].totalHundredths >= 0 && entries[i].totalHundredths <= kMaxLapTotal);
        FUZZ_CHECK(entries[i].lapHundredths >= 0 && entries[i].lapHundredths <= kMaxLapTotal);
        // A lap adds up to its total, modulo the stopwatch's cycle across a wrap.
        const std::int64_t sum = previous + entries[i].lapHundredths;
        FUZZ_CHECK(sum == entries[i].totalHundredths
                   || (entries[i].totalHundredths < previous && (sum - entries[i].totalHundredths) % kCountCycle == 0
                       && entries[i].lapHundredths < kCountCycle));
        previous = entries[i].totalHundredths;
    }
    const int fastest = laps.Fastest();
    const int slowest = laps.Slowest();
    if (entries.size() < 2) {
        FUZZ_CHECK(fastest == -1 && slowest == -1);
    } else {
        FUZZ_CHECK(fastest >= 0 && static_cast<std::size_t>(fastest) < entries.size());
        FUZZ_CHECK(slowest >= 0 && static_cast<std::size_t>(slowest) < entries.size());
        for (const LapEntry &e : entries) {
            FUZZ_CHECK(entries[static_cast<std::size_t>(fastest)].lapHundredths <= e.lapHundredths);
            FUZZ_CHECK(entries[static_cast<std::size_t>(slowest)].lapHundredths >= e.lapHundredths);
        }
    }
    const std::string csv = laps.ToCsv();
    FUZZ_CHECK(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')) == entries.size() + 1);
    const std::string copied = laps.ToCopyText();
    FUZZ_CHECK(static_cast<std::size_t>(std::count(copied.begin(), copied.end(), '\n')) == entries.size() + 1);
    const std::string text = laps.ToText();
    FUZZ_CHECK(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == entries.size());
}

void checkStoredLaps(std::string_view text)
{
    LapList laps;
    laps.Record(100); // what a refused text must not leave behind
    if (!laps.Deserialise(text)) {
        FUZZ_CHECK(laps.Entries().empty());
        return;
    }
    checkLapList(laps);
    FUZZ_CHECK(laps.Serialise() == text);
}

void checkRecordedLaps(std::string_view bytes)
{
    LapList laps;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::int32_t total = 0;
        std::memcpy(&total, bytes.data() + i, sizeof total);
        const std::size_t before = laps.Entries().size();
        const LapEntry &e = laps.Record(total);
        FUZZ_CHECK(laps.Entries().size() == std::min(before + 1, static_cast<std::size_t>(kMaxLaps)));
        FUZZ_CHECK(e.totalHundredths == std::clamp<std::int64_t>(total, 0, kMaxLapTotal));
    }
    checkLapList(laps);
    // What Record made, the stored form gives back exactly.
    const std::string stored = laps.Serialise();
    LapList read;
    FUZZ_CHECK(read.Deserialise(stored));
    FUZZ_CHECK(read.Serialise() == stored);
}

void checkLapTotal(std::string_view bytes)
{
    if (bytes.size() < 1 + 8 * sizeof(std::int32_t) + sizeof(std::int64_t))
        return;
    const bool forward = (bytes[0] & 1) != 0;
    const bool over = (bytes[0] & 2) != 0;
    std::int32_t fields[8];
    std::memcpy(fields, bytes.data() + 1, sizeof fields);
    std::int64_t added = 0;
    std::memcpy(&added, bytes.data() + 1 + sizeof fields, sizeof added);
    // The state reader lets no larger sum of added minutes through.
    added = std::clamp(added, -kMaxLapTotal, kMaxLapTotal);
    const TCounterTime shown{fields[0], fields[1], fields[2], fields[3]};
    const TCounterTime start{fields[4], fields[5], fields[6], fields[7]};
    const std::int64_t total = LapTotal(shown, over, forward, start, added);
    FUZZ_CHECK(total >= 0 && total <= kMaxLapTotal);
    if (IsInRange(shown) && IsInRange(start)) {
        const std::int64_t signedShown = over ? -TotalHundredths(shown) : TotalHundredths(shown);
        const std::int64_t expected = forward ? TotalHundredths(shown) : TotalHundredths(start) - signedShown + added;
        FUZZ_CHECK(total == std::clamp<std::int64_t>(expected, 0, kMaxLapTotal));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string_view rest = input.empty() ? input : input.substr(1);
    switch (input.empty() ? '\0' : input.front()) {
    case 'L':
        checkStoredLaps(rest);
        break;
    case 'R':
        checkRecordedLaps(rest);
        break;
    case 'T':
        checkLapTotal(rest);
        break;
    default:
        checkPresets(input);
        break;
    }
    return 0;
}
