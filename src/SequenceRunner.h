// SPDX-License-Identifier: MIT
// A sequence of countdowns running in the main window: each phase is the window's
// countdown; at its end the next one starts by itself or waits for a click. Where the
// ticks take it is the engine's (CountEngine.h); this shows the place and tells its ends.
#pragma once

#include "CounterTime.h"
#include "Sequence.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QAction;
class TForm1;

class SequenceRunner : public QObject {
    Q_OBJECT
public:
    explicit SequenceRunner(TForm1 &form);

    // A sequence is loaded (running, paused, waiting or at its end).
    bool Active() const { return m_sequence.has_value(); }
    const Sequence *Current() const { return m_sequence ? &*m_sequence : nullptr; }
    SequencePlace Place() const { return m_place; }
    bool Waiting() const { return m_waiting; }
    // "Work 2/4"; empty when none is loaded.
    QString Caption() const;
    // The count direction the user chose, which a loaded sequence's countdown stands in for
    // without changing it: what is saved, and what comes back when the sequence is left.
    bool UsersReverse() const;

    // Loads the sequence at its first phase and starts it.
    void Start(const Sequence &sequence);
    // Loads it at a place with `left` hundredths of that phase to go, stopped (a resume).
    void Restore(const Sequence &sequence, const SequencePlace &place, std::int64_t left, bool waiting);
    // The window's direction and start time are the user's own again, as before the
    // sequence; its value is the caller's to set back (TForm1::EndSequence).
    void End();
    // Back to the first phase of the first round (the window's reset goes on from there).
    void Rewind();
    // The place the ticks took the count to (the window's value is the phase's): the
    // phase's length becomes the window's start value. True when the place changed.
    bool MoveTo(const SequencePlace &place, bool waiting);
    // A phase before the last ended at its time, the sequence now at the next one: every
    // listener hears it (SequencePhaseEnded); `notify`: with the chime and the notice, of
    // which a burst of ticks has one.
    void PhaseEnded(const SequencePlace &endedAt, bool notify, std::int64_t ticks = 0);
    // The time the schedule has counted since the first phase began, the phase shown
    // included (past zero after the last phase too). A lap's total is this plus what Add a
    // Minute and Skip changed, as a plain count's is.
    std::int64_t Elapsed() const;
    // Ends the phase now (Skip); false when no sequence is loaded.
    bool Skip();
    // The sequence's final phase with `left` hundredths to go, stopped: a minute more after
    // its end (a snooze), also once the end's auto reset rewound it. False when none is
    // loaded.
    bool ToFinalPhase(std::int64_t left);

    QAction *SkipAction() const { return m_skip; }

Q_SIGNALS:
    // A phase ended by its time, not the last (whose end is the countdown's): its label and
    // length, and the ticks that brought the end (one burst, or the time a resume made up);
    // the phase at Place() is the one that follows.
    void PhaseNotice(const QString &endedLabel, qint64 endedLength, qint64 ticks);
    // The sequence or its place changed (title, status, the count's file).
    void Changed();

private:
    // Takes the window's count as the user's own, unless a sequence already stands in for it.
    void keepUsersCount();
    // Shows the phase at m_place with `left` to go.
    void showPhase(std::int64_t left);
    void update();

    TForm1 &m_form;
    std::optional<Sequence> m_sequence;
    SequencePlace m_place;
    bool m_waiting = false;
    // The user's own count while a sequence is loaded.
    bool m_usersReverse = false;
    TCounterTime m_usersStart{};
    QAction *m_skip = nullptr;
};
