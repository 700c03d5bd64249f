// SPDX-License-Identifier: MIT
// What N ticks do, against a plain tick-by-tick model of the rules written here: alarms,
// stop on alarm, the warning, zero, auto reset and overtime, in plain counts and inside
// sequences with their phase ends, rounds and waits; the same in one burst, one tick at a
// time or split anywhere; bounded for any number of ticks and any hostile state.
#include "CountEngine.h"
#include "CounterTimeSupport.h"

#include <QTest>

#include <limits>
#include <vector>

// The settings dialog's rules of a row, and whether its count starts past zero.
struct Options {
    bool alarm = false; // Enable alarm
    bool atZero = false; // Alarm at zero
    bool stop = false; // Stop when alarm
    bool reset = false; // Auto reset
    bool overtime = false; // Count on past zero
    bool startsOver = false; // the count's state, not a rule: already past zero
};
// Lets a QVariant hold Options, which is how a data row carries the value to QFETCH.
Q_DECLARE_METATYPE(Options)

namespace {

// The model: the sequence unrolled into its phases, one after another, and each tick
// applied by the rules as a user sees them.
struct Slot {
    std::int64_t round;
    std::int32_t phase;
    // Set only for the sequence's separate closing phase, which comes after all the rounds.
    bool last;
    std::int64_t duration;
    bool waits;
};

struct ModelEvent {
    CountEventKind kind;
    std::int64_t tick;
    TCounterTime value;
    bool over;
    // An index into Model::slots. It means nothing for a plain count, where it stays 0.
    std::size_t slot; // where the count is after it
    bool timeIsUp;
};

class Model {
public:
    // `roundsToUnroll` bounds a sequence that repeats until stopped.
    Model(const Sequence *sequence, std::int64_t roundsToUnroll)
    {
        // Leaves slots empty, which is how stepOnce tells a plain count from a sequence.
        if (!sequence)
            return;
        const std::int64_t rounds = sequence->rounds == kUntilStopped ? roundsToUnroll : sequence->rounds;
        for (std::int64_t r = 0; r < rounds; ++r)
            for (std::size_t p = 0; p < sequence->phases.size(); ++p)
                slots.push_back({r, std::int32_t(p), false, sequence->phases[p].duration, sequence->phases[p].waits});
        // The closing phase takes the round after the last one. With 3 rounds of two phases the
        // slots are 0/0, 0/1, 1/0, 1/1, 2/0, 2/1 and then round 3, phase 0 with last set.
        if (sequence->last)
            slots.push_back({rounds, 0, true, sequence->last->duration, sequence->last->waits});
    }

    std::vector<Slot> slots;
    // The caller sets value, forward, over and slot after construction; the constructor fills in
    // only the slots.
    TCounterTime value{};
    bool forward = false;
    bool over = false;
    bool running = true;
    bool waiting = false;
    std::size_t slot = 0;
    // Counts only ticks taken while running, so at the end it is the number of ticks the engine
    // should report as used.
    std::int64_t tick = 0;
    std::vector<ModelEvent> events;

    bool inWarning(const CountSetup &setup) const
    {
        // The warning is a range, not a moment: with warnAt at 3 s it holds from 3.00 down to
        // 0.01. A warnAt of zero turns it off, as does counting up or being past zero.
        const std::int64_t left = TotalHundredths(value);
        const std::int64_t warn = TotalHundredths(setup.warnAt);
        return !forward && !over && warn > 0 && left > 0 && left <= warn;
    }

    void add(CountEventKind kind, bool timeIsUp = false)
    {
        // Records the count as it is now, so a caller must change value, slot and over before
        // adding the event that reports the change.
        events.push_back({kind, tick, value, over, slot, timeIsUp});
    }

