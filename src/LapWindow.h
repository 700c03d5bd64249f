// SPDX-License-Identifier: MIT
// The list of laps: a small window, newest lap first, the fastest and the slowest marked;
// copied as text (Ctrl+C, Copy) or saved as CSV (Save...).
#pragma once

#include <QWidget>

class LapList;
class QPushButton;
class QTreeWidget;

class LapWindow : public QWidget {
    Q_OBJECT
public:
    // "Laps", or "Laps - NAME" for a named timer. A tool window of `owner`.
    LapWindow(const LapList &laps, const QString &timerName, QWidget *owner);

    // Shows what the list holds now.
    void Refresh();
    // Every lap as text, oldest first, onto the clipboard.
    void Copy();
    // Writes the laps as CSV to `path`, replacing it atomically; on failure says "Unable
    // to write to PATH." and returns false. The laps stay as they are either way.
    bool SaveCsv(const QString &path);
    // Asks where, then SaveCsv.
    void SaveAs();
    // Follows the main window's stacking.
    void SetStaysOnTop(bool onTop);

    QTreeWidget *List() const { return m_list; }
    QPushButton *CopyButton() const { return m_copy; }
    QPushButton *SaveButton() const { return m_save; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LapList &m_laps;
    QTreeWidget *m_list;
    QPushButton *m_copy;
    QPushButton *m_save;
    QString m_lastSaved;
};
