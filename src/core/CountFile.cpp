// SPDX-License-Identifier: MIT
#include "CountFile.h"

#include "CountEngine.h"
#include "IniFile.h"
#include "StrToInt.h"

#include <algorithm>
#include <charconv>

namespace {

// Bumped when the file changes in a way an older program would misread: a sequence's
// phase (format 2) would be continued as a plain countdown by a program of format 1.
constexpr int kFormat = 1;
constexpr int kSequenceFormat = 2;
// A stopped count (format 3) would be continued as a running one by a program of format 2.
constexpr int kStoppedFormat = 3;

// The inverse of readTime: hours, minutes, seconds and hundredths, unpadded and without a range
// check. Five minutes becomes "0,5,0,0".
std::string text(const TCounterTime &t)
{
    return std::to_string(t.Hours) + ',' + std::to_string(t.Minutes) + ',' + std::to_string(t.Seconds) + ','
           + std::to_string(t.Hundredths);
}

// The whole value must be one decimal number that fits 64 bits: "12x" fails because parsing ends
// before the x, and an overflow fails through the error code. A minus sign is accepted, so callers
// that need zero or more test for it themselves.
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
        // The first three fields end at a comma and the last takes all that remains. "0,5,0"
        // therefore fails at the third field for want of a comma, while in "1,2,3,4,5" the last
        // field is the text "4,5".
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
    // Numbers that parse can still form a time no count holds, so the finished value is tested
    // too.
    if (!IsCountValue(time))
        return std::nullopt;
    return time;
}

// The kernel's boot id is a UUID; empty when it could not be read.
bool isBootId(const std::string &id)
{
    // An empty id passes, since all_of holds on an empty range: an anchor written without a known
    // boot is still readable.
    return id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
           });
}

} // namespace

// The first of three writers that share the Format key. This one sets the plain format,
// WriteSequenceAnchor sets it again for its own case, and WriteCountStopped raises it last. Called
// in another order, an earlier writer's format would replace the one that describes the keys.
void WriteCountAnchor(TIniFile &file, const RunningCount &count)
{
    file.WriteInteger(kCountSection, "Format", kFormat);
    // One word holds both flags, and forward is tested first, so past zero is written only for a
    // count that goes down.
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
    // An absent or malformed Format is an empty optional, which differs from each known number, so
    // it is refused here as well. The stars on the clocks are reached only after the tests for
    // empty have passed.
    if ((format != kFormat && format != kSequenceFormat && format != kStoppedFormat)
        || (direction != "up" && direction != "down" && direction != "over") || !value || !start || !wall || !boot
        || *wall < 0 || *boot < 0 || !isBootId(bootId))
        return std::nullopt;
    return RunningCount{direction == "up", *value, *start, ClockReading{*wall, *boot, bootId}, direction == "over"};
}

void WriteSequenceAnchor(TIniFile &file, const SequenceAnchor *anchor)
{
    if (!anchor) {
        file.WriteInteger(kCountSection, "Format", kFormat);
        // The key is emptied only when it holds text, so a count that never had a sequence does
        // not gain an empty key.
        if (!file.ReadString(kCountSection, "Sequence", std::string()).empty())
            file.WriteString(kCountSection, "Sequence", std::string());
        return;
    }
    // This replaces the plain format WriteCountAnchor has just set; otherwise ReadSequenceAnchor
    // would return a plain count without looking at the keys below.
    file.WriteInteger(kCountSection, "Format", kSequenceFormat);
    file.WriteString(kCountSection, "Sequence", FormatSequence(anchor->sequence));
    file.WriteString(kCountSection, "Round", std::to_string(anchor->place.round));
    file.WriteString(kCountSection, "Phase", std::to_string(anchor->place.phase));
    file.WriteString(kCountSection, "LastPhase", anchor->place.last ? "1" : "0");
    file.WriteString(kCountSection, "Waiting", anchor->waiting ? "1" : "0");
}

// There are three outcomes: valid with an anchor for a phase of a sequence, valid without one for
// a plain count, and the default, not valid, for keys that contradict each other.
ReadSequence ReadSequenceAnchor(const TIniFile &file, const RunningCount &count)
{
    const std::optional<std::int64_t> format = readInt64(file, "Format");
    const std::string text = file.ReadString(kCountSection, "Sequence", std::string());
    // The stopped format serves plain counts and sequences alike, so there the empty text decides.
    // The sequence format with an empty text does not leave here and has to pass the parse below.
    if (format == kFormat || (format == kStoppedFormat && text.empty()))
        return ReadSequence{true, std::nullopt};
    if (format != kSequenceFormat && format != kStoppedFormat)
        return {};
    const SequenceResult read = ParseSequence(text);
    const std::optional<std::int64_t> round = readInt64(file, "Round");
    const std::optional<std::int64_t> phase = readInt64(file, "Phase");
    const std::string last = file.ReadString(kCountSection, "LastPhase", std::string());
    const std::string waiting = file.ReadString(kCountSection, "Waiting", std::string());
    // Formatting the parsed sequence again must give the same text, so a different spelling of the
    // same sequence is refused. The phase is bounded before it is narrowed to 32 bits; otherwise a
    // huge number could wrap to a valid place. Whether this sequence has that round and phase is
    // left to CountStateProblem.
    if (!read.value || FormatSequence(*read.value) != text || !round || !phase || *phase < 0
        || *phase > std::int64_t(kMaxSequencePhases) || (last != "0" && last != "1")
        || (waiting != "0" && waiting != "1"))
        return {};
    const SequencePlace place{*round, std::int32_t(*phase), last == "1"};
    // The place and the value by the bounds the count's ticks are worked out by, so that
    // what is read here is what the resume can continue.
    const CountState state{count.value, count.forward, count.over, waiting != "1", &*read.value, place, waiting == "1"};
    // The state only points at the parsed sequence, which lives until this function returns. Its
    // running flag is also set for a count kept stopped, which makes no difference here because
    // CountStateProblem does not read it.
    if (CountStateProblem(state, CountSetup{{}, {}, count.startTime}) != nullptr)
        return {};
    return ReadSequence{true, SequenceAnchor{*read.value, place, waiting == "1"}};
}

// Has to follow WriteSequenceAnchor, which would set Format back to its own number. Running "0"
// under one of those formats is refused by ReadCountRunning.
void WriteCountStopped(TIniFile &file, bool stopped)
{
    if (stopped) {
        file.WriteInteger(kCountSection, "Format", kStoppedFormat);
        file.WriteString(kCountSection, "Running", "0");
    } else if (!file.ReadString(kCountSection, "Running", std::string()).empty()) {
        // Clears the "0" an earlier stop left in the same file, because the older formats are
        // accepted only with Running empty.
        file.WriteString(kCountSection, "Running", std::string());
    }
}

std::optional<bool> ReadCountRunning(const TIniFile &file)
{
    const std::optional<std::int64_t> format = readInt64(file, "Format");
    const std::string running = file.ReadString(kCountSection, "Running", std::string());
    const std::string waiting = file.ReadString(kCountSection, "Waiting", std::string());
    // In these two formats a Running value is a contradiction, and Waiting alone gives the answer.
    // In the stopped format Running must be exactly "0".
    if (format == kFormat || format == kSequenceFormat)
        return running.empty() ? std::optional(waiting != "1") : std::nullopt;
    // Stopped part-way; a phase that waits is a state of its own (format 2).
    if (format == kStoppedFormat && running == "0" && waiting != "1")
        return false;
    return std::nullopt;
}
