// SPDX-License-Identifier: MIT
#include "CoreText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One English form. %1, %2... stand for its parts in the order they appear, %n for a
// number that decides the plural. `nested` lists the parts that are messages of their own
// (translated in turn), `numbers` those that are digits only: a part is otherwise any text.
struct Form {
    // Serves twice: makePatterns builds the expression that recognises the message from it, and
    // translated() looks the translation up by it. A message reworded where it is made, but not
    // here, no longer matches and stays in English.
    const char *source;
    // A string of digits, one for each part, not a number: "2" means %2 alone, "12" means both %1
    // and %2. The default lists none, so the parts are put in as they were captured.
    const char *nested = "";
    // Written the same way as `nested`. Listing a part narrows what the form accepts: with "1",
    // "phase %1: %2" matches "phase 3: is empty" but not "phase x: is empty". %n is limited to
    // digits without being listed.
    const char *numbers = "";
};

// More particular forms before the more general ones that could match the same text.
const Form kForms[] = {
    // A message that holds another after a quoted word comes before the forms that begin with
    // a quoted word: "'%1' has the unknown unit..." would match it whole, its %1 running on
    // into the inner message.
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is no stored sequence, and as a sequence: %2"), "2"},
    // Files (src/core/SmallFile, IniFile, Errors).
    {QT_TRANSLATE_NOOP("CoreText", "It is a directory")},
    {QT_TRANSLATE_NOOP("CoreText", "It is a FIFO")},
    {QT_TRANSLATE_NOOP("CoreText", "It is a socket")},
    {QT_TRANSLATE_NOOP("CoreText", "It is a device")},
    {QT_TRANSLATE_NOOP("CoreText", "It is not a regular file")},
    {QT_TRANSLATE_NOOP("CoreText", "It is a symbolic link")},
    {QT_TRANSLATE_NOOP("CoreText", "It is a symbolic link to nothing")},
    {QT_TRANSLATE_NOOP("CoreText", "It cannot be read (%1)")},
    {QT_TRANSLATE_N_NOOP("CoreText", "It is larger than %n bytes")},
    {QT_TRANSLATE_NOOP("CoreText", "The file is write-protected")},
    {QT_TRANSLATE_NOOP("CoreText", "%1, so it is left as it is"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "Unable to write to %1. %2."), "2"},
    {QT_TRANSLATE_NOOP("CoreText", "Unable to write to %1."), "", ""},
    {QT_TRANSLATE_NOOP("CoreText", "Unable to write to %1. %2"), "2"},
    {QT_TRANSLATE_NOOP("CoreText", "Unable to write to %1")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is not a valid integer value")},
    // Durations (src/core/Duration).
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is not a duration (try 90, 5m, 1h30m or 10:00)")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has more than two digits after the point")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has a number without its unit (h, m or s)")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has the unknown unit \"%2\" (use h, m or s)")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' gives the hours twice")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' gives the minutes twice")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' gives the seconds twice")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has its units out of order (h, then m, then s)")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has a fraction outside the seconds")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has more than three fields (H:MM:SS at most)")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' needs two digits after each colon")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has 60 or more minutes")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' has 60 or more seconds")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is negative")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is longer than 99:59:59.99")},
    {QT_TRANSLATE_NOOP("CoreText", "'%1' is too short for a countdown (the shortest is 0.01s)")},
    // Sequences (src/core/Sequence, SequenceBook): where a text fails, then why.
    {QT_TRANSLATE_NOOP("CoreText", "character %1: %2"), "2", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "sequence %1: a stored sequence needs a name (\"Name: ...\")"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText",
                       "sequence %1: the name \"%2\" is taken by an earlier one (\"%3\", whatever the case)"),
     "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "sequence %1: the name \"%2\" is taken by an earlier one"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "sequence %1: %2"), "2", "1"},
    {QT_TRANSLATE_N_NOOP("CoreText", "at most %n sequences can be stored")},
    {QT_TRANSLATE_NOOP("CoreText", "it has no name")},
    {QT_TRANSLATE_NOOP("CoreText", "an earlier sequence has the name \"%1\" (names are the same whatever their case)")},
    {QT_TRANSLATE_NOOP("CoreText", "an earlier sequence has the name \"%1\"")},
    {QT_TRANSLATE_NOOP("CoreText", "is empty")},
    {QT_TRANSLATE_NOOP("CoreText", "starts or ends with a blank")},
    {QT_TRANSLATE_NOOP("CoreText", "holds a tab or a control character")},
    {QT_TRANSLATE_NOOP("CoreText", "is not valid UTF-8")},
    {QT_TRANSLATE_N_NOOP("CoreText", "is longer than %n characters")},
    {QT_TRANSLATE_N_NOOP("CoreText", "is longer than %n bytes written out")},
    {QT_TRANSLATE_N_NOOP("CoreText", "is longer than %n bytes")},
    {QT_TRANSLATE_NOOP("CoreText", "is longer than %1 in all")},
    {QT_TRANSLATE_NOOP("CoreText", "holds a control character (a sequence is one line)")},
    {QT_TRANSLATE_NOOP("CoreText", "has no phase (try Work 25m, Rest 5m x4)")},
    {QT_TRANSLATE_NOOP("CoreText", "has no phase")},
    {QT_TRANSLATE_NOOP("CoreText", "starts with a comma")},
    {QT_TRANSLATE_NOOP("CoreText", "ends with a comma")},
    {QT_TRANSLATE_NOOP("CoreText", "has two commas with no phase between them")},
    {QT_TRANSLATE_N_NOOP("CoreText", "has more than %n phases in a round")},
    {QT_TRANSLATE_NOOP("CoreText", "has more than one phase after the rounds (xN or forever)")},
    {QT_TRANSLATE_NOOP("CoreText", "has rounds outside 1 to %1"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "has a phase shorter than a second or longer than %1")},
    {QT_TRANSLATE_NOOP("CoreText", "makes a round longer than %1")},
    {QT_TRANSLATE_NOOP("CoreText", "makes the sequence longer than %1 in all")},
    {QT_TRANSLATE_NOOP("CoreText", "has a last phase after forever, which it never reaches")},
    {QT_TRANSLATE_NOOP("CoreText", "gives the rounds twice (the phases before the first xN repeat)")},
    {QT_TRANSLATE_NOOP("CoreText", "has a quote that is not closed")},
    {QT_TRANSLATE_NOOP("CoreText", "has a colon with no name before it")},
    {QT_TRANSLATE_NOOP("CoreText", "has a quote inside a label: put the whole label in double quotes")},
    {QT_TRANSLATE_NOOP("CoreText", "has a colon inside a label: put the label in double quotes (only a name, at the "
                                   "start, ends with a colon)")},
    {QT_TRANSLATE_NOOP("CoreText", "has no round (x1 to x%1, or forever)"), "", "1"},
    {QT_TRANSLATE_N_NOOP("CoreText", "has more than %n rounds (x1 to x%1, or forever)"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "has %1 after phase %2's duration, where only wait, xN or forever may follow"), "",
     "2"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1 has no label before its duration"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1 has no duration after its label (a duration starts with a digit)"), "",
     "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1 has no duration after its label"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1 says wait twice"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1 is shorter than a second"), "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1's label %2"), "2", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "phase %1: %2"), "2", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "the name %1"), "1"},
    // The alarm's sound (src/core/AlarmSound, src/audio).
    {QT_TRANSLATE_NOOP("CoreText", "it did not load (%1)"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "it holds no sound")},
    {QT_TRANSLATE_NOOP("CoreText", "Error %1: %2"), "2", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "The audio module cannot be found: the program's own path is not known (is /proc "
                                   "mounted?), and it was built without an absolute install prefix.")},
    {QT_TRANSLATE_NOOP("CoreText", "The audio module cannot be loaded: %1")},
    {QT_TRANSLATE_NOOP("CoreText", "The audio module %1 is not this program's.")},
    {QT_TRANSLATE_NOOP("CoreText", "Not enough memory to start the audio module.")},
    {QT_TRANSLATE_NOOP("CoreText", "The sound's sample rate of %1 Hz is outside what can be played (4000 to 384000 "
                                   "Hz)."),
     "", "1"},
    {QT_TRANSLATE_NOOP("CoreText", "Not enough memory to decode the sound file.")},
    {QT_TRANSLATE_NOOP("CoreText", "Unsupported number of audio channels.")},
    {QT_TRANSLATE_NOOP("CoreText", "No MCI device open")},
    {QT_TRANSLATE_NOOP("CoreText", "Unknown error code")},
    // The timer's thread (src/core/MMTimer).
    {QT_TRANSLATE_NOOP("CoreText", "TMMTimer Error")},
    {QT_TRANSLATE_NOOP("CoreText", "fails to return the timer device capabilities")},
    {QT_TRANSLATE_NOOP("CoreText", "resolution specified in FResolution is out of range")},
    {QT_TRANSLATE_NOOP("CoreText", "fails to create timer event")},
    // The history (src/core/HistoryStore).
    {QT_TRANSLATE_NOOP("CoreText", "The history file %1 cannot be used (%2) nor set aside: %3."), "2"},
    {QT_TRANSLATE_NOOP("CoreText", "The history file %1 could not be read (%2); it was set aside as %3 and a new one "
                                   "begun."),
     "2"},
    {QT_TRANSLATE_NOOP("CoreText", "The history could not be written to %1: the disk is full.")},
    {QT_TRANSLATE_NOOP("CoreText", "The history could not be read from %1: %2."), "2"},
    {QT_TRANSLATE_NOOP("CoreText", "The history could not be written to %1: %2."), "2"},
    {QT_TRANSLATE_NOOP("CoreText", "not a history file of this version")},
    // The timer's answers on the bus, which the command line says (src/RemoteControl).
    {QT_TRANSLATE_NOOP("CoreText", "the timer could not start: %1"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "the timer could not start")},
    {QT_TRANSLATE_NOOP("CoreText", "the session bus refused the name %1: %2")},
    {QT_TRANSLATE_NOOP("CoreText", "the timer is still starting; too many commands wait for it")},
    {QT_TRANSLATE_NOOP("CoreText", "the timer has not finished starting; a message in its window may be waiting for "
                                   "an answer")},
    {QT_TRANSLATE_NOOP("CoreText", "the timer's settings are being edited; close the dialog first")},
    {QT_TRANSLATE_NOOP("CoreText", "%1, but the settings could not be saved: %2"), "12"},
    {QT_TRANSLATE_NOOP("CoreText", "the countdown is set to %1")},
    {QT_TRANSLATE_NOOP("CoreText", "this timer keeps no laps")},
    {QT_TRANSLATE_N_NOOP("CoreText", "the list of laps is full (%n laps); reset to start a new one")},
    {QT_TRANSLATE_NOOP("CoreText", "the count is stopped; a lap is taken while it runs")},
    {QT_TRANSLATE_NOOP("CoreText", "the count ended before the lap was taken")},
    {QT_TRANSLATE_NOOP("CoreText", "the timer counts forward; only a countdown can be added to")},
    {QT_TRANSLATE_NOOP("CoreText", "the countdown is at its top already (%1)")},
    {QT_TRANSLATE_NOOP("CoreText", "no sequence runs; next ends a phase of one")},
    {QT_TRANSLATE_NOOP("CoreText", "the timer is closed, but its settings could not be saved: %1"), "1"},
};

