// SPDX-License-Identifier: MIT
// The count model alone, without a window: its states and their changes through starts,
// stops, ticks, the warning, zero's rules, a sequence's phases, waits and reset, each row a
// script of commands driven as the window drives it, and the events its runs tell, in order,
// each with the count as its tick left it.
#include "CountModel.h"
#include "CounterTimeSupport.h"
#include "UserSteps.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// Drives a CountModel through scripts of starts, stops, resets and bursts of ticks, then checks
// its state, its value, how often its signals fired and a log of events in order. For each row,
// transitions() turns the columns into rules, sets up the model and only then attaches the Window
// and the signal spies, so the setup itself is not counted. A burst goes through Plan and then
// Apply; Window logs what the model signals and answers within the same call by stopping or
// resetting it. A second test calls the place and sequence commands directly. The metatype
// declarations let the enums and the alarm struct be used as table columns.
Q_DECLARE_METATYPE(CountModel::State)
Q_DECLARE_METATYPE(ZeroAction)

// The alarm of a row: off, or at a value, and whether it stops the count there.
struct AlarmSetting {
    bool on = false;
    // With the alarm on, 0 is a real setting and means an alarm at zero; off is told by the flag,
    // not by this value.
    qint64 at = 0; // hundredths
    bool stops = false;
};
// Has to come after the full struct and outside any namespace, because the macro specialises a Qt
// template for it.
Q_DECLARE_METATYPE(AlarmSetting)

namespace {
using State = CountModel::State;

// What the window does with the events: a stop or a wait stops the count, auto reset sets
// it back to its start (a sequence to its first phase); and every event written down as
// "kind:value", the model's signed value when it was told ("*": the run's noticed one).
class Window {
public:
    // The model is the context of the connections, so they last as long as the model and not as
    // long as this object. A Window must therefore stay alive while its model can still signal.
    Window(CountModel &model, const TCounterTime &start) : m_model(model)
    {
        // Reads the value at the moment of the call, so the handlers below note the event first
        // and act on the model afterwards.
        const auto note = [this](const QString &what) {
            events << QStringLiteral("%1:%2").arg(what).arg(m_model.Signed());
        };
        QObject::connect(&model, &CountModel::WarningReached, &model, [note] { note(QStringLiteral("warning")); });
        // A row's "alarm@0*:0" reads as: time is up, this is the run's noticed event, and the
        // count stood at 0.
        QObject::connect(&model, &CountModel::AlarmReached, &model, [note](bool timeIsUp, bool noticed) {
            note(QStringLiteral("alarm") + (timeIsUp ? QStringLiteral("@0") : QString())
                 + (noticed ? QStringLiteral("*") : QString()));
        });
        QObject::connect(&model, &CountModel::StoppedByRule, &model, [this, note] {
            note(QStringLiteral("stop"));
            m_model.Stop();
        });
        QObject::connect(&model, &CountModel::ZeroReached, &model, [note] { note(QStringLiteral("zero")); });
        QObject::connect(&model, &CountModel::SequenceFinished, &model, [note] { note(QStringLiteral("finished")); });
        QObject::connect(&model, &CountModel::OvertimeBegan, &model, [note] { note(QStringLiteral("overtime")); });
        // The note is taken before Reset runs, yet the rows expect "reset:200" for a start of 200:
        // the model already holds its start value when it tells this. The start is captured by
        // copy, since the constructor's reference may be gone by the time the signal comes.
        QObject::connect(&model, &CountModel::AutoResetReached, &model, [this, note, start] {
            note(QStringLiteral("reset"));
            Reset(start);
        });
        // The value after the colon belongs to the next phase. "end-a/100*:200" says that a lasted
        // 100 hundredths and that the model already stood at the 200 of b.
        QObject::connect(&model, &CountModel::PhaseEnded, &model,
                         [note](const QString &label, qint64 length, bool noticed) {
                             note(QStringLiteral("end-%1/%2%3")
                                      .arg(label)
                                      .arg(length)
                                      .arg(noticed ? QStringLiteral("*") : QString()));
                         });
        // Stopping here leaves the state at Waiting, not Stopped; the rows with a wait check that.
        QObject::connect(&model, &CountModel::WaitReached, &model, [this, note] {
            note(QStringLiteral("wait"));
            m_model.Stop();
        });
        // Written without the colon and value of the other events, because it carries a number of
        // ends and not a moment. The test for long runs expects it as the last entry.
        QObject::connect(&model, &CountModel::PhaseEndsUntold, &model,
                         [this](qint64 count) { events << QStringLiteral("untold %1").arg(count); });
    }

