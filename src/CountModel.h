// SPDX-License-Identifier: MIT
// The count the window shows: its value, direction, whether it runs, waits or is stopped,
// past zero and in its warning, and the sequence it is a phase of, with its place; what
// ticks do to it is the engine's (CountEngine.h), and Apply tells each of their events.
#pragma once

#include "CountEngine.h"
#include "CounterTime.h"
#include "Laps.h"
#include "Sequence.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class CountModel : public QObject {
    Q_OBJECT
public:
    // Waiting: stopped at a sequence's phase that waits for a click to start.
    enum class State : std::uint8_t { Stopped, Running, Waiting };

    explicit CountModel(QObject *parent = nullptr);

    // The value as shown; past zero (Over) how far over. Changed only through the
    // functions below, which tell what changed.
    const TCounterTime &Value() const { return m_value; }
    // The value taken as negative past zero.
    std::int64_t Signed() const { return SignedValue(m_value, m_over); }
    bool Over() const { return m_over; }
    // A countdown at or below its warning time, not past zero.
    bool Warning() const { return m_warning; }
    bool Forward() const { return m_forward; }
    State GetState() const { return m_state; }
    bool Running() const { return m_state == State::Running; }
    bool Waiting() const { return m_state == State::Waiting; }

    // The sequence the count is a phase of; none for a plain count.
    const Sequence *CurrentSequence() const { return m_sequence ? &*m_sequence : nullptr; }
    SequencePlace Place() const { return m_place; }
    // The phase at Place() waits for a click: from the tick that began it until it starts.
    bool PlaceWaits() const { return m_placeWaits; }

    // The engine's view of this count.
    CountState Now() const;
    // What `ticks` ticks do from here by the engine's rules; nothing changes until Apply.
    CountRun Plan(const CountSetup &setup, std::int64_t ticks) const { return RunCount(Now(), setup, ticks); }
    // Tells what the ticks did, in the order they did it: before each event's signal the
    // count is as that event's tick left it (value, warning, place), and at the end where
    // the run left it. One alarm or phase end of the run is `noticed` (NoticedEvent): the
    // one that sounds. Runs that stop the count leave its state to whoever stops the timer
    // (StoppedByRule, WaitReached, AutoResetReached). `warnAt` as for SetValue.
    void Apply(const CountRun &run, const TCounterTime &warnAt);

    // Runs from where it stands (a wait ends with it).
    void Start();
    // Stopped where it stands: waiting when its phase waits.
    void Stop();
    // Back at `start`, stopped, neither over nor in the warning (a sequence's place is the
    // caller's to rewind, MoveTo).
    void Reset(const TCounterTime &start);
    // The value a command set. `warnAt`: the warning's time of a countdown (zero for none,
    // and for a count up).
    void SetValue(const TCounterTime &value, bool over, const TCounterTime &warnAt);
    // Add a Minute and its kin: `hundredths` more on the value (past zero, back from the
    // overtime), as AddToCount has it; told as Adjusted.
    void Add(std::int64_t hundredths, const TCounterTime &warnAt);
    // A command changed what the count has counted by `change` hundredths, other than by
    // its ticks (a snooze, Skip), the value already set: told as Adjusted.
    void TellAdjusted(std::int64_t change);
    // The warning by the value as it stands (its time changed).
    void UpdateWarning(const TCounterTime &warnAt);
    // The count's direction: the option's, or a sequence's countdown.
    void SetForward(bool forward);

    // A sequence loaded at a place (its first phase, a resume's, an undone reset's).
    void LoadSequence(const Sequence &sequence, const SequencePlace &place, bool waits);
    // A plain count again.
    void UnloadSequence();
    // The loaded sequence at another of its places (a rewind, Skip, a snooze's final
    // phase); false when none is loaded, the place is not one of its own, or nothing moved.
    bool MoveTo(const SequencePlace &place, bool waits);
    // A phase ended by a command (Skip), the sequence already at the next: told as the
    // ticks' ends are (PhaseEnded), without notice.
    void TellPhaseEnded(const SequencePlace &ended);

Q_SIGNALS:
    void StateChanged(CountModel::State state);
    // The value or its sign changed.
    void ValueChanged();
    void WarningChanged(bool warning);
    // Within the loaded sequence: the place, or whether it waits, changed.
    void PlaceChanged();
    // A sequence was loaded or the count left it.
    void SequenceChanged();
    // A command changed the count by `change` hundredths, other than by its ticks (Add a
    // Minute, a snooze, Skip), the value taken as negative past zero; a value held at its
    // largest changes by less than added.
    void Adjusted(qint64 change);

    // The events of a run, one signal each, in the run's order (CountEventKind).
    void WarningReached();
    // `noticed`: the one alarm or phase end of the run that sounds (NoticedEvent).
    void AlarmReached(bool timeIsUp, bool noticed);
    // A rule stopped the count (the alarm, or zero without auto reset or overtime).
    void StoppedByRule();
    // A countdown reached zero: a plain one's end, or a sequence's last end; by its ticks
    // or while the program was not running.
    void ZeroReached();
    void SequenceFinished();
    void OvertimeBegan();
    void AutoResetReached();
    // A phase before the last ended (by its time, or Skip): its label and length in
    // hundredths; the count is at the next phase. Once for each end, also of many in one
    // burst. `ticks`: those of the run that brought it (0 for Skip).
    void PhaseEnded(const QString &label, qint64 length, bool noticed, qint64 ticks);
    // The phase that just began waits for a click.
    void WaitReached();
    // So many more phase ends came in one run than were told one by one (a resume after
    // days of a sequence that repeats until stopped).
    void PhaseEndsUntold(qint64 count);

private:
    void setState(State state);
    // The state stopped where it stands: waiting at a phase that waits.
    State stoppedState() const;
    // The value, warning and place as `state` holds them.
    void show(const CountState &state, const TCounterTime &warnAt);
    void emitPhaseEnded(const SequencePlace &ended, bool noticed, std::int64_t ticks);

    TCounterTime m_value{};
    bool m_over = false;
    bool m_warning = false;
    bool m_forward = true;
    State m_state = State::Stopped;
    std::optional<Sequence> m_sequence;
    SequencePlace m_place;
    bool m_placeWaits = false;
};
