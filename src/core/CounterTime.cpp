// SPDX-License-Identifier: MIT
#include "CounterTime.h"

#include "StrToInt.h"

#include <cstdio>

// Steps a four-field time by one hundredth, converts it to and from text, and works out how many
// steps lie before a given moment. The steps carry and borrow field by field and so accept values
// outside the normal ranges, while the distance functions do arithmetic on a total of hundredths
// and first check that the fields are in range. Both must agree on the ends: up wraps from the
// last value to zero, down stays at zero.
void StepUp(TCounterTime &t) noexcept
{
    // Each test is reached only when a carry reaches its field, so an out-of-range
    // field keeps its value until then. Wrapping arithmetic keeps INT_MAX fields defined.
    t.Hundredths = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Hundredths) + 1u);
    if (t.Hundredths > 99) {
        t.Seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Seconds) + 1u);
        t.Hundredths = 0;
        if (t.Seconds > 59) {
            t.Minutes = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Minutes) + 1u);
            t.Seconds = 0;
            if (t.Minutes > 59) {
                t.Hours = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Hours) + 1u);
                t.Minutes = 0;
                // Only a carry out of the minutes gets here: 99:59:59.99 becomes zero, the wrap
                // StepsUntilEqual allows for with its modulo.
                if (t.Hours > 99)
                    t = TCounterTime{};
            }
        }
    }
}

// Borrows where StepUp carries, so 01:00:00.00 becomes 00:59:59.99. A field is tested only when a
// borrow reaches it.
void StepDown(TCounterTime &t) noexcept
{
    t.Hundredths = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Hundredths) - 1u);
    if (t.Hundredths < 0) {
        t.Seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Seconds) - 1u);
        t.Hundredths = 99;
        if (t.Seconds < 0) {
            t.Minutes = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Minutes) - 1u);
            t.Seconds = 59;
            if (t.Minutes < 0) {
                t.Hours = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Hours) - 1u);
                t.Minutes = 59;
                // Zero borrows through all the fields and ends with hours at -1; clearing the
                // whole value undoes the 59s and 99 set on the way, so zero stays zero.
                if (t.Hours < 0)
                    t = TCounterTime{};
            }
        }
    }
}

bool IsTimeEqual(const TCounterTime &a, const TCounterTime &b) noexcept
{
    return a.Hours == b.Hours && a.Minutes == b.Minutes && a.Seconds == b.Seconds && a.Hundredths == b.Hundredths;
}

// Reads pairs of characters without separators, hours first: "013000" gives the groups "01", "30",
// "00" and an empty one for the hundredths. No range is checked here.
void ParseTime(const std::string &text, TCounterTime &time)
{
    // A group past the end of the text is empty, one cut by the end is short.
    const auto group = [&text](std::size_t index) {
        const std::size_t start = index * 2;
        return start < text.size() ? text.substr(start, 2) : std::string();
    };
    time.Hours = StrToInt(group(0));
    time.Minutes = StrToInt(group(1));
    time.Seconds = StrToInt(group(2));
    time.Hundredths = StrToInt(group(3));
}

std::string FormatTime(const TCounterTime &t, int displayType)
{
    char buffer[96];
    switch (displayType) {
    case 2:
        std::snprintf(buffer, sizeof buffer, "%02dh %02dm %02ds", t.Hours, t.Minutes, t.Seconds);
        break;
    case 3:
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%02d", t.Hours, t.Minutes, t.Seconds, t.Hundredths);
        break;
    case 4:
        // The literal 0 after the hundredths turns them into milliseconds: 7 is shown as "070ms".
        std::snprintf(buffer, sizeof buffer, "%02dh %02dm %02ds %02d0ms", t.Hours, t.Minutes, t.Seconds, t.Hundredths);
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.Hours, t.Minutes, t.Seconds);
        break;
    }
    return buffer;
}

std::string WrittenTime(const TCounterTime &t)
{
    char buffer[96];
    // Without hours the minutes lead unpadded, so five minutes is "5:00" and an hour more is
    // "1:05:00".
    if (t.Hours > 0)
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", t.Hours, t.Minutes, t.Seconds);
    else
        std::snprintf(buffer, sizeof buffer, "%d:%02d", t.Minutes, t.Seconds);
    std::string text = buffer;
    if (t.Hundredths != 0) {
        std::snprintf(buffer, sizeof buffer, ".%02d", t.Hundredths);
        text += buffer;
    }
    return text;
}

bool IsInRange(const TCounterTime &t) noexcept
{
    return t.Hours >= 0 && t.Hours <= 99 && t.Minutes >= 0 && t.Minutes <= 59 && t.Seconds >= 0 && t.Seconds <= 59
           && t.Hundredths >= 0 && t.Hundredths <= 99;
}

std::int64_t TotalHundredths(const TCounterTime &t) noexcept
{
    // Widening the hours first keeps the products in 64 bits for any field values. 01:02:03.04
    // gives 3723 seconds, hence 372304.
    return ((std::int64_t(t.Hours) * 60 + t.Minutes) * 60 + t.Seconds) * 100 + t.Hundredths;
}

TCounterTime FromHundredths(std::int64_t hundredths) noexcept
{
    // Undoes TotalHundredths for in-range times: 372304 gives 1, 62 % 60 = 2, 3723 % 60 = 3 and 4.
    // Hours are not reduced, so a caller counting up wraps the total first.
    return TCounterTime{static_cast<std::int32_t>(hundredths / 360000),
                        static_cast<std::int32_t>(hundredths / 6000 % 60),
                        static_cast<std::int32_t>(hundredths / 100 % 60), static_cast<std::int32_t>(hundredths % 100)};
}

std::int64_t StepsUntilEqual(const TCounterTime &from, const TCounterTime &target, bool forward) noexcept
{
    // Totals do not follow the steps of an out-of-range value, so the answer is one step, after
    // which the caller asks again.
    if (!IsInRange(from))
        return 1;
    if (!IsInRange(target))
        return 0; // the steps keep an in-range value in range
    const std::int64_t a = TotalHundredths(from);
    const std::int64_t b = TotalHundredths(target);
    if (forward) {
        // The remainder of a negative difference is negative in C++, hence the added cycle. From
        // 99:59:59.99 up to 00:00:00.05 is 6 steps.
        const std::int64_t d = ((b - a) % kCountCycle + kCountCycle) % kCountCycle;
        // The present value does not count as a meeting; the next one is a full cycle away.
        return d == 0 ? kCountCycle : d;
    }
    if (a == 0) // stepping down from zero stays at zero
        return b == 0 ? 1 : 0;
    // A target at or above the value is never met on the way down, which 0 reports.
    return b < a ? a - b : 0;
}

// With hundredths at 30, counting up changes the text after 70 steps, when they carry, and
// counting down after 31, when they borrow.
std::int64_t StepsUntilShownChange(const TCounterTime &time, int displayType, bool forward) noexcept
{
    if ((displayType != 1 && displayType != 2) || !IsInRange(time))
        return 1;
    // Types 1 and 2 leave out the hundredths: the text changes when they carry or borrow.
    return forward ? 100 - time.Hundredths : time.Hundredths + 1;
}
