// SPDX-License-Identifier: MIT
// Tells the History window that the history file changed on disk (a run of this timer's or
// another's written, the history cleared, a damaged file set aside), from the file system's
// own notices (inotify): no timer polls it, and while the window is closed nothing watches.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QFileSystemWatcher;

class HistoryFollower : public QObject {
    Q_OBJECT
public:
    explicit HistoryFollower(const QString &databasePath, QObject *parent = nullptr);
    ~HistoryFollower() override;

    // Starts or stops following; while stopped, no watch is held.
    void Follow(bool on);
    bool Following() const { return m_watcher != nullptr; }
    // What is watched now: the file, its journal, and their directory (or, while that is
    // not there yet, the nearest directory above it that is).
    QStringList Watched() const;

Q_SIGNALS:
    // Something in the file's place changed; a burst of writes gives one signal.
    void Changed();

private:
    void rewatch();
    void noticed();

    QString m_path;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_settle;
};
