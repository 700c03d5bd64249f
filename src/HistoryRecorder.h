// SPDX-License-Identifier: MIT
// Writes the history of runs: follows the window's count from its first Start after a
// reset to its end (zero, a reset, a new count chosen, Exit), one record for each phase
// of a sequence. The run that is open is kept beside the count's own file, so that a count
// continued after a crash, a kill or a reboot finishes the same record. Writing is the
// HistoryWriter's, off the UI thread.
#pragma once

#include "HistoryStore.h"
#include "Sequence.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HistoryWriter;
class LapRecorder;
class StateStore;
class TForm1;
class TIniFile;

class HistoryRecorder : public QObject {
    Q_OBJECT
public:
    HistoryRecorder(TForm1 &form, LapRecorder &laps, StateStore &state);
    ~HistoryRecorder() override;

    // Before the count is continued: takes up the run it belongs to. When no count is left
    // to continue, that run is finished as it was last kept.
    void Restore();
    // Waits until every record so far is written (the tests, the History window).
    void Flush();
    // The history was emptied: the run file keeps no finished record the file had.
    void HistoryCleared();
    // The file the records go to.
    static QString DatabasePath();

Q_SIGNALS:
    // The store had something to say (a damaged file set aside, a full disk): once each.
    void Trouble(const QString &text);
    // A finished run is in the file (for the History window to show).
    void Recorded();

private:
    struct OpenRun {
        HistoryRecord record;
        bool counting = false; // started, not stopped since
        std::int64_t sleepMark = 0; // the boot clock less the monotonic one at the last Start
        std::string boot;
        std::int64_t lapsBefore = 0; // laps of the count before this phase
        std::int64_t adjusted = 0; // what Add a Minute and Skip changed this phase's value by
        SequencePlace place;
        bool pastZero = false; // a countdown that reached zero runs on in overtime
    };

    void onRunningChanged(bool running);
    void onCountdownEnded();
    void onPhaseEnded();
    void onAdjusted(qint64 change);
    void onClosed();
    // Opens a record of what counts now (a phase: the one at `place`, else the sequence's
    // own place); the caller writes the run file, then hands the record to the writer.
    void begin(std::optional<SequencePlace> place);
    // Closes the open record and returns it; with `keep` writes the run file, then hands the
    // record to the writer, else leaves both to the caller.
    HistoryRecord finish(const char *how, bool phaseDone = false, bool keep = true);
    // Writes the run file: the open run and the finished records not yet in the history
    // file; removes it when there is neither.
    void keepOpen();
    void restoreUnwritten(const TIniFile &file);
    void onWritten(const std::string &run);
    HistoryWriter &writer();

    TForm1 &m_form;
    LapRecorder &m_laps;
    StateStore &m_state;
    std::optional<OpenRun> m_open;
    std::vector<HistoryRecord> m_unwritten; // finished, handed to the writer, not yet confirmed
    bool m_skipping = false; // Skip's change came; its phase end follows
    std::unique_ptr<HistoryWriter> m_writer; // made with the first record
};
