// SPDX-License-Identifier: MIT
// The warning on the sound file field, following the file as it comes and goes.
#include "SoundFileMark.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <utility>

SoundFileMark::SoundFileMark(QLineEdit &field, std::function<QString()> note)
    : QObject(&field), m_field(field), m_note(std::move(note)),
      m_icon(new QAction(
          QIcon::fromTheme(QStringLiteral("dialog-warning"), field.style()->standardIcon(QStyle::SP_MessageBoxWarning)),
          QString(), this)),
      m_watcher(new QFileSystemWatcher(this))
{
    // Hidden once added: the field shows each action's button when it is added.
    field.addAction(m_icon, QLineEdit::TrailingPosition);
    m_icon->setVisible(false);
    // Queued: a settings load sets the text before it opens the file, and what the load
    // found is part of the answer.
    const auto queueUpdate = [this] {
        if (std::exchange(m_updateQueued, true))
            return;
        QTimer::singleShot(0, this, [this] {
            m_updateQueued = false;
            Update();
        });
    };
    connect(&field, &QLineEdit::textChanged, this, queueUpdate);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, queueUpdate);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, queueUpdate);
}

bool SoundFileMark::IsShown() const
{
    // What the field shows, not only what was asked of it.
    const QList<QToolButton *> buttons = m_field.findChildren<QToolButton *>();
    for (const QToolButton *button : buttons)
        if (button->defaultAction() == m_icon)
            return button->isVisibleTo(&m_field);
    return false;
}

void SoundFileMark::Update()
{
    const QString name = m_field.text();
    m_reason = m_note();
    m_icon->setVisible(!m_reason.isEmpty());
    m_icon->setToolTip(m_reason);
    m_field.setToolTip(m_reason);
    watch(name);
}

void SoundFileMark::watch(const QString &fileName)
{
    // The file, and the folder it is in, so that one deleted, moved or put back is seen.
    QStringList wanted;
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        if (info.exists())
            wanted << info.absoluteFilePath();
        if (QFileInfo(info.absolutePath()).isDir())
            wanted << info.absolutePath();
    }
    QStringList watched = m_watcher->files() + m_watcher->directories();
    watched.sort();
    wanted.sort();
    if (watched == wanted)
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (!wanted.isEmpty())
        m_watcher->addPaths(wanted);
}
