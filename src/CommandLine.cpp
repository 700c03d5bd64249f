// SPDX-License-Identifier: MIT
// Parsing the program's arguments; escaping and writing what the command line prints.
#include "CommandLine.h"

#include "CoreText.h"
#include "Duration.h"
#include "Excerpt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Turns the argument list into a single CommandLine value, and prepares and writes what the
// command line prints. ParseCommandLine first checks the length of each argument, then takes out
// the options while gathering the other words, and lastly decides by the first word; the first
// failure ends the parse and is returned as Action::Error with its reason. Outside text quoted in
// a message is shortened by Excerpt, and SayError translates and escapes a message on its way to
// stderr. The tables are only read, so one parse leaves nothing behind for the next.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// A word listed here is accepted only on its own, with nothing after it. A new command also needs
// its line in UsageText, which is written by hand.
const QSet<QString> kPlainCommands = {QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("toggle"),
                                      QStringLiteral("reset"), QStringLiteral("lap"),  QStringLiteral("status"),
                                      QStringLiteral("show"),  QStringLiteral("quit"), QStringLiteral("next")};
// Exactly one duration must follow these. A word added here is checked by ParseDuration, as only
// "countdown" is singled out for ParseCountdownStart.
const QSet<QString> kCommandsWithDuration = {QStringLiteral("countdown"), QStringLiteral("add")};

// The toolkit's own options (QGuiApplication, QApplication and the X11 platform), which
// the application object takes out of the arguments. Those with a value take it from
// the next argument or after "=".
const QSet<QString> kToolkitOptionsWithValue = {
    QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
    QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
    QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowtitle"),
    QStringLiteral("-qwindowicon"),     QStringLiteral("-display"),
    QStringLiteral("-geometry"),        QStringLiteral("-style"),
    QStringLiteral("-stylesheet"),      QStringLiteral("-session"),
    QStringLiteral("-title"),           QStringLiteral("-name")};
// These stand alone, so the argument after one is still read: "-reverse start" leaves the command
// "start".
const QSet<QString> kToolkitFlags = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                     QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
// Written only with "=".
const QSet<QString> kToolkitOptionsWithEquals = {QStringLiteral("-style"), QStringLiteral("-stylesheet"),
                                                 QStringLiteral("-qmljsdebugger")};

// The rule of IsValidTimerName in words, used by the --name error and by UsageText. The two are
// not tied together: a change of the limit or the characters there has to be repeated here.
QString nameRule()
{
    return Text::tr("1 to 32 ASCII letters, digits and _, not beginning with a digit");
}

// Why a word of the command line is too long, or empty when it is not.
QString wordTooLong(const QString &text, bool sequence)
{
    // Measured in UTF-8 bytes, not characters: exactly 4096 bytes pass, 4097 do not.
    const qsizetype bytes = Utf8Length(text);
    if (bytes <= kMaxArgumentBytes)
        return {};
    // Each number in a text of its own (Qt gives a text one plural), the limit put into
    // the length's sentence as a clause.
    const QString most = Text::tr("at most %n bytes are taken", nullptr, int(kMaxArgumentBytes));
    // The plural count is an int, so a larger length is capped at the highest int instead of
    // wrapping to a negative number.
    const int length = int(std::min<qsizetype>(bytes, std::numeric_limits<int>::max()));
    // Both parts go into one arg() call, so an excerpt that itself holds "%2" is not filled with
    // the limit.
    return (sequence ? Text::tr("the sequence '%1' is %n bytes long; %2", nullptr, length)
                     : Text::tr("the word '%1' is %n bytes long; %2", nullptr, length))
        .arg(Excerpt(text), most);
}

// Starts from a fresh CommandLine, so a name or anything else parsed before the error is not
// carried along.
CommandLine failure(const QString &why)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = why;
    return line;
}

// Written out instead of QChar::isLetter, which also accepts letters such as "é" that a timer name
// may not hold.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

