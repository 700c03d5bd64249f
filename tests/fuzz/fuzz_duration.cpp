// SPDX-License-Identifier: MIT
// ParseDuration over any text (a command-line or bus argument): it accepts what the grammar's
// table accepts, at the table's value; what it accepts is in range and reads back the same in
// each of its forms; what it refuses gets a one-line message.
#include "Duration.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kLongest = 35999999; // 99:59:59.99 in hundredths
// Bigger than any duration, small enough that a sum of a few stays inside 64 bits.
constexpr std::int64_t kCap = 1'000'000'000'000;

// A number of any length, held at kCap.
std::int64_t number(const std::ssub_match &digits)
{
    std::int64_t value = 0;
    for (const char c : digits.str())
        value = std::min(value * 10 + (c - '0'), kCap);
    return value;
}
// ".5" is 50 hundredths, ".05" is 5.
std::int64_t fraction(const std::ssub_match &digits)
{
    const std::string d = digits.str();
    return d.empty() ? 0 : d.size() == 1 ? (d[0] - '0') * 10 : (d[0] - '0') * 10 + (d[1] - '0');
}

// The grammar as a table, written from what the reader promises, not from how it reads:
// each form a pattern over the text without its blanks around, and its value.
struct Form {
    std::regex pattern;
    std::function<std::optional<std::int64_t>(const std::smatch &)> value; // none: not this form after all
};
const std::vector<Form> &forms()
{
    static const std::vector<Form> table = {
        // 90, 90.5: seconds
        {std::regex(R"(^([0-9]+)(?:\.([0-9]{1,2}))?$)"),
         [](const std::smatch &m) { return std::optional(number(m[1]) * 100 + fraction(m[2])); }},
        // 1h 30m 15.5s: groups in that order, each once, a fraction only on the seconds
        {std::regex(
             R"(^(?:([0-9]+)[ \t]*[hH])?[ \t]*(?:([0-9]+)[ \t]*[mM])?[ \t]*(?:([0-9]+)(?:\.([0-9]{1,2}))?[ \t]*[sS])?$)"),
         [](const std::smatch &m) -> std::optional<std::int64_t> {
             if (!m[1].matched && !m[2].matched && !m[3].matched)
                 return std::nullopt;
             return number(m[1]) * 360000 + number(m[2]) * 6000 + number(m[3]) * 100 + fraction(m[4]);
         }},
        // M:SS, the minutes unbounded
        {std::regex(R"(^([0-9]+):([0-5][0-9])(?:\.([0-9]{1,2}))?$)"),
         [](const std::smatch &m) { return std::optional(number(m[1]) * 6000 + number(m[2]) * 100 + fraction(m[3])); }},
        // H:MM:SS, the hours unbounded
        {std::regex(R"(^([0-9]+):([0-5][0-9]):([0-5][0-9])(?:\.([0-9]{1,2}))?$)"),
         [](const std::smatch &m) {
             return std::optional(number(m[1]) * 360000 + number(m[2]) * 6000 + number(m[3]) * 100 + fraction(m[4]));
         }},
    };
    return table;
}

// What the table says of a text: its length in hundredths, or none when it is refused.
std::optional<std::int64_t> grammar(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const std::string body(text);
    for (const Form &form : forms()) {
        std::smatch match;
        if (!std::regex_match(body, match, form.pattern))
            continue;
        const std::optional<std::int64_t> value = form.value(match);
        if (value)
            return *value <= kLongest ? value : std::nullopt;
    }
    return std::nullopt;
}

std::int64_t hundredthsOf(const TCounterTime &t)
{
    return ((std::int64_t{t.Hours} * 60 + t.Minutes) * 60 + t.Seconds) * 100 + t.Hundredths;
}

bool sameReading(const DurationResult &a, const DurationResult &b)
{
    return a.ok == b.ok && IsTimeEqual(a.value, b.value);
}

void checkReadsBack(const TCounterTime &value, const char *format, auto... fields)
{
    char text[64];
    std::snprintf(text, sizeof text, format, fields...);
    const DurationResult again = ParseDuration(text);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(IsTimeEqual(again.value, value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DurationResult r = ParseDuration(text);

    FUZZ_CHECK(r.ok == r.error.empty());
    // The reading agrees with the grammar's table (short texts: the patterns recurse per
    // character).
    if (text.size() <= 256) {
        const std::optional<std::int64_t> expected = grammar(text);
        if (r.ok != expected.has_value())
            std::fprintf(stderr, "read %s, the grammar says %s\n", r.ok ? "as a duration" : "refused",
                         expected ? "a duration" : "refused");
        FUZZ_CHECK(r.ok == expected.has_value());
        if (expected)
            FUZZ_CHECK(hundredthsOf(r.value) == *expected);
    }
    if (!r.ok) {
        FUZZ_CHECK(IsTimeEqual(r.value, TCounterTime{}));
        FUZZ_CHECK(r.error.front() == '\'');
        FUZZ_CHECK(r.error.size() < 160);
        for (const char c : r.error)
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    } else {
        const TCounterTime &t = r.value;
        FUZZ_CHECK(t.Hours >= 0 && t.Hours <= 99);
        FUZZ_CHECK(t.Minutes >= 0 && t.Minutes <= 59);
        FUZZ_CHECK(t.Seconds >= 0 && t.Seconds <= 59);
        FUZZ_CHECK(t.Hundredths >= 0 && t.Hundredths <= 99);
        // The same value in each accepted form.
        checkReadsBack(t, "%02d:%02d:%02d.%02d", t.Hours, t.Minutes, t.Seconds, t.Hundredths);
        checkReadsBack(t, "%dh %dm %d.%02ds", t.Hours, t.Minutes, t.Seconds, t.Hundredths);
        const std::int64_t total = hundredthsOf(t);
        checkReadsBack(t, "%lld.%02lld", static_cast<long long>(total / 100), static_cast<long long>(total % 100));
        checkReadsBack(t, "%lld:%02d.%02d", static_cast<long long>(total / 6000), t.Seconds, t.Hundredths);
    }

    // Blanks around and the case of the units change nothing but the quoted text.
    FUZZ_CHECK(sameReading(r, ParseDuration(" \t" + std::string(text) + "\t ")));
    std::string upper(text);
    for (char &c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    FUZZ_CHECK(sameReading(r, ParseDuration(upper)));

    // Digits alone are whole seconds, read a second way.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        std::uint64_t seconds = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        const bool fits = ec == std::errc() && end == text.data() + text.size() && seconds <= 359999;
        FUZZ_CHECK(r.ok == fits);
        if (fits)
            FUZZ_CHECK(hundredthsOf(r.value) == static_cast<std::int64_t>(seconds) * 100);
    }
    return 0;
}
