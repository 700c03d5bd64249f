// SPDX-License-Identifier: MIT
// The blanks that texts read from files and command lines may be padded with, and the
// Unicode white space around a name.
#pragma once

#include <string_view>

// A space or a tab.
constexpr bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

// The text without blanks at either end.
constexpr std::string_view TrimBlanks(std::string_view text) noexcept
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether these bytes are one character of Unicode white space, as Qt's QChar::isSpace
// counts it: tab to carriage return, space, U+0085, and the separators (no-break space,
// the en and em spaces, U+2028, U+2029, the ideographic space...).
constexpr bool IsSpaceCharacter(std::string_view c) noexcept
{
    const auto b = [c](std::size_t i) { return static_cast<unsigned char>(c[i]); };
    switch (c.size()) {
    case 1:
        return b(0) == 0x20 || (b(0) >= 0x09 && b(0) <= 0x0D);
    case 2:
        return b(0) == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0);
    case 3:
        if (b(0) == 0xE1)
            return b(1) == 0x9A && b(2) == 0x80; // U+1680
        if (b(0) == 0xE2 && b(1) == 0x80)
            return b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF; // U+2000..200A, 2028, 2029, 202F
        if (b(0) == 0xE2 && b(1) == 0x81)
            return b(2) == 0x9F; // U+205F
        return b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80; // U+3000
    default:
        return false;
    }
}

// The UTF-8 text without Unicode white space at either end.
constexpr std::string_view TrimSpaces(std::string_view text) noexcept
{
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n)
            if (IsSpaceCharacter(text.substr(0, n))) {
                text.remove_prefix(n);
                trimmed = true;
                break;
            }
    }
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n)
            if (IsSpaceCharacter(text.substr(text.size() - n))) {
                text.remove_suffix(n);
                trimmed = true;
                break;
            }
    }
    return text;
}
