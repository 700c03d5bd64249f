// SPDX-License-Identifier: MIT
#include "CountFile.h"

#include "IniFile.h"
#include "StrToInt.h"

#include <algorithm>
#include <charconv>

namespace {

// Bumped when the file changes in a way an older program would misread.
constexpr int kFormat = 1;

std::string text(const TCounterTime &t)
{
    return std::to_string(t.Hours) + ',' + std::to_string(t.Minutes) + ',' + std::to_string(t.Seconds) + ','
           + std::to_string(t.Hundredths);
}

std::optional<std::int64_t> readInt64(const TIniFile &file, const char *key)
{
    const std::string value = file.ReadString(kCountSection, key, std::string());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return number;
}

std::optional<TCounterTime> readTime(const TIniFile &file, const char *key)
{
    const std::string value = file.ReadString(kCountSection, key, std::string());
    std::int32_t fields[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? value.find(',', at) : value.size();
        if (comma == std::string::npos)
            return std::nullopt;
        const std::optional<std::int32_t> field = TryStrToInt(value.substr(at, comma - at));
        if (!field)
            return std::nullopt;
        fields[i] = *field;
        at = comma + 1;
    }
    const TCounterTime time{fields[0], fields[1], fields[2], fields[3]};
    if (!IsCountValue(time))
        return std::nullopt;
    return time;
}

// The kernel's boot id is a UUID; empty when it could not be read.
bool isBootId(const std::string &id)
{
    return id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
           });
}

} // namespace

void WriteCountAnchor(TIniFile &file, const RunningCount &count)
{
    file.WriteInteger(kCountSection, "Format", kFormat);
    file.WriteString(kCountSection, "Direction", count.forward ? "up" : count.over ? "over" : "down");
    file.WriteString(kCountSection, "Value", text(count.value));
    file.WriteString(kCountSection, "StartTime", text(count.startTime));
    file.WriteString(kCountSection, "WallClock", std::to_string(count.at.wallNs));
    file.WriteString(kCountSection, "BootClock", std::to_string(count.at.bootNs));
    file.WriteString(kCountSection, "BootId", count.at.bootId);
}

std::optional<RunningCount> ReadCountAnchor(const TIniFile &file)
{
    const std::optional<std::int64_t> format = readInt64(file, "Format");
    const std::string direction = file.ReadString(kCountSection, "Direction", std::string());
    const std::optional<TCounterTime> value = readTime(file, "Value");
    const std::optional<TCounterTime> start = readTime(file, "StartTime");
    const std::optional<std::int64_t> wall = readInt64(file, "WallClock");
    const std::optional<std::int64_t> boot = readInt64(file, "BootClock");
    const std::string bootId = file.ReadString(kCountSection, "BootId", std::string());
    if (format != kFormat || (direction != "up" && direction != "down" && direction != "over") || !value || !start
        || !wall || !boot || *wall < 0 || *boot < 0 || !isBootId(bootId))
        return std::nullopt;
    return RunningCount{direction == "up", *value, *start, ClockReading{*wall, *boot, bootId}, direction == "over"};
}
