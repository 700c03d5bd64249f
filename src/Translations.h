// SPDX-License-Identifier: MIT
// Which language the program speaks. The user's locale is read as GNU gettext reads it
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), so a desktop set to German gets German
// here as in every other program; the catalogues are the program's resources and Qt's
// own, for the toolkit's buttons and dialogs.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

struct LocaleEnvironment {
    QByteArray language; // LANGUAGE: a colon list, the user's order of preference
    QByteArray lcAll; // LC_ALL
    QByteArray lcMessages; // LC_MESSAGES
    QByteArray lang; // LANG
};

// The languages to try, best first, each followed by its language alone ("pt_BR", "pt").
// Empty for the C and POSIX locales: there LANGUAGE is ignored, as gettext does.
QStringList TranslationCandidates(const LocaleEnvironment &environment);

// The language of the first candidate that `has` a catalogue; empty for English (the
// language the program is written in, which ends the search as a match) and when none
// has one. `has` is asked in the candidates' order, up to the one chosen.
QString ChooseTranslation(const QStringList &candidates, const std::function<bool(const QString &)> &has);

// Reads the environment and installs the catalogues of the chosen language (Tickaro's and
// Qt's) into the application, which must exist, and in a graphical one the forms' face for
// its script (FormFace). Returns the language, empty for none.
QString InstallTranslations();