qsizetype Utf8Length(const QString &text)
{
    // Counted without converting: the text may be megabytes long. A surrogate pair is four
    // bytes, two for each half.
    qsizetype bytes = 0;
    // Below 0x80 a character takes one byte, below 0x800 two, above that three: "aé€" counts 1 + 2
    // + 3 = 6, and an emoji held as two surrogates 2 + 2 = 4.
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return bytes;
}

// Same limit as wordTooLong, for callers that name the thing themselves through `what`; the
// wording does not pass through tr.
QString ArgumentTooLong(const QString &text, const QString &what)
{
    const qsizetype bytes = Utf8Length(text);
    if (bytes <= kMaxArgumentBytes)
        return {};
    return QStringLiteral("%1 '%2' is %3 bytes long; at most %4 bytes are taken")
        .arg(what, Excerpt(text))
        .arg(bytes)
        .arg(kMaxArgumentBytes);
}

QString Excerpt(const QString &text)
{
    // Cut before converting: the text may be megabytes long. Control characters stay for
    // Printable to show as escapes.
    const QByteArray utf8 = text.left(qsizetype(kExcerptMax) + 1).toUtf8();
    // One character beyond the limit was converted above, so a text that is too long by a single
    // ASCII character is noticed here and gets its "...".
    if (utf8.size() <= qsizetype(kExcerptMax) && text.size() <= qsizetype(kExcerptMax))
        return text;
    // Steps back while the byte at the cut is a continuation byte (10xxxxxx), so that no character
    // is split: with "€" (E2 82 AC) and the cut at AC, it moves to E2 and the whole sign is
    // dropped. More than kExcerptMax bytes were converted at this point, so the index is within
    // the array. The "..." comes on top of the limit.
    qsizetype length = qsizetype(kExcerptMax);
    while (length > 0 && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    return QString::fromUtf8(utf8.left(length)) + QLatin1String("...");
}

// "tea_2" passes; "2tea", "tea-2" and an empty name do not. Emptiness is tested first because
// front() needs a character. The size counts UTF-16 units, which equal bytes for the ASCII names
// that pass.
bool IsValidTimerName(const QString &name)
{
    // The bus refuses a name part that begins with a digit, and any character outside
    // ASCII letters, digits, "_" and "-"; "-" is left out as file names and titles read
    // it as a separator.
    if (name.isEmpty() || name.size() > 32 || isAsciiDigit(name.front()))
        return false;
    for (const QChar c : name)
        if (!(isAsciiLetter(c) || isAsciiDigit(c) || c == u'_'))
            return false;
    return true;
}

// The command word is judged only after the loop over the options, so option errors are reported
// before an unknown command. When --name is repeated, the last one counts.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    bool options = true;
    // Done for the whole list before anything is interpreted, so names and toolkit values are
    // bounded too, and an overlong word is an error even next to --help.
    for (const QString &argument : arguments)
        if (const QString why = wordTooLong(argument, false); !why.isEmpty())
            return failure(why);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The options after "history" and "stats" are theirs.
        const bool reportOption =
            !words.isEmpty() && (words.first() == QLatin1String("history") || words.first() == QLatin1String("stats"));
        // A lone "-" and an empty argument count as words. Once the first word is "history" or
        // "stats", everything after it lands in `words`, even --help and --name, for
        // ParseHistoryQuery to read.
        if (!options || argument.size() < 2 || !argument.startsWith(u'-') || reportOption) {
            words.append(argument);
            continue;
        }
        // Only the first "--" is swallowed; with `options` off, a second one becomes a word.
        if (argument == QLatin1String("--")) {
            options = false;
            continue;
        }
        // Returns at once, so words gathered so far are not checked: "bogus --help" gives Help,
        // while "--bogus --help" has already failed on its first option.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == QLatin1String("--name") || argument.startsWith(QLatin1String("--name="))) {
            QString name;
            if (argument.contains(u'=')) {
                // "--name=" is seven characters long: "--name=tea" leaves "tea", and "--name="
                // leaves an empty name, refused below.
                name = argument.mid(7);
            } else if (i + 1 < arguments.size()) {
                // Takes the next argument whatever it looks like; in "--name --help" the name is
                // "--help", which IsValidTimerName refuses for its dashes.
                name = arguments.at(++i);
            } else {
                return failure(Text::tr("--name needs a name"));
            }
            if (!IsValidTimerName(name))
                return failure(Text::tr("'%1' is not a timer name (%2)").arg(Excerpt(name), nameRule()));
            line.name = name;
            continue;
        }
        if (kToolkitOptionsWithValue.contains(argument)) {
            // The value is skipped together with its option; otherwise "-platform xcb start" would
            // take "xcb" for the command.
            if (++i >= arguments.size())
                return failure(Text::tr("%1 needs a value").arg(argument));
            continue;
        }
        // The part before the first "=" is looked up, "-style" for "-style=fusion".
        // "-platform=xcb" is in neither table and ends as an unknown option.
        if (kToolkitFlags.contains(argument)
            || (argument.contains(u'=') && kToolkitOptionsWithEquals.contains(argument.section(u'=', 0, 0))))
            continue;
        return failure(Text::tr("unknown option '%1'").arg(Excerpt(argument)));
    }
    // Action is still Run here, with `name` set if --name was given.
    if (words.isEmpty())
        return line;

    const QString &command = words.first();
    if (kPlainCommands.contains(command)) {
        if (words.size() > 1)
            return failure(Text::tr("'%1' takes no argument").arg(command));
    } else if (kCommandsWithDuration.contains(command)) {
        if (words.size() < 2)
            return failure(Text::tr("'%1' needs a duration").arg(command));
        if (words.size() > 2)
            return failure(Text::tr("'%1' takes one duration; put a duration with blanks in quotes").arg(command));
        const std::string text = words.at(1).toStdString();
        // Parsed only to refuse a bad duration early; the text as typed is what goes into
        // `argument`. UsageText sets a shortest length, 0.01s, for a countdown alone.
        const DurationResult duration =
            command == QLatin1String("countdown") ? ParseCountdownStart(text) : ParseDuration(text);
        if (!duration.ok)
            return failure(QString::fromStdString(duration.error));
        line.argument = words.at(1);
    } else if (command == QLatin1String("sequence")) {
        // Read by the timer, which knows the stored names; words are joined as typed.
        const QString text = words.mid(1).join(u' ').trimmed();
        if (text.isEmpty())
            return failure(Text::tr("'sequence' needs a stored name or a sequence (\"Work 25m, Rest 5m x4\")"));
        // Each word has passed the limit by itself, but the joined text may not: two words of 3000
        // bytes make 6001 with the blank between them.
        if (const QString why = wordTooLong(text, true); !why.isEmpty())
            return failure(why);
        line.argument = text;
    } else if (command == QLatin1String("history") || command == QLatin1String("stats")) {
        QString why;
        if (!ParseHistoryQuery(command, words.mid(1), QDateTime::currentMSecsSinceEpoch(), &line.history, &why))
            return failure(why);
        // `tickaro --name tea history`: that timer's runs.
        if (line.history.anyTimer && !line.name.isEmpty()) {
            // A query whose anyTimer is already false keeps its own timer; the --name before the
            // command only fills the gap.
            line.history.anyTimer = false;
            line.history.timer = line.name;
        }
        line.action = CommandLine::Action::History;
        line.command = command;
        return line;
    } else {
        return failure(Text::tr("unknown command '%1'").arg(Excerpt(command)));
    }
    // Reached by the plain commands, those with a duration and "sequence"; `argument` stays empty
    // for the plain ones.
    line.action = CommandLine::Action::Command;
    line.command = command;
    return line;
}

