// SPDX-License-Identifier: MIT
// Sequences: the notation read and written, its refusals and where they point, its bounds,
// and where a running sequence stands after any number of ticks, against stepping.
#include "Sequence.h"

#include <QTest>

#include <limits>

// QTest::addColumn and QFETCH carry a Sequence through QVariant-like storage, so the type has to
// be known to Qt's meta-type system. The macro specialises a Qt template and therefore stands at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Sequence)

namespace {

// One tick is a hundredth of a second, and every duration, `left` and tick count in these tests is
// in ticks: 25 * kMinute is 150000.
constexpr qint64 kSecond = 100;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;

// Phases do not wait unless a row says so, which keeps the rows about waiting easy to spot.
SequencePhase phase(const char *label, qint64 duration, bool waits = false)
{
    return SequencePhase{label, duration, waits};
}

// The defaults describe what the notation gives when neither rounds nor a last phase are written:
// the phases run once and nothing follows them.
Sequence sequence(const char *name, std::vector<SequencePhase> phases, int rounds = 1,
                  std::optional<SequencePhase> last = std::nullopt)
{
    return Sequence{name, std::move(phases), rounds, std::move(last)};
}

// For texts a test takes as valid. A refusal ends the whole test program through qFatal instead of
// failing one row, so a text that may be refused has to go to ParseSequence directly, as reads()
// and refused() do.
Sequence parsed(const QByteArray &text)
{
    const SequenceResult r = ParseSequence(text.toStdString());
    if (!r.value)
        qFatal("'%s' is refused: %s", text.constData(), r.error.message().c_str());
    return *r.value;
}

// "2/1" is phase 1 of round 2 (from 0), "last" the last phase, "-" none.
SequencePlace place(const Sequence &s, const QByteArray &text)
{
    // The last phase stands in the round after the final one, with phase 0 and the flag set: for
    // x3 the rounds are 0 to 2 and this gives round 3. The place is built even when the sequence
    // has no last phase, which the refusal rows rely on.
    if (text == "last")
        return SequencePlace{s.rounds, 0, true};
    // Nothing is checked against the sequence, so "3/0" of three rounds or "-1/0" comes out as
    // written and can be handed to AdvanceSequence to be refused. A part left out counts as 0.
    const QList<QByteArray> parts = text.split('/');
    return SequencePlace{parts.value(0).toLongLong(), parts.value(1).toInt(), false};
}

// Writes the form that place() reads, so expected places in the tables and places computed by the
// code compare as text.
QByteArray placeText(const SequencePlace &p)
{
    return p.last ? QByteArray("last") : QByteArray::number(p.round) + '/' + QByteArray::number(p.phase);
}

// Puts every field of a progress into one line, so a single comparison covers them all and a
// failure shows the whole state.
QByteArray progressText(const SequenceProgress &p)
{
    // Indexed by the number of the SequenceState value, so these words have to stay in the order
    // of that enumeration.
    static const char *const kStates[] = {"running", "waiting", "finished"};
    // Before any phase has ended, lastEnded holds no place worth comparing, so a dash is written
    // as long as `ends` is 0.
    return placeText(p.place) + " left " + QByteArray::number(p.left) + ' ' + kStates[static_cast<int>(p.state)]
           + " ends " + QByteArray::number(p.ends) + " last ended " + (p.ends > 0 ? placeText(p.lastEnded) : "-")
           + " used " + QByteArray::number(p.ticksUsed);
}

// A sequence of `count` one-second phases named A, B, C...; labels of letters only.
QByteArray manyPhases(int count, const char *after)
{
    QByteArray text;
    // After Z the letter is doubled: i = 25 gives Z, i = 26 gives AA and i = 29 gives DD. A number
    // in place of the second letter would not do, because an unquoted label ends at its first
    // digit.
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? ", " : "") + QByteArray(1 + i / 26, static_cast<char>('A' + i % 26)) + " 1s";
    return text + after;
}

