// SPDX-License-Identifier: MIT
// TIniFile and the small-file access under it, on real files: the integer rule, profile
// lookups and edits, the saved layout, what stands at the name when it is not a file to
// read, modes under any umask, failed saves that leave everything as it was, saves killed
// half-way and what they leave.
#include "Errors.h"
#include "IniFile.h"
#include "Permissions.h"
#include "SmallFile.h"
#include "TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// encodeName() turns the name into the bytes the file system uses, so a path handed to TIniFile
// names the same file that the QFile and QDir calls here work on. It is meant for paths; contents
// go through the overload below.
std::string toStd(const QString &s)
{
    return QFile::encodeName(s).toStdString();
}

// The size is passed along because the tests carry values with zero bytes inside. Building the
// string from the pointer alone would end "a\0b" after the first letter.
std::string toStd(const QByteArray &b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// WriteOnly truncates, so an existing file ends up holding just these bytes. A failing check in
// here returns from this helper and not from the test that called it: the failure is recorded, but
// the caller runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The marker keeps a file that cannot be opened apart from an empty one. It also lets tree() list
// a file of mode 000: the entry reads the same before and after as long as the file stays
// unreadable.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every entry under dir, hidden ones included, with the contents of regular files:
// a failed save must leave this exactly as it was.
QMap<QString, QByteArray> tree(const QString &dir)
{
    QMap<QString, QByteArray> entries;
    // System is needed to list FIFOs, sockets and dangling links, and Hidden to list temporary
    // files, whose names start with a dot. Without these flags a leftover of a failed save would
    // go unnoticed.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // A FIFO or socket must not be opened here, as opening a FIFO to read waits for a writer,
        // so it gets a marker instead. isFile() follows links: a link to a file is listed with the
        // contents of its target, while a dangling link becomes "<other>".
        QByteArray what = info.isDir() ? QByteArray("<dir>") : info.isFile() ? readBytes(path) : QByteArray("<other>");
        entries.insert(QDir(dir).relativeFilePath(path), what);
    }
    return entries;
}

// The 17 settings in the order the program saves them.
struct Settings {
    // These defaults are spelled out again as bytes in sampleFile(), so a change here has to be
    // made there too. killedWhileSaving() also relies on its second profile differing from them.
    int transparency = 100;
    std::string fontName = "Arial";
    int fontSize = 16;
    bool fontBold = true, fontItalic = false;
    int displayType = 1;
    bool alwaysOnTop = true, showTitle = true, revCount = false;
    std::string revTime = "00010000";
    bool autoReset = true, enableAlarm = false;
    std::string alarmTime = "00050000", waveFile;
    bool alarmRev = false, stopTimer = false, autoSave = true;
};

// The calls change the object in memory, and the caller has to follow with UpdateFile(). Their
// order shows in a new file, since a new key goes after the last key of its section and a new
// section goes at the end. On an existing profile the values are replaced where they stand.
void save(TIniFile &ini, const Settings &s)
{
    ini.WriteInteger("General", "Transparency", s.transparency);
    ini.WriteString("General", "FontName", s.fontName);
    ini.WriteInteger("General", "FontSize", s.fontSize);
    ini.WriteBool("General", "FontBold", s.fontBold);
    ini.WriteBool("General", "FontItalic", s.fontItalic);
    ini.WriteInteger("General", "DisplayType", s.displayType);
    ini.WriteBool("General", "AlwaysOnTOP", s.alwaysOnTop);
    ini.WriteBool("General", "ShowTitle", s.showTitle);
    ini.WriteBool("Setting", "RevCount", s.revCount);
    ini.WriteString("Setting", "RevTime", s.revTime);
    ini.WriteBool("Setting", "AutoReset", s.autoReset);
    ini.WriteBool("Setting", "EnableAlarm", s.enableAlarm);
    ini.WriteString("Setting", "AlarmTime", s.alarmTime);
    ini.WriteString("Setting", "WaveFile", s.waveFile);
    ini.WriteBool("Setting", "AlarmRev", s.alarmRev);
    ini.WriteBool("Setting", "StopTimer", s.stopTimer);
    ini.WriteBool("Setting", "AutoSave", s.autoSave);
}

// Each value selects one arrangement of files, modes or limits in failedSave(). A new one needs a
// row in failedSave_data() and a case in the switch that prepares the directory.
enum class Failure { TargetIsDirectory, ParentIsFile, AncestorIsFile, Fifo, DiskFull, ReadOnlyDir, UnreadableFile };

// Lowers the file size limit for the current process, as a full disk would stop a write.
class FileSizeLimit {
public:
    // The limit belongs to the whole process, so while the object lives it also binds files that
    // the test itself writes. Keep its scope down to the save under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process when a write goes past the limit. Ignored, the write
        // fails with EFBIG instead, and that is an error the save can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        // Just the soft limit is lowered. The hard limit stays as it was, because a process
        // without privileges could not raise it again in the destructor.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // A copy would put the old limit and handler back a second time, possibly while the other
    // object still counts on the lowered limit.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // The limit goes back before the handler does. In the other order there would be a moment in
    // which a large write could still raise the signal with its old, possibly fatal, effect.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// This has to stand outside every namespace, hence after the anonymous one is closed. It lets
// Failure values travel through a test data column and come back with QFETCH.
Q_DECLARE_METATYPE(Failure)

class TestIniFile : public QObject {
    Q_OBJECT

private:
    TestEnv m_env;
    // Counts over the whole run and not per test function, so each data row gets a directory of
    // its own: case1, case2 and so on.
    int m_cases = 0;

    // A new empty directory for one case, so cases never see each other's files.
    QString freshDir()
    {
        const QString name = QStringLiteral("case%1").arg(++m_cases);
        QDir(m_env.path()).mkpath(name);
        return QDir(m_env.path()).filePath(name);
    }

private Q_SLOTS:
    // Each row gives the text of a value, whether it counts as an integer, and the number it
    // stands for. In rejected rows the 0 is a filler: readInteger() then expects the caller's
    // default and does not look at it.
    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("text"); // null: the key is missing
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");

