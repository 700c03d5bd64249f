// SPDX-License-Identifier: MIT
// A sequence of countdowns running in the main window: each phase is the window's
// countdown; at its end the next one starts by itself or waits for a click. Phase ends
// inside a burst of ticks are applied at once, with one sound.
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
    // The running count's burst: when it ends a phase before the last, where the sequence
    // stands is applied at once and the ticks used are returned; 0 leaves them to the
    // countdown (no end in the burst, or the last phase, whose end is a countdown's).
    std::int64_t Advance(std::int64_t ticks);
    // Applies `ticks` that passed while the program was not running, from the place it was
    // left at. Returns the ticks left over once the last phase began, for the countdown's
    // own resume; nothing when the last phase was not reached (or it stopped to wait).
    std::optional<std::int64_t> Resume(std::int64_t ticks);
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
    bool isFinal(const SequencePlace &place) const;
    // Takes the window's count as the user's own, unless a sequence already stands in for it.
    void keepUsersCount();
    // Shows the phase at m_place with `left` to go.
    void showPhase(std::int64_t left);
    // notify: with the sound and the notice, after `ticks`.
    void ended(const SequencePlace &endedAt, bool notify, std::int64_t ticks = 0);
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
