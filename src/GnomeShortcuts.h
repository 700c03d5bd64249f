// SPDX-License-Identifier: MIT
// GNOME's own custom shortcuts (gsettings org.gnome.settings-daemon.plugins.media-keys)
// for a timer's keys, where GNOME offers no portal and no X11 grab reaches its Wayland
// session: an entry per key that runs the program's own command ("tickaro toggle"), kept
// at a path of the timer's own so that it is found again, changed in place and never
// doubled; the user's other entries are left as they are.
#pragma once

#include "TimerOptions.h"

#include <QString>
#include <QStringList>

#include <array>

class GnomeShortcuts {
public:
    using Key = TimerOptions::Key;
    // The desktop is GNOME (XDG_CURRENT_DESKTOP) and its shortcuts' schemas are installed.
    static bool Offered();
    // The command line GNOME runs for `arguments` (the program first): each word quoted as
    // GLib's shell parser, which GNOME reads it with, gives it back. Empty, with `why`, for a
    // word that cannot be written so (a control character, a name that was not UTF-8).
    static QString Command(const QStringList &arguments, QString *why);
    // The entry's path for a key of the timer `name` (empty: the default timer).
    static QString EntryPath(const QString &name, Key key);

    // `program` runs the commands; `name` is the timer's.
    GnomeShortcuts(QString program, QString name);

    // Whether any of the timer's entries is in GNOME's list.
    bool Added() const;

    // Who else in GNOME's list has `binding`: another timer (`timer`, empty for the
    // default one) or another shortcut (`shortcut`, its name). Neither: `held` is false.
    struct Holder {
        bool held = false;
        bool isTimer = false;
        QString timer;
        QString shortcut;
    };
    Holder HolderOf(const QString &binding) const;
    // Makes the entries for these bindings (GNOME's accelerator text per key; empty: the
    // entry is removed). Empty when done, otherwise why not.
    QString Apply(const std::array<QString, TimerOptions::kKeys> &bindings) const;

private:
    QString m_program;
    QString m_name;
};
