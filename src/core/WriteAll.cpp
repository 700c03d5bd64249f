// SPDX-License-Identifier: MIT
#include "WriteAll.h"

#include <cerrno>

#include <unistd.h>

// Sends the buffer piece by piece, dropping the n bytes each write took; empty data succeeds
// without a call.
bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
