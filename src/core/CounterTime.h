// SPDX-License-Identifier: MIT
// The counter's value and the operations the tick, the display and the settings apply to it.
#pragma once

#include <cstdint>
#include <string>

// Four independent fields, never normalised: a stored or typed value keeps what it
// holds (75 seconds stays 75 until a carry reaches it).
struct TCounterTime {
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;
    std::int32_t Hundredths = 0;
};

// One hundredth forward with carry; 99:59:59.99 wraps to zero.
void StepUp(TCounterTime &time) noexcept;
// One hundredth back with borrow; below zero everything becomes zero.
void StepDown(TCounterTime &time) noexcept;
// Field by field: 00:60:00.00 is not 01:00:00.00.
bool IsTimeEqual(const TCounterTime &a, const TCounterTime &b) noexcept;
// Reads the four two-character groups of an eight-digit text into `time`, one field
// after another. A group that does not convert throws EConvertError naming it; the
// fields before it are already stored, it and those after it keep their values.
void ParseTime(const std::string &text, TCounterTime &time);
// The display text for display type 1 to 4.
std::string FormatTime(const TCounterTime &time, int displayType);
// A length as people write it, for texts that name one: "5:00", "25:00", "1:30:00",
// "0:45", with ".50" only when the hundredths are not zero.
std::string WrittenTime(const TCounterTime &time);

// Every field within the range the steps keep (hours 0..99, minutes and seconds 0..59,
// hundredths 0..99).
bool IsInRange(const TCounterTime &time) noexcept;
// The value in hundredths; meaningful as a position in the count for in-range values.
std::int64_t TotalHundredths(const TCounterTime &time) noexcept;
// The in-range value of `hundredths` (0 up to 100 hours less one hundredth).
TCounterTime FromHundredths(std::int64_t hundredths) noexcept;
// Hundredths in the 100 hours after which a forward count wraps to zero.
inline constexpr std::int64_t kCountCycle = 100LL * 60 * 60 * 100;

// How many steps from `from` (forward with StepUp, or back with StepDown) until the value
// first equals `target`; 0 when it never does. Exact for values whose fields are in the
// ranges the steps keep; for any other value it answers 1, so a caller looks at every step.
std::int64_t StepsUntilEqual(const TCounterTime &from, const TCounterTime &target, bool forward) noexcept;
// How many steps from `time` until the text of the display type changes (or may change).
std::int64_t StepsUntilShownChange(const TCounterTime &time, int displayType, bool forward) noexcept;
