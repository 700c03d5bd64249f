// SPDX-License-Identifier: MIT
#include "Clocks.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Supplies the live readings for the Clocks interface through one shared, stateless object. A
// timespec is folded into a single signed 64-bit count of nanoseconds, and a full reading pairs
// the wall and boot clocks with the boot's id.
std::int64_t nanoseconds(clockid_t clock) noexcept
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The kernel's id of this boot: a UUID, 36 characters and a newline; empty when unreadable.
std::string readBootId()
{
    const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[64];
    ssize_t got = 0;
    // A signal can interrupt the read before a byte arrives, so EINTR tries again; another error
    // leaves the id empty.
    do
        got = ::read(fd, text, sizeof text);
    while (got < 0 && errno == EINTR);
    ::close(fd);
    std::string id(text, got > 0 ? std::size_t(got) : 0);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

class SystemClockSet final : public Clocks {
public:
    std::int64_t BootNs() const noexcept override { return nanoseconds(CLOCK_BOOTTIME); }
    ClockReading Read() const override
    {
        // Filled by the first Read and kept, so an id that came back empty then stays empty for
        // the whole process.
        static const std::string bootId = readBootId();
        return ClockReading{nanoseconds(CLOCK_REALTIME), nanoseconds(CLOCK_BOOTTIME), bootId};
    }
};

} // namespace

const Clocks &SystemClocks() noexcept
{
    static const SystemClockSet clocks;
    return clocks;
}
