// SPDX-License-Identifier: MIT
// Linked into every test program: at its exit, waits until every other thread is gone.
// Qt lets its threads go before the process ends (the thread pools' workers, the bus's
// connection thread, QtTest's watchdog), but each one ends in its own time after the wait
// for it returned. LeakSanitizer looks for leaks after the last destructor, and a thread
// still on its way out holds its thread data where the check does not look: the check
// reports that data (152 bytes, one frame deep in Qt Core) though nothing leaked.
#include <chrono>
#include <string>
#include <thread>

#include <dirent.h>
#include <unistd.h>

namespace {

bool otherThreadLeft()
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr)
        return false;
    const std::string self = std::to_string(::gettid());
    bool found = false;
    while (const dirent *entry = ::readdir(tasks)) {
        if (entry->d_name[0] != '.' && entry->d_name != self) {
            found = true;
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

// Made before main(), so ended after every static object Qt makes when first asked (its
// thread pools and its bus threads among them): the last destructor before the leak check.
struct ThreadsAtExit {
    ~ThreadsAtExit()
    {
        // Bounded: a thread that never ends must not hold the test up for long.
        for (int i = 0; i < 200 && otherThreadLeft(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
} waitForThreads;

} // namespace
