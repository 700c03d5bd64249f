// SPDX-License-Identifier: MIT
// What the fuzz targets share: a private scratch directory, writing an input to a file,
// and stopping with a clear line when a target's own check fails.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

// A check of the target itself: libFuzzer saves the input as a crash when it aborts.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// The conversion error's message for a text; a NUL byte shows as U+FFFD, since what()
// would end at it.
inline std::string convertMessage(std::string_view text)
{
    std::string message = "'";
    for (const char c : text)
        message += c == '\0' ? std::string_view("\xEF\xBF\xBD") : std::string_view(&c, 1);
    return message + "' is not a valid integer value";
}

// One directory per process (libFuzzer's -jobs and -fork run several), removed at exit.
class ScratchDir {
public:
    ScratchDir()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tickaro-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("tickaro fuzz: mkdtemp");
            std::abort();
        }
        m_path = pattern;
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string &path() const { return m_path; }
    std::string file(std::string_view name) const { return m_path + '/' + std::string(name); }

    // The process-wide instance, made on first use.
    static const ScratchDir &get()
    {
        static const ScratchDir dir;
        return dir;
    }

private:
    std::string m_path;
};

// Replaces the file with exactly these bytes; a failure is the machine's, not the input's.
inline void writeInput(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "tickaro fuzz: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        std::abort();
    }
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::fprintf(stderr, "tickaro fuzz: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            std::abort();
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}
