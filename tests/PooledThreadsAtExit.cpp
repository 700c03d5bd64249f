// SPDX-License-Identifier: MIT
// Linked into every test program: at its exit, waits until Qt's pooled threads are gone.
// The pool lets its threads go before the process ends, but each one ends on its own
// time; LeakSanitizer looks for leaks after the last destructor, and a pooled thread still
// on its way out holds its thread data where the check does not look, so the check
// reports that data (152 bytes, one frame deep in Qt Core) though nothing leaked.
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <dirent.h>

namespace {

bool pooledThreadLeft()
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("Thread (pooled)", 0) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

// Made before main(), so ended after every static object Qt makes when first asked (its
// thread pools among them): the last destructor before the leak check.
struct PooledThreadsAtExit {
    ~PooledThreadsAtExit()
    {
        // Bounded: a thread that never ends must not hold the test up for long.
        for (int i = 0; i < 200 && pooledThreadLeft(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
} waitForPooledThreads;

} // namespace
