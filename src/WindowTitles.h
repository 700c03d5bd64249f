// SPDX-License-Identifier: MIT
// The words that say which timer a window belongs to: the window titles ("Work 2/4 - talk -
// Tickaro", "Laps - talk") and the caption line inside the main window ("Work 2/4 - talk").
// One separator, " - ", everywhere.
#pragma once

#include <QString>

// The main window's title: where a running sequence is, the timer's name, "Tickaro".
QString MainWindowTitle(const QString &timerName, const QString &phase);

// A window of the timer's own ("Laps", "Sequences", the settings dialog): its name, and the
// timer's after it for a named timer.
QString TimerWindowTitle(const QString &base, const QString &timerName);

// The line the main window shows below the time: where a running sequence is and the
// timer's name; empty for the unnamed timer without a sequence, which shows none.
QString CaptionLineText(const QString &timerName, const QString &phase);