// A running sequence one tick at a time, written out here on its own so that the jumps are
// checked against something that shares no code with them: the phases from `from` on laid
// out in a row, round after round, then the last phase; each tick takes a hundredth off
// the phase; at its zero the next starts at once, or waits when the phase ending says so;
// after the last of them the sequence is finished.
class SteppedSequence {
public:
    // `from` has to be a place the sequence has, since its phases are copied from there without a
    // check; the test verifies this with PhaseAt first. `ticks` is the most ticks the model will
    // be given.
    SteppedSequence(const Sequence &s, const SequencePlace &from, qint64 left, qint64 ticks)
    {
        // Enough phases for `ticks` from `from`: every phase lasts a second or more.
        const qint64 needed = ticks / kSecond + 2;
        // Each entry keeps its place beside its phase, so tick() can report places without working
        // out rounds again.
        const auto add = [this](SequencePlace at, const SequencePhase &phase) { m_row.push_back({at, phase}); };
        // From the last phase nothing follows, so the row is that one phase and its end finishes
        // the sequence.
        if (from.last) {
            add(from, *s.last);
        } else {
            // Until stopped, the last round there is ends it.
            const qint64 rounds = s.rounds == kUntilStopped ? kMaxSequenceRound + 1 : s.rounds;
            // Whole rounds are added until the row is longer than `needed`, which keeps a sequence
            // without an end, or a very late round, from filling memory. With two phases and 5000
            // ticks, `needed` is 52 and the loop stops after 27 rounds, at 54 entries.
            for (qint64 round = from.round; round < rounds; ++round) {
                // Only the first round starts in its middle; the rounds after it start at phase 0.
                for (int i = round == from.round ? from.phase : 0; i < int(s.phases.size()); ++i)
                    add(SequencePlace{round, i, false}, s.phases[std::size_t(i)]);
                if (qint64(m_row.size()) > needed)
                    break;
            }
            // A row still within `needed` means that the loop came to its last round and did not
            // break off early. After an early break the last phase would stand behind too few
            // rounds, so it is left out; the given ticks cannot reach it then.
            if (s.last && s.rounds != kUntilStopped && qint64(m_row.size()) <= needed)
                add(SequencePlace{s.rounds, 0, true}, *s.last);
        }
        // The order of the values is place, left, state, ends, lastEnded and ticksUsed. `left`
        // comes from the caller and may differ from the phase's duration, as when a minute was
        // added.
        m_progress = SequenceProgress{from, left, SequenceState::Running, 0, {}, 0};
    }
    // Applies one hundredth. Only the tick that brings `left` to zero moves the place, so a phase
    // of 100 ticks ends on its hundredth tick and the next one shows its full length at that same
    // moment.
    void tick()
    {
        SequenceProgress &p = m_progress;
        // A waiting or finished sequence ignores ticks altogether, which is why ticksUsed stays
        // where it stopped.
        if (p.state != SequenceState::Running)
            return;
        ++p.ticksUsed;
        if (--p.left > 0)
            return;
        // Taken before m_index moves on, because the waits flag of the phase that ended is needed
        // further down. The reference stays valid, as m_row does not change after construction.
        const Entry &ended = m_row[m_index];
        ++p.ends;
        p.lastEnded = ended.place;
        // The final phase's own wait is never looked at, since there is nothing to hold back. The
        // place stays on that phase with `left` at 0, the form that the finished rows of
        // advance_data expect.
        if (++m_index == m_row.size()) {
            p.state = SequenceState::Finished;
            return;
        }
        p.place = m_row[m_index].place;
        // Place and full length are set before the wait is looked at, so a waiting sequence
        // already stands at the phase it will start, not at the one that ended.
        p.left = m_row[m_index].phase.duration;
        if (ended.phase.waits)
            p.state = SequenceState::Waiting;
    }
    const SequenceProgress &progress() const { return m_progress; }

private:
    // One phase of the laid-out run together with its place in the sequence.
    struct Entry {
        SequencePlace place;
        SequencePhase phase;
    };
    // The phases in the order they run, starting with the one at `from`.
    std::vector<Entry> m_row;
    // The entry running or waiting to run; it equals the size of m_row once the sequence is
    // finished.
    std::size_t m_index = 0;
    SequenceProgress m_progress;
};

} // namespace

