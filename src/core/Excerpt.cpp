// SPDX-License-Identifier: MIT
#include "Excerpt.h"

std::string Excerpt(std::string_view text, std::size_t max)
{
    std::size_t length = text.size();
    const bool cut = length > max;
    if (cut) {
        length = max;
        // Looks at the first byte left out: with max 40, a two-byte character at 39 and 40 moves
        // the cut to 39.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::string out;
    out.reserve(length + 3);
    for (const char c : text.substr(0, length)) {
        const auto u = static_cast<unsigned char>(c);
        // Unsigned, so UTF-8 bytes from 0x80 up don't compare as below 0x20.
        out += u < 0x20 || u == 0x7F ? '?' : c;
    }
    if (cut)
        out += "...";
    return out;
}
