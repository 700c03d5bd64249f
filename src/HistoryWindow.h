// SPDX-License-Identifier: MIT
// The History window: the time counted per day over the last two weeks as bars split by
// label, and every finished run in a table, newest first; Export CSV writes what
// `tickaro history --csv` prints, Clear History empties the history after asking.
#pragma once

#include "HistoryStore.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class HistoryChart;
class HistoryFollower;
class HistoryReader;
class HistoryTableModel;
class QLabel;
class QPushButton;
class QTableView;

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // "History", or "History - NAME" for a named timer; a window of `owner`, the timer's.
    HistoryWindow(const QString &timerName, const std::string &databasePath, QWidget *owner);
    ~HistoryWindow() override;

    // Shows the window brought forward, its records and bars read anew.
    void Open();
    // Reads the records and the bars anew; the table starts again at its first page.
    void Reload();
    // Looks whether the file changed since it was last read (a run of this timer's or
    // another's written) and, if so, puts the new runs in the table and draws the bars
    // anew. While the window is shown, the file's own changes call it.
    void Refresh();
    // Whether new runs are being recorded; while not, the window says so.
    void SetRecording(bool recording);
    // Writes every record as CSV to `path` (on the reader's thread), replacing the file
    // whole; a failure is said with its reason. Exported follows.
    void ExportTo(const QString &path);
    // Asks where, then ExportTo.
    void ExportCsv();
    // Asks first; then empties the history, and the table and bars with it.
    void ClearHistory();

    HistoryChart *Chart() const { return m_chart; }
    HistoryFollower *Follower() const { return m_follower; }
    QTableView *Table() const { return m_table; }
    HistoryTableModel *Model() const { return m_model; }
    QLabel *Note() const { return m_note; }
    QPushButton *ExportButton() const { return m_export; }
    QPushButton *ClearButton() const { return m_clear; }
    // Waits until every read and write asked for so far is done (its results queued on the
    // UI thread): for the tests and the benchmark.
    void WaitForReader();

Q_SIGNALS:
    // The bars were drawn anew from the file.
    void TotalsLoaded();
    // An export ended: written or not.
    void Exported(bool written);
    // Clear History ended: emptied or not (Cancel gives no signal).
    void Cleared(bool emptied);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showNotes();
    void readTotals();
    // Notes where the file stands, so that Refresh reads only what changed after this.
    void markSeen();

    QWidget *m_owner;
    std::unique_ptr<HistoryReader> m_reader;
    QLabel *m_note;
    HistoryChart *m_chart;
    HistoryTableModel *m_model;
    QTableView *m_table;
    QPushButton *m_export;
    QPushButton *m_clear;
    QPushButton *m_close;
    HistoryFollower *m_follower;
    HistoryMark m_seen; // where the file stood at the last read
    bool m_recording = true;
    bool m_placed = false;
    QString m_trouble; // what the store said, shown until the window is read anew
    QString m_status; // what the last export or clear did
    QString m_lastExport;
};
