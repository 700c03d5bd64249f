// SPDX-License-Identifier: MIT
// The command line as a client of the running timer on the session bus.
#pragma once

#include <QString>

struct CommandLine;

// Runs a command (CommandLine::Action::Command) against the running timer of its name,
// starting the program first for start, toggle and countdown when none runs. Prints what
// the command prints (status) and why it failed; returns the exit status: 0 done, 1 it
// could not be done (no timer, no bus, the timer refused), 2 a bad argument. Needs a
// QCoreApplication.
int RunCommand(const CommandLine &line);

// A second start of a timer that runs already: its window is raised and activated. The
// exit status.
int ShowRunningTimer(const QString &timerName);
