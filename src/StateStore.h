// SPDX-License-Identifier: MIT
// What the program remembers by itself between runs (the window's place, a running
// count), apart from the settings: small profile files in $XDG_STATE_HOME/Tickaro/.
#pragma once

#include "IniFile.h"

#include <QString>
#include <QStringList>

class StateStore {
public:
    // A named timer keeps its own files ("count-NAME.ini"); the unnamed one "count.ini".
    explicit StateStore(const QString &timerName = QString());

    // $XDG_STATE_HOME/Tickaro, with ~/.local/state when the variable is unset or not an
    // absolute path, as the XDG base directory rules say.
    static QString BaseDirectory();
    QString FilePath(const QString &name, const QString &extension = QStringLiteral("ini")) const;

    // Whether files can be written in the directory now (a read-only file system cannot).
    // A directory not made yet counts as writable: it is made by the first write.
    bool IsWritable() const;
    // The file's profile as it stands; empty when there is none. One that cannot be read
    // (a FIFO, a link, a directory, too long: TIniFile::Problem) is set aside first.
    TIniFile Read(const QString &name);
    // The same file of the other timers ("window.ini", "window-NAME.ini" but this timer's
    // own): plain files of a few kilobytes at most, at most `limit` of them, by name.
    QStringList OtherTimersFiles(const QString &name, int limit) const;
    // Replaces the file atomically. false when it cannot be written; the first such failure
    // of a run is reported on stderr, later ones are not, and the program goes on without.
    bool Write(TIniFile &file);
    void Remove(const QString &name);
    // Moves a file that cannot be used out of the way ("NAME.broken"), so the next start
    // is fresh and the file stays there to look at.
    void SetAside(const QString &name);
    // The same for a file of the directory by its path (the laps' journal).
    static void SetFileAside(const QString &path);

private:
    void reportOnce(const QString &what);

    QString m_suffix;
    bool m_reported = false;
};
