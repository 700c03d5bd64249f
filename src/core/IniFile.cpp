// SPDX-License-Identifier: MIT
// TIniFile: parsing into lines, profile lookups and the atomic save.
#include "IniFile.h"

#include "Errors.h"
#include "SmallFile.h"
#include "StrToInt.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr std::size_t maxValueLength = TIniFile::kMaxValueLength;
// The mark is stripped from the first line so that it cannot become part of a section or key name;
// m_hadBom remembers to put it back on saving.
constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

char asciiLower(char c)
{
    // Only A to Z are folded, whatever the locale; bytes of a non-ASCII letter have to match
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// Narrows [begin, end) of text to its part without blanks at either end.
void trim(const std::string &text, std::size_t &begin, std::size_t &end)
{
    // For a text of nothing but blanks, begin runs up to end and the second loop has nothing left,
    // so the range comes out empty.
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
}

bool isQuoted(std::string_view v)
{
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    return v.size() >= 2 && v.front() == '"' && v.back() == '"';
}

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

TIniFile::TIniFile(std::string path) : m_path(std::move(path))
{
    load();
}

TIniFile TIniFile::Blank(std::string path)
{
    // The real path is put in only after the constructor has run, so load() neither takes lines
    // from the file there nor records a problem with it that would stop UpdateFile.
    TIniFile ini(std::string{});
    ini.m_path = std::move(path);
    return ini;
}

void TIniFile::load()
{
    SmallFileRead read = ReadSmallFile(m_path, kMaxProfileBytes);
    if (read.status == SmallFileRead::Status::Refused)
        m_problem = std::move(read.problem);
    // Every status other than Read leaves the profile without lines, but only Refused sets
    // m_problem, which is what blocks a later save.
    if (read.status != SmallFileRead::Status::Read)
        return;
    m_exists = true;
    m_original = std::move(read.data);
    const std::string &data = m_original;

    std::size_t pos = 0;
    if (std::string_view(data).substr(0, utf8Bom.size()) == utf8Bom) {
        m_hadBom = true;
        pos = utf8Bom.size();
    }
    // With "a=1\r\nb=2" the first pass finds the "\n" at 4, steps end back to 3 over the "\r" and
    // goes on at 5; the second finds none and takes the rest. A final "\n" makes no extra empty
    // line, since pos then equals the size.
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        const std::size_t next = end == npos ? data.size() : end + 1;
        if (end == npos)
            end = data.size();
        if (end > pos && data[end - 1] == '\r')
            --end;
        m_lines.push_back(parseLine(data.substr(pos, end - pos)));
        pos = next;
    }
}

TIniFile::Line TIniFile::parseLine(std::string text)
{
    // Names and values are kept as offsets into text, because they stay right when the vector
    // moves its lines; a view into a short string would not.
    Line line;
    line.text = std::move(text);
    const std::string &t = line.text;
    std::size_t begin = 0;
    while (begin < t.size() && isBlank(t[begin]))
        ++begin;
    // The comment signs count only at the start of a line: in "a=1 ; x" the value is "1 ; x".
    if (begin == t.size() || t[begin] == ';' || t[begin] == '#')
        return line;

    if (t[begin] == '[') {
        const std::size_t end = t.find(']', begin + 1);
        // Without its "]" an ordinary line: the keys after it stay in the section before.
        if (end == npos)
            return line;
        line.kind = Kind::Section;
        line.nameBegin = begin + 1;
        line.nameEnd = end;
        trim(t, line.nameBegin, line.nameEnd);
        return line;
    }

    // The first "=" divides the line, so a value may hold more of them: "a=b=c" is key "a" with
    // value "b=c".
    const std::size_t eq = t.find('=', begin);
    if (eq == npos)
        return line;
    line.kind = Kind::Key;
    line.nameBegin = begin;
    line.nameEnd = eq;
    trim(t, line.nameBegin, line.nameEnd);
    // In " vol = 7 " the name is narrowed from [1, 5) to [1, 4) and the value from [6, 9) to [7,
    // 8).
    line.valueBegin = eq + 1;
    line.valueEnd = t.size();
    trim(t, line.valueBegin, line.valueEnd);
    return line;
}

TIniFile::Found TIniFile::find(std::string_view section, std::string_view key) const
{
    Found found{npos, npos, npos};
    const auto name = [this](std::size_t i) {
        const Line &l = m_lines[i];
        return std::string_view(l.text).substr(l.nameBegin, l.nameEnd - l.nameBegin);
    };

    std::size_t i = 0;
    // The search settles on the first header of that name; keys under a later header with the same
    // name are not looked at.
    while (i < m_lines.size() && !(m_lines[i].kind == Kind::Section && sameName(name(i), section)))
        ++i;
    if (i == m_lines.size())
        return found;
    found.section = i;
    // In a section without keys, a new one goes right below the header.
    found.insertAt = i + 1;
    for (++i; i < m_lines.size() && m_lines[i].kind != Kind::Section; ++i) {
        if (m_lines[i].kind != Kind::Key)
            continue;
        if (sameName(name(i), key)) {
            found.key = i;
            return found;
        }
        // A new key goes after the last key, before trailing comments and blank lines.
        found.insertAt = i + 1;
    }
    return found;
}