// The text's one marker, %1, takes nameRule(), so the help and the --name error state the rule
// alike.
QString UsageText()
{
    return Text::tr(
               "Usage: tickaro [--name NAME] [COMMAND [ARGUMENT]]\n"
               "Without a command, starts the timer, or shows it when it runs already.\n"
               "\n"
               "Commands, acting on the running timer:\n"
               "  start | stop | toggle | reset | lap   as the menu commands do\n"
               "  countdown DURATION                    count down from DURATION: set, reset to it, stopped\n"
               "  add DURATION                          add DURATION to a countdown, running or stopped\n"
               "  sequence NAME|SEQUENCE                start a stored sequence, or one written out:\n"
               "                                        \"Work 25m, Rest 5m wait x4, Long rest 15m\"\n"
               "  next                                  end the running sequence's phase now (Skip)\n"
               "  status                                print the shown time, a tab, and \"running\" or \"stopped\"\n"
               "                                        (and a tab and the phase while a sequence runs)\n"
               "  show                                  restore, raise and activate the window\n"
               "  quit                                  close as Exit does\n"
               "  history [--today | --week | --since DATE] [--name NAME] [--csv | --json]\n"
               "                                        the runs of the history, newest first, one a line\n"
               "                                        (tab-separated; CSV with a header; JSON lines)\n"
               "  stats [--week | --month]              the time counted per day and label (today by default)\n"
               "start, toggle, countdown and sequence start the timer first when none runs; history and stats\n"
               "read the history file and need no timer.\n"
               "\n"
               "Options:\n"
               "  --name NAME    a separate timer with its own settings (%1)\n"
               "  -h, --help     show this text\n"
               "  --version      show the version\n"
               "  --             ends the options: what follows is the command\n"
               "\n"
               "DURATION: 90 (seconds), 90s, 5m, 1h30m, \"1h 30m 15s\", 10:00, 1:30:00, 00:10:00.50; at most "
               "99:59:59.99; a countdown at least 0.01s\n"
               "\n"
               "Exit status: 0 done (a change that could not be saved is said on standard error), 1 the command\n"
               "could not be done (the reason is printed), 2 a usage error.\n")
        .arg(nameRule());
}

