// SPDX-License-Identifier: MIT
// The program's own arguments: which timer (--name), and a command for the running one.
// Read before the application object exists, because the X11 platform takes "--name" out
// of the arguments for itself. Also how the command line writes: escaped, and checked.
#pragma once

#include "HistoryCommand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action {
        Run, // no command: start the timer, or show the one that runs
        Command, // act on the running timer
        History, // `history` or `stats`: read the history file (`history`)
        Help,
        Version,
        Error, // `error` says why (a usage error)
    };
    Action action = Action::Run;
    QString name; // empty: the unnamed timer
    QString command; // "start", "stop", ... (Action::Command)
    QString argument; // the DURATION of countdown and add, the text of sequence
    QString error;
    HistoryQuery history;
};

// Bytes a word of the command line, and an argument of a bus call, may hold: far more
// than any duration or sequence (a sequence's text is at most 2000 bytes).
inline constexpr qsizetype kMaxArgumentBytes = 4096;
// Why `text`, a word or an argument, is longer than kMaxArgumentBytes, or empty when it is not.
// (Said on the bus, so in English.)
QString ArgumentTooLong(const QString &text, const QString &what);
// The bytes of `text` in UTF-8, counted without converting it.
qsizetype Utf8Length(const QString &text);

// Outside text as a message quotes it: its start, on one line and cut short.
QString Excerpt(const QString &text);

// `arguments` without the program's own name. Options of one dash are the toolkit's
// ("-platform xcb", "-style=fusion"), passed over with their values; any other is an
// error. "--" ends the options.
CommandLine ParseCommandLine(const QStringList &arguments);

// "Usage: ..." and the commands, for --help.
QString UsageText();
// What a usage error prints after its reason.
// "Try 'tickaro --help'.", in the user's language.
QString TryHelpText();

// A timer name is a part of a bus name and of file names: ASCII letters, digits and "_",
// 1 to 32 of them, not beginning with a digit.
bool IsValidTimerName(const QString &name);

// Text from outside (a word of the command line, an answer of the bus) made safe to show
// on a terminal: control and other invisible characters written as escapes (\n, \x1b,
// \u202e), so that they can neither move the cursor nor hide what is shown.
QString Printable(const QString &text);

// Writes to standard output; false, with the reason said on stderr, when it could not
// be written (a full disk, a closed pipe).
bool WriteOutput(const QByteArray &text);
// "tickaro: " and the text, made printable, on stderr.
void SayError(const QString &text);