    // Serves both the script's reset and the model's auto reset. The count is stopped first, then
    // moved to the first phase without a wait, then given that phase's length. For a plain count
    // the move is refused and changes nothing, and the given start is used.
    void Reset(const TCounterTime &start)
    {
        const Sequence *sequence = m_model.CurrentSequence();
        m_model.Stop();
        m_model.MoveTo(SequencePlace{}, false);
        m_model.Reset(sequence ? FromHundredths(sequence->phases.front().duration) : start);
    }

    // Collects over the whole script and is not cleared between steps, so a row's events cover all
    // of its bursts.
    QStringList events;

private:
    CountModel &m_model;
};
} // namespace

class TestCountModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Values are streamed in the order of the columns and must have the column's own type, which
    // is why the qint64 ones are written with LL. A new column needs a value in each row at the
    // same position.
    void transitions_data()
    {
        QTest::addColumn<QString>("sequence"); // empty: a plain count
        QTest::addColumn<bool>("forward");
        QTest::addColumn<qint64>("start"); // hundredths
        QTest::addColumn<qint64>("warnAt"); // 0: none
        QTest::addColumn<ZeroAction>("zero");
        QTest::addColumn<AlarmSetting>("alarm");
        QTest::addColumn<UserSteps>("script");
        QTest::addColumn<State>("state");
        QTest::addColumn<qint64>("value"); // signed: negative past zero
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("phase"); // the place's phase; -1: a plain count
        QTest::addColumn<int>("stateChanges");
        QTest::addColumn<int>("warningChanges");
        QTest::addColumn<QString>("events"); // in order, as Window writes them

        QTest::newRow("stopwatch runs and stops")
            << "" << true << 0LL << 0LL << ZeroAction::Stop << AlarmSetting{} << UserSteps{kStart, handOver(150), kStop}
            << State::Stopped << 150LL << false << -1 << 2 << 0 << "";
        // The ticks come once before the start and once after the stop, and neither moves the
        // count. Planning them must still give a valid run.
        QTest::newRow("a stopped count takes no ticks")
            << "" << true << 0LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{handOver(50), kStart, kStop, handOver(50)} << State::Stopped << 0LL << false << -1 << 2 << 0
            << "";
        // The burst ends at 400, but the warning is logged with 500, the value at which it was
        // crossed.
        QTest::newRow("countdown enters its warning")
            << "" << false << 1000LL << 500LL << ZeroAction::Stop << AlarmSetting{} << UserSteps{kStart, handOver(600)}
            << State::Running << 400LL << true << -1 << 1 << 1 << "warning:500";
        QTest::newRow("a warning value that is stopped stays a warning")
            << "" << false << 1000LL << 500LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(600), kStop} << State::Stopped << 400LL << true << -1 << 2 << 1
            << "warning:500";
        // The second warning change is the reset taking the value from 400 back to 1000, above the
        // warning.
        QTest::newRow("reset leaves the warning") << "" << false << 1000LL << 500LL << ZeroAction::Stop
                                                  << AlarmSetting{} << UserSteps{kStart, handOver(600), kReset}
                                                  << State::Stopped << 1000LL << false << -1 << 2 << 2 << "warning:500";
        // Of the 250 ticks the last 50 are dropped once the stop is told at zero.
        QTest::newRow("zero stops") << "" << false << 200LL << 0LL << ZeroAction::Stop << AlarmSetting{}
                                    << UserSteps{kStart, handOver(250)} << State::Stopped << 0LL << false << -1 << 2
                                    << 0 << "zero:0 stop:0";
        // The 50 ticks left after zero do not run on from the new start, so the count rests at
        // 200.
        QTest::newRow("zero resets") << "" << false << 200LL << 0LL << ZeroAction::Reset << AlarmSetting{}
                                     << UserSteps{kStart, handOver(250)} << State::Stopped << 200LL << false << -1 << 2
                                     << 0 << "zero:0 reset:200";
        // 200 less 250 gives -50. At zero the alarm is told first, then zero, then overtime. The
        // two warning changes are entering at 100 and leaving once the count is over.
        QTest::newRow("past zero runs on, over, out of the warning")
            << "" << false << 200LL << 100LL << ZeroAction::Overtime << AlarmSetting{true, 0LL, false}
            << UserSteps{kStart, handOver(250)} << State::Running << -50LL << false << -1 << 1 << 2
            << "warning:100 alarm@0*:0 zero:0 overtime:0";
        QTest::newRow("reset from over") << "" << false << 200LL << 100LL << ZeroAction::Overtime << AlarmSetting{}
                                         << UserSteps{kStart, handOver(250), kReset} << State::Stopped << 200LL << false
                                         << -1 << 2 << 2 << "warning:100 zero:0 overtime:0";
        // The 900 ticks would have led to 100; the count stays at the alarm's 600 instead.
        QTest::newRow("an alarm that stops the count ends the burst")
            << "" << false << 1000LL << 0LL << ZeroAction::Stop << AlarmSetting{true, 600LL, true}
            << UserSteps{kStart, handOver(900)} << State::Stopped << 600LL << false << -1 << 2 << 0
            << "alarm*:600 stop:600";
        // The wait written on a takes effect after it: a uses 100 ticks, then b stands at its full
        // 200 and the other 50 ticks are lost.
        QTest::newRow("a phase that waits") << "S: a 1s wait, b 2s" << false << 100LL << 0LL << ZeroAction::Stop
                                            << AlarmSetting{} << UserSteps{kStart, handOver(150)} << State::Waiting
                                            << 200LL << false << 1 << 2 << 0 << "end-a/100*:200 wait:200";
        // Starting again leaves the wait, and 50 ticks take b from 200 to 150. The three state
        // changes are running, waiting, running.
        QTest::newRow("a waiting phase started")
            << "S: a 1s wait, b 2s" << false << 100LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(150), kStart, handOver(50)} << State::Running << 150LL << false << 1 << 3 << 0
            << "end-a/100*:200 wait:200";
        QTest::newRow("a waiting phase reset")
            << "S: a 1s wait, b 2s" << false << 100LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(150), kReset} << State::Stopped << 100LL << false << 0 << 3 << 0
            << "end-a/100*:200 wait:200";

        // Bursts across phases: every event of every phase, in order, each with its own value;
        // of the alarms and ends one is noticed, the last.
        QTest::newRow("a burst across phases tells each alarm and end")
            << "S: a 3s, b 3s, c 3s" << false << 300LL << 0LL << ZeroAction::Stop << AlarmSetting{true, 200LL, false}
            << UserSteps{kStart, handOver(700)} << State::Running << 200LL << false << 2 << 1 << 0
            << "alarm:200 end-a/300:300 alarm:200 end-b/300:300 alarm*:200";
        // Phase a starts at 500 and meets the alarm after 300 ticks, so the remaining 400 do not
        // carry the count into b.
        QTest::newRow("stop on alarm stops a burst in the first phase")
            << "A: a 5s, b 5s, c 5s" << false << 500LL << 0LL << ZeroAction::Stop << AlarmSetting{true, 200LL, true}
            << UserSteps{kStart, handOver(700)} << State::Stopped << 200LL << false << 0 << 2 << 0
            << "alarm*:200 stop:200";
        // The row's own alarm is off and still one rings: a sequence switches on the alarm at
        // zero. It sounds for the end of the last phase and not for the end of a.
        QTest::newRow("a sequence's end with auto reset, back at its first phase")
            << "S: a 1s, b 1s" << false << 100LL << 0LL << ZeroAction::Reset << AlarmSetting{}
            << UserSteps{kStart, handOver(250)} << State::Stopped << 100LL << false << 0 << 2 << 0
            << "end-a/100:100 alarm@0*:0 zero:0 finished:0 reset:100";
        // Without auto reset the place stays on the last phase, index 1, at zero.
        QTest::newRow("the end of a sequence stops at zero")
            << "S: a 1s, b 1s" << false << 100LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(250)} << State::Stopped << 0LL << false << 1 << 2 << 0
            << "end-a/100:100 alarm@0*:0 zero:0 finished:0 stop:0";
        // The star goes to the later of the two: the alarm at 100 is told without it, and the end
        // of a carries it.
        QTest::newRow("an alarm, then an end into a phase that waits: the end is noticed")
            << "S: a 3s wait, b 2s" << false << 300LL << 0LL << ZeroAction::Stop << AlarmSetting{true, 100LL, false}
            << UserSteps{kStart, handOver(400)} << State::Waiting << 200LL << false << 1 << 2 << 0
            << "alarm:100 end-a/300*:200 wait:200";
        // Three warning changes: on at 50 in a, off when b begins at 200, on again at 50 in b. The
        // last value is 200 less the 180 ticks left for b, so 20.
        QTest::newRow("the warning in each phase of a burst")
            << "S: a 2s, b 2s" << false << 200LL << 50LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(380)} << State::Running << 20LL << true << 1 << 1 << 3
            << "warning:50 end-a/200*:200 warning:50";
        // The first burst leaves b at 150. After the reset, 350 ticks use up a and b and take 50
        // from c, leaving 250. The end of a has its star in the first run and not in the second,
        // as the noticed event is chosen per run. Resetting a stopped count adds no state change.
        QTest::newRow("a stop part-way keeps the place, a reset rewinds it")
            << "S: a 1s, b 2s, c 3s" << false << 100LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(150), kStop, kReset, kStart, handOver(350)} << State::Running << 250LL
            << false << 2 << 3 << 0 << "end-a/100*:200 end-a/100:200 end-b/200*:300";
        // 100000 ticks through phases of 100 make 1000 ends: 256 are told one by one and the other
        // 744 as a number. An even number of ends leads back to a at its full length. The events
        // column has a short form here, which the end of transitions() treats apart.
        QTest::newRow("many ends in one run: those past the list are counted")
            << "S: a 1s, b 1s forever" << false << 100LL << 0LL << ZeroAction::Stop << AlarmSetting{}
            << UserSteps{kStart, handOver(100000)} << State::Running << 100LL << false << 0 << 1 << 0
            << "ends 256, untold 744";
    }

    void transitions()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, forward);
        QFETCH(qint64, start);
        QFETCH(qint64, warnAt);
        QFETCH(ZeroAction, zero);
        QFETCH(AlarmSetting, alarm);
        QFETCH(UserSteps, script);

        std::optional<Sequence> parsed;
        if (!sequence.isEmpty()) {
            parsed = ParseSequence(sequence.toStdString()).value;
            // A sequence that does not parse ends the row here; otherwise it would run as a plain
            // count and check the wrong thing.
            QVERIFY(parsed);
        }
        // As the window's rules: a sequence's last end rings as a countdown's zero does.
        CountRules rules;
        // Switched on for any sequence, even with the row's alarm off, because the ring at the
        // last end depends on it.
        rules.alarmEnabled = parsed.has_value() || alarm.on;
        rules.alarmAt = FromHundredths(alarm.at);
        // For a plain count, zero rings only if the alarm is set to exactly that value; an alarm
        // at 600 leaves zero silent.
        rules.alarmAtZero = parsed.has_value() || (alarm.on && alarm.at == 0);
        rules.stopWhenAlarm = alarm.stops;
        rules.autoReset = zero == ZeroAction::Reset;
        rules.overtime = zero == ZeroAction::Overtime;
        const TCounterTime startTime = FromHundredths(forward ? 0 : start);
        const TCounterTime warnTime = FromHundredths(warnAt);
        const CountSetup setup{rules, warnTime, startTime};

        CountModel model;
        model.SetForward(forward);
        model.Reset(startTime);
        if (parsed)
            model.LoadSequence(*parsed, SequencePlace{}, false);
        // Declared after the model, so it is destroyed before it and its reference stays valid
        // throughout.
        Window window(model, startTime);
        QSignalSpy states(&model, &CountModel::StateChanged);
        QSignalSpy warnings(&model, &CountModel::WarningChanged);
        for (const UserStep &step : script) {
            switch (step.kind) {
            case UserStep::Kind::Start:
                model.Start();
                break;
            case UserStep::Kind::Stop:
                model.Stop();
                break;
            case UserStep::Kind::Reset:
                window.Reset(startTime);
                break;
            // The braces give the run a scope of its own; without them the jump to default would
            // cross its initialisation, which does not compile.
            case UserStep::Kind::Ticks: {
                // Planned anew for each burst, because the steps before it may have changed the
                // state, the value or the phase. Nothing touches the model between the plan and
                // its use.
                const CountRun run = model.Plan(setup, step.ticks);
                QVERIFY(run.valid);
                model.Apply(run, warnTime);
                break;
            }
            default:
                // Fails the row rather than skipping the step, so a script cannot pass with a
                // command that was not carried out.
                QFAIL("a step the model does not take");
            }
        }
        QTEST(model.GetState(), "state");
        // QTEST compares with the column of that name and needs the same type on both sides, hence
        // the casts here and below.
        QTEST(qint64(model.Signed()), "value");
        // Zero itself does not count as over; the value has to be below it.
        QCOMPARE(model.Over(), model.Signed() < 0);
        QTEST(model.Warning(), "warning");
        // The place is read only when a sequence is loaded; -1 stands for a plain count in the
        // rows.
        QTEST(model.CurrentSequence() ? int(model.Place().phase) : -1, "phase");
        QCOMPARE(model.Now().waiting, model.GetState() == State::Waiting);
        QTEST(int(states.count()), "stateChanges");
        QTEST(int(warnings.count()), "warningChanges");
        QFETCH(QString, events);
        if (events.startsWith(QLatin1String("ends "))) {
            // One less than the log's length, as the last entry is the number of untold ends.
            const qsizetype told = window.events.count() - 1;
            // All entries but the last must be ends. This also stops the test before last() is
            // called on an empty log, where told would be -1 against 0 ends found.
            QCOMPARE(window.events.filter(QStringLiteral("end-")).count(), told);
            QCOMPARE(QStringLiteral("ends %1, %2").arg(told).arg(window.events.last()), events);
        } else {
            QCOMPARE(window.events.join(u' '), events);
        }
    }

    // The place a command moves the count to is told once, and a wait begins or ends with it.
    void placeFollowsCommands()
    {
        const std::optional<Sequence> parsed = ParseSequence("S: a 1s wait, b 2s").value;
        QVERIFY(parsed);
        CountModel model;
        model.SetForward(false);
        QSignalSpy places(&model, &CountModel::PlaceChanged);
        QSignalSpy sequences(&model, &CountModel::SequenceChanged);
        // The second number of the place is the phase, so this is b. Loading at a place is told as
        // a change of sequence and not as a change of place.
        model.LoadSequence(*parsed, SequencePlace{0, 1, false}, true); // a resume at b, waiting
        QCOMPARE(model.GetState(), State::Waiting);
        QCOMPARE(sequences.count(), 1);
        QVERIFY(!model.MoveTo(SequencePlace{0, 1, false}, true)); // already there
        QVERIFY(!model.MoveTo(SequencePlace{0, 5, false}, false)); // no such phase
        // Covers the load and both refused moves together: none of them may tell a place.
        QCOMPARE(places.count(), 0);
        // The phase stays b, yet ending its wait counts as a change of place and is told once.
        model.Start(); // a click on the waiting phase
        QCOMPARE(model.GetState(), State::Running);
        QVERIFY(!model.PlaceWaits());
        QCOMPARE(places.count(), 1);
        // After a start the wait is gone for good: stopping the same phase now gives Stopped and
        // not Waiting.
        model.Stop();
        QCOMPARE(model.GetState(), State::Stopped);
        QVERIFY(model.MoveTo(SequencePlace{}, false));
        // The stop before it told no place, so only the start and this move are counted.
        QCOMPARE(places.count(), 2);
        model.UnloadSequence();
        QCOMPARE(model.CurrentSequence(), nullptr);
        QCOMPARE(model.Now().sequence, nullptr);
        // One for the load and one for the unload; the commands in between tell none.
        QCOMPARE(sequences.count(), 2);
        // Refused even when asked to wait, so a plain count cannot be brought into a wait this
        // way.
        QVERIFY(!model.MoveTo(SequencePlace{}, true)); // a plain count has no place
    }
};

// Runs with a core application and no GUI, which is enough because the model is driven by direct
// calls.
QTEST_GUILESS_MAIN(TestCountModel)
#include "tst_countmodel.moc"
