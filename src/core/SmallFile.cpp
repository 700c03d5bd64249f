// SPDX-License-Identifier: MIT
#include "SmallFile.h"

#include "WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t npos = std::string::npos;
// mkostemp replaces these six with letters and digits.
constexpr std::size_t kTemplateLength = 6;

std::string systemText(int error)
{
    return std::generic_category().message(error != 0 ? error : EIO);
}

// Owns a descriptor; closing is explicit where its result matters.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        // Linux releases the descriptor even when close reports EINTR.
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

// The temporary file of a save: removed again unless the save committed it.
class TempFile {
public:
    TempFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    ~TempFile()
    {
        if (!m_committed) {
            const int error = errno; // the caller reports the failure that brought it here
            ::unlink(m_path.c_str());
            errno = error;
        }
    }
    Fd &fd() { return m_fd; }
    const std::string &path() const { return m_path; }
    void commit() { m_committed = true; }

private:
    Fd m_fd;
    std::string m_path;
    bool m_committed = false;
};

struct Place {
    std::string dir;
    std::string base;
};

Place split(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "It is a directory";
    if (S_ISFIFO(mode))
        return "It is a FIFO";
    if (S_ISSOCK(mode))
        return "It is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "It is a device";
    return "It is not a regular file";
}

bool isTemplateCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// ".NAME.XXXXXX" for one of the names.
bool isTemporaryOf(std::string_view entry, const std::vector<std::string> &names)
{
    for (const std::string &name : names) {
        const std::size_t length = 1 + name.size() + 1 + kTemplateLength;
        if (entry.size() != length || entry[0] != '.' || entry.substr(1, name.size()) != name
            || entry[1 + name.size()] != '.')
            continue;
        const std::string_view tail = entry.substr(length - kTemplateLength);
        if (std::all_of(tail.begin(), tail.end(), isTemplateCharacter))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> NotARegularFile(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISLNK(st.st_mode))
        return std::string("It is a symbolic link");
    return kindOf(st.st_mode);
}

SmallFileRead ReadSmallFile(const std::string &path, std::size_t maxBytes)
{
    SmallFileRead result;
    // O_NONBLOCK: a FIFO put in the file's place must not hang whoever reads it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return result;
        result.status = SmallFileRead::Status::Refused;
        // What stands there says more than the error (a socket gives "No such device").
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            result.problem = "It is a symbolic link";
        else if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            result.problem = kindOf(st.st_mode);
        else
            result.problem = "It cannot be read (" + systemText(error) + ")";
        return result;
    }
    result.status = SmallFileRead::Status::Refused;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.problem = "It cannot be read (" + systemText(errno) + ")";
        return result;
    }
    const std::string tooLarge = "It is larger than " + std::to_string(maxBytes) + " bytes";
    if (!S_ISREG(st.st_mode)) {
        result.problem = kindOf(st.st_mode);
        return result;
    }
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        result.problem = tooLarge;
        return result;
    }

    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.problem = "It cannot be read (" + systemText(errno) + ")";
            return result;
        }
        if (n == 0)
            break;
        // It may grow while it is read.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.problem = tooLarge;
            return result;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = SmallFileRead::Status::Read;
    result.data = std::move(data);
    return result;
}

bool MakePrivateDirectories(const std::string &dir)
{
    if (dir.empty())
        return true;
    for (std::size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        const std::string part = dir.substr(0, end);
        if (::mkdir(part.c_str(), 0700) == 0) {
            ::chmod(part.c_str(), 0700); // mkdir's mode is narrowed by the umask
        } else {
            const int error = errno;
            struct stat st {};
            if (error != EEXIST || ::stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                errno = error == EEXIST ? ENOTDIR : error;
                return false;
            }
        }
        if (end == npos)
            return true;
    }
}

std::optional<std::string> ReplaceSmallFile(const std::string &path, std::string_view data, int *appendFd)
{
    const Place place = split(path);
    if (place.base.empty())
        return systemText(EISDIR);

    mode_t mode = 0600;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return systemText(EISDIR);
        if (S_ISREG(st.st_mode)) {
            if ((st.st_mode & 0222) == 0)
                return std::string("The file is write-protected");
            // Others must not be able to change a file that may hold a command to run.
            mode = static_cast<mode_t>(st.st_mode & 0777 & ~mode_t(S_IWGRP | S_IWOTH));
        }
    }
    if (!MakePrivateDirectories(place.dir))
        return systemText(errno);

    std::string pattern = place.dir + "/." + place.base + ".XXXXXX";
    const int created = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (created < 0)
        return systemText(errno);
    TempFile temp(created, pattern);
    // Held while it is written, so that a start-up cleaning up after killed saves leaves
    // a running one alone.
    ::flock(temp.fd().get(), LOCK_EX | LOCK_NB);
    ::fchmod(temp.fd().get(), mode); // best effort: some file systems keep no modes

    if (!WriteAll(temp.fd().get(), data) || ::fsync(temp.fd().get()) != 0)
        return systemText(errno);
    if (appendFd != nullptr) {
        const int flags = ::fcntl(temp.fd().get(), F_GETFL);
        if (flags < 0 || ::fcntl(temp.fd().get(), F_SETFL, flags | O_APPEND) != 0)
            return systemText(errno);
    } else if (!temp.fd().close()) {
        return systemText(errno);
    }
    if (::rename(temp.path().c_str(), path.c_str()) != 0)
        return systemText(errno);
    temp.commit();
    if (appendFd != nullptr)
        *appendFd = temp.fd().release();

    // Makes the rename itself durable. The new file is in place already, so a failure
    // here is no reason to report the save as failed.
    const Fd dirFd(::open(place.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() >= 0)
        ::fsync(dirFd.get());
    return std::nullopt;
}

int OpenSmallFileForAppend(const std::string &path, bool create)
{
    if (create && !MakePrivateDirectories(split(path).dir))
        return -1;
    // Emptying a file without write permission would undo the user's "do not write".
    struct stat before {};
    if (::lstat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode) && (before.st_mode & 0222) == 0) {
        errno = EACCES;
        return -1;
    }
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    Fd fd(::open(path.c_str(), create ? flags | O_CREAT | O_TRUNC : flags, 0600));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    return fd.release();
}

int RemoveStaleTemporaries(const std::string &dir, const std::vector<std::string> &names)
{
    const auto close = [](DIR *d) { ::closedir(d); };
    const std::unique_ptr<DIR, decltype(close)> listing(::opendir(dir.c_str()), close);
    if (!listing)
        return 0;
    const int dirFd = ::dirfd(listing.get());
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent *entry = ::readdir(listing.get())) {
        if (!isTemporaryOf(entry->d_name, names))
            continue;
        const Fd fd(::openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A running save's file is as old as the save; one far in the future dates from
        // before the clock was set back.
        const std::time_t age = now - st.st_mtim.tv_sec;
        if (age < kStaleTemporarySeconds && age > -kStaleTemporarySeconds)
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    return removed;
}