QString TryHelpText()
{
    return Text::tr("Try 'tickaro --help'.");
}

QString Printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    // Goes by code points, so that a character outside the BMP is judged and shown whole instead
    // of as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isPrint(c)) {
            shown.append(QString::fromUcs4(&c, 1));
            continue;
        }
        // A line break is not printable either, so a text of several lines comes out as one. A
        // backslash is printable and stays single, so the result is for reading, not for turning
        // back.
        switch (c) {
        case U'\n':
            shown.append(QLatin1String("\\n"));
            break;
        case U'\t':
            shown.append(QLatin1String("\\t"));
            break;
        case U'\r':
            shown.append(QLatin1String("\\r"));
            break;
        default:
            shown.append(c < 0x80      ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar(u'0'))
                         : c < 0x10000 ? QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar(u'0'))
                                       : QStringLiteral("\\U%1").arg(uint(c), 8, 16, QChar(u'0')));
            break;
        }
    }
    return shown;
}

bool WriteOutput(const QByteArray &text)
{
    // Cleared so that an error left by an earlier call is not given as the reason; when it is
    // still 0 after a failure, EIO stands in.
    errno = 0;
    // fwrite may only fill stdio's buffer, so a full disk can first show at fflush. The flush runs
    // only if every byte was taken; an empty text writes nothing and is still flushed.
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size())
                         && std::fflush(stdout) == 0;
    if (!written)
        SayError(Text::tr("could not write the output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO))));
    return written;
}

// Translation comes before escaping, as CoreText has to see the message as it was made to
// recognise it. The line end is added here; one inside the text shows as \n.
void SayError(const QString &text)
{
    // A message the core or the timer (on the bus) made in English is said in the user's language.
    std::fprintf(stderr, "tickaro: %s\n", Printable(CoreText(text)).toLocal8Bit().constData());
}
