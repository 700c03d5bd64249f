// SPDX-License-Identifier: MIT
// The command line as a client of the running timer on the session bus.
#pragma once

#include <QString>

struct CommandLine;

// Runs a command (CommandLine::Action::Command) against the running timer of its name,
// starting the program first for start, toggle and countdown when none runs. Prints what
// the command prints (status) and why it failed; returns the exit status: 0 done, 1 it
// could not be done (no timer, no bus, the timer refused or did not answer in time, the
// output could not be written), 2 a bad argument. Needs a QCoreApplication.
int RunCommand(const CommandLine &line);

// A second start of a timer that runs already: its window is restored, raised and
// activated. The exit status.
int ShowRunningTimer(const QString &timerName);

// The variable by which a timer started by a command knows that its standard error is
// read only until it is ready (RunCommand passes it; main reads and clears it).
inline constexpr char kStartLogVariable[] = "TICKARO_START_LOG";
