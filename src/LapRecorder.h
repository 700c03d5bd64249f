// SPDX-License-Identifier: MIT
// Laps of the running count: the Lap command (menu, "L", the command line, the bus), the
// list of laps and its window. Reset clears them; they are kept with a running count.
#pragma once

#include "Laps.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include "LapWindow.h"
class TForm1;

class LapRecorder : public QObject {
    Q_OBJECT
public:
    LapRecorder(TForm1 &form, const QString &timerName);

    // While the count runs, records a lap from the ticks counted up to this instant and
    // shows the list; while stopped does nothing.
    void Lap();
    const LapList &Laps() const { return m_laps; }
    // What Add a Minute changed the countdown's value by since its start: kept with the
    // laps so that a lap's total is the time counted, whatever was added.
    qint64 Added() const { return m_added; }
    // Laps of a count continued at start-up, and what had been added to it; the laps are
    // shown when there are any.
    void Restore(const LapList &laps, qint64 added);
    // Show Laps: the list brought forward with the focus in it, when there are laps.
    void ShowList();
    // The list's window, made with the first lap.
    LapWindow *Window() const { return m_window; }

Q_SIGNALS:
    // A lap was recorded or the list was cleared.
    void LapsChanged();
    // The laps were put back as they were (Restore: a count continued, a reset undone).
    void Restored();

private:
    void clear();
    void showWindow();

    TForm1 &m_form;
    QString m_timerName;
    LapList m_laps;
    qint64 m_added = 0;
    QPointer<LapWindow> m_window; // a child of the main window, which owns it
};
