// SPDX-License-Identifier: MIT
// The program's own arguments: which timer (--name), and a command for the running one.
// Read before the application object exists, because the X11 platform takes "--name" out
// of the arguments for itself.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action {
        Run, // no command: start the timer, or show the one that runs
        Command, // act on the running timer
        Help,
        Version,
        Error, // `error` says why; the usage follows it
    };
    Action action = Action::Run;
    QString name; // empty: the unnamed timer
    QString command; // "start", "stop", ... (Action::Command)
    QString argument; // countdown's DURATION
    QString error;
};

// `arguments` without the program's own name. Options of one dash ("-platform xcb") belong
// to the toolkit and are passed over, with the value that follows them.
CommandLine ParseCommandLine(const QStringList &arguments);

// "Usage: ..." and the commands, for --help and after an error.
QString UsageText();

// Letters, digits and "_", 1 to 32 of them.
bool IsValidTimerName(const QString &name);
