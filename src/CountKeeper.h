// SPDX-License-Identifier: MIT
// Keeps the count across an end the user did not choose (a crash, a kill, a logout, a
// power cut): in every state but its start (running, stopped part-way, waiting at a phase,
// over) the state directory holds it, with its laps and what Add a Minute added, and the
// next start continues from it. A running count is held as its anchor: the value at an
// instant of the timer's own schedule, on the wall and boot clocks.
#pragma once

#include "Clocks.h"
#include "Resume.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

class LapJournal;
class LapRecorder;
class StateStore;
class TForm1;

class CountKeeper : public QObject {
    Q_OBJECT
public:
    // The clocks are the count's: the window's timer is set to run on them too, so that
    // the schedule and the anchor have one origin.
    CountKeeper(TForm1 &form, StateStore &store, const Clocks &clocks = SystemClocks());
    ~CountKeeper() override;

    // The laps kept with the count (restored with it): in a journal beside its file, each
    // lap appended as it is taken.
    void AttachLaps(LapRecorder &laps);
    LapJournal *Journal() const { return m_journal.get(); }
    // Once the settings are loaded: continues the count that was left, applying what its
    // rules did meanwhile (an alarm passed is raised once). A file that cannot be used is
    // set aside before anything in the window changes.
    void Resume();
    // Whether the coming close leaves the count to be continued (a logout or a shutdown)
    // or ends it (the user's own Exit, the default). Kept: the count is written as it
    // stands now, before the close stops its timer.
    void SetKeepAtClose(bool keep);

    // The system's clocks now.
    static ClockReading ReadClocks();
    // At its start: stopped at the start value (a sequence at its first phase), no laps, no
    // minute added. Such a count is not kept, and a Reset of it changes nothing.
    static bool AtStart(const TForm1 &form, const LapRecorder *laps);

private:
    void onRunningChanged(bool running);
    // Once the tick that asked for it has run to its end.
    void keepSoon();
    // The one rule: the count as it stands is written, or, at its start, removed.
    void keep();
    void writeLaps();
    void removeAll();
    void onClosed();

    TForm1 &m_form;
    StateStore &m_store;
    const Clocks &m_clocks;
    LapRecorder *m_laps = nullptr;
    std::unique_ptr<LapJournal> m_journal;
    // Where the running count's schedule began, on both clocks, and the ticks the window
    // had applied then: tick k of the run is the instant origin + k ticks.
    ClockReading m_origin;
    std::uint64_t m_ticksAtOrigin = 0;
    std::string m_kept; // the file as last written
    bool m_keepPosted = false;
    bool m_keepAtClose = false;
    bool m_resuming = false;
    bool m_closed = false;
};
