// SPDX-License-Identifier: MIT
// ParseDuration over any text (a command-line or bus argument): what it accepts is in range
// and reads back the same in each of its forms; what it refuses gets a one-line message.
#include "Duration.h"
#include "FuzzSupport.h"

#include <charconv>
#include <cstdio>

namespace {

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
