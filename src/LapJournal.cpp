// SPDX-License-Identifier: MIT
#include "LapJournal.h"
#include "WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// No journal is longer than the most laps at their longest ("359999999:359999999\n").
constexpr qint64 kLongestJournal = qint64(kMaxLaps) * 20;

} // namespace

LapJournal::LapJournal(QString path) : m_path(std::move(path)) {}

LapJournal::~LapJournal()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    closeFile();
}

bool LapJournal::Rewrite(const LapList &laps)
{
    closeFile();
    m_written = 0;
    QDir().mkpath(QFileInfo(m_path).path());
    // Whole or not at all: a crash while it is written leaves the journal as it was.
    QSaveFile file(m_path);
    const std::string text = laps.ToJournal();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        report("Unable to write to");
        return false;
    }
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_fd < 0) {
        report("Unable to write to");
        return false;
    }
    m_written = laps.Entries().size();
    return true;
}

bool LapJournal::Continue(const LapList &laps)
{
    closeFile();
    // Only a journal that ends with its last lap is appended to: a line cut short by a power
    // cut would run into the next one.
    if (QFileInfo(m_path).size() != qint64(laps.ToJournal().size()))
        return Rewrite(laps);
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_fd < 0)
        return Rewrite(laps);
    m_written = laps.Entries().size();
    return true;
}

bool LapJournal::Append(const LapEntry &lap)
{
    if (m_fd < 0 && m_written == 0) {
        QDir().mkpath(QFileInfo(m_path).path());
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC,
                      0666);
    }
    if (m_fd < 0 || !WriteAll(m_fd, LapList::JournalLine(lap))) {
        report("Unable to write to");
        return false;
    }
    ++m_written;
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return true; // in the kernel all the same; synced with a later lap
    {
        const std::lock_guard lock(m_mutex);
        // A sync still waiting covers this lap too once it runs on the newer copy.
        if (m_pendingFd >= 0)
            ::close(m_pendingFd);
        m_pendingFd = copy;
        ++m_requested;
        if (!m_thread.joinable())
            m_thread = std::thread(&LapJournal::syncLoop, this);
    }
    m_wake.notify_one();
    return true;
}

void LapJournal::Remove()
{
    closeFile();
    m_written = 0;
    QFile::remove(m_path);
}

void LapJournal::Flush()
{
    std::unique_lock lock(m_mutex);
    m_synced.wait(lock, [this] { return m_done >= m_requested; });
}

std::optional<LapList> LapJournal::Read(const QString &path, bool &broken)
{
    broken = false;
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    LapList laps;
    QByteArray text;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kLongestJournal)
        text = file.read(kLongestJournal + 1);
    else
        broken = true;
    if (!broken && laps.ReadJournal(std::string_view(text.constData(), std::size_t(text.size()))))
        return laps;
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        QFile::remove(path);
    broken = true;
    return std::nullopt;
}

void LapJournal::closeFile()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

void LapJournal::report(const char *what)
{
    if (std::exchange(m_reported, true))
        return;
    qWarning().noquote() << QStringLiteral("tickaro: %1 %2; the laps of a running count are not kept until it can be "
                                           "written")
                                .arg(QString::fromLatin1(what), m_path);
}

void LapJournal::syncLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pendingFd >= 0 || m_quit; });
        if (m_pendingFd < 0)
            return; // quit, and nothing left to sync
        const int fd = std::exchange(m_pendingFd, -1);
        const std::uint64_t upTo = m_requested;
        lock.unlock();
        ::fdatasync(fd);
        ::close(fd);
        lock.lock();
        m_done = upTo;
        m_synced.notify_all();
    }
}
