// SPDX-License-Identifier: MIT
// Reading a duration: bare seconds, h/m/s groups, or colon fields.
#include "Duration.h"

#include "Blanks.h"
#include "Excerpt.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::int64_t kHundredthsPerSecond = 100;
constexpr std::int64_t kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr std::int64_t kHundredthsPerHour = 60 * kHundredthsPerMinute;
constexpr std::int64_t kLongest = 99 * kHundredthsPerHour + 59 * kHundredthsPerMinute + 59 * kHundredthsPerSecond + 99;
// A number stops growing here: far past anything that fits, and small enough that
// hours times their scale plus the other groups stays well inside 64 bits.
constexpr std::int64_t kNumberCap = 1'000'000'000'000;
// How much of the text a message quotes, so that a megabyte sent over the bus does
// not come back in a message box.
constexpr std::size_t kQuotedMax = 40;

constexpr std::string_view kNotADuration = "is not a duration (try 90, 5m, 1h30m or 10:00)";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string quoted(std::string_view text)
{
    return Excerpt(text, kQuotedMax);
}

// A reading of the text: its length in hundredths, or why it is not a duration.
struct Reading {
    std::int64_t hundredths = 0;
    std::string reason; // empty when read
};

Reading refused(std::string reason)
{
    return Reading{0, std::move(reason)};
}

// Reads the text from one position, digits saturating at kNumberCap.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void skip() { ++m_pos; }
    void skipBlanks()
    {
        while (!atEnd() && IsBlank(peek()))
            ++m_pos;
    }

    // Decimal digits; `count` says how many there were (0: none, value 0).
    std::int64_t digits(std::size_t &count)
    {
        std::int64_t value = 0;
        count = 0;
        for (; !atEnd() && isDigit(peek()); ++m_pos, ++count) {
            value = value * 10 + (peek() - '0');
            if (value > kNumberCap)
                value = kNumberCap;
        }
        return value;
    }

    std::string_view letters()
    {
        const std::size_t start = m_pos;
        while (!atEnd() && isLetter(peek()))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// An optional ".d" or ".dd" after a number, in hundredths. Empty reason: read (or none there).
struct Fraction {
    bool present = false;
    std::int64_t hundredths = 0;
    std::string reason;
};

Fraction readFraction(Cursor &in)
{
    Fraction f;
    if (in.peek() != '.')
        return f;
    in.skip();
    f.present = true;
    std::size_t count = 0;
    const std::int64_t value = in.digits(count);
    if (count == 0)
        f.reason = kNotADuration;
    else if (count > 2)
        f.reason = "has more than two digits after the point";
    else
        f.hundredths = count == 1 ? value * 10 : value;
    return f;
}

// 0 for hours, 1 for minutes, 2 for seconds, -1 for anything else.
int unitIndex(char c)
{
    switch (c | 0x20) { // ASCII lower case; units are read without regard to case
    case 'h':
        return 0;
    case 'm':
        return 1;
    case 's':
        return 2;
    default:
        return -1;
    }
}

// A bare number of seconds, or h, m, s groups in that order.
Reading readUnits(std::string_view text)
{
    constexpr std::string_view kNames[] = {"hours", "minutes", "seconds"};
    constexpr std::int64_t kScales[] = {kHundredthsPerHour, kHundredthsPerMinute, kHundredthsPerSecond};
    Cursor in(text);
    std::int64_t total = 0;
    int groups = 0;
    int last = -1;
    bool seen[3] = {};
    while (!in.atEnd()) {
        in.skipBlanks();
        if (!isDigit(in.peek()))
            return refused(std::string(kNotADuration));
        std::size_t count = 0;
        const std::int64_t number = in.digits(count);
        Fraction fraction = readFraction(in);
        if (!fraction.reason.empty())
            return refused(std::move(fraction.reason));
        in.skipBlanks();
        const std::string_view word = in.letters();
        if (word.empty()) {
            if (in.atEnd() && groups == 0)
                return Reading{number * kHundredthsPerSecond + fraction.hundredths, {}};
            if (in.atEnd() || isDigit(in.peek()))
                return refused("has a number without its unit (h, m or s)");
            return refused(std::string(kNotADuration));
        }
        const int unit = word.size() == 1 ? unitIndex(word.front()) : -1;
        if (unit < 0)
            return refused("has the unknown unit \"" + quoted(word) + "\" (use h, m or s)");
        if (seen[unit])
            return refused("gives the " + std::string(kNames[unit]) + " twice");
        if (unit < last)
            return refused("has its units out of order (h, then m, then s)");
        if (fraction.present && unit != 2)
            return refused("has a fraction outside the seconds");
        seen[unit] = true;
        last = unit;
        ++groups;
        total += number * kScales[unit] + fraction.hundredths;
    }
    return Reading{total, {}};
}

// M:SS or H:MM:SS, a fraction only on the seconds.
Reading readColons(std::string_view text)
{
    int fields = 1;
    for (const char c : text) {
        if (!isDigit(c) && c != ':' && c != '.')
            return refused(std::string(kNotADuration));
        fields += c == ':';
    }
    if (fields > 3)
        return refused("has more than three fields (H:MM:SS at most)");

    constexpr std::string_view kLaterNames[] = {"minutes", "seconds"};
    Cursor in(text);
    std::int64_t total = 0;
    for (int i = 0; i < fields; ++i) {
        std::size_t count = 0;
        const std::int64_t number = in.digits(count);
        if (i == 0 && count == 0)
            return refused(std::string(kNotADuration));
        if (i > 0 && count != 2)
            return refused("needs two digits after each colon");
        // Field i of `fields`, counted from the seconds back.
        const int fromLast = fields - 1 - i;
        if (i > 0 && number >= 60)
            return refused("has 60 or more " + std::string(kLaterNames[1 - fromLast]));
        Fraction fraction = readFraction(in);
        if (!fraction.reason.empty())
            return refused(std::move(fraction.reason));
        if (fraction.present && fromLast != 0)
            return refused("has a fraction outside the seconds");
        total = total * 60 + number * kHundredthsPerSecond + fraction.hundredths;
        if (!in.atEnd()) {
            if (in.peek() != ':')
                return refused(std::string(kNotADuration));
            in.skip();
        }
    }
    return Reading{total, {}};
}

} // namespace