// Exercises sequences from text to running state. The first tests turn notation into values and
// back and check the refusals with their positions; the next check values built directly, through
// CheckSequence and a round trip. The rest give places, remaining ticks and tick counts to the
// arithmetic and compare its results with figures worked out by hand or with SteppedSequence. Rows
// come from the _data functions, and the helpers above turn short texts into places and progress
// into text.
class TestSequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a text, the value it must produce and the canonical text that value must be
    // written as.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Sequence>("expected");
        QTest::addColumn<QByteArray>("canonical");
        const SequencePhase work = phase("Work", 25 * kMinute);
        const SequencePhase rest = phase("Rest", 5 * kMinute);
        const SequencePhase longRest = phase("Long rest", 15 * kMinute);
        const auto row = [](const char *rule, const QByteArray &input, const Sequence &s, const QByteArray &canon) {
            QTest::newRow(rule) << input << s << canon;
        };
        // For input that is already canonical: writing the parsed value has to give back the very
        // same bytes.
        const auto same = [](const char *rule, const QByteArray &input, const Sequence &s) {
            QTest::newRow(rule) << input << s << input;
        };
        same("rounds, then a last phase", "Work 25m, Rest 5m x4, Long rest 15m",
             sequence("", {work, rest}, 4, longRest));
        same("a name before a colon", "Pomodoro: Work 25m, Rest 5m x4, Long rest 15m",
             sequence("Pomodoro", {work, rest}, 4, longRest));
        same("without rounds the phases run once", "Plank 30s, Rest 10s",
             sequence("", {phase("Plank", 30 * kSecond), phase("Rest", 10 * kSecond)}));
        same("one phase repeated", "Plank 30s x3", sequence("", {phase("Plank", 30 * kSecond)}, 3));
        same("forever repeats until stopped", "Work 40s, Rest 20s forever",
             sequence("", {phase("Work", 40 * kSecond), phase("Rest", 20 * kSecond)}, kUntilStopped));
        same("wait: the next phase waits for a click", "Work 25m wait, Rest 5m x4",
             sequence("", {phase("Work", 25 * kMinute, true), rest}, 4));
        same("wait on the round's last phase and on the last", "Work 25m, Rest 5m wait x4, Long rest 15m wait",
             sequence("", {work, phase("Rest", 5 * kMinute, true)}, 4, phase("Long rest", 15 * kMinute, true)));
        // A wait typed after xN belongs to the phase before the rounds, here the round's last, and
        // is written back in front of xN.
        row("wait after the rounds reads the same", "Rest 5m x4 wait",
            sequence("", {phase("Rest", 5 * kMinute, true)}, 4), "Rest 5m wait x4");
        row("words in any case", "Work 25m WAIT, Rest 5m X4, Stretch 1m",
            sequence("", {phase("Work", 25 * kMinute, true), rest}, 4, phase("Stretch", kMinute)),
            "Work 25m wait, Rest 5m x4, Stretch 1m");
        // A bare number is seconds, so 90 becomes 1m30s and 3605 becomes 1h5s with the empty
        // minutes left out. With colons, 10:00 is ten minutes and 0:05.25 is 525 ticks.
        row("durations as the countdown reads them", "A 90, B 1h 30m, C 10:00, D 1.5s, E 0:05.25, F 3605",
            sequence("", {phase("A", 90 * kSecond), phase("B", 90 * kMinute), phase("C", 10 * kMinute), phase("D", 150),
                          phase("E", 525), phase("F", kHour + 5 * kSecond)}),
            "A 1m30s, B 1h30m, C 10m, D 1.5s, E 5.25s, F 1h5s");
        row("blanks around words are free", "  Pomodoro :Work   25m ,Rest\t5m   x4 ,  Long rest 15m  ",
            sequence("Pomodoro", {work, rest}, 4, longRest), "Pomodoro: Work 25m, Rest 5m x4, Long rest 15m");
        row("x1 is written only before a last phase", "Work 25m x1", sequence("", {work}), "Work 25m");
        // Here x1 cannot be dropped: without it, "Rest 5m" would read as a second phase of the
        // round and no longer as the last phase.
        same("x1 before a last phase", "Work 25m x1, Rest 5m", sequence("", {work}, 1, rest));
        same("a label with a digit is quoted", "\"Round 2\" 5m", sequence("", {phase("Round 2", 5 * kMinute)}));
        same("a quote inside quotes is doubled", "\"Say \"\"hi\"\"\" 1m", sequence("", {phase("Say \"hi\"", kMinute)}));
        same("a comma inside quotes belongs to the label", "\"Salt, pepper\" 2m, Stir 1m",
             sequence("", {phase("Salt, pepper", 2 * kMinute), phase("Stir", kMinute)}));
        same("a colon inside quotes belongs to the label", "\"Part one: intro\" 3m",
             sequence("", {phase("Part one: intro", 3 * kMinute)}));
        same("a quoted name", "\"Tabata 8\": Work 20s, Rest 10s x8",
             sequence("Tabata 8", {phase("Work", 20 * kSecond), phase("Rest", 10 * kSecond)}, 8));
        row("quotes around a plain label are dropped", "\"Work\" 25m", sequence("", {work}), "Work 25m");
        same("words of the notation inside a label", "Wait for it 1m, Forever young 2m x2",
             sequence("", {phase("Wait for it", kMinute), phase("Forever young", 2 * kMinute)}, 2));
        same("any other character, of any script", "Café crème ☕ 3m",
             sequence("", {phase("Café crème ☕", 3 * kMinute)}));
        const QByteArray fortyChars = QString(40, QChar(0xE9)).toUtf8(); // 40 characters, 80 bytes
        // Exactly at the limit, which counts characters: a limit in bytes would refuse this label
        // at 80. The refusal table has the neighbouring case of 41.
        same("a label of 40 characters", fortyChars + " 1s",
             sequence("", {SequencePhase{fortyChars.toStdString(), kSecond, false}}));
        // One tick below 100 hours, the longest a phase, a round or a whole sequence of fixed
        // rounds may last.
        same("the longest phase", "A 99h59m59.99s", sequence("", {phase("A", 100 * kHour - 1)}));
        same("the shortest phase", "A 1s", sequence("", {phase("A", kSecond)}));
        same("the most rounds", "A 1s x99", sequence("", {phase("A", kSecond)}, 99));
        same("a second and a hundredth", "A 1.01s", sequence("", {phase("A", 101)}));
    }
    // Checks a row in both directions: the input gives the expected value, the value gives the
    // canonical text, and that text gives the value again. A failed check returns at once, so the
    // parsed value is only used after it is known to be there.
    void reads()
    {
        QFETCH(QByteArray, input);
        QFETCH(Sequence, expected);
        QFETCH(QByteArray, canonical);
        const SequenceResult r = ParseSequence(input.toStdString());
        QVERIFY2(r.value, r.error.message().c_str());
        QVERIFY2(*r.value == expected, FormatSequence(*r.value).c_str());
        QCOMPARE(QByteArray::fromStdString(FormatSequence(*r.value)), canonical);
        // An empty answer from CheckSequence means no problem, so whatever the parser accepts also
        // has to pass the check for values built in code.
        QCOMPARE(QByteArray::fromStdString(CheckSequence(*r.value)), QByteArray());
        // The canonical text reads back to the same value and is written the same again.
        const SequenceResult again = ParseSequence(canonical.toStdString());
        QVERIFY2(again.value, again.error.message().c_str());
        QVERIFY(*again.value == expected);
        QCOMPARE(QByteArray::fromStdString(FormatSequence(*again.value)), canonical);
    }

    // The limit of 30 applies to the phases of a round. A last phase comes on top of them, so the
    // second text with 31 phases in all is still accepted.
    void bounds()
    {
        const Sequence most = parsed(manyPhases(30, " x2"));
        QCOMPARE(most.phases.size(), kMaxSequencePhases);
        QCOMPARE(most.rounds, 2);
        QVERIFY(parsed(manyPhases(30, " x2, Last 1s")).last);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("offset"); // bytes
        QTest::addColumn<int>("column"); // characters, from 1
        QTest::addColumn<QByteArray>("reason");
        // The column is taken as offset + 1, which holds only while every character before the
        // error is a single byte. Rows with longer characters in front of the error are added
        // without this helper and give both numbers.
        const auto row = [](const char *rule, const QByteArray &input, int offset, const QByteArray &reason) {
            QTest::newRow(rule) << input << offset << offset + 1 << reason;
        };
        row("nothing", "", 0, "has no phase (try Work 25m, Rest 5m x4)");
        // The position is the end of the text, where the first phase should have begun.
        row("a name and nothing after it", "Pomodoro:", 9, "has no phase (try Work 25m, Rest 5m x4)");
        row("a phase without a duration", "Work, Rest 5m", 4, "phase 1 has no duration after its label");
        row("a phase without a label", "Work 25m, 5m", 10, "phase 2 has no label before its duration");
        // The label is only "Round", so the duration is read as "2 5m" from offset 6, and its 2
        // has no unit.
        row("an unquoted label ends at its first digit", "Round 2 5m", 6,
            "phase 1: '2 5m' has a number without its unit (h, m or s)");
        row("a bad duration says why, from where it starts", "Work 25m, Rest 5x", 15,
            "phase 2: '5x' has the unknown unit \"x\" (use h, m or s)");
        row("a bad duration before wait is quoted without the blank", "Work 5x wait", 5,
            "phase 1: '5x' has the unknown unit \"x\" (use h, m or s)");
        row("an unknown word after wait", "Work 25m wait please", 14,
            "has \"please\" after phase 1's duration, where only wait, xN or forever may follow");
        row("a word after a quoted label", "\"Round 2\" five 5m", 10,
            "phase 1 has no duration after its label (a duration starts with a digit)");
        row("a comma at the end", "Work 25m,", 9, "ends with a comma");
        row("two commas", "Work 25m,, Rest 5m", 9, "has two commas with no phase between them");
        row("a comma first", " , Work 25m", 1, "starts with a comma");
        row("a quote that is not closed", "Work 25m, \"Round 2 5m", 10, "has a quote that is not closed");
        row("a quote inside an unquoted label", "Bob's \"best\" 5m", 6,
            "has a quote inside a label: put the whole label in double quotes");
        row("a colon inside a later label", "Work 5m, Part: two 5m", 13,
            "has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a "
            "colon)");
        row("a colon with no name before it", " : Work 5m", 1, "has a colon with no name before it");
        row("an empty quoted label", "\"\" 5m", 0, "phase 1's label is empty");
        row("a blank at the end of a quoted label", "A 1m, \"Rest \" 5m", 6,
            "phase 2's label starts or ends with a blank");
        row("a label of 41 characters", QByteArray(41, 'a') + " 5m", 0, "phase 1's label is longer than 40 characters");
        row("a name of 41 characters", QByteArray(41, 'a') + ": A 5m", 0, "the name is longer than 40 characters");
        row("a tab inside a label", "Long\trest 5m", 0, "phase 1's label holds a tab or a control character");
        row("a line break", "Work 5m\nRest 5m", 7, "holds a control character (a sequence is one line)");
        row("bytes that are not UTF-8", "Caf\xC3 5m", 3, "is not valid UTF-8");
        // The three bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not
        // allow although the byte pattern looks regular.
        row("a surrogate in UTF-8", "A\xED\xA0\x80 5m", 1, "is not valid UTF-8");
        row("shorter than a second", "Work 0.99s", 5, "phase 1 is shorter than a second");
        row("zero rounds", "Work 5m x0", 8, "has no round (x1 to x99, or forever)");
        row("100 rounds", "Work 1s x100", 8, "has more than 99 rounds (x1 to x99, or forever)");
        // Far beyond any integer type: the number must be refused as too many rounds and must not
        // wrap round to a small count that passes.
        row("rounds of a thousand digits", "Work 1s x" + QByteArray(1000, '9'), 8,
            "has more than 99 rounds (x1 to x99, or forever)");
        row("the rounds twice", "Work 5m x2, Rest 5m x3", 20,
            "gives the rounds twice (the phases before the first xN repeat)");
        row("forever and a number of rounds", "Work 5m forever x2", 16,
            "gives the rounds twice (the phases before the first xN repeat)");
        row("wait twice", "Work 5m wait wait", 13, "phase 1 says wait twice");
        row("two phases after the rounds", "A 5m x2, B 1m, C 1m", 15,
            "has more than one phase after the rounds (xN or forever)");
        row("a last phase after forever", "A 5m forever, B 1m", 14,
            "has a last phase after forever, which it never reaches");
        // The error points at the start of the 31st phase. The length of the first 30 with their
        // separators is that offset: 26 phases of 4 bytes, 4 of 5 bytes and 30 separators of 2
        // bytes make 184.
        row("31 phases in a round", manyPhases(31, ""), int(manyPhases(30, ", ").size()),
            "has more than 30 phases in a round");
        // 60 and 40 hours make 100 hours, a single hundredth too many. The position is that of the
        // duration that crosses the limit, not of its label.
        row("a round longer than 99:59:59.99", "A 60h, B 40h", 9, "makes a round longer than 99:59:59.99");
        row("rounds that make it too long", "A 30h x4", 6, "makes the sequence longer than 99:59:59.99 in all");
        // Three rounds make 90 hours and are fine alone; the last phase's 10 hours bring the total
        // to 100, so the error points at them.
        row("a last phase that makes it too long", "A 30h x3, B 10h", 12,
            "makes the sequence longer than 99:59:59.99 in all");
        row("a phase longer than a countdown", "A 100h", 2, "phase 1: '100h' is longer than 99:59:59.99");
        // The text has 2009 bytes, and the offset is that of the first byte past the limit.
        row("over 2000 bytes as typed", "A 1s, B" + QByteArray(2000, ' ') + "1s", 2000, "is longer than 2000 bytes");
        // Typed in under 2000 bytes, longer written out: durations in seconds become h, m and s.
        QByteArray widened = QString(40, QChar(0xE9)).toUtf8() + ":";
        // The name and colon take 81 bytes, and the 30 phases of 61 bytes with their separators
        // bring the text to 1970. Each 5999 is written out as 1h39m59s, four bytes longer, which
        // makes 2090 and crosses the limit.
        for (int i = 0; i < 30; ++i)
            widened += (i > 0 ? ", " : " ") + QString(28, QChar(0xE0 + i % 5)).toUtf8() + " 5999";
        QTest::newRow("over 2000 bytes written out")
            << widened << int(widened.size()) << int(QString::fromUtf8(widened).size()) + 1
            << QByteArray("is longer than 2000 bytes written out");
        // The error is at the end of the text: 15 bytes but only 13 characters, as é and è take
        // two bytes each, so the column counted from 1 is 14.
        QTest::newRow("the column counts characters, not bytes")
            << QByteArray("Thé 5m, Crème") << 15 << 14 << QByteArray("phase 2 has no duration after its label");
    }
    void refused()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, offset);
        QFETCH(int, column);
        QFETCH(QByteArray, reason);
        // Keeps the table honest: only the row about typed length may exceed 2000 bytes, so no
        // other row can be refused for its length instead of its own rule.
        QVERIFY(input.size() <= 2000 || reason == "is longer than 2000 bytes");
        const SequenceResult r = ParseSequence(std::string_view(input.constData(), input.size()));
        QVERIFY2(!r.value, FormatSequence(*r.value).c_str());
        QCOMPARE(QByteArray::fromStdString(r.error.reason), reason);
        QCOMPARE(int(r.error.offset), offset);
        QCOMPARE(int(r.error.column), column);
        // The message shown to a user carries the column in characters; the byte offset is left to
        // callers that index into the text.
        QCOMPARE(QByteArray::fromStdString(r.error.message()),
                 "character " + QByteArray::number(column) + ": " + reason);
    }

    // Every valid value is written so that it reads back the same, whatever its labels hold.
    void valueRoundTrips_data()
    {
        QTest::addColumn<Sequence>("value");
        const auto row = [](const char *rule, const Sequence &s) { QTest::newRow(rule) << s; };
        // Every label here would be read as something else without quotes: a separator, a duration
        // or the start of a quoted label.
        row("labels of the notation's own characters",
            sequence("a \"b\", c: 1", {phase("\"", kSecond), phase(",", kSecond), phase(":", kSecond),
                                       phase("5", kSecond), phase("\"\"x\"", kSecond)}));
        row("labels of the notation's words",
            sequence("forever",
                     {phase("wait", kSecond), phase("x", kSecond), phase("x4", kSecond), phase("forever x2", kSecond)},
                     2, phase("Wait", kSecond)));
        row("labels of dots, blanks inside and a quote at the start",
            sequence("", {phase(". .", kSecond), phase("a   b", kSecond), phase("\"Yes\", she said", kSecond)}));
        row("until stopped, every phase waiting",
            sequence("N", {phase("A", kSecond, true), phase("B", kMinute, true)}, kUntilStopped));
        row("one round and a last phase", sequence("", {phase("A", kSecond)}, 1, phase("B", kSecond, true)));
        // Lengths with empty fields in between: C is an hour and one hundredth, D has hours and
        // minutes only, and E is a minute and half a second. All of them together stay below 100
        // hours.
        row("durations of every field",
            sequence("", {phase("A", 101), phase("B", 110), phase("C", kHour + 1),
                          phase("D", 90 * kHour + 59 * kMinute), phase("E", kMinute + 50)}));
    }
    // The value is checked first, so a failure further on lies in writing or reading and not in a
    // row that was never valid.
    void valueRoundTrips()
    {
        QFETCH(Sequence, value);
        QCOMPARE(QByteArray::fromStdString(CheckSequence(value)), QByteArray());
        const std::string text = FormatSequence(value);
        const SequenceResult r = ParseSequence(text);
        QVERIFY2(r.value, (text + " -> " + r.error.message()).c_str());
        QVERIFY2(*r.value == value, text.c_str());
        QCOMPARE(FormatSequence(*r.value), text);
    }

    // A value built in code (a dialog, a state file) is checked against the same bounds.
    void invalidValues_data()
    {
        QTest::addColumn<Sequence>("value");
        QTest::addColumn<QByteArray>("problem");
        const SequencePhase a = phase("A", kMinute);
        QTest::newRow("no phase") << sequence("", {}) << QByteArray("has no phase");
        QTest::newRow("negative rounds") << sequence("", {a}, -1) << QByteArray("has rounds outside 1 to 99");
        QTest::newRow("100 rounds") << sequence("", {a}, 100) << QByteArray("has rounds outside 1 to 99");
        QTest::newRow("a last phase after forever")
            << sequence("", {a}, kUntilStopped, a)
            << QByteArray("has a last phase after forever, which it never reaches");
        // 99 ticks, one below the shortest phase.
        QTest::newRow("a phase under a second")
            << sequence("", {a, phase("B", 99)})
            << QByteArray("has a phase shorter than a second or longer than 99:59:59.99");
        // Each round of 50 hours is allowed; only the two together reach 100 hours and cross the
        // limit.
        QTest::newRow("too long in all") << sequence("", {phase("A", 50 * kHour)}, 2)
                                         << QByteArray("is longer than 99:59:59.99 in all");
        // The last phase is numbered after the phases of one round, so with a single phase in the
        // round it is phase 2, however often the round repeats.
        QTest::newRow("a line break in the last label")
            << sequence("", {a}, 2, phase("B\nC", kMinute))
            << QByteArray("phase 2's label holds a tab or a control character");
        QTest::newRow("a name with a blank at its end")
            << sequence("N ", {a}) << QByteArray("the name starts or ends with a blank");
    }
    void invalidValues()
    {
        QFETCH(Sequence, value);
        QFETCH(QByteArray, problem);
        QCOMPARE(QByteArray::fromStdString(CheckSequence(value)), problem);
        // The arithmetic refuses every shape it cannot run; it does not read the labels.
        const bool labelsOnly = problem.contains("label") || problem.contains("name");
        // Starts at the first phase with a second left and takes one tick, a request that any
        // runnable shape can meet. Whether a result comes back therefore depends on the sequence
        // alone: the rows about labels and names get one, the others do not.
        QCOMPARE(bool(AdvanceSequence(value, SequencePlace{}, kSecond, 1)), labelsOnly);
    }

    // The expected texts are worked out by hand for a full round of 180000 ticks: 150000 of work
    // and 30000 of rest.
    void advance_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<qint64>("left"); // 0: the phase's full length
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<QByteArray>("expected"); // progressText
        const QByteArray pomodoro = "Work 25m, Rest 5m x4, Long rest 15m";
        const qint64 round = 30 * kMinute;
        const auto row = [](const char *rule, const QByteArray &text, const QByteArray &from, qint64 left, qint64 ticks,
                            const QByteArray &expected) {
            QTest::newRow(rule) << text << from << left << ticks << expected;
        };
        row("inside the first phase", pomodoro, "0/0", 0, 100, "0/0 left 149900 running ends 0 last ended - used 100");
        row("a phase's end starts the next at the same tick", pomodoro, "0/0", 0, 25 * kMinute,
            "0/1 left 30000 running ends 1 last ended 0/0 used 150000");
        // Two rounds take 360000 ticks and the work phase 150000, so the last 100 ticks come off
        // the rest: 29900 left. Two ends in each of two rounds and one more make five.
        row("rounds pass: the round and the ends", pomodoro, "0/0", 0, 2 * round + 25 * kMinute + 100,
            "2/1 left 29900 running ends 5 last ended 2/0 used 510100");
        row("after the rounds, the last phase", pomodoro, "0/0", 0, 4 * round + 50,
            "last left 89950 running ends 8 last ended 3/1 used 720050");
        // Four rounds and the last phase make 720000 + 90000 = 810000 ticks; ticksUsed stops there
        // however many ticks are offered.
        row("past the end: finished, the ticks after it not used", pomodoro, "0/0", 0, 1'000'000'000,
            "last left 0 finished ends 9 last ended last used 810000");
        row("ending exactly at the end", pomodoro, "0/0", 0, 4 * round + 15 * kMinute,
            "last left 0 finished ends 9 last ended last used 810000");
        // The 500 ticks beyond the end of the work phase are not used, since the rest has not been
        // started by a click.
        row("a phase that waits stops at the next, its full length left", "Work 25m wait, Rest 5m x4", "0/0", 0,
            25 * kMinute + 500, "0/1 left 30000 waiting ends 1 last ended 0/0 used 150000");
        row("a wait on the round's last phase stops between rounds", "Work 25m, Rest 5m wait x4", "0/0", 0, round + 1,
            "1/0 left 150000 waiting ends 2 last ended 0/1 used 180000");
        // The start is in the second and final round, so its 180000 ticks lead to the last phase,
        // which waits with its whole 90000 left.
        row("the final round's wait holds the last phase", "Work 25m, Rest 5m wait x2, Long rest 15m", "1/0", 0,
            1'000'000'000, "last left 90000 waiting ends 2 last ended 1/1 used 180000");
        row("a wait at the very end does nothing", "Work 25m, Rest 5m wait", "0/1", 0, 1'000'000'000,
            "0/1 left 0 finished ends 1 last ended 0/1 used 30000");
        row("a minute added to the phase", pomodoro, "0/0", 25 * kMinute + kMinute, 26 * kMinute,
            "0/1 left 30000 running ends 1 last ended 0/0 used 156000");
        row("from a later round's last phase", pomodoro, "3/1", 100, 100,
            "last left 90000 running ends 1 last ended 3/1 used 100");
        row("no ticks: nothing moves", pomodoro, "2/1", 500, 0, "2/1 left 500 running ends 0 last ended - used 0");
        // Four weeks are 241920000 ticks and a round is 6000, which gives exactly 40320 rounds
        // with two ends each.
        row("until stopped, four weeks on", "Work 40s, Rest 20s forever", "0/0", 0, 28LL * 24 * 3600 * kSecond,
            "40320/0 left 4000 running ends 80640 last ended 40319/1 used 241920000");
        // The largest tick count must not overflow on the way. Divided by 6000 it leaves 1807
        // ticks, which come off the 4000 of the next work phase and leave 2193.
        row("until stopped, at the far end of the ticks", "Work 40s, Rest 20s forever", "0/0", 0,
            std::numeric_limits<qint64>::max(),
            "1537228672809129/0 left 2193 running ends 3074457345618258 last ended 1537228672809128/1 used "
                + QByteArray::number(std::numeric_limits<qint64>::max()));
    }
    void advance()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, from);
        QFETCH(qint64, left);
        QFETCH(qint64, ticks);
        QFETCH(QByteArray, expected);
        const Sequence s = parsed(text);
        const SequencePlace start = place(s, from);
        // A `left` of 0 in the table stands for the phase's own duration, so the place has to
        // exist in the sequence for PhaseAt to give a phase.
        const std::optional<SequenceProgress> p =
            AdvanceSequence(s, start, left > 0 ? left : PhaseAt(s, start)->duration, ticks);
        QVERIFY(p);
        QCOMPARE(progressText(*p), expected);
    }

    // The jumps land where stepping one tick at a time does, at every tick of the run.
    void advanceMatchesStepping_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<qint64>("left"); // 0: the phase's full length
        QTest::addColumn<int>("ticks");
        // A round is 450 ticks, so three rounds and the last phase end at 1550. The 2000 ticks go
        // past the finish and show that nothing moves after it.
        QTest::newRow("rounds, then a last phase")
            << QByteArray("A 1s, B 2s, C 1.5s x3, D 2s") << QByteArray("0/0") << 0LL << 2000;
        QTest::newRow("a wait inside the round")
            << QByteArray("A 1s wait, B 2s x3, D 1s") << QByteArray("0/0") << 0LL << 1000;
        QTest::newRow("a wait between rounds")
            << QByteArray("A 1s, B 1.01s wait x4") << QByteArray("1/0") << 0LL << 1000;
        QTest::newRow("waits everywhere")
            << QByteArray("A 1s wait, B 1s wait x2, C 1s wait") << QByteArray("1/1") << 0LL << 500;
        QTest::newRow("until stopped") << QByteArray("A 1s, B 2.5s forever") << QByteArray("0/0") << 0LL << 5000;
        // Starts at round 2^62, the highest round a start may have: the row one higher in
        // advanceRefusesWhatNoRunHas_data is refused.
        QTest::newRow("until stopped, from a late round")
            << QByteArray("A 1.5s forever") << QByteArray("4611686018427387904/0") << 0LL << 1000;
        QTest::newRow("one phase, the most rounds") << QByteArray("A 1s x99") << QByteArray("0/0") << 0LL << 10000;
        // 50 ticks of the phase and an added minute make 6050, more than the phase's own 200. With
        // a full round of 300 and the last phase of 200 the run finishes at 6550.
        QTest::newRow("from the middle of a round, a minute added")
            << QByteArray("A 1s, B 2s x3, D 2s") << QByteArray("1/1") << 6050LL << 8000;
        QTest::newRow("from the last phase") << QByteArray("A 1s x3, D 2s") << QByteArray("last") << 3LL << 10;
        QTest::newRow("from the last tick of a round's last phase")
            << QByteArray("A 1s, B 1s x5") << QByteArray("2/1") << 1LL << 1000;
        QTest::newRow("30 phases in a round") << manyPhases(30, " x3, Z 1s") << QByteArray("0/0") << 0LL << 9200;
    }
    // Runs three computations side by side: AdvanceSequence from the unchanged start with t ticks,
    // StepSequence on a progress it updates in place, and the model. The elapsed-time check is
    // left out when the start is already at kMaxElapsed, because a saturated value cannot grow by
    // the ticks used.
    void advanceMatchesStepping()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, from);
        QFETCH(qint64, left);
        QFETCH(int, ticks);
        const Sequence s = parsed(text);
        const SequencePlace start = place(s, from);
        QVERIFY(PhaseAt(s, start));
        const qint64 startLeft = left > 0 ? left : PhaseAt(s, start)->duration;
        SteppedSequence model(s, start, startLeft, ticks);
        SequenceProgress stepped{start, startLeft, SequenceState::Running, 0, {}, 0};
        bool stopped = false;
        for (int t = 0; t <= ticks; ++t) {
            const std::optional<SequenceProgress> jumped = AdvanceSequence(s, start, startLeft, t);
            QVERIFY(jumped);
            // Compared by hand so that a failure names the tick at which the two first part;
            // QCOMPARE alone would show only the two texts.
            if (progressText(*jumped) != progressText(model.progress()))
                QFAIL(("after " + QByteArray::number(t) + " ticks: " + progressText(*jumped) + " instead of "
                       + progressText(model.progress()))
                          .constData());
            QCOMPARE(progressText(stepped), progressText(model.progress()));
            // The schedule's elapsed time, what a lap's total counts, moves with the ticks used.
            if (const std::int64_t before = ElapsedAt(s, start, startLeft); before < kMaxElapsed)
                QCOMPARE(ElapsedAt(s, jumped->place, jumped->left) - before, jumped->ticksUsed);
            // Model and stepped progress move only after the comparisons, so at the top of the
            // loop both have taken exactly t ticks, beginning with the untouched start at t = 0.
            model.tick();
            StepSequence(s, stepped);
            stopped = stopped || model.progress().state != SequenceState::Running;
        }
        // Each row reaches what it is about: a stop, or many ends.
        QVERIFY(stopped || model.progress().ends > 3);
    }

    // Past the last phase's zero the elapsed time goes on; a place the sequence has not is 0;
    // a round far into one that runs until stopped saturates.
    void elapsedAtTheEdges()
    {
        // A round is 300 ticks. In round 2 with 50 left of B, two rounds, one A and 150 ticks of B
        // have passed: 850. A `left` of -500 adds 500 to the full 1100 of rounds and last phase.
        const Sequence s = parsed("A 1s, B 2s x3, D 2s");
        QCOMPARE(ElapsedAt(s, SequencePlace{}, 100), 0);
        QCOMPARE(ElapsedAt(s, SequencePlace{2, 1, false}, 50), 3 * 100 + 2 * 200 + 150);
        QCOMPARE(ElapsedAt(s, SequencePlace{3, 0, true}, -500), 900 + 200 + 500);
        QCOMPARE(ElapsedAt(s, SequencePlace{3, 0, false}, 100), 0);
        // 99 hours are 35640000 ticks, and 2^40 rounds of them exceed what a signed 64-bit number
        // holds, so the answer must be kMaxElapsed and not a wrapped value.
        const Sequence forever = parsed("A 99h forever");
        QCOMPARE(ElapsedAt(forever, SequencePlace{std::int64_t(1) << 40, 0, false}, 1), kMaxElapsed);
    }

    // The final place is the one phase with none after it, and walking the sequence from its
    // start reaches it.
    void finalPlace_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("final");
        QTest::newRow("one phase") << QByteArray("A 1s") << QByteArray("0/0");
        QTest::newRow("rounds end with their last phase") << QByteArray("A 1s, B 2s x3") << QByteArray("2/1");
        QTest::newRow("a last phase after the rounds") << QByteArray("A 1s, B 2s x3, C 3s") << QByteArray("last");
    }
    void finalPlace()
    {
        QFETCH(QByteArray, text);
        const Sequence s = parsed(text);
        const std::optional<SequencePlace> final = FinalPlace(s);
        QVERIFY(final);
        // QTEST compares with the "final" column of the current row by its name, so that column
        // needs no QFETCH.
        QTEST(placeText(*final), "final");
        QVERIFY(PhaseAt(s, *final));
        QVERIFY(!NextPlace(s, *final));
        SequencePlace walked;
        // The bound ends the walk even if NextPlace never ran out of places. The longest row has
        // seven phases and needs six steps.
        for (int step = 0; step < 100; ++step) {
            const std::optional<SequencePlace> next = NextPlace(s, walked);
            if (!next)
                break;
            walked = *next;
        }
        QCOMPARE(placeText(walked), placeText(*final));
    }

    // Each row breaks one condition on an otherwise valid sequence, so the refusal can only come
    // from the place, the remaining ticks or the tick count.
    void advanceRefusesWhatNoRunHas_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("ticks");
        // Rounds count from 0, so three rounds end with round 2 and round 3 exists only as the
        // place of a last phase.
        QTest::newRow("a round past the rounds") << QByteArray("A 1s x3") << QByteArray("3/0") << 100LL << 1LL;
        QTest::newRow("a phase past the round") << QByteArray("A 1s x3") << QByteArray("0/1") << 100LL << 1LL;
        QTest::newRow("a negative round") << QByteArray("A 1s forever") << QByteArray("-1/0") << 100LL << 1LL;
        QTest::newRow("a last phase the sequence has not")
            << QByteArray("A 1s x3") << QByteArray("last") << 100LL << 1LL;
        // Here 0 is passed on as it is, unlike in the two advance tests, where it stands for the
        // full length.
        QTest::newRow("nothing left") << QByteArray("A 1s x3") << QByteArray("0/0") << 0LL << 1LL;
        QTest::newRow("more left than a countdown holds")
            << QByteArray("A 1s x3") << QByteArray("0/0") << 100LL * kHour << 1LL;
        QTest::newRow("negative ticks") << QByteArray("A 1s x3") << QByteArray("0/0") << 100LL << -1LL;
        QTest::newRow("a round until stopped past 2^62")
            << QByteArray("A 1s forever") << QByteArray("4611686018427387905/0") << 100LL << 1LL;
    }
    void advanceRefusesWhatNoRunHas()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, from);
        QFETCH(qint64, left);
        QFETCH(qint64, ticks);
        const Sequence s = parsed(text);
        QVERIFY(!AdvanceSequence(s, place(s, from), left, ticks));
    }
};

// Gives the program a main without an application object; nothing in these tests needs an event
// loop.
QTEST_APPLESS_MAIN(TestSequence)
#include "tst_sequence.moc"
