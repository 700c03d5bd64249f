// SPDX-License-Identifier: MIT
// How a message quotes text that came from outside: short, whatever its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes of outside text a message quotes at most.
inline constexpr std::size_t kExcerptMax = 40;

// `text` as a message shows it: on one line (control characters as '?'), and cut after
// `max` bytes at the start of a UTF-8 sequence with "..." after it.
std::string Excerpt(std::string_view text, std::size_t max = kExcerptMax);
