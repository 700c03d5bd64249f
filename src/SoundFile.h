// SPDX-License-Identifier: MIT
// Whether the alarm's sound file can be opened, and why not in words for the user; the
// desktop sound theme's alarm that sounds in its place.
#pragma once

#include <QString>

#include <string>

// The freedesktop sound theme's alarm (package sound-theme-freedesktop).
QString ThemeAlarmSound();

// Empty when the file can be opened for reading; else why not, as the end of a sentence
// ("it does not exist (deleted, moved, or on a drive that is not mounted)"). By the stored
// bytes of the name, which need not be UTF-8.
QString SoundFileProblem(const std::string &path);
