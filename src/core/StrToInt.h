// SPDX-License-Identifier: MIT
// The integer conversion used for time groups and INI integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading blanks, an optional sign, then decimal digits (signed 32-bit range) or a
// hexadecimal number introduced by "$", "x", "X", "0x" or "0X" (any 32-bit pattern).
// Anything else, a trailing blank included, is refused.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, but a refusal throws EConvertError naming the text.
std::int32_t StrToInt(std::string_view text);
