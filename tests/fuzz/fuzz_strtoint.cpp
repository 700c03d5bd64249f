// SPDX-License-Identifier: MIT
// The integer rule (time groups, INI integers) against a second reading of its grammar.
#include "Errors.h"
#include "FuzzSupport.h"
#include "StrToInt.h"

#include <charconv>
#include <optional>

namespace {

// The grammar read another way, with std::from_chars: leading blanks, one sign, a
// hexadecimal prefix or none, then digits up to the end.
std::optional<std::int32_t> reference(std::string_view t)
{
    // Only the space counts as a blank here: a tab stays in the text and makes the digits fail.
    // Empty or all-blank input ends at the next check, so front() below has a character to read.
    const std::size_t start = t.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    t.remove_prefix(start);
    const bool negative = t.front() == '-';
    if (t.front() == '+' || t.front() == '-')
        t.remove_prefix(1);
    int base = 10;
    if (t.starts_with('$') || t.starts_with('x') || t.starts_with('X')) {
        base = 16;
        t.remove_prefix(1);
    } else if (t.starts_with("0x") || t.starts_with("0X")) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    // For an unsigned value from_chars takes neither a sign nor a base prefix, so a second sign,
    // as in "--5" or "$-1", is an error. Success can still stop early: "12a" gives 12 with the end
    // short of the text, hence the second test.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, base);
    if (error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    if (base == 16) {
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
        auto bits = static_cast<std::uint32_t>(value);
        // Hexadecimal is a 32-bit pattern, not a magnitude: "$FFFFFFFF" gives -1 and "-$FFFFFFFF"
        // gives 1. Unsigned negation wraps without overflow.
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // The negative side reaches one further: "-2147483648" passes and "2147483648" does not. The
    // 64-bit negation below keeps that extreme from overflowing.
    if (value > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> value = TryStrToInt(text);
    FUZZ_CHECK(value == reference(text));
    try {
        const std::int32_t converted = StrToInt(text);
        // A text that converts must have had a value and one that throws must not, so the two
        // entry points cannot disagree on what is valid.
        FUZZ_CHECK(value && converted == *value);
    } catch (const EConvertError &e) {
        FUZZ_CHECK(!value);
        FUZZ_CHECK(e.what() == convertMessage(text));
    }
    return 0;
}
