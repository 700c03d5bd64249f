// SPDX-License-Identifier: MIT
#include "LapJournal.h"

#include "SmallFile.h"
#include "StateStore.h"
#include "WriteAll.h"

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(LapJournal)
};

// No journal is longer than the most laps at their longest ("359999999:359999999\n").
constexpr std::size_t kLongestJournal = std::size_t(kMaxLaps) * 20;

} // namespace

LapJournal::LapJournal(QString path) : m_path(std::move(path)) {}

// The flag is set under the mutex so that syncLoop cannot test it and then go to sleep past the
// wake. The join returns only once a descriptor still pending has been synced.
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
    // Whole or not at all: a crash while it is written leaves the journal as it was. The
    // laps after it go into the file written here, never into one put at its name since.
    if (const std::optional<std::string> failure =
            ReplaceSmallFile(QFile::encodeName(m_path).toStdString(), laps.ToJournal(), &m_fd)) {
        report(QString::fromStdString(*failure));
        return false;
    }
    m_written = laps.Entries().size();
    return true;
}

bool LapJournal::Continue(const LapList &laps)
{
    closeFile();
    // Only a journal that ends with its last lap is appended to: a line cut short by a power
    // cut would run into the next one. Anything but that regular file is replaced.
    m_fd = OpenSmallFileForAppend(QFile::encodeName(m_path).toStdString(), false);
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || st.st_size != off_t(laps.ToJournal().size()))
        return Rewrite(laps);
    m_written = laps.Entries().size();
    return true;
}

bool LapJournal::Append(const LapEntry &lap)
{
    if (m_fd < 0 && m_written == 0) {
        const std::string path = QFile::encodeName(m_path).toStdString();
        m_fd = OpenSmallFileForAppend(path, true);
        if (m_fd < 0 && (errno == ELOOP || errno == EINVAL || errno == ENXIO || errno == EISDIR)) {
            // A link, a FIFO or a directory put at its name: out of the way, once.
            StateStore::SetFileAside(m_path);
            m_fd = OpenSmallFileForAppend(path, true);
        }
    }
    if (m_fd < 0) {
        report(m_written == 0 ? QString::fromStdString(std::generic_category().message(errno)) : QString());
        return false;
    }
    if (!WriteAll(m_fd, LapList::JournalLine(lap))) {
        report(QString::fromStdString(std::generic_category().message(errno)));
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
    // Returns at once when nothing was requested, as both counters start at 0.
    m_synced.wait(lock, [this] { return m_done >= m_requested; });
}

std::optional<LapList> LapJournal::Read(const QString &path, bool &broken)
{
    broken = false;
    const SmallFileRead read = ReadSmallFile(QFile::encodeName(path).toStdString(), kLongestJournal);
    if (read.status == SmallFileRead::Status::Missing)
        return std::nullopt;
    LapList laps;
    if (read.status == SmallFileRead::Status::Read && laps.ReadJournal(read.data))
        return laps;
    StateStore::SetFileAside(path);
    broken = true;
    return std::nullopt;
}

void LapJournal::closeFile()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

void LapJournal::report(const QString &reason)
{
    if (std::exchange(m_reported, true))
        return;
    const QString unable = reason.isEmpty() ? Text::tr("Unable to write to %1").arg(m_path)
                                            : Text::tr("Unable to write to %1. %2").arg(m_path, reason);
    qWarning().noquote()
        << Text::tr("tickaro: %1; the laps of a running count are not kept until it can be written").arg(unable);
}

void LapJournal::syncLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pendingFd >= 0 || m_quit; });
        // Tested instead of m_quit, so a quit with a descriptor pending still makes one more pass.
        if (m_pendingFd < 0)
            return; // quit, and nothing left to sync
        const int fd = std::exchange(m_pendingFd, -1);
        // Read under the same lock that took the descriptor, so it counts no lap written after
        // that copy was made. The lock is then released, so Append never waits for the disk.
        const std::uint64_t upTo = m_requested;
        lock.unlock();
        ::fdatasync(fd);
        ::close(fd);
        lock.lock();
        m_done = upTo;
        m_synced.notify_all();
    }
}
