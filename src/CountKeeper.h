// SPDX-License-Identifier: MIT
// Keeps a running count across an end the user did not choose (a crash, a kill, a
// logout, a power cut): while the count runs, its anchor (the value at an instant, on the
// wall and boot clocks) is in the state directory, and the next start continues from it.
#pragma once

#include "Resume.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class LapJournal;
class LapRecorder;
class StateStore;
class TForm1;

class CountKeeper : public QObject {
    Q_OBJECT
public:
    CountKeeper(TForm1 &form, StateStore &store);
    ~CountKeeper() override;

    // The laps kept with the count (restored with it): in a journal beside its file, each
    // lap appended as it is taken.
    void AttachLaps(LapRecorder &laps);
    LapJournal *Journal() const { return m_journal.get(); }
    // Once the settings are loaded: continues the count that was left running, applying
    // what its rules did meanwhile (an alarm passed is raised once).
    void Resume();
    // Whether the coming close leaves the count to be continued (a logout or a shutdown)
    // or ends it (the user's own Exit, the default).
    void SetKeepAtClose(bool keep) { m_keepAtClose = keep; }

    // The clocks now.
    static ClockReading ReadClocks();

private:
    void onRunningChanged(bool running);
    void reanchor();
    void onClosed();
    void write();
    void writeLaps();
    void removeLaps();
    // A stopped count's file: kept while a sequence waits at a phase, else removed.
    void onStopped();

    TForm1 &m_form;
    StateStore &m_store;
    LapRecorder *m_laps = nullptr;
    std::unique_ptr<LapJournal> m_journal;
    RunningCount m_anchor;
    std::optional<RunningCount> m_resumedAnchor; // while a resumed count starts
    std::uint64_t m_ticksAtAnchor = 0;
    bool m_keepAtClose = false;
    bool m_resuming = false;
};
