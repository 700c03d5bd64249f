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
    QStringList wanted;
    for (const QString &file : {m_path, m_path + QStringLiteral("-wal")}) {
        if (QFileInfo(file).isFile())
            wanted << file;
    }
    // Before the first record the directory may not be there: the nearest one above it that
    // is tells when it is made.
    QDir dir = QFileInfo(m_path).absoluteDir();
    for (int level = 0; level < kMaxLevels && !dir.exists() && !dir.isRoot(); ++level)
        dir.setPath(QFileInfo(dir.path()).absolutePath());
    wanted << dir.path();
    const QStringList now = Watched();
    for (const QString &path : now) {
        if (!wanted.contains(path))
            m_watcher->removePath(path);
    }
    for (const QString &path : wanted) {
        if (!now.contains(path))
            m_watcher->addPath(path);
    }
}

void HistoryFollower::noticed()
{
    if (!m_settle.isActive())
        m_settle.start();
}
