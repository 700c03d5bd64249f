// SPDX-License-Identifier: MIT
// The settings dialog's mark on the sound file field: a warning icon and a tooltip with the
// reason while the named file cannot be opened, following the file as it comes and goes.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QFileSystemWatcher;
class QLineEdit;

class SoundFileMark : public QObject {
    Q_OBJECT
public:
    // note: what the mark says (why the field's file cannot sound, and what sounds instead);
    // empty when it sounds, or none is named.
    SoundFileMark(QLineEdit &field, std::function<QString()> note);

    // Looks at the file again; also done by itself when the field's text or the file changes.
    void Update();
    bool IsShown() const;
    // The text the mark shows; empty while none is shown.
    QString Reason() const { return m_reason; }

private:
    void watch(const QString &fileName);

    QLineEdit &m_field;
    std::function<QString()> m_note;
    QAction *m_icon;
    QFileSystemWatcher *m_watcher;
    QString m_reason;
    bool m_updateQueued = false;
};
