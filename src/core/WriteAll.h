// SPDX-License-Identifier: MIT
// Writing a whole buffer to a file descriptor, across short writes and interrupted calls.
#pragma once

#include <string_view>

// false when the descriptor takes no more (errno says why).
bool WriteAll(int fd, std::string_view data);