// Longer messages are not looked at: every message of the table is far shorter, and the
// matching of a long text by patterns of several parts takes time of its square.
constexpr qsizetype kLongestMessage = 8192;
// A message within a message within a message... deeper than any the program makes.
constexpr int kDeepest = 4;

// A form made ready for matching. `form` points into kForms, which lives as long as the program.
// Entry i of `parts` belongs to capture group i + 1, as group 0 is the whole match: "character %1:
// %2" has {1, 2}, and "is longer than %n bytes" has {0}.
struct Pattern {
    const Form *form;
    QRegularExpression match;
    QList<int> parts; // the placeholder of each captured group: 1, 2... or 0 for %n
};

// Turns each form into an expression that must fit a whole message. "phase %1: %2" with numbers
// "1" becomes, apart from escaping, ^phase ([0-9]+): (.+)$ with the parts {1, 2}. The result keeps
// the order of kForms, on which translated() relies to try the particular forms first.
std::vector<Pattern> makePatterns()
{
    // A marker is "%" and then "n" or one digit from 1 to 9, so there are at most nine different
    // numbered parts, and "%10" would be read as %1 followed by a 0.
    static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9])"));
    std::vector<Pattern> patterns;
    for (const Form &form : kForms) {
        const QString source = QString::fromUtf8(form.source);
        QString expression = QStringLiteral("^");
        QList<int> parts;
        // The end of the last marker handled; the plain text from here to the next marker still
        // has to be copied.
        qsizetype at = 0;
        for (QRegularExpressionMatchIterator it = placeholder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Escaped because the forms hold brackets, full stops and question marks. Left as they
            // are, the brackets of "It cannot be read (%1)" would open a group of their own, and
            // the entries of `parts` would no longer line up with the captures.
            expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
            const QChar which = m.captured(1).front();
            // 0 is free to stand for %n, as the numbered markers start at 1.
            const int part = which == u'n' ? 0 : which.digitValue();
            // Looks the part's digit up in the list: for part 2 and numbers "1", '2' is not found,
            // so the part may be any text. %n is settled before the look-up.
            const bool digits = part == 0 || std::strchr(form.numbers, char('0' + part)) != nullptr;
            // Either group needs at least one character. The general one takes as much as it can,
            // so a separator that occurs twice splits at its last place: "Unable to write to
            // /tmp/a. b. It is a directory" gives "/tmp/a. b" and "It is a directory".
            expression += digits ? QStringLiteral("([0-9]+)") : QStringLiteral("(.+)");
            parts.append(part);
            at = m.capturedEnd();
        }
        // Adds the text after the last marker, or the whole source when there is none. The closing
        // anchor keeps "has no phase" from matching the start of "has no phase (try Work 25m, Rest
        // 5m x4)".
        expression += QRegularExpression::escape(source.mid(at)) + u'$';
        // The dot has to match line breaks too, since a quoted part such as a file name may hold
        // one. &form is the address of the table's own element because the loop runs by reference;
        // with a copy it would dangle.
        patterns.push_back(
            {&form, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), parts});
    }
    return patterns;
}