DurationResult ParseDuration(std::string_view text)
{
    const std::string_view body = TrimBlanks(text);
    const auto refuse = [text](std::string_view reason) {
        return DurationResult{false, {}, "'" + quoted(text) + "' " + std::string(reason)};
    };
    if (body.empty())
        return refuse(kNotADuration);
    if (body.size() >= 2 && body.front() == '-' && isDigit(body[1]))
        return refuse("is negative");

    const Reading reading = body.find(':') == std::string_view::npos ? readUnits(body) : readColons(body);
    if (!reading.reason.empty())
        return refuse(reading.reason);
    if (reading.hundredths > kLongest)
        return refuse("is longer than 99:59:59.99");

    std::int64_t rest = reading.hundredths;
    DurationResult result;
    result.ok = true;
    result.value.Hours = static_cast<std::int32_t>(rest / kHundredthsPerHour);
    rest %= kHundredthsPerHour;
    result.value.Minutes = static_cast<std::int32_t>(rest / kHundredthsPerMinute);
    rest %= kHundredthsPerMinute;
    result.value.Seconds = static_cast<std::int32_t>(rest / kHundredthsPerSecond);
    result.value.Hundredths = static_cast<std::int32_t>(rest % kHundredthsPerSecond);
    return result;
}

DurationResult ParseCountdownStart(std::string_view text)
{
    DurationResult result = ParseDuration(text);
    if (result.ok && TotalHundredths(result.value) == 0)
        return DurationResult{false, {}, "'" + quoted(text) + "' is too short for a countdown (the shortest is 0.01s)"};
    return result;
}