        QTest::newRow("decimal") << QByteArray("42") << true << 42;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("plus") << QByteArray("+42") << true << 42;
        QTest::newRow("minus") << QByteArray("-42") << true << -42;
        QTest::newRow("zero") << QByteArray("0") << true << 0;
        QTest::newRow("max") << QByteArray("2147483647") << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the literal with a
        // minus sign before it would have a wider type.
        QTest::newRow("min") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
        QTest::newRow("max + 1") << QByteArray("2147483648") << false << 0;
        QTest::newRow("min - 1") << QByteArray("-2147483649") << false << 0;
        // The prefixes $, x, X, 0x and 0X all introduce hexadecimal digits: $1F is 1 * 16 + 15 =
        // 31. Without a prefix the digits are decimal, as "007" giving 7 shows.
        QTest::newRow("$") << QByteArray("$1F") << true << 31;
        QTest::newRow("x") << QByteArray("x1f") << true << 31;
        QTest::newRow("X") << QByteArray("X1F") << true << 31;
        QTest::newRow("0x") << QByteArray("0x1F") << true << 31;
        QTest::newRow("0X") << QByteArray("0Xff") << true << 255;
        // The sign stands before the prefix and applies to the whole number, so -0x10 is -16.
        QTest::newRow("-$1") << QByteArray("-$1") << true << -1;
        QTest::newRow("+$10") << QByteArray("+$10") << true << 16;
        QTest::newRow("-0x10") << QByteArray("-0x10") << true << -16;
        QTest::newRow("-x10") << QByteArray("-x10") << true << -16;
        // A prefix needs at least one digit after it, and a second prefix is not a digit, so "0x",
        // "$" and "0x$1" all yield the default.
        QTest::newRow("0x alone") << QByteArray("0x") << false << 0;
        QTest::newRow("$ alone") << QByteArray("$") << false << 0;
        QTest::newRow("0x$1") << QByteArray("0x$1") << false << 0;
        // Hexadecimal values may use all 32 bits and are taken as two's complement, so $FFFFFFFF
        // is -1 and $80000000 is the smallest int. $100000000 needs a 33rd bit and is rejected.
        // Decimal text has no such wrap: 2147483648 is refused.
        QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << true << -1;
        QTest::newRow("$80000000") << QByteArray("$80000000") << true << int(-2147483647 - 1);
        QTest::newRow("$100000000") << QByteArray("$100000000") << false << 0;
        QTest::newRow("0x100000000") << QByteArray("0x100000000") << false << 0;
        QTest::newRow("hex digit out of range") << QByteArray("$1G") << false << 0;
        // Blanks before the number are skipped, blanks after it make the text invalid. The writer
        // puts quotes around a value with blanks at either end, so these blanks do reach the
        // reader through the file.
        QTest::newRow("leading blanks") << QByteArray("   7") << true << 7;
        QTest::newRow("trailing blank") << QByteArray("7 ") << false << 0;
        QTest::newRow("inner blank") << QByteArray("1 2") << false << 0;
        // An empty but not null array: the key is written with nothing after the equals sign. It
        // must give the default just as the "missing" row does, where the key is not written at
        // all.
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blank") << QByteArray("   ") << false << 0;
        QTest::newRow("yes") << QByteArray("yes") << false << 0;
        QTest::newRow("true") << QByteArray("true") << false << 0;
        // Integer rows also drive ReadBool(): an accepted number other than 0 is true, so 2 and -1
        // count as true, and 0x0 is false whatever default is passed.
        QTest::newRow("2 as boolean") << QByteArray("2") << true << 2;
        QTest::newRow("0x1 as boolean") << QByteArray("0x1") << true << 1;
        QTest::newRow("0x0 as boolean") << QByteArray("0x0") << true << 0;
        QTest::newRow("missing") << QByteArray() << false << 0;
    }

    // Written by the writer and read back from the file, as the settings load sees it.
    void readInteger()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(int, value);

