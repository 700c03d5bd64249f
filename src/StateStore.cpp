// SPDX-License-Identifier: MIT
#include "StateStore.h"

#include "CoreText.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace {

// Keeps small ini files in the user's state directory, one set per timer name. FilePath turns a
// name into a path, Read opens that file, and Write saves what the caller changed in it. A file
// that Read finds unusable is moved aside and its path opened again. Failed writes and removals go
// to reportOnce, whose single flag they share.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StateStore)
};

} // namespace

StateStore::StateStore(const QString &timerName)
    : m_suffix(timerName.isEmpty() ? QString() : QStringLiteral("-") + timerName)
{
}

QString StateStore::BaseDirectory()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // Unset, empty or relative values fall back to the home directory, so the place never depends
    // on the working directory.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Tickaro");
}

QString StateStore::FilePath(const QString &name, const QString &extension) const
{
    // With the timer name "tea", "window" and "ini" give window-tea.ini; with no timer name,
    // window.ini.
    return BaseDirectory() + u'/' + name + m_suffix + u'.' + extension;
}

bool StateStore::IsWritable() const
{
    const QByteArray dir = QFile::encodeName(BaseDirectory());
    // A directory that does not exist yet counts as writable; errno is read only after access has
    // failed.
    return ::access(dir.constData(), W_OK) == 0 || errno == ENOENT;
}

QStringList StateStore::OtherTimersFiles(const QString &name, int limit) const
{
    // Plain files only: a FIFO or a device there would block or never end a read.
    const QFileInfoList found = QDir(BaseDirectory())
                                    .entryInfoList({name + QStringLiteral(".ini"), name + QStringLiteral("-*.ini")},
                                                   QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Name);
    const QString own = QFileInfo(FilePath(name)).fileName();
    constexpr qint64 kLargest = 4096; // what this program writes there is a few lines
    QStringList files;
    for (const QFileInfo &file : found) {
        // Checked before appending, so a limit of 0 gives an empty list, and skipped files do not
        // use it up.
        if (files.size() >= limit)
            break;
        if (file.fileName() != own && file.size() <= kLargest)
            files.append(file.filePath());
    }
    return files;
}

TIniFile StateStore::Read(const QString &name)
{
    TIniFile file(QFile::encodeName(FilePath(name)).toStdString());
    if (file.Problem().empty())
        return file;
    // A FIFO, a link, a directory or an oversized file: out of the way, and a fresh start.
    SetAside(name);
    return TIniFile(file.FileName());
}

bool StateStore::Write(TIniFile &file)
{
    try {
        file.UpdateFile();
        return true;
    } catch (const Exception &error) {
        reportOnce(CoreText(QString::fromUtf8(error.what())));
        return false;
    }
}

void StateStore::Remove(const QString &name)
{
    QFile file(FilePath(name));
    if (file.exists() && !file.remove())
        reportOnce(Text::tr("Unable to remove %1").arg(file.fileName()));
}

void StateStore::SetAside(const QString &name)
{
    SetFileAside(FilePath(name));
}

void StateStore::SetFileAside(const QString &path)
{
    // By the names themselves: a link is moved, never what it points to.
    const QByteArray from = QFile::encodeName(path);
    const QByteArray aside = from + ".broken";
    ::unlink(aside.constData());
    // If the rename fails, the file is deleted instead and its content is lost; unlink does not
    // remove a directory.
    if (::rename(from.constData(), aside.constData()) != 0)
        ::unlink(from.constData());
}

void StateStore::reportOnce(const QString &what)
{
    // The first failure sets the flag, so a later one is silent even when it concerns another
    // file.
    if (std::exchange(m_reported, true))
        return;
    qWarning().noquote()
        << Text::tr("tickaro: %1; the window's place and a running count are not kept until it can be written")
               .arg(what);
}
