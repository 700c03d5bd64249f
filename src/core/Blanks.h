// SPDX-License-Identifier: MIT
// The blanks that texts read from files and command lines may be padded with.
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
