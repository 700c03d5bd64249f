// SPDX-License-Identifier: MIT
#include "HistoryFollower.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {
// A record is a few writes to the journal, a checkpoint many more: one look at the file
// after them, soon enough to seem at once.
constexpr int kSettleMs = 150;
// Directories above the file looked at for the nearest one that is there.
constexpr int kMaxLevels = 64;
} // namespace

HistoryFollower::HistoryFollower(const QString &databasePath, QObject *parent) : QObject(parent), m_path(databasePath)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &HistoryFollower::Changed);
}

HistoryFollower::~HistoryFollower() = default;

void HistoryFollower::Follow(bool on)
{
    if (on == Following())
        return;
    if (!on) {
        m_settle.stop();
        m_watcher.reset();
        return;
    }
    m_watcher = std::make_unique<QFileSystemWatcher>();
    // Its directory tells of a file made, removed or renamed (a journal begun, a file set
    // aside); the files themselves of a write into them.
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        rewatch();
        noticed();
    });
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, [this] {
        rewatch(); // a file removed is no longer watched by the system
        noticed();
    });
    rewatch();
}

QStringList HistoryFollower::Watched() const
{
    return m_watcher ? m_watcher->files() + m_watcher->directories() : QStringList();
}

void HistoryFollower::rewatch()
{
    if (!m_watcher)
        return;
    // The directory before the files: a file made after its watch is told of by it, one
    // made before is found below. While the file's directory is not there yet, the nearest
    // one above it that is tells when it is made; one made while that watch was set is
    // looked for again, so no step of a `mkdir -p` is missed.
    const QString home = QFileInfo(m_path).absolutePath();
    QString dir;
    for (int level = 0; level < kMaxLevels; ++level) {
        QString nearest = home;
        for (int up = 0; up < kMaxLevels && !QFileInfo(nearest).isDir() && nearest != QStringLiteral("/"); ++up)
            nearest = QFileInfo(nearest).absolutePath();
        if (nearest == dir)
            break;
        if (!dir.isEmpty())
            m_watcher->removePath(dir);
        dir = nearest;
        if (!m_watcher->directories().contains(dir))
            m_watcher->addPath(dir);
    }
    for (const QString &old : m_watcher->directories()) {
        if (old != dir)
            m_watcher->removePath(old);
    }
    for (const QString &file : {m_path, m_path + QStringLiteral("-wal")}) {
        const bool there = dir == home && QFileInfo(file).isFile();
        const bool watched = m_watcher->files().contains(file);
        if (there && !watched)
            m_watcher->addPath(file);
        else if (!there && watched)
            m_watcher->removePath(file);
    }
}

void HistoryFollower::noticed()
{
    if (!m_settle.isActive())
        m_settle.start();
}
