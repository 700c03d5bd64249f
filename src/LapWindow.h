// SPDX-License-Identifier: MIT
// The list of laps: a small window beside the timer with a table of laps, newest first,
// the fastest and the slowest marked; copied as text (Ctrl+C, Copy) or saved as CSV
// (Save...); Close or Esc closes it.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <string>

class LapCellDelegate;
class LapList;
class LapTableModel;
class QPushButton;
class QTableView;

// Where the Laps window's frame goes: beside the timer's frame `timer`, on the timer's
// screen (`screen`, its available area), never over the timer. To the right of it, else to
// the left, below, above: the first side where `laps` fits whole. Where none does, the side
// with the most room, the window made as small as that room needs (not below a usable
// size, so it may then reach past the screen's edge, still never over the timer).
QRect PlaceBeside(const QRect &timer, const QSize &laps, const QRect &screen);

class LapWindow : public QWidget {
    Q_OBJECT
public:
    // "Laps", or "Laps - NAME" for a named timer. A tool window of `owner`, the timer's
    // window, which it is kept beside.
    LapWindow(const LapList &laps, const QString &timerName, QWidget *owner);
    ~LapWindow() override;

    // Shows what the list holds now: a lap added since the last call is one row more at the
    // top (the cost of a lap does not grow with the list); anything else rebuilds the table.
    void Refresh();
    // Every lap as text, oldest first, onto the clipboard.
    void Copy();
    // Writes the laps as CSV to `path`, replacing it atomically; on failure says "Unable
    // to write to PATH." and returns false. The laps stay as they are either way.
    bool SaveCsv(const QString &path);
    // Asks where, then writes the laps as they were when it asked.
    void SaveAs();
    // Follows the main window's stacking.
    void SetStaysOnTop(bool onTop);
    // Moves the window beside the timer's window (PlaceBeside).
    void PlaceBesideOwner();

    QTableView *List() const { return m_list; }
    QPushButton *CopyButton() const { return m_copy; }
    QPushButton *SaveButton() const { return m_save; }
    QPushButton *CloseButton() const { return m_close; }

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    bool writeCsv(const QString &path, const std::string &csv);

    const LapList &m_laps;
    QWidget *m_owner;
    LapTableModel *m_model;
    LapCellDelegate *m_delegate;
    QTableView *m_list;
    QPushButton *m_copy;
    QPushButton *m_save;
    QPushButton *m_close;
    QString m_lastSaved;
    QMargins m_assumedMargins; // the frame PlaceBesideOwner counted with
};
