// SPDX-License-Identifier: MIT
// The count the window shows: its value, whether it runs, waits or is stopped, past zero
// and in its warning; what ticks do to it is the engine's (CountEngine.h).
#pragma once

#include "CountEngine.h"
#include "CounterTime.h"
#include "Laps.h"

#include <QObject>

#include <cstdint>

class CountModel : public QObject {
    Q_OBJECT
public:
    // Waiting: stopped at a sequence's phase that waits for a click to start.
    enum class State : std::uint8_t { Stopped, Running, Waiting };

    explicit CountModel(QObject *parent = nullptr);

    // The value as shown; past zero (Over) how far over. The window's CurTime names it:
    // a write through it is the window's to show.
    TCounterTime &Value() { return m_value; }
    const TCounterTime &Value() const { return m_value; }
    // The value taken as negative past zero.
    std::int64_t Signed() const { return SignedValue(m_value, m_over); }
    bool Over() const { return m_over; }
    // A countdown at or below its warning time, not past zero.
    bool Warning() const { return m_warning; }
    State GetState() const { return m_state; }
    bool Running() const { return m_state == State::Running; }
    bool Waiting() const { return m_state == State::Waiting; }

    // Runs from where it stands (a wait ends with it).
    void Start();
    // Stopped where it stands; `waiting`: at a phase that waits for a click.
    void Stop(bool waiting = false);
    // Back at `start`, stopped, neither over nor in the warning.
    void Reset(const TCounterTime &start);
    // The value a command or a tick set. `warnAt`: the warning's time of a countdown (zero
    // for none, and for a count up). True when the warning came or went.
    bool SetValue(const TCounterTime &value, bool over, const TCounterTime &warnAt);
    // The warning by the value as it stands (its time changed); true when it came or went.
    bool UpdateWarning(const TCounterTime &warnAt);

    // The engine's view of this count, with the direction and the sequence's place that
    // the caller holds.
    CountState Now(bool forward, const Sequence *sequence, const SequencePlace &place) const;
    // What `ticks` ticks do from here by the engine's rules; nothing changes until the
    // caller shows each event's count (SetValue) and acts on it, in order.
    CountRun Plan(const CountSetup &setup, bool forward, const Sequence *sequence, const SequencePlace &place,
                  std::int64_t ticks) const;

Q_SIGNALS:
    void StateChanged(CountModel::State state);
    // The value or its sign changed.
    void ValueChanged();
    void WarningChanged(bool warning);

private:
    void setState(State state);

    TCounterTime m_value{};
    bool m_over = false;
    bool m_warning = false;
    State m_state = State::Stopped;
};
