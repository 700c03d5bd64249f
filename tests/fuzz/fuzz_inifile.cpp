// SPDX-License-Identifier: MIT
// The INI profile reader and writer over any file. The input is the file; after an
// optional marker "\0WRITE\0" come two bytes choosing a section and a key and the value
// to write there. Reads must be bounded, and a write followed by a save must give back
// what was written and leave every other key reading as before.
#include "Errors.h"
#include "FuzzSupport.h"
#include "IniFile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::string_view kMarker{"\0WRITE\0", 7};
constexpr std::size_t kMaxValue = 2047;
// A default no file can give: a read value is one line's, and never holds a line break.
const std::string kAbsent = "\n";

// Names as the program uses them, in other cases, and the empty name; names with blanks
// at either end or with "=", "]" cannot be written back, so none is here.
constexpr std::array<std::string_view, 4> kSections{"General", "setting", "SETTING", ""};
constexpr std::array<std::string_view, 6> kKeys{"Transparency", "FontName", "revtime", "WAVEFILE", "New", ""};

bool sameSection(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> readAll(const TIniFile &ini)
{
    std::vector<std::string> values;
    for (const std::string_view section : kSections) {
        for (const std::string_view key : kKeys) {
            std::string value = ini.ReadString(section, key, kAbsent);
            FUZZ_CHECK(value.size() <= kMaxValue);
            const std::int32_t number = ini.ReadInteger(section, key, -7);
            FUZZ_CHECK(ini.ReadBool(section, key, true) == (ini.ReadInteger(section, key, 1) != 0));
            values.push_back(std::move(value) + '|' + std::to_string(number));
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t marker = input.find(kMarker);
    const std::string_view file = input.substr(0, marker);
    const std::string path = ScratchDir::get().file("profile.ini");
    writeInput(path, data, file.size());

    TIniFile ini(path);
    const std::vector<std::string> before = readAll(ini);
    if (marker == std::string_view::npos)
        return 0;

    std::string_view tail = input.substr(marker + kMarker.size());
    const std::size_t s = tail.empty() ? 0 : static_cast<unsigned char>(tail[0]) % kSections.size();
    const std::size_t k = tail.size() < 2 ? 0 : static_cast<unsigned char>(tail[1]) % kKeys.size();
    tail.remove_prefix(std::min<std::size_t>(2, tail.size()));
    const std::string value(tail);

    ini.WriteString(kSections[s], kKeys[k], value);
    try {
        ini.UpdateFile();
    } catch (const EIniFileException &e) {
        std::fprintf(stderr, "save failed: %s\n", e.what());
        FUZZ_CHECK(!"a save into the scratch directory failed");
    }

    // Line breaks become blanks; a long value reads back cut, never through a UTF-8 sequence
    // that begins at most three bytes back.
    std::string expected = value;
    for (char &c : expected) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    const TIniFile saved(path);
    const std::string read = saved.ReadString(kSections[s], kKeys[k], kAbsent);
    if (expected.size() <= kMaxValue) {
        FUZZ_CHECK(read == expected);
    } else {
        FUZZ_CHECK(expected.starts_with(read));
        // Cut where a character begins: the first byte left out is no continuation byte,
        // and every byte between the cut and the limit is one (the cut is the last start
        // of a character in reach). With no start among the last four bytes (not UTF-8),
        // the cut is at the limit.
        const auto continuation = [&expected](std::size_t i) {
            return (static_cast<unsigned char>(expected[i]) & 0xC0) == 0x80;
        };
        const std::size_t cut = read.size();
        FUZZ_CHECK(cut + 3 >= kMaxValue && cut <= kMaxValue);
        bool inReach = false;
        for (std::size_t i = kMaxValue - 3; i <= kMaxValue; ++i)
            inReach = inReach || !continuation(i);
        if (!inReach) {
            FUZZ_CHECK(cut == kMaxValue);
        } else {
            FUZZ_CHECK(!continuation(cut));
            for (std::size_t i = cut + 1; i <= kMaxValue; ++i)
                FUZZ_CHECK(continuation(i));
        }
    }

    const std::vector<std::string> after = readAll(saved);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::string_view section = kSections[i / kKeys.size()];
        const std::string_view key = kKeys[i % kKeys.size()];
        if (i % kKeys.size() == k && sameSection(section, kSections[s]))
            continue; // the key written, under any spelling of its section
        if (after[i] != before[i]) {
            std::fprintf(stderr, "[%.*s] %.*s read \"%s\" before the save and \"%s\" after it\n",
                         static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()), key.data(),
                         before[i].c_str(), after[i].c_str());
            FUZZ_CHECK(after[i] == before[i]);
        }
    }
    return 0;
}
