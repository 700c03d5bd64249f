// SPDX-License-Identifier: MIT
// A global key as the settings file and the dialog hold it: one key combination in Qt's
// portable text ("Ctrl+Alt+S").
#pragma once

#include <QKeyCombination>
#include <QString>

struct GlobalKeyText {
    QKeyCombination key; // Qt::Key_unknown when none or refused
    QString text; // the portable text, normalised ("ctrl+alt+s" reads "Ctrl+Alt+S")
    QString problem; // why the text cannot be a global key; empty when it can
};

// Empty text: no key and no problem.
GlobalKeyText ReadGlobalKey(const QString &text);
// A key as the user's language names it ("Strg+Alt+S" in German), from Qt's own catalogue:
// for what the user reads. What is stored or sent elsewhere stays the portable text.
QString ShownKeyText(QKeyCombination key);
// Why a combination cannot be a global key (empty when it can): a letter, a digit or an
// editing key without Ctrl, Alt or Super would be taken from every program's typing.
QString GlobalKeyProblem(QKeyCombination key);