// Finds the form a message was made from, translates that form, and puts the captured parts back
// in. Parts listed in `nested` go through this same function first, one level deeper, so a message
// inside another is translated by its own form.
QString translated(const QString &english, int depth)
{
    // Such a text goes back as it came. The outermost message has depth 0, so depths 0 to 4 are
    // translated and a part at depth 5 keeps its English.
    if (english.isEmpty() || english.size() > kLongestMessage || depth > kDeepest)
        return english;
    // The expressions are compiled at the first message that gets this far and kept from then on;
    // the language initialises such a static once, even when two threads arrive together. Only
    // patterns are kept, not translations, so a translator installed later still takes effect.
    static const std::vector<Pattern> patterns = makePatterns();
    // The first form that fits wins. A "sequence 3: ..." message about a name that is taken also
    // fits "sequence %1: %2", which is why that one stands further down in the table.
    for (const Pattern &pattern : patterns) {
        const QRegularExpressionMatch m = pattern.match.match(english);
        if (!m.hasMatch())
            continue;
        // -1 is what QCoreApplication::translate takes for "no number", so forms without %n are
        // looked up without a plural.
        int n = -1;
        // One place for each possible marker, %1 to %9, with part p at index p - 1. `highest`
        // remembers how far they are filled.
        QStringList arguments(9);
        int highest = 0;
        for (qsizetype i = 0; i < pattern.parts.size(); ++i) {
            const int part = pattern.parts.at(i);
            const QString text = m.captured(int(i) + 1);
            if (part == 0) {
                // toInt gives 0 for a number too large for an int, which would read as a real
                // count of zero; hence the return to -1.
                bool ok = false;
                n = text.toInt(&ok);
                if (!ok)
                    n = -1;
                continue;
            }
            // In "phase 2's label is empty" the form lists "2" as nested: part 1, "2", is kept as
            // it is, and part 2, "is empty", is translated at depth + 1. A nested part that fits
            // no form comes back in its own words.
            const bool nested = std::strchr(pattern.form->nested, char('0' + part)) != nullptr;
            arguments[part - 1] = nested ? translated(text, depth + 1) : text;
            highest = std::max(highest, part);
        }
        // The key is the form's source with its markers, not the finished message. `n` picks the
        // plural and is filled in for %n here, leaving only the numbered markers for the step
        // below. Without a translation the source itself comes back, and filling it gives the
        // English message again.
        QString result = QCoreApplication::translate("CoreText", pattern.form->source, nullptr, n);
        // Filled in one pass, so that a part holding "%1" is never filled in turn.
        if (highest > 0) {
            QString filled;
            for (qsizetype i = 0; i < result.size(); ++i) {
                const QChar c = result.at(i);
                // Markers are found by number, not by position, so a translation may put the parts
                // in another order or use one twice.
                if (c == u'%' && i + 1 < result.size() && result.at(i + 1).isDigit()) {
                    const int part = result.at(i + 1).digitValue();
                    // A "%" followed by 0 or by a number above the highest captured part is
                    // ordinary text and is copied.
                    if (part >= 1 && part <= highest) {
                        filled += arguments.at(part - 1);
                        // Passes over the digit, and the loop's own step then moves on: in "Error
                        // %1: %2" the "%" is at 6, i becomes 7 here, and copying goes on at 8 with
                        // the colon.
                        ++i;
                        continue;
                    }
                }
                filled += c;
            }
            result = filled;
        }
        return result;
    }
    // No form fits. Callers can therefore hand in text without knowing whether it is one of the
    // table's messages; SayError does so with its own translated texts.
    return english;
}

} // namespace

// The entry point for a message held as a QString: it starts at depth 0, and only translated()
// itself counts further.
QString CoreText(const QString &english)
{
    return translated(english, 0);
}

// For messages held as std::string: the bytes are read as UTF-8 and then take the same way as
// above.
QString CoreText(const std::string &english)
{
    return translated(QString::fromStdString(english), 0);
}