std::string TIniFile::ReadWholeString(std::string_view section, std::string_view key,
                                      const std::string &defaultValue) const
{
    const Found found = find(section, key);
    // A key that is there with an empty value gives the empty string, not the default.
    if (found.key == npos)
        return defaultValue;
    const Line &line = m_lines[found.key];
    std::string_view value = std::string_view(line.text).substr(line.valueBegin, line.valueEnd - line.valueBegin);
    if (isQuoted(value))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, const std::string &defaultValue) const
{
    std::string whole = ReadWholeString(section, key, defaultValue);
    std::string_view value = whole;
    if (value.size() > maxValueLength) {
        // Back up to the start of a UTF-8 sequence rather than cut through it.
        std::size_t cut = maxValueLength;
        // value[cut] is the first byte to be dropped. If a three-byte character starts at 2046,
        // the byte at 2047 is a continuation, so cut moves to 2046 and the whole character goes.
        // Three steps back are enough for the longest UTF-8 sequence, four bytes.
        while (cut > maxValueLength - 3 && isUtf8Continuation(value[cut]))
            --cut;
        if (isUtf8Continuation(value[cut]))
            cut = maxValueLength; // not UTF-8 after all
        whole.resize(cut);
    }
    return whole;
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    // A missing key becomes empty text here, so defaultValue comes in only through value_or, when
    // TryStrToInt gives nothing.
    std::string text = ReadString(section, key, std::string());
    // "0x1F" becomes "$1F", while a bare "0x" has no digits to convert and is passed on unchanged.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");
    return TryStrToInt(text).value_or(defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    // Any integer but 0 counts as true, not just the 1 that WriteBool writes.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string encoded(value);
    // A line break would end the line and let the rest pass for other keys.
    for (char &c : encoded) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    writeEncoded(section, key, std::move(encoded));
}

void TIniFile::WriteStringAsRead(std::string_view section, std::string_view key, std::string_view value)
{
    std::string encoded(value);
    // Only a value that did not come from a file can hold one.
    std::replace(encoded.begin(), encoded.end(), '\n', ' ');
    writeEncoded(section, key, std::move(encoded));
}

void TIniFile::writeEncoded(std::string_view section, std::string_view key, std::string encoded)
{
    // Undoes in advance what reading takes away: parseLine trims outer blanks and ReadWholeString
    // removes one pair of quotes. So "x" with its quotes is stored as ""x"" and comes back with
    // one pair.
    if (!encoded.empty() && (isBlank(encoded.front()) || isBlank(encoded.back()) || isQuoted(encoded)))
        encoded = '"' + encoded + '"';

    const Found found = find(section, key);
    if (found.key != npos) {
        Line &line = m_lines[found.key];
        // The key keeps the spelling it has in the file.
        std::string text = line.text.substr(line.nameBegin, line.nameEnd - line.nameBegin);
        // The line is built anew, so indentation and blanks around "=" are lost: "  Vol = 3" set
        // to 5 becomes "Vol=5". Parsing it again gives offsets that fit the new text.
        text += '=';
        text += encoded;
        line = parseLine(std::move(text));
        return;
    }
    std::string text(key);
    text += '=';
    text += encoded;
    if (found.section != npos) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(found.insertAt), parseLine(std::move(text)));
        return;
    }
    std::string header = "[";
    header += section;
    header += ']';
    // The header has to go in before the key, which belongs to the nearest header above it.
    m_lines.push_back(parseLine(std::move(header)));
    m_lines.push_back(parseLine(std::move(text)));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::contents() const
{
    // One byte per line is counted for "\n"; a doubled "\r" is not, and the string simply grows if
    // there are any.
    std::size_t size = m_hadBom ? utf8Bom.size() : 0;
    for (const Line &line : m_lines)
        size += line.text.size() + 1;
    std::string data;
    data.reserve(size);
    if (m_hadBom)
        data += utf8Bom;
    for (const Line &line : m_lines) {
        data += line.text;
        // Reading drops one "\r" before "\n"; a line that ends in "\r" itself keeps it.
        if (!line.text.empty() && line.text.back() == '\r')
            data += '\r';
        data += '\n';
    }
    return data;
}

void TIniFile::UpdateFile()
{
    // Whatever stands there could not be read, so writing would destroy it unseen.
    if (!m_problem.empty())
        throw EIniFileException(m_path, m_problem + ", so it is left as it is");
    // Every line comes out ending in "\n", so a file with "\r\n" ends or an unfinished last line
    // differs from m_original and is rewritten even if no value changed. m_exists is checked too,
    // so that an empty profile still creates a missing file.
    std::string data = contents();
    // Nothing to write: a write-protected file that already holds the settings is no failure.
    if (m_exists && data == m_original)
        return;
    if (const std::optional<std::string> failure = ReplaceSmallFile(m_path, data))
        throw EIniFileException(m_path, *failure);
    // Reached only once the file has been replaced: after a failure m_original still describes the
    // old file, and the next call tries again.
    m_original = std::move(data);
    m_exists = true;
}