    void stepOnce(const CountSetup &setup)
    {
        // A stopped count uses no ticks, so whatever is left of a burst after a stop or a wait
        // goes uncounted.
        if (!running)
            return;
        ++tick;
        // Past zero the value only climbs. No alarm or warning is looked at, even when the value
        // passes alarmAt.
        if (over) {
            StepUp(value);
            return;
        }
        const CountRules &r = setup.rules;
        // Taken before the value moves, so that the warning is raised on entering its range and
        // not again on each tick inside it.
        const bool wasWarning = inWarning(setup);
        const auto warningNow = [&] {
            if (!wasWarning && inWarning(setup))
                add(CountEventKind::Warning);
        };
        // Covers every phase but the final one. The final phase falls through to the countdown
        // rules below, where zero, overtime and auto reset apply.
        if (!slots.empty() && slot + 1 < slots.size()) {
            // A phase's last hundredth and its end share one tick: a 5 s phase shows 0.01 after
            // 499 ticks, and the 500th loads the next phase in full. Zero is therefore never a
            // value between two phases, and the alarm at zero does not ring there.
            if (TotalHundredths(value) > 1) {
                StepDown(value);
                warningNow();
                if (r.alarmEnabled && IsTimeEqual(value, r.alarmAt)) {
                    add(CountEventKind::Alarm);
                    if (r.stopWhenAlarm) {
                        running = false;
                        add(CountEventKind::Stop);
                    }
                }
                return;
            }
            // Read before the slot advances, because the wait belongs to the phase that has just
            // ended.
            const bool waits = slots[slot].waits;
            ++slot;
            value = FromHundredths(slots[slot].duration);
            // The next phase is already loaded when the count stops, so PhaseEnd and Wait both
            // report the new slot with its whole duration.
            if (waits) {
                waiting = true;
                running = false;
            }
            add(CountEventKind::PhaseEnd);
            if (waits)
                add(CountEventKind::Wait);
            else
                warningNow();
            return;
        }
        forward ? StepUp(value) : StepDown(value);
        warningNow();
        // Limited to countdowns, so a stopwatch that wraps round to zero does not count as having
        // run out.
        const bool atZero = !forward && IsTimeEqual(value, TCounterTime{});
        // One condition covers both causes, so an alarm time of zero together with the alarm at
        // zero still gives a single Alarm event.
        if (r.alarmEnabled && (IsTimeEqual(value, r.alarmAt) || (atZero && r.alarmAtZero))) {
            add(CountEventKind::Alarm, atZero);
            // Stopping does not return: at zero the Zero event and its follow-ups still come in
            // this same tick. With overtime also set, the count ends stopped and marked as past
            // zero.
            if (r.stopWhenAlarm) {
                running = false;
                add(CountEventKind::Stop);
            }
        }
        if (!atZero)
            return;
        add(CountEventKind::Zero);
        if (!slots.empty())
            add(CountEventKind::Finished);
        // Overtime is tested first, so it wins when auto reset is set as well.
        if (r.overtime) {
            over = true;
            add(CountEventKind::Overtime);
        } else if (r.autoReset) {
            // A sequence goes back to its first phase, a plain count to the setup's start time.
            // Neither starts running again.
            if (!slots.empty()) {
                slot = 0;
                value = FromHundredths(slots[0].duration);
            } else {
                value = setup.startTime;
            }
            running = false;
            add(CountEventKind::AutoReset);
        } else if (running) {
            running = false;
            add(CountEventKind::Stop);
        }
    }
};

Sequence read(const QByteArray &text)
{
    const SequenceResult result = ParseSequence(text.toStdString());
    // A text that does not parse is a mistake in the test itself, so the program aborts with the
    // parser's message instead of failing one row.
    if (!result.value)
        qFatal("'%s': %s", text.constData(), result.error.message().c_str());
    return *result.value;
}

CountSetup setup(const Options &options, const TCounterTime &alarmAt, const TCounterTime &warnAt,
                 const TCounterTime &start)
{
    CountSetup s;
    // The values are matched by position, and the last four are all bool, so swapping two would
    // still compile. startsOver is not among them: it belongs to the CountState.
    s.rules = CountRules{options.alarm, alarmAt, options.atZero, options.stop, options.reset, options.overtime};
    s.warnAt = warnAt;
    s.startTime = start;
    return s;
}

const char *name(CountEventKind kind)
{
    // There is no default case, so a compiler with switch warnings on can point out a kind that
    // was added without a name.
    switch (kind) {
    case CountEventKind::Warning:
        return "warning";
    case CountEventKind::Alarm:
        return "alarm";
    case CountEventKind::Stop:
        return "stop";
    case CountEventKind::Zero:
        return "zero";
    case CountEventKind::Finished:
        return "finished";
    case CountEventKind::Overtime:
        return "overtime";
    case CountEventKind::AutoReset:
        return "reset";
    case CountEventKind::PhaseEnd:
        return "phase end";
    case CountEventKind::Wait:
        return "wait";
    }
    return "?";
}

QByteArray placeText(const SequencePlace &p)
{
    return p.last ? QByteArray("last") : QByteArray::number(p.round) + '/' + QByteArray::number(p.phase);
}

QByteArray describe(const CountRun &run)
{
    // Builds the failure text: each listed event as its tick and name, with "(up)" where the time
    // ran out, then the place, value, flags and ticks used.
    QByteArray out;
    for (const CountEvent &e : run.events)
        out += QByteArray::number(e.tick) + ' ' + name(e.kind) + (e.timeIsUp ? "(up)" : "") + ", ";
    return out + "then " + placeText(run.state.place) + ' ' + text(run.state.value)
           + (run.state.running ? " running" : " stopped") + (run.state.waiting ? " waiting" : "")
           + (run.state.over ? " over" : "") + " used " + QByteArray::number(run.ticksUsed);
}

// The engine's run agrees with the model's: every event, in order, at its tick, with the
// count where that tick left it; the count after; the ticks used.
void compare(const CountRun &run, const Model &model, const Sequence *sequence)
{
    // Turns a model index into the engine's round and phase. Called only with a sequence, since a
    // plain count has no slots to index.
    const auto placeOf = [&](std::size_t slot) {
        const Slot &s = model.slots[slot];
        return SequencePlace{s.round, s.phase, s.last};
    };
    const std::size_t listed = run.events.size();
    // Events beyond the list are still counted, so listed and unlisted together must equal the
    // model's total.
    QCOMPARE(std::int64_t(listed) + run.unlisted, std::int64_t(model.events.size()));
    // Walks the list in two parts. If the list held 4 events plus 2 that end the run, and the
    // model had 10, entries 0 to 3 would match model events 0 to 3, and entries 4 and 5 would
    // match 8 and 9.
    for (std::size_t i = 0; i < listed; ++i) {
        // The first kMaxListedEvents, then those that end the run.
        const std::size_t m = i < kMaxListedEvents ? i : model.events.size() - (listed - i);
        const CountEvent &e = run.events[i];
        const ModelEvent &want = model.events[m];
        const QByteArray where = "event " + QByteArray::number(qulonglong(i)) + ": " + describe(run);
        QVERIFY2(e.kind == want.kind && e.tick == want.tick && e.timeIsUp == want.timeIsUp, where.constData());
        QVERIFY2(IsTimeEqual(e.at.value, want.value) && e.at.over == want.over, where.constData());
        if (sequence)
            QVERIFY2(e.at.place == placeOf(want.slot), where.constData());
    }
    const QByteArray where = describe(run);
    QVERIFY2(IsTimeEqual(run.state.value, model.value), (where + " instead of " + text(model.value)).constData());
    QCOMPARE(run.state.over, model.over);
    QCOMPARE(run.state.running, model.running);
    QCOMPARE(run.state.waiting, model.waiting);
    QCOMPARE(run.ticksUsed, model.tick);
    if (sequence)
        QVERIFY2(run.state.place == placeOf(model.slot), where.constData());
}

// No row starts at ten minutes, so a plain count's auto reset to the start time cannot be mistaken
// for a return to the row's own value.
const TCounterTime kStart = T(0, 10, 0, 0);

} // namespace

class TestCountEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void againstTickByTick_data()
    {
        QTest::addColumn<QByteArray>("sequence"); // empty: a plain count
        QTest::addColumn<int>("fromSlot"); // the phase it starts in, unrolled
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<Options>("options");
        QTest::addColumn<TCounterTime>("alarmAt");
        QTest::addColumn<TCounterTime>("warnAt");
        QTest::addColumn<int>("ticks");
        // Zero, with a different effect in each column: as warnAt it turns the warning off, while
        // as alarmAt it can be met only at zero.
        const TCounterTime none{};
        const QByteArray abc = "A: a 5s, b 5s, c 5s";
        // A sequence's last end rings as a countdown's zero with the alarm at zero set.
        QTest::newRow("sequence: an alarm that stops, met in its first phase")
            << abc << 0 << false << T(0, 0, 4, 50) << Options{.alarm = true, .atZero = true, .stop = true}
            << T(0, 0, 2, 0) << none << 700;
        // The count starts at 1.00, already below the 2 s alarm, so this phase cannot ring. It
        // ends at tick 100, and the next one meets the alarm at tick 400.
        QTest::newRow("sequence: an alarm that stops, met in a later phase")
            << abc << 1 << false << T(0, 0, 1, 0) << Options{.alarm = true, .atZero = true, .stop = true}
            << T(0, 0, 2, 0) << none << 700;
        // Alarms come at ticks 300, 800 and 1300, the end at 1500, and 500 ticks are left over.
        QTest::newRow("sequence: an alarm in every phase, then the end and auto reset")
            << abc << 0 << false << T(0, 0, 5, 0) << Options{.alarm = true, .atZero = true, .reset = true}
            << T(0, 0, 2, 0) << none << 2000;
        QTest::newRow("sequence: the end stops it")
            << abc << 0 << false << T(0, 0, 5, 0) << Options{.alarm = true, .atZero = true} << none << none << 1600;
        QTest::newRow("sequence: the end goes on past zero")
            << abc << 2 << false << T(0, 0, 3, 0) << Options{.alarm = true, .atZero = true, .overtime = true} << none
            << none << 800;
        // The alarm stops the count at tick 300, yet the same tick still marks it as past zero.
        // The remaining 500 ticks must not move it.
        QTest::newRow("sequence: an alarm at zero that stops, with overtime")
            << abc << 2 << false << T(0, 0, 3, 0)
            << Options{.alarm = true, .atZero = true, .stop = true, .overtime = true} << none << none << 800;
        QTest::newRow("sequence: the warning in every phase")
            << QByteArray("a 5s, b 2s x3, c 4s") << 0 << false << T(0, 0, 5, 0)
            << Options{.alarm = true, .atZero = true, .reset = true} << none << T(0, 0, 3, 0) << 3000;
        // The warning comes at tick 200 and still holds when the first phase ends at 500. The 1 s
        // phase therefore begins inside it and raises no second one, and the end follows at tick
        // 600.
        QTest::newRow("sequence: a phase that begins inside the warning")
            << QByteArray("a 5s, b 1s") << 0 << false << T(0, 0, 5, 0) << Options{.alarm = true, .atZero = true} << none
            << T(0, 0, 3, 0) << 700;
        QTest::newRow("sequence: a wait stops it at the next phase, the rest unused")
            << QByteArray("W: A 3s wait, B 10s") << 0 << false << T(0, 0, 3, 0)
            << Options{.alarm = true, .atZero = true, .reset = true} << none << none << 900;
        // The alarm rings at ticks 200 and 400, and the wait stops the count at 500 with the third
        // phase loaded and untouched.
        QTest::newRow("sequence: an alarm before the wait")
            << QByteArray("a 3s, b 2s wait, c 2s") << 0 << false << T(0, 0, 3, 0)
            << Options{.alarm = true, .atZero = true} << T(0, 0, 1, 0) << none << 900;
        QTest::newRow("sequence: rounds and a last phase, an alarm in each")
            << QByteArray("a 1s, b 2s x3, c 1.5s") << 0 << false << T(0, 0, 1, 0)
            << Options{.alarm = true, .atZero = true, .reset = true} << T(0, 0, 0, 50) << none << 1500;
        // The value may exceed the phase's own 2 s: from 61 s the phase ends at tick 6100 and the
        // sequence at 6300.
        QTest::newRow("sequence: a minute added to a phase")
            << QByteArray("a 2s, b 2s") << 0 << false << T(0, 1, 1, 0) << Options{.alarm = true, .atZero = true}
            << T(0, 0, 1, 0) << none << 7000;
        // 240 rounds of 250 ticks, each with a warning, an alarm and an end in both phases, make
        // 1440 events to divide between the list and the unlisted count.
        QTest::newRow("sequence: until stopped, ends beyond the list")
            << QByteArray("a 1s, b 1.5s forever") << 0 << false << T(0, 0, 1, 0)
            << Options{.alarm = true, .atZero = true} << T(0, 0, 0, 50) << T(0, 0, 0, 70) << 60000;
        // The rounds take 9900 ticks and the closing phase 200, so the events that end the run
        // come at tick 10100, long after the first ones listed.
        QTest::newRow("sequence: one-phase rounds past the list, then the end")
            << QByteArray("a 1s x99, b 2s") << 0 << false << T(0, 0, 1, 0)
            << Options{.alarm = true, .atZero = true, .reset = true} << none << T(0, 0, 0, 30) << 12000;
        QTest::newRow("stopwatch: the alarm once on the way")
            << QByteArray() << 0 << true << T(0, 0, 58, 50) << Options{.alarm = true} << T(0, 1, 0, 0) << none << 30000;
        QTest::newRow("stopwatch: stopped at its alarm")
            << QByteArray() << 0 << true << T(0, 0, 0, 0) << Options{.alarm = true, .stop = true} << T(0, 0, 30, 0)
            << none << 5000;
        // The warning comes at tick 3000, the alarm at 4000 and zero at 6000, where the reset puts
        // back ten minutes and leaves 3000 ticks unused.
        QTest::newRow("countdown: warning, alarm, zero, auto reset")
            << QByteArray() << 0 << false << T(0, 1, 0, 0) << Options{.alarm = true, .atZero = true, .reset = true}
            << T(0, 0, 20, 0) << T(0, 0, 30, 0) << 9000;
        QTest::newRow("countdown: zero stops it")
            << QByteArray() << 0 << false << T(0, 0, 3, 0) << Options{} << none << none << 900;
        QTest::newRow("countdown: on past zero")
            << QByteArray() << 0 << false << T(0, 0, 3, 0) << Options{.alarm = true, .atZero = true, .overtime = true}
            << T(0, 0, 1, 0) << T(0, 0, 2, 0) << 900;
        // 75 minutes are 450000 ticks, so the warning at 60 minutes falls at tick 90000 and the
        // run ends with 25 minutes still to go.
        QTest::newRow("countdown from 75 minutes, out of range, with a warning")
            << QByteArray() << 0 << false << T(0, 75, 0, 0) << Options{.reset = true} << none << T(0, 60, 0, 0)
            << 300000;
        QTest::newRow("stopwatch from -9 hours, out-of-range alarm met on the way")
            << QByteArray() << 0 << true << T(-9, 0, 0, -9) << Options{.alarm = true, .stop = true} << T(-9, 0, 1, 50)
            << none << 400000;
        // Starting past zero sends every tick down the branch without events, so the alarm at 76
        // minutes stays silent and all 3000 ticks are used.
        QTest::newRow("past zero, out of range: carries as a step does")
            << QByteArray() << 0 << false << T(0, 75, 59, 90)
            << Options{.alarm = true, .atZero = true, .overtime = true, .startsOver = true} << T(0, 76, 0, 0) << none
            << 3000;
        QTest::newRow("countdown with negative fields to zero")
            << QByteArray() << 0 << false << T(0, 0, -9, 50) << Options{.alarm = true, .atZero = true} << none << none
            << 500;
    }
    void againstTickByTick()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(int, fromSlot);
        QFETCH(bool, forward);
        QFETCH(TCounterTime, value);
        QFETCH(Options, options);
        QFETCH(TCounterTime, alarmAt);
        QFETCH(TCounterTime, warnAt);
        QFETCH(int, ticks);
        // The state below keeps a pointer to this sequence, so it has to live as long as the runs
        // do.
        const Sequence seq = sequence.isEmpty() ? Sequence{} : read(sequence);
        const Sequence *s = sequence.isEmpty() ? nullptr : &seq;
        const CountSetup rules = setup(options, alarmAt, warnAt, kStart);

        // No phase in the table is shorter than 1 s, or 100 ticks, so this many rounds cannot run
        // out. For 60000 ticks it unrolls 602, of which 240 are counted through.
        Model model(s, ticks / 100 + 2);
        model.value = value;
        model.forward = forward;
        model.over = options.startsOver;
        model.slot = std::size_t(fromSlot);
        CountState state{value, forward, model.over, true, s, {}, false};
        if (s) {
            const Slot &at = model.slots.at(model.slot);
            state.place = SequencePlace{at.round, at.phase, at.last};
        }
        for (int i = 0; i < ticks; ++i)
            model.stepOnce(rules);

        // In one burst.
        const CountRun burst = RunCount(state, rules, ticks);
        QVERIFY(burst.valid);
        compare(burst, model, s);
        // A failed check inside compare returns only from compare, so the failure has to be looked
        // for here to end the row.
        if (QTest::currentTestFailed())
            return;

        // One tick at a time, as a live count at hundredths; and split in two anywhere.
        for (const int first : {1, ticks / 3, ticks - 1}) {
            CountRun a = RunCount(state, rules, first);
            const CountRun b = RunCount(a.state, rules, ticks - first);
            // The first part may already have stopped, and then the second must use nothing. In a
            // row that stops after 250 of 700 ticks, a split at 233 gives 233 and 17, and a split
            // at 699 gives 250 and 0.
            QCOMPARE(a.ticksUsed + b.ticksUsed, burst.ticksUsed);
            QVERIFY(IsTimeEqual(b.state.value, burst.state.value));
            QCOMPARE(b.state.place, burst.state.place);
            QCOMPARE(b.state.running, burst.state.running);
        }
        // Rows with more ticks than this are checked only in one burst and in the splits above.
        if (ticks <= 20000) {
            CountState one = state;
            std::int64_t used = 0;
            std::size_t events = 0;
            for (int i = 0; i < ticks && one.running; ++i) {
                const CountRun run = RunCount(one, rules, 1);
                used += run.ticksUsed;
                events += run.events.size();
                one = run.state;
            }
            QCOMPARE(used, model.tick);
            // Only listed events are added up here, so this also requires that the events of a
            // single tick all fit in the list.
            QCOMPARE(events, model.events.size());
            QVERIFY(IsTimeEqual(one.value, model.value));
        }
    }

    // The moment the wake-up schedule sleeps until is the first tick with an event.
    void nextEventIsTheFirstEvent_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<Options>("options");
        QTest::addColumn<TCounterTime>("alarmAt");
        QTest::addColumn<TCounterTime>("warnAt");
        // The rows write their numbers with LL because QTest requires a value's type to match its
        // column's exactly.
        QTest::addColumn<qint64>("ticks");
        // Each expected number is the distance to the nearest event. From 5.00, the 2 s alarm is
        // 300 ticks off and the phase's end 500, so 300 is the answer.
        QTest::newRow("a phase's alarm") << QByteArray("a 5s, b 5s") << T(0, 0, 5, 0)
                                         << Options{.alarm = true, .atZero = true} << T(0, 0, 2, 0) << TCounterTime{}
                                         << 300LL;
        QTest::newRow("a phase's end") << QByteArray("a 5s, b 5s") << T(0, 0, 5, 0)
                                       << Options{.alarm = true, .atZero = true} << TCounterTime{} << TCounterTime{}
                                       << 500LL;
        // The warning at 3.00 comes before the alarm at 1.00, so the wait is 200 ticks and not
        // 400.
        QTest::newRow("the warning") << QByteArray("a 5s, b 5s") << T(0, 0, 5, 0)
                                     << Options{.alarm = true, .atZero = true} << T(0, 0, 1, 0) << T(0, 0, 3, 0)
                                     << 200LL;
        QTest::newRow("a countdown's zero")
            << QByteArray() << T(0, 0, 5, 0) << Options{} << TCounterTime{} << TCounterTime{} << 500LL;
    }
    void nextEventIsTheFirstEvent()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(TCounterTime, value);
        QFETCH(Options, options);
        QFETCH(TCounterTime, alarmAt);
        QFETCH(TCounterTime, warnAt);
        QFETCH(qint64, ticks);
        const Sequence seq = sequence.isEmpty() ? Sequence{} : read(sequence);
        const CountState state{value, false, false, true, sequence.isEmpty() ? nullptr : &seq, {}, false};
        const CountSetup rules = setup(options, alarmAt, warnAt, kStart);
        QCOMPARE(TicksUntilEvent(state, rules), ticks);
        // Checks the number from both sides: one tick fewer must bring no event, and exactly this
        // many must bring the first.
        QVERIFY(RunCount(state, rules, ticks - 1).events.empty());
        const CountRun run = RunCount(state, rules, ticks);
        QVERIFY(!run.events.empty());
        QCOMPARE(run.events.front().tick, ticks);
    }

    // Any number of ticks is exact and bounded: whole rounds and cycles are jumped, the
    // events beyond the list counted, those that end the run listed.
    void hugeRuns()
    {
        const Sequence forever = read("a 1s, b 3s forever");
        const CountSetup rules = setup(Options{.alarm = true, .atZero = true}, T(0, 0, 0, 50), TCounterTime{}, kStart);
        const CountState start{T(0, 0, 1, 0), false, false, true, &forever, {}, false};
        const std::int64_t ticks = std::int64_t(1) << 60;
        const CountRun run = RunCount(start, rules, ticks);
        QCOMPARE(run.ticksUsed, ticks);
        QCOMPARE(run.events.size(), kMaxListedEvents);
        // Each round of 4 s: an alarm in each phase and its end, listed alternately.
        const std::int64_t rounds = ticks / 400;
        // 2^60 leaves 176 ticks after whole rounds of 400. That is enough for the first phase's
        // alarm at 50 and its end at 100, but not for the second phase's alarm at 350, so two
        // events are added to the four of each round.
        const std::int64_t rest = ticks % 400;
        QCOMPARE(run.state.place.round, rounds);
        QCOMPARE(std::int64_t(run.events.size()) + run.unlisted,
                 4 * rounds + (rest >= 50) + (rest >= 100) + (rest >= 350));
        // Alarms and ends alternate, so half of the listed events are phase ends, and those are
        // taken off the total.
        QCOMPARE(run.unlistedPhaseEnds, 2 * rounds + (rest >= 100) - std::int64_t(kMaxListedEvents) / 2);

        // The last round of all ends the sequence, whatever its ticks; the one before it goes on into it.
        const CountState nearTheEnd{T(0, 0, 1, 0), false, false, true, &forever, {kMaxSequenceRound - 1, 0, false},
                                    false};
        const CountRun ended = RunCount(nearTheEnd, setup(Options{.alarm = true, .atZero = true}, {}, {}, kStart),
                                        std::numeric_limits<qint64>::max());
        QVERIFY(ended.valid);
        QVERIFY(!ended.state.running);
        QCOMPARE(ended.state.place.round, kMaxSequenceRound);
        QCOMPARE(ended.events.back().kind, CountEventKind::Stop);

        // A stopwatch with an alarm met once every 100 hours.
        const CountState watch{T(0, 0, 0, 0), true, false, true, nullptr, {}, false};
        const CountRun cycles = RunCount(watch, setup(Options{.alarm = true}, T(0, 0, 1, 0), {}, kStart), ticks);
        // The first alarm is at tick 100 and the next one a whole cycle later: 100 ticks give 1,
        // kCountCycle + 99 still 1, and kCountCycle + 100 give 2.
        QCOMPARE(std::int64_t(cycles.events.size()) + cycles.unlisted, (ticks - 100) / kCountCycle + 1);
        QVERIFY(IsTimeEqual(cycles.state.value, FromHundredths(ticks % kCountCycle)));
        // The run's last tick meets the alarm, after the list is full.
        const std::int64_t toAnAlarm = 100 + std::int64_t(kMaxListedEvents) * kCountCycle;
        const CountRun atTheEnd = RunCount(watch, setup(Options{.alarm = true}, T(0, 0, 1, 0), {}, kStart), toAnAlarm);
        // One alarm more than the list's size, with the extra one on the final tick. It must be
        // counted once, not both as listed and as unlisted.
        QCOMPARE(std::int64_t(atTheEnd.events.size()) + atTheEnd.unlisted, std::int64_t(kMaxListedEvents) + 1);
    }

    // A state no count can be in changes nothing, and says so.
    void hostileStatesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<qint64>("round");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<TCounterTime>("value");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("valid");
        const QByteArray forever = "a 1s, b 1s forever";
        // The bound itself is still a valid round; the next row goes beyond it.
        QTest::newRow("a round at the bound")
            << forever << qint64(kMaxSequenceRound) << false << T(0, 0, 1, 0) << false << true;
        QTest::newRow("a round past the bound")
            << forever << qint64(kMaxSequenceRound + 5) << false << T(0, 0, 1, 0) << false << false;
        QTest::newRow("the largest round")
            << forever << std::numeric_limits<qint64>::max() << false << T(0, 0, 1, 0) << false << false;
        QTest::newRow("a negative round") << forever << -1LL << false << T(0, 0, 1, 0) << false << false;
        // Rounds count from 0, so three rounds are 0, 1 and 2, and round 3 does not exist.
        QTest::newRow("a round it has not") << QByteArray("a 1s x3") << 3LL << false << T(0, 0, 1, 0) << false << false;
        QTest::newRow("a sequence counted up") << forever << 0LL << true << T(0, 0, 1, 0) << false << false;
        QTest::newRow("a phase past zero before the last") << forever << 0LL << false << T(0, 0, 1, 0) << true << false;
        // A phase hands over on its last hundredth, so no running phase ever stands at zero.
        QTest::newRow("a phase with nothing left") << forever << 0LL << false << T(0, 0, 0, 0) << false << false;
        // Phases are held to proper clock fields, whereas a plain count may start from values such
        // as 75 in the minutes, as the tick-by-tick rows do.
        QTest::newRow("a phase out of range") << forever << 0LL << false << T(0, 0, 75, 0) << false << false;
        QTest::newRow("a plain value no count holds")
            << QByteArray() << 0LL << true << T(0, 0, std::numeric_limits<int>::min(), 0) << false << false;
        QTest::newRow("a plain value at the edge") << QByteArray() << 0LL << true << T(-9, -9, 99, 99) << false << true;
    }
    void hostileStatesAreRefused()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(qint64, round);
        QFETCH(bool, forward);
        QFETCH(TCounterTime, value);
        QFETCH(bool, over);
        QFETCH(bool, valid);
        const Sequence seq = sequence.isEmpty() ? Sequence{} : read(sequence);
        const CountState state{value, forward, over, true, sequence.isEmpty() ? nullptr : &seq, {round, 0, false},
                               false};
        const CountSetup rules = setup(Options{.alarm = true, .atZero = true, .stop = true, .reset = true},
                                       T(0, 0, 0, 50), T(0, 0, 0, 70), kStart);
        // A null result means that nothing is wrong. This check and RunCount's valid flag must
        // agree on every row.
        QCOMPARE(CountStateProblem(state, rules) == nullptr, valid);
        // The largest count of ticks shows that an accepted state still finishes and that a
        // refused one is turned away before any tick is used.
        for (const std::int64_t ticks : {std::int64_t(1), std::numeric_limits<std::int64_t>::max()}) {
            const CountRun run = RunCount(state, rules, ticks);
            QCOMPARE(run.valid, valid);
            if (!valid) {
                QCOMPARE(run.ticksUsed, std::int64_t(0));
                QVERIFY(run.events.empty());
                QVERIFY(IsTimeEqual(run.state.value, value));
            }
        }
    }
};

// Creates no application object, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestCountEngine)
#include "tst_countengine.moc"
