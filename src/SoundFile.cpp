// SPDX-License-Identifier: MIT
// Whether the alarm's sound file can be opened, and the theme's alarm that stands in for it.
#include "SoundFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(SoundFile)
};

} // namespace

QString ThemeAlarmSound()
{
    return QStringLiteral("/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga");
}

QString SoundFileProblem(const std::string &path)
{
    if (path.empty())
        return Text::tr("no file is named");
    // Opened as the player opens it, without blocking on a named pipe or a device.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
        case ENOENT:
            return Text::tr("it does not exist (deleted, moved, or on a drive that is not mounted)");
        case ENOTDIR:
            return Text::tr("a folder on its path does not exist");
        case EACCES:
        case EPERM:
            return Text::tr("it may not be read (permission denied)");
        default:
            return Text::tr("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    if (folder)
        return Text::tr("it is a folder, not a sound file");
    if (!regular)
        return Text::tr("it is not a regular file");
    return {};
}
