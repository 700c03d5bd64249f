// SPDX-License-Identifier: MIT
// Undo Reset (Ctrl+Z): the user's Reset sets the count and its laps back to its start; this
// keeps what it took, so that one press of Esc does not wipe an hour. Undo brings back the
// value, the laps and a sequence's place; a count that ran goes on as if never reset, the
// time since counted. Offered until anything else changes the count (a start, another
// reset of a count not at its start, Add a Minute, a sequence chosen or left). Kept in
// memory only.
#pragma once

#include "CounterTime.h"
#include "Laps.h"
#include "Sequence.h"

#include <QObject>

#include <cstdint>
#include <optional>

class LapRecorder;
class TForm1;

class UndoReset : public QObject {
    Q_OBJECT
public:
    UndoReset(TForm1 &form, LapRecorder &laps);

    bool Available() const { return m_kept.has_value(); }
    // Brings the count back as it was before the last Reset; nothing when there is none.
    void Undo();

private:
    struct Kept {
        TCounterTime value;
        bool over = false;
        bool running = false;
        bool reverse = false;
        LapList laps;
        qint64 added = 0;
        std::optional<Sequence> sequence;
        SequencePlace place;
        bool waiting = false;
        std::int64_t atNs = 0; // on the clock the count's ticks follow
    };
    void take();
    void drop();
    void offer();

    TForm1 &m_form;
    LapRecorder &m_laps;
    std::optional<Kept> m_kept;
    std::optional<Kept> m_taking; // between the Reset command and its end
    bool m_idleReset = false; // likewise, for a Reset of a count at its start
    bool m_undoing = false;
};
