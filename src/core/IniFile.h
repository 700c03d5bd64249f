// SPDX-License-Identifier: MIT
// TIniFile: Tickaro's INI profile reader/writer (settings and snapshot files).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The whole file is read once by the constructor; writes change the copy in memory and
// UpdateFile() replaces the file with it atomically. No file stays open between calls.
//
// Layout rules:
// - "[name]" opens a section (text after "]" is ignored); "key=value" is a key of the
//   current section; lines starting with ";" or "#", a line starting with "[" that has
//   no "]", blank lines and anything else are kept as they stand and never match a key,
//   and the keys after them stay in the section before them. Sections and keys match
//   without regard to ASCII case; the first matching section, and the first matching
//   key in it, count.
// - Blanks (space, tab) around keys and values are trimmed. A value enclosed in double
//   quotes loses that one pair of quotes, so that blanks inside them survive. The writer
//   adds such quotes only when a value could not be read back otherwise (blanks at either
//   end, or a value that itself begins and ends with a double quote); every other value
//   is written exactly as given. Line breaks in a written value become blanks.
// - Reading accepts "\n" and "\r\n" line ends and a last line without one, and skips a
//   UTF-8 byte-order mark; writing uses "\n" and keeps a byte-order mark the file had.
// - A read value holds at most 2047 bytes (kMaxValueLength), cut before a UTF-8 sequence
//   rather than through it. ReadWholeString gives the value uncut, so that a caller can tell
//   a value the reader cannot give back whole and keep it as it stands.
// - A file is read only when it is a regular file of at most kMaxProfileBytes, reached
//   without a symbolic link (see ReadSmallFile). One that is there but not read (no
//   permission, a link, a FIFO or a directory in its place, too long) reads as empty,
//   Problem() says why, and UpdateFile() refuses to replace it.
// Far above what the program writes: the settings with every stored sequence and the
// longest values take about 50 KB, a state file a few hundred bytes.
inline constexpr std::size_t kMaxProfileBytes = 256 * 1024;

class TIniFile {
public:
    explicit TIniFile(std::string path);
    // A profile with nothing in it that UpdateFile writes over whatever stands at the path
    // (a file of the program's own, such as the dialog's snapshot).
    static TIniFile Blank(std::string path);
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;
    TIniFile(TIniFile &&) noexcept = default;
    TIniFile &operator=(TIniFile &&) noexcept = default;
    ~TIniFile() = default;

    // The longest value, in bytes, that ReadString gives back whole: the profile functions
    // read into a buffer of 2048 bytes, the terminating zero included.
    static constexpr std::size_t kMaxValueLength = 2047;
    // Whether a value written now is read back whole.
    static constexpr bool FitsValue(std::string_view value) noexcept { return value.size() <= kMaxValueLength; }

    const std::string &FileName() const { return m_path; }
    // Why a file that is there was not read, a sentence without its full stop ("It is a
    // symbolic link"); empty when it was read or is not there.
    const std::string &Problem() const { return m_problem; }
    // Whether the file was read (or has been written by UpdateFile).
    bool Exists() const { return m_exists; }

    std::string ReadString(std::string_view section, std::string_view key, const std::string &defaultValue) const;
    // The value as the file holds it, however long: what ReadString gives before its cut.
    std::string ReadWholeString(std::string_view section, std::string_view key, const std::string &defaultValue) const;
    // The integer rule: "0x"/"0X" in front of a longer text becomes "$", then TryStrToInt.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // A line break in the value becomes a space: "\n" would end the line here, and "\r"
    // would in other programs that read the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // A value as ReadString gave it, written back byte for byte. It holds no "\n", and a
    // lone "\r" ends no line of this reader's, so a value kept unread stays as it stood.
    void WriteStringAsRead(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Replaces the file with the profile (ReplaceSmallFile: a private temporary file
    // beside it, synced and renamed over the name), unless the file holds exactly that
    // already. Throws EIniFileException with the path and the reason on any failure,
    // leaving the old file as it was.
    void UpdateFile();

private:
    enum class Kind : std::uint8_t { Other, Section, Key };
    struct Line {
        std::string text; // as read, without its line end
        Kind kind = Kind::Other;
        std::size_t nameBegin = 0, nameEnd = 0; // section or key name within text
        std::size_t valueBegin = 0, valueEnd = 0; // trimmed value within text (keys only)
    };
    struct Found {
        std::size_t section = 0; // line index of the section header, or npos
        std::size_t key = 0; // line index of the key, or npos
        std::size_t insertAt = 0; // where a new key of that section goes
    };

    static Line parseLine(std::string text);
    void writeEncoded(std::string_view section, std::string_view key, std::string encoded);
    Found find(std::string_view section, std::string_view key) const;
    void load();
    std::string contents() const;

    std::string m_path;
    std::vector<Line> m_lines;
    bool m_hadBom = false;
    bool m_exists = false; // read, or written by UpdateFile
    std::string m_original; // the bytes the file holds, as read or written
    std::string m_problem; // the file is there but was not read: never overwrite it
};
