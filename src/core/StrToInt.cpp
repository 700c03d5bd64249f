// SPDX-License-Identifier: MIT
#include "StrToInt.h"

#include "Errors.h"

#include <string>

namespace {

// Parses text in one pass from left to right: blanks, sign, hexadecimal prefix, then digits
// gathered as an unsigned magnitude. The sign is applied last, because the allowed range depends
// on it and on the base. StrToInt turns an empty result into an exception.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // No digits are left, as in "", "-" or "0x".
    if (i == text.size())
        return std::nullopt;

    // Accumulate in 64 bits; a hexadecimal number may use all 32 bits, a decimal
    // one must stay within the signed range after its sign is applied.
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = hex ? hexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        // Checked after each digit, so the next multiplication by 16 or 10 cannot wrap 64 bits.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }

    if (hex) {
        // The bits are reinterpreted as signed: "$FFFFFFFF" gives -1, and so does "-$1".
        auto bits = static_cast<std::uint32_t>(value);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (negative) {
        // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
        if (value > 0x80000000ull)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > 0x7FFFFFFFull)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(std::string(text));
}
