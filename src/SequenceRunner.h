// SPDX-License-Identifier: MIT
// A sequence of countdowns running in the main window: each phase is the window's
// countdown; at its end the next one starts by itself or waits for a click. The sequence
// and its place are the count's (CountModel), where the ticks take it the engine's
// (CountEngine.h); this loads and leaves it, and shows the place (title, tooltip, Skip).
#pragma once

#include "CounterTime.h"
#include "Sequence.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class CountModel;
class QAction;
class TForm1;

class SequenceRunner : public QObject {
    Q_OBJECT
public:
    SequenceRunner(TForm1 &form, CountModel &count);

    // A sequence is loaded (running, paused, waiting or at its end): the count's.
    bool Active() const { return Current() != nullptr; }
    const Sequence *Current() const;
    SequencePlace Place() const;
    // The phase at Place() waits for a click.
    bool Waiting() const;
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
    // The sequence or its place changed (title, status, the count's file).
    void Changed();

private:
    // Takes the window's count as the user's own, unless a sequence already stands in for it.
    void keepUsersCount();
    // Shows the phase at Place() with `left` to go.
    void showPhase(std::int64_t left);
    // The place moved (by the ticks, a click on a waiting phase, a command): the phase's
    // length becomes the window's start value; told unless the command moving it tells.
    void onPlaceChanged();
    void update();

    TForm1 &m_form;
    CountModel &m_count;
    // A command of this runner moves the place and tells of it itself, once.
    bool m_moving = false;
    // The user's own count while a sequence is loaded.
    bool m_usersReverse = false;
    TCounterTime m_usersStart{};
    QAction *m_skip = nullptr;
};