        const std::string path = toStd(QDir(freshDir()).filePath(QStringLiteral("Tickaro.ini")));
        {
            // The inner scope ends the writer before the file is opened again, so the checks below
            // see what is on disk and not what was held in memory.
            TIniFile ini(path);
            // A second key makes sure that the file and the section exist even in the "missing"
            // row. That row then tests a missing key and not a missing file.
            ini.WriteString("Setting", "Other", "1");
            if (!text.isNull())
                ini.WriteString("Setting", "Key", toStd(text));
            ini.UpdateFile();
        }
        const TIniFile ini(path);
        // No row in the table has this value, so a returned default cannot be mistaken for a
        // parsed number.
        constexpr int fallback = 12345;
        QCOMPARE(ini.ReadInteger("Setting", "Key", fallback), accepted ? value : fallback);
        // Asked with both defaults, because one question could not tell a parsed result from a
        // fallback. For "yes" the answers are false and then true; for "2" both are true.
        QCOMPARE(ini.ReadBool("Setting", "Key", false), accepted && value != 0);
        QCOMPARE(ini.ReadBool("Setting", "Key", true), !accepted || value != 0);
    }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected");

        // A text that no row has as its value, so that a lookup that finds nothing stays distinct
        // from one that finds an empty value.
        const QByteArray dflt("<default>");
        QTest::newRow("plain") << QByteArray("[General]\nFontName=Arial\n") << QByteArray("General")
                               << QByteArray("FontName") << QByteArray("Arial");
        QTest::newRow("other capitals") << QByteArray("[gENERAL]\nfontname=Arial\n") << QByteArray("General")
                                        << QByteArray("FontName") << QByteArray("Arial");
        // Blanks and tabs go from both ends of the line, the section name, the key and the value.
        // The blank inside "Liberation Sans" stays.
        QTest::newRow("blanks trimmed") << QByteArray("  [ General ]  \n \tFontName  =  Liberation Sans \t\n")
                                        << QByteArray("General") << QByteArray("FontName")
                                        << QByteArray("Liberation Sans");
        QTest::newRow("quotes keep blanks")
            << QByteArray("[G]\nK=\"  a b \"\n") << QByteArray("G") << QByteArray("K") << QByteArray("  a b ");
        // Quotes are taken off as a pair. A value with just an opening quote keeps it, and so does
        // a value that is one single character, where the same quote must not count as both ends.
        QTest::newRow("lone quote kept") << QByteArray("[G]\nK=\"abc\n") << QByteArray("G") << QByteArray("K")
                                         << QByteArray("\"abc");
        QTest::newRow("a value that is one quote kept")
            << QByteArray("[G]\nK=\"\n") << QByteArray("G") << QByteArray("K") << QByteArray("\"");
        QTest::newRow("two quotes: empty")
            << QByteArray("[G]\nK=\"\"\n") << QByteArray("G") << QByteArray("K") << QByteArray("");
        QTest::newRow("equals sign in value")
            << QByteArray("[G]\nK=a=b\n") << QByteArray("G") << QByteArray("K") << QByteArray("a=b");
        // A key with nothing after the equals sign is present, so the caller gets an empty string
        // and not the default.
        QTest::newRow("empty value is not missing")
            << QByteArray("[G]\nK=\n") << QByteArray("G") << QByteArray("K") << QByteArray("");
        QTest::newRow("missing key") << QByteArray("[G]\nK=1\n") << QByteArray("G") << QByteArray("J") << dflt;
        QTest::newRow("missing section") << QByteArray("[G]\nK=1\n") << QByteArray("H") << QByteArray("K") << dflt;
        QTest::newRow("key of another section")
            << QByteArray("[A]\nK=1\n[B]\nJ=2\n") << QByteArray("B") << QByteArray("K") << dflt;
        QTest::newRow("key before any section")
            << QByteArray("K=1\n[G]\nJ=2\n") << QByteArray("G") << QByteArray("K") << dflt;
        QTest::newRow("commented out") << QByteArray("[G]\n;K=1\n# K=2\n") << QByteArray("G") << QByteArray("K")
                                       << dflt;
        // The first match wins, both for a repeated key in other capitals and for a section that
        // appears twice: K=3 under [g] is not reached, since names are compared without regard to
        // case.
        QTest::newRow("first of duplicates")
            << QByteArray("[G]\nK=1\nk=2\n[g]\nK=3\n") << QByteArray("G") << QByteArray("K") << QByteArray("1");
        QTest::newRow("text after section name")
            << QByteArray("[G] ; settings\nK=1\n") << QByteArray("G") << QByteArray("K") << QByteArray("1");
        QTest::newRow("no closing bracket opens no section")
            << QByteArray("[G]\nK=1\n[H\nJ=2\n") << QByteArray("H") << QByteArray("J") << dflt;
        // The line "[H" opens nothing, so J=2 still belongs to [G]. The row before asks the same
        // file for J in H and has to get the default.
        QTest::newRow("keys after an unclosed bracket stay in the section before")
            << QByteArray("[G]\nK=1\n[H\nJ=2\n") << QByteArray("G") << QByteArray("J") << QByteArray("2");
        QTest::newRow("unclosed bracket with an equals sign is no key")
            << QByteArray("[G]\n[K=1\n") << QByteArray("G") << QByteArray("[K") << dflt;
        QTest::newRow("unclosed bracket before any section")
            << QByteArray("[G\nK=1\n") << QByteArray("G") << QByteArray("K") << dflt;
        QTest::newRow("CRLF") << QByteArray("[G]\r\nK=1\r\nJ=2\r\n") << QByteArray("G") << QByteArray("K")
                              << QByteArray("1");
        // The three bytes of the mark have to be skipped. Otherwise the first line would not begin
        // with a bracket, and K would stand before any section.
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[G]\nK=1\n") << QByteArray("G") << QByteArray("K")
                             << QByteArray("1");
        QTest::newRow("no final newline")
            << QByteArray("[G]\nK=last") << QByteArray("G") << QByteArray("K") << QByteArray("last");
        // The lengths are given because a byte array built from a literal alone ends at the first
        // zero byte. 13 bytes reach up to the end of "J=2"; the line feed after it is left out.
        QTest::newRow("NUL byte") << QByteArray("[G]\nK=a\0b\nJ=2\n", 13) << QByteArray("G") << QByteArray("K")
                                  << QByteArray("a\0b", 3);
        // A value is returned up to 2047 bytes. The next row has exactly that length and must come
        // back whole, which pins the bound from both sides.
        QTest::newRow("2047 of 3000") << QByteArray("[G]\nK=" + QByteArray(3000, 'v') + "\n") << QByteArray("G")
                                      << QByteArray("K") << QByteArray(2047, 'v');
        QTest::newRow("2047 of 2047") << QByteArray("[G]\nK=" + QByteArray(2047, 'v') + "\n") << QByteArray("G")
                                      << QByteArray("K") << QByteArray(2047, 'v');
        // The two bytes of the last character would be numbers 2047 and 2048. A cut at 2047 would
        // leave half a character, so the whole character goes and 2046 bytes remain.
        QTest::newRow("UTF-8 not cut through") << QByteArray("[G]\nK=" + QByteArray(2046, 'a') + "\xC3\xA9zzz\n")
                                               << QByteArray("G") << QByteArray("K") << QByteArray(2046, 'a');
        // The longest sequence: the cut backs up over three continuation bytes.
        QTest::newRow("four-byte UTF-8 across the 2047th byte not cut through")
            << QByteArray("[G]\nK=" + QByteArray(2044, 'a') + "\xF0\x9F\x98\x80zzz\n") << QByteArray("G")
            << QByteArray("K") << QByteArray(2044, 'a');
        // 2045 + 3 = 2048, one byte too many, so all three bytes of the character are dropped.
        QTest::newRow("three-byte UTF-8 across the 2047th byte not cut through")
            << QByteArray("[G]\nK=" + QByteArray(2045, 'a') + "\xE2\x82\xACzzz\n") << QByteArray("G") << QByteArray("K")
            << QByteArray(2045, 'a');
        // 2043 + 4 = 2047: the character just fits. The cut falls behind it and must not take away
        // a complete sequence.
        QTest::newRow("four-byte UTF-8 ending at the 2047th byte kept")
            << QByteArray("[G]\nK=" + QByteArray(2043, 'a') + "\xF0\x9F\x98\x80zzz\n") << QByteArray("G")
            << QByteArray("K") << QByteArray(2043, 'a') + "\xF0\x9F\x98\x80";
    }

    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);

        const QString path = QDir(freshDir()).filePath(QStringLiteral("Tickaro.ini"));
        // The bytes are written directly and not by TIniFile, since many rows hold text that the
        // writer itself would not produce.
        writeBytes(path, file);
        const TIniFile ini(toStd(path));
        // Compared as byte arrays of full length, so zero bytes and everything behind them count.
        QCOMPARE(QByteArray::fromStdString(ini.ReadString(toStd(section), toStd(key), "<default>")), expected);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<QByteArrayList>("writes"); // "Section|Key|Value"
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("replaced in place")
            << QByteArray("[General]\nA=1\nB=2\n[Setting]\nC=3\n") << QByteArrayList{"General|A|9"}
            << QByteArray("[General]\nA=9\nB=2\n[Setting]\nC=3\n");
        QTest::newRow("other capitals, file spelling kept")
            << QByteArray("[general]\ntransparency=55\n") << QByteArrayList{"General|Transparency|100"}
            << QByteArray("[general]\ntransparency=100\n");
        // The changed line is written anew as key, equals sign and value, which drops the blanks
        // around them. Comments, blank lines, unknown keys and lines without an equals sign stay
        // byte for byte.
        QTest::newRow("other content kept")
            << QByteArray("; Tickaro\n\n[Extra]\nfoo = bar \n[General]\n  Transparency = 55 \n; note\n"
                          "Unknown=x\nno equals sign\n\n")
            << QByteArrayList{"General|Transparency|100"}
            << QByteArray("; Tickaro\n\n[Extra]\nfoo = bar \n[General]\nTransparency=100\n; note\n"
                          "Unknown=x\nno equals sign\n\n");
        // The new key follows the last key of its section, not the last line. The comment and the
        // blank line after x=1 therefore stay in front of the next section.
        QTest::newRow("new key at the end of its section")
            << QByteArray("[A]\nx=1\n; c\n\n[B]\ny=2\n") << QByteArrayList{"A|z|3"}
            << QByteArray("[A]\nx=1\nz=3\n; c\n\n[B]\ny=2\n");
        // With no key to follow, the new one goes right under the header. The section is found
        // although the call names it "a", and no second header is added.
        QTest::newRow("new key in a section without keys")
            << QByteArray("[A]\n; c\n[B]\n") << QByteArrayList{"a|k|v"} << QByteArray("[A]\nk=v\n; c\n[B]\n");
        QTest::newRow("new section at the end of the file")
            << QByteArray("[A]\nx=1\n\n") << QByteArrayList{"B|y|2", "A|z|3"}
            << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        // The reader's rule for "[B" holds for edits too: y belongs to [A] and is replaced where
        // it stands, while writing to B finds no such section and adds one at the end.
        QTest::newRow("unclosed bracket line kept, its keys in the section before")
            << QByteArray("[A]\nx=1\n[B\ny=2\n") << QByteArrayList{"A|y|3", "B|z|4"}
            << QByteArray("[A]\nx=1\n[B\ny=3\n[B]\nz=4\n");
        QTest::newRow("empty file") << QByteArray("") << QByteArrayList{"A|x|1"} << QByteArray("[A]\nx=1\n");
        QTest::newRow("last write wins") << QByteArray() << QByteArrayList{"A|x|1", "A|X|2"}
                                         << QByteArray("[A]\nx=2\n");
        // Line ends of the whole file become LF, those of untouched lines included, such as the
        // blank line here.
        QTest::newRow("CRLF written as LF")
            << QByteArray("[A]\r\nx=1\r\n\r\n") << QByteArrayList{"A|x|2"} << QByteArray("[A]\nx=2\n\n");
        QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << QByteArrayList{"A|y|2"}
                                  << QByteArray("\xEF\xBB\xBF[A]\nx=1\ny=2\n");
        // The unfinished last line has to be closed first. Otherwise the new key would run on as
        // part of the value of x.
        QTest::newRow("no final newline")
            << QByteArray("[A]\nx=1") << QByteArrayList{"A|y|2"} << QByteArray("[A]\nx=1\ny=2\n");
        // Quotes are added if a value begins or ends with a blank, or is itself enclosed in
        // quotes: "q" would lose its own pair on reading. Quotes inside a value and empty values
        // need none.
        QTest::newRow("quoted only where needed")
            << QByteArray()
            << QByteArrayList{"A|lead| x", "A|trail|x ", "A|quoted|\"q\"", "A|inner|a \"b\" c", "A|empty|"}
            << QByteArray("[A]\nlead=\" x\"\ntrail=\"x \"\nquoted=\"\"q\"\"\ninner=a \"b\" c\nempty=\n");
        // Each CR and each LF becomes one blank, so CR LF leaves two of them before [B]. If they
        // were written as they are, the value would add a key b and open a section.
        QTest::newRow("line break cannot make keys")
            << QByteArray() << QByteArrayList{"A|k|a\nb=c\r\n[B]"} << QByteArray("[A]\nk=a b=c  [B]\n");
    }

    // A value as it was read, written back: the same value reads back, and the same bytes
    // stand in the file where no quotes were needed.
    void writeAsRead_data()
    {
        QTest::addColumn<QByteArray>("line"); // the key's line in the file read
        QTest::addColumn<QByteArray>("written"); // that line in the file written
        // This is where WriteStringAsRead() differs from WriteString(), which turns a carriage
        // return into a blank. A value that came out of a file must not be altered by a copy.
        QTest::newRow("a carriage return inside") << QByteArray("k=a\rb") << QByteArray("k=a\rb");
        // A carriage return right before the line feed is read as part of the line end, as the
        // CRLF row of readString_data() shows. The written line must still hold both of them, and
        // the value must read back unchanged.
        QTest::newRow("a carriage return at the end") << QByteArray("k=ab\r\r") << QByteArray("k=ab\r\r");
        // Seven bytes are counted out so that the zero byte and what follows it get into the test
        // line.
        QTest::newRow("control characters and a zero byte")
            << QByteArray("k=a\x01\0z\x7f", 7) << QByteArray("k=a\x01\0z\x7f", 7);
        QTest::newRow("quoted blanks stay quoted") << QByteArray("k=\" a \"") << QByteArray("k=\" a \"");
    }
    void writeAsRead()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, written);
        const QString dir = freshDir();
        const QString from = QDir(dir).filePath(QStringLiteral("from.ini"));
        const QString to = QDir(dir).filePath(QStringLiteral("to.ini"));
        writeBytes(from, "[A]\n" + line + "\n");
        // The value is taken from one file and written to another that does not exist yet, so each
        // byte in the second one comes from the writer and none was merely kept.
        const std::string value = TIniFile(toStd(from)).ReadString("A", "k", "<missing>");
        {
            TIniFile ini(toStd(to));
            ini.WriteStringAsRead("A", "k", value);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(to), "[A]\n" + written + "\n");
        QCOMPARE(TIniFile(toStd(to)).ReadString("A", "k", "<missing>"), value);
    }

    // Edits in memory, one save, then the exact bytes on disk and a fresh read of each value.
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArrayList, writes);
        QFETCH(QByteArray, after);

        const QString dir = freshDir();
        const QString path = QDir(dir).filePath(QStringLiteral("Tickaro.ini"));
        // A null array stands for a profile that does not exist. An empty one, as in the row
        // "empty file", creates a file of zero bytes.
        if (!before.isNull())
            writeBytes(path, before);
        {
            TIniFile ini(toStd(path));
            for (const QByteArray &w : writes) {
                // The bar separates the three parts, so a section, key or value in the table
                // cannot contain one.
                const QByteArrayList parts = w.split('|');
                ini.WriteString(toStd(parts[0]), toStd(parts[1]), toStd(parts[2]));
            }
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), after);
        // Hidden names are listed as well: a successful save has to leave the profile alone in its
        // directory, with no temporary file beside it.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Tickaro.ini")});

        // Each key reads back as its last value; line breaks were written as blanks.
        QMap<QByteArray, QByteArray> last;
        // Section and key are lowered because lookups ignore case. "A|x|1" followed by "A|X|2"
        // then becomes one entry with the value 2, the last one written.
        for (const QByteArray &w : writes) {
            const QByteArrayList parts = w.split('|');
            last.insert((parts[0] + '|' + parts[1]).toLower(),
                        QByteArray(parts[2]).replace('\n', ' ').replace('\r', ' '));
        }
        const TIniFile ini(toStd(path));
        for (auto it = last.cbegin(); it != last.cend(); ++it) {
            const QByteArrayList parts = it.key().split('|');
            QCOMPARE(QByteArray::fromStdString(ini.ReadString(toStd(parts[0]), toStd(parts[1]), "<missing>")),
                     it.value());
        }
    }

    // Saving every default into a new profile, in a directory that does not exist yet.
    void sampleFile()
    {
        // Neither a nor b exists, so the save has to create both before it can write the profile.
        const QString path = QDir(freshDir()).filePath(QStringLiteral("a/b/Tickaro.ini"));
        {
            TIniFile ini(toStd(path));
            save(ini, Settings());
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path), QByteArray("[General]\n"
                                             "Transparency=100\n"
                                             "FontName=Arial\n"
                                             "FontSize=16\n"
                                             "FontBold=1\n"
                                             "FontItalic=0\n"
                                             "DisplayType=1\n"
                                             "AlwaysOnTOP=1\n"
                                             "ShowTitle=1\n"
                                             "[Setting]\n"
                                             "RevCount=0\n"
                                             "RevTime=00010000\n"
                                             "AutoReset=1\n"
                                             "EnableAlarm=0\n"
                                             "AlarmTime=00050000\n"
                                             "WaveFile=\n"
                                             "AlarmRev=0\n"
                                             "StopTimer=0\n"
                                             "AutoSave=1\n"));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Tickaro.ini")});
    }

    // A line as long as the file may be and a NUL byte are read, kept and written back
    // unchanged.
    void longLineAndNul()
    {
        const QString path = QDir(freshDir()).filePath(QStringLiteral("Tickaro.ini"));
        const QByteArray head = "[A]\nbig=";
        // The zero byte is added as an array of its own, since a literal converted to a byte array
        // would end there.
        const QByteArray tail = "\nnul=a" + QByteArray(1, '\0') + "b\n[B]\n";
        // Fills the file up to exactly kMaxProfileBytes, the largest size that is still read.
        // hostileFile() has the counterpart, one byte more, which is refused.
        const QByteArray huge(qsizetype(kMaxProfileBytes) - head.size() - tail.size(), 'h');
        const QByteArray before = head + huge + tail;
        QCOMPARE(qsizetype(before.size()), qsizetype(kMaxProfileBytes));
        writeBytes(path, before);
        {
            TIniFile ini(toStd(path));
            QCOMPARE(ini.Problem(), std::string());
            // The bound on a returned value does not touch the stored line: ReadString() gives
            // 2047 bytes, yet the save below has to write the whole line back.
            QCOMPARE(ini.ReadString("A", "big", "").size(), std::size_t(2047));
            QCOMPARE(ini.ReadString("A", "nul", ""), std::string("a\0b", 3));
            ini.WriteString("A", "new", "1");
            ini.UpdateFile();
        }
        QVERIFY(readBytes(path) == head + huge + "\nnul=a" + QByteArray(1, '\0') + "b\nnew=1\n[B]\n");
    }

    // What stands at the name and is not a regular file the program may read: nothing of
    // it is read, nothing waits on it, a save is refused with why, and it stays exactly as
    // it was, as does what a link points to.
    void hostileFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // why it is not read; empty: it is read
        QTest::addColumn<QString>("reason"); // why the changed profile is not saved
        // The ending for refusals caused by what stands at the name. The write-protected file has
        // been read and gets a message without it.
        const QString kept = QStringLiteral(", so it is left as it is");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("It is a FIFO")
                              << QStringLiteral("It is a FIFO") + kept;
        QTest::newRow("link to a file") << QStringLiteral("link") << QStringLiteral("It is a symbolic link")
                                        << QStringLiteral("It is a symbolic link") + kept;
        QTest::newRow("dangling link") << QStringLiteral("dangling") << QStringLiteral("It is a symbolic link")
                                       << QStringLiteral("It is a symbolic link") + kept;
        QTest::newRow("directory") << QStringLiteral("directory") << QStringLiteral("It is a directory")
                                   << QStringLiteral("It is a directory") + kept;
        QTest::newRow("socket") << QStringLiteral("socket") << QStringLiteral("It is a socket")
                                << QStringLiteral("It is a socket") + kept;
        const QString tooLarge = QStringLiteral("It is larger than %1 bytes").arg(kMaxProfileBytes);
        QTest::newRow("one byte over the bound") << QStringLiteral("oversize") << tooLarge << tooLarge + kept;
        QTest::newRow("mode 000") << QStringLiteral("000") << QStringLiteral("It cannot be read (Permission denied)")
                                  << QStringLiteral("It cannot be read (Permission denied)") + kept;
        // The one row whose file is read: Problem() is empty and the stored 50 is returned. Just
        // the save is refused, so the two expected texts differ.
        QTest::newRow("mode 444") << QStringLiteral("444") << QStringLiteral("")
                                  << QStringLiteral("The file is write-protected");
    }
    void hostileFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        const QString dir = freshDir();
        const QString path = QDir(dir).filePath(QStringLiteral("Tickaro.ini"));
        const QString other = QDir(dir).filePath(QStringLiteral("elsewhere.txt"));
        const QByteArray profile = "[General]\nTransparency=50\n";
        const QByteArray path8 = QFile::encodeName(path);
        // The target of the link row. tree() takes in its contents, so a save that wrote through
        // the link would show up as a change.
        writeBytes(other, "#!/bin/sh\necho mine\n");
        if (kind == u"fifo") {
            QCOMPARE(::mkfifo(path8.constData(), 0600), 0);
        } else if (kind == u"link") {
            QVERIFY(QFile::link(other, path));
        } else if (kind == u"dangling") {
            QVERIFY(QFile::link(QDir(dir).filePath(QStringLiteral("gone")), path));
        } else if (kind == u"directory") {
            QVERIFY(QDir(dir).mkdir(QStringLiteral("Tickaro.ini")));
        } else if (kind == u"socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The path in a socket address has a small fixed size. Requiring strictly less leaves
            // room for the final zero byte, which the zeroed structure already provides.
            QVERIFY(std::size_t(path8.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path8.constData(), std::size_t(path8.size()));
            // Binding creates the entry in the directory. Closing the descriptor afterwards does
            // not remove it, so a socket file remains that nobody listens on.
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == u"oversize") {
            // The valid profile comes first and is filled up to the bound plus one byte. The size
            // alone is then the reason why the stored 50 may not be returned.
            writeBytes(path, profile + QByteArray(qsizetype(kMaxProfileBytes) + 1 - profile.size(), ';'));
        } else {
            writeBytes(path, profile);
            ::chmod(path8.constData(), kind == u"000" ? 0 : 0444);
        }
        const auto before = tree(dir);
        QString message;
        {
            // Held over everything TIniFile does here, and released before the tree and the modes
            // are compared.
            const PermissionsApply permissions;
            {
                const TIniFile ini(toStd(path));
                QCOMPARE(QString::fromStdString(ini.Problem()), problem);
                // An entry that is not read behaves like an empty profile: the caller gets the
                // default 100. The 50 can appear only if the file was really read.
                QCOMPARE(ini.ReadInteger("General", "Transparency", 100), problem.isEmpty() ? 50 : 100);
            }
            {
                // Nothing changed is nothing to write, not even to a write-protected file.
                TIniFile ini(toStd(path));
                if (problem.isEmpty())
                    ini.UpdateFile();
            }
            // If no exception comes, the message stays empty and the comparison below fails. A
            // save that wrongly succeeds or keeps silent is caught this way.
            try {
                TIniFile ini(toStd(path));
                ini.WriteInteger("General", "Transparency", 60);
                ini.UpdateFile();
            } catch (const EIniFileException &e) {
                message = QString::fromStdString(e.what());
            }
        }
        QCOMPARE(message, QStringLiteral("Unable to write to %1. %2").arg(path, reason));
        QCOMPARE(tree(dir), before);
        // tree() lists a link to a file with its target's contents, so it could not tell a link
        // from a copy put in its place. This check does.
        QCOMPARE(QFileInfo(path).isSymLink(), kind == u"link" || kind == u"dangling");
        struct stat st {};
        // lstat() looks at the entry itself, which also works for the dangling link, where stat()
        // would fail.
        QCOMPARE(::lstat(path8.constData(), &st), 0);
        if (kind == u"000" || kind == u"444")
            QCOMPARE(st.st_mode & 07777, mode_t(kind == u"000" ? 0 : 0444));
        ::chmod(path8.constData(), 0600);
    }

    // Files and directories a save creates are the user's alone, whatever the umask: the
    // settings may hold a command to run. A file the user has keeps its mode, less write
    // permission for anyone else.
    void modes_data()
    {
        QTest::addColumn<int>("before"); // -1: no file yet
        QTest::addColumn<int>("after");
        // A new file gets 0600. In the other rows the write bits of group and others are taken
        // away and the rest is kept: 0666 without 022 is 0644, and 0660 becomes 0640.
        QTest::newRow("new file") << -1 << 0600;
        QTest::newRow("world-writable file") << 0666 << 0644;
        QTest::newRow("group-writable file") << 0660 << 0640;
        QTest::newRow("the user's own mode") << 0640 << 0640;
    }
    void modes()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const QString dir = freshDir();
        const QString path = QDir(dir).filePath(QStringLiteral("new/deeper/Tickaro.ini"));
        if (before >= 0) {
            QVERIFY(QDir(dir).mkpath(QStringLiteral("new/deeper")));
            writeBytes(path, "[A]\nx=1\n");
            ::chmod(QFile::encodeName(path).constData(), mode_t(before));
        }
        // With an empty mask the system takes nothing away from the modes a program asks for, so
        // too wide a mode in the save would show. The mask holds for the whole process, and the
        // guard puts it back even when a check returns early.
        const mode_t old = ::umask(0);
        const auto restore = qScopeGuard([old] { ::umask(old); });
        TIniFile ini(toStd(path));
        // The value has to differ from the 1 already in the file, as an unchanged profile is not
        // written and the mode would stay as it was.
        ini.WriteString("A", "x", "2");
        ini.UpdateFile();
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), after);
        // Directories are checked only where the save made them. In the other rows mkpath() did,
        // and their modes say nothing about the save.
        if (before < 0) {
            for (const char *sub : {"new", "new/deeper"}) {
                QCOMPARE(::stat(QFile::encodeName(QDir(dir).filePath(QString::fromLatin1(sub))).constData(), &st), 0);
                QCOMPARE(int(st.st_mode & 07777), 0700);
            }
        }
    }

    // A link planted at a state file's name while the program runs is replaced by the
    // save, and what it points to is not written.
    void replaceDoesNotWriteThroughALink()
    {
        const QString dir = freshDir();
        const QString path = QDir(dir).filePath(QStringLiteral("recent.ini"));
        const QString other = QDir(dir).filePath(QStringLiteral("elsewhere.txt"));
        writeBytes(other, "mine\n");
        QVERIFY(QFile::link(other, path));
        // An empty optional means success. Unlike a save through TIniFile, which refuses a link it
        // finds at the name, this call puts a regular file in the link's place.
        QCOMPARE(ReplaceSmallFile(toStd(path), "[Recent]\nTimes=00050000\n"), std::nullopt);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readBytes(path), QByteArray("[Recent]\nTimes=00050000\n"));
        QCOMPARE(readBytes(other), QByteArray("mine\n"));

        // Kept open for appending, the file written is the one appended to, whatever is
        // put at its name after.
        int fd = -1;
        // With the third argument the caller gets an open descriptor of the file just written and
        // has to close it.
        QCOMPARE(ReplaceSmallFile(toStd(path), "1:1\n", &fd), std::nullopt);
        QVERIFY(fd >= 0);
        // Removing the name does not end the file as long as the descriptor is open. The later
        // write goes to that file and not through the link that now has its name, so the target
        // still reads "mine".
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(other, path));
        QVERIFY(::write(fd, "2:3\n", 4) == 4);
        ::close(fd);
        QCOMPARE(readBytes(other), QByteArray("mine\n"));
    }

    // Start-up removes what saves killed half-way left: only the temporary files of the
    // names asked for, regular, old enough, and not held by a save that still runs.
    void staleTemporaries()
    {
        const QString dir = freshDir();
        const auto make = [&dir](const QString &name, qint64 ageSeconds) {
            const QString path = QDir(dir).filePath(name);
            writeBytes(path, "[General]\n");
            // Both times are set, access and modification. A negative age puts them in the future,
            // as for a file written before the clock was turned back.
            const timeval times[2] = {{std::time(nullptr) - ageSeconds, 0}, {std::time(nullptr) - ageSeconds, 0}};
            ::utimes(QFile::encodeName(path).constData(), times);
            return path;
        };
        // A few seconds past the threshold, so the age alone would allow removal and each kept
        // file below is kept for another reason, except the fresh one.
        const qint64 old = kStaleTemporarySeconds + 5;
        make(QStringLiteral(".Tickaro.ini.9fuMCX"), old);
        make(QStringLiteral(".Tickaro.tmp.a1B2c3"), old);
        // A time one hour ahead counts as stale as well. If it counted as young, such a file would
        // stay until the clock had caught up.
        make(QStringLiteral(".Tickaro.ini.ZZZZZZ"), -3600); // the clock was set back since
        // Temporary names consist of a dot, the file's name, another dot and six letters or
        // digits: "9fuMC" is one short and "9fu-CX" has a hyphen. The order matters, because the
        // lock below picks the second entry by its index.
        const QStringList kept{
            make(QStringLiteral(".Tickaro.ini.fresh1"), 0), // a save that runs now
            make(QStringLiteral(".Tickaro.ini.locked"), old), // ... on a stalled disk
            make(QStringLiteral(".Tickaro-talk.ini.9fuMCX"), old), // another timer's
            make(QStringLiteral(".Tickaro.ini.9fuMC"), old), // not the pattern
            make(QStringLiteral(".Tickaro.ini.9fu-CX"), old),
            make(QStringLiteral("Tickaro.ini.9fuMCX"), old),
            make(QStringLiteral("_Tickaro.ini.9fuMCX"), old), // as long as one, but no leading dot
            make(QStringLiteral("Tickaro.ini"), old),
        };
        // These two names fit the pattern, so it is their type that must save them: one is a
        // directory, the other a link.
        QVERIFY(QDir(dir).mkdir(QStringLiteral(".Tickaro.ini.dir123")));
        QVERIFY(QFile::link(QDir(dir).filePath(QStringLiteral("Tickaro.ini")),
                            QDir(dir).filePath(QStringLiteral(".Tickaro.ini.link12"))));
        // flock() locks belong to the open file and not to the process. A lock taken through this
        // descriptor therefore stands in the way of the clean-up too, although both run in one
        // process. The guard keeps it until the listing has been checked.
        const int held = ::open(QFile::encodeName(kept.at(1)).constData(), O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const auto release = qScopeGuard([held] { ::close(held); });

        // Returns how many files were removed: the first three made above, two named after the
        // profile and one after the second name passed in.
        QCOMPARE(RemoveStaleTemporaries(toStd(dir), {"Tickaro.ini", "Tickaro.tmp"}), 3);
        QStringList expected;
        for (const QString &path : kept)
            expected.append(QFileInfo(path).fileName());
        expected << QStringLiteral(".Tickaro.ini.dir123") << QStringLiteral(".Tickaro.ini.link12");
        // The list was put together in the order of creation, while the directory is listed by
        // name, so it has to be sorted before the comparison.
        expected.sort();
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
    }

    void failedSave_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("reason"); // the system's text, or why the file is kept
        const QString kept = QStringLiteral(", so it is left as it is");
        QTest::newRow("target is a directory")
            << Failure::TargetIsDirectory << QStringLiteral("It is a directory") + kept;
        QTest::newRow("parent is a regular file") << Failure::ParentIsFile << QStringLiteral("Not a directory");
        QTest::newRow("ancestor is a regular file") << Failure::AncestorIsFile << QStringLiteral("Not a directory");
        QTest::newRow("FIFO in place of the file") << Failure::Fifo << QStringLiteral("It is a FIFO") + kept;
        // A file size limit stands in for the full disk: EFBIG where a full one gives ENOSPC.
        QTest::newRow("disk full") << Failure::DiskFull << QStringLiteral("File too large");
        // The profile itself could be written, but the save puts a temporary file next to it, and
        // for that the directory must allow new names.
        QTest::newRow("read-only directory") << Failure::ReadOnlyDir << QStringLiteral("Permission denied");
        QTest::newRow("unreadable file") << Failure::UnreadableFile
                                         << QStringLiteral("It cannot be read (Permission denied)") + kept;
    }

    // The described message with the reason after it, and not one byte changed or left
    // behind under the directory.
    void failedSave()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, reason);

        const QString dir = freshDir();
        QString path = QDir(dir).filePath(QStringLiteral("Tickaro.ini"));
        const QByteArray old("[General]\nTransparency=50\n");
        switch (failure) {
        case Failure::TargetIsDirectory:
            QDir(dir).mkpath(QStringLiteral("Tickaro.ini"));
            // A file inside gives tree() something to compare, so that clearing or replacing the
            // directory would be noticed.
            writeBytes(QDir(path).filePath(QStringLiteral("inside")), old);
            break;
        case Failure::ParentIsFile:
            writeBytes(QDir(dir).filePath(QStringLiteral("config")), old);
            path = QDir(dir).filePath(QStringLiteral("config/Tickaro.ini"));
            break;
        case Failure::AncestorIsFile:
            writeBytes(QDir(dir).filePath(QStringLiteral("config")), old);
            path = QDir(dir).filePath(QStringLiteral("config/sub/Tickaro.ini"));
            break;
        case Failure::Fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Failure::DiskFull:
        case Failure::ReadOnlyDir:
        case Failure::UnreadableFile:
            writeBytes(path, old);
            break;
        }
        // Modes are taken away after the files have been written, since no file could be created
        // in a directory of mode 0555.
        if (failure == Failure::ReadOnlyDir)
            ::chmod(QFile::encodeName(dir).constData(), 0555);
        if (failure == Failure::UnreadableFile)
            ::chmod(QFile::encodeName(path).constData(), 0);
        // Runs also when a check below returns early, so the entries are accessible again for
        // whatever removes the test directory.
        const auto restore = qScopeGuard([&] {
            if (failure == Failure::ReadOnlyDir)
                ::chmod(QFile::encodeName(dir).constData(), 0755);
            if (failure == Failure::UnreadableFile)
                ::chmod(QFile::encodeName(path).constData(), 0644);
        });
        const auto before = tree(dir);
        QString message;
        try {
            const PermissionsApply permissions;
            TIniFile ini(toStd(path));
            save(ini, Settings());
            // 64 KiB against a limit of 4096 bytes: the write has to fail part-way, with some of
            // the data already on disk, and that partial file must be gone afterwards.
            ini.WriteString("Setting", "Padding", std::string(64 * 1024, 'p'));
            // Declared inside the try block, so it is destroyed before the handler runs. The
            // message, the tree and the test's own output are then handled under the old limit
            // again.
            std::optional<FileSizeLimit> limit;
            if (failure == Failure::DiskFull)
                limit.emplace(4096);
            ini.UpdateFile();
        } catch (const EIniFileException &e) {
            message = QString::fromStdString(e.what());
        }
        QCOMPARE(message, QStringLiteral("Unable to write to %1. %2").arg(path, reason));
        QCOMPARE(tree(dir), before);
    }

    // A save killed at any moment leaves one complete profile or the other, never a mix.
    void killedWhileSaving()
    {
        const QString dir = freshDir();
        const QString path = QDir(dir).filePath(QStringLiteral("Tickaro.ini"));
        Settings a;
        Settings b;
        b.transparency = 30;
        b.fontName = "Liberation Sans";
        b.revTime = "00100000";
        b.waveFile = "/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga";
        // Large enough that a kill often lands inside the write itself, within the size a
        // profile may have.
        const std::string padA(200 * 1024, 'a');
        const std::string padB(150 * 1024, 'b');
        // Both profiles have the same keys in the same order and differ just in values. Saving one
        // over the other replaces values in place, so the result has to equal the bytes of a fresh
        // save.
        const auto profile = [&](TIniFile &ini, bool second) {
            save(ini, second ? b : a);
            ini.WriteString("Setting", "Padding", second ? padB : padA);
        };

        QByteArray expected[2];
        // The reference bytes come from undisturbed saves to names of their own, and the rounds
        // below compare the killed file with them.
        for (int i = 0; i < 2; ++i) {
            const QString p = QDir(dir).filePath(QStringLiteral("expected%1.ini").arg(i));
            TIniFile ini(toStd(p));
            profile(ini, i == 1);
            ini.UpdateFile();
            expected[i] = readBytes(p);
        }
        QVERIFY(expected[0] != expected[1]);
        // The file starts out complete, so a child killed before its first save has finished still
        // leaves a valid profile to find.
        writeBytes(path, expected[0]);

        std::mt19937 random(std::random_device{}());
        // Microseconds, so the kill comes up to 30 ms after the fork. The seed differs from run to
        // run, and which moments are hit differs with it.
        std::uniform_int_distribution<int> delayUs(0, 30000);
        for (int round = 0; round < 30; ++round) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Only TIniFile runs here; the child never returns into the test.
                try {
                    // Odd passes write the second profile and even ones the first. The file starts
                    // as the first, so already the first pass has something to change. The loop
                    // ends by the kill or by an exception, and the latter leads to _exit(), which
                    // skips the exit handlers and static destructors inherited from the parent.
                    for (unsigned i = 1;; ++i) {
                        TIniFile ini(toStd(path));
                        profile(ini, i % 2 == 1);
                        ini.UpdateFile();
                    }
                } catch (...) {
                }
                ::_exit(1);
            }
            ::usleep(static_cast<useconds_t>(delayUs(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            // The child has to be gone before the file is read. Otherwise a save could still
            // replace it between the checks.
            QCOMPARE(::waitpid(child, &status, 0), child);
            // A child that left through _exit(1) was not ended by a signal. Without this check a
            // save that throws at once would pass each round with an untouched file.
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saving child failed on its own");

            const QByteArray now = readBytes(path);
            QVERIFY2(now == expected[0] || now == expected[1],
                     qPrintable(QStringLiteral("round %1: %2 bytes of neither profile").arg(round).arg(now.size())));
            const TIniFile ini(toStd(path));
            // The reader has to agree with the bytes: 100 for the first profile and 30 for the
            // second. A default of 0 would mean that the file could not be used.
            QCOMPARE(ini.ReadInteger("General", "Transparency", 0),
                     now == expected[0] ? a.transparency : b.transparency);
        }

        // What the kills left is cleaned once it is old enough: nothing but the profiles.
        QDirIterator leftovers(dir, {QStringLiteral(".Tickaro.ini.*")}, QDir::Files | QDir::Hidden);
        while (leftovers.hasNext()) {
            // The leftovers are only moments old and would count as saves still running, so their
            // times are moved one second past the threshold instead of waiting for it.
            const timeval old[2] = {{std::time(nullptr) - kStaleTemporarySeconds - 1, 0},
                                    {std::time(nullptr) - kStaleTemporarySeconds - 1, 0}};
            ::utimes(QFile::encodeName(leftovers.next()).constData(), old);
        }
        RemoveStaleTemporaries(toStd(dir), {"Tickaro.ini"});
        // Also shows that the kills left no other names behind, since a file outside the temporary
        // pattern would remain in this listing.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("Tickaro.ini"), QStringLiteral("expected0.ini"),
                              QStringLiteral("expected1.ini")}));
    }
};

// The main function sets up a core application without a GUI, so the tests run without a display.
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
