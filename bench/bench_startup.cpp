// SPDX-License-Identifier: MIT
// Start-up of the real program: the time from its spawn to the moment its window titled
// "Tickaro" is mapped on the X server, seen through X events rather than by polling, as
// the median of several starts. Each start ends with SIGTERM, which closes the program
// as Exit does (so from the second start on, the settings file exists, as in daily use).
//
//   bench_startup [-n RUNS] PROGRAM [ARGS...]      (default 10 runs)
//
// On a busy machine the wall time mostly measures the wait for a core, so the CPU time
// the program had used by then (all its threads, from /proc/PID/task/*/schedstat) is
// given beside it.
//
// DISPLAY and the rest of the environment pass through to the program. Prints one line
// per start and a last line "median <ms> min <ms> max <ms> cpu <median ms>".
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr double kMapTimeoutMs = 20000;
constexpr double kExitTimeoutMs = 10000;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct FreeDeleter {
    void operator()(void *p) const noexcept { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

class XConnection {
public:
    XConnection() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~XConnection() { xcb_disconnect(m_c); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;
    bool ok() const { return xcb_connection_has_error(m_c) == 0; }
    xcb_connection_t *get() const { return m_c; }

private:
    xcb_connection_t *m_c;
};

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

class MapWatcher {
public:
    explicit MapWatcher(xcb_connection_t *c) : m_c(c)
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        m_netWmName = internAtom(c, "_NET_WM_NAME");
        // New top-level windows announce themselves on the root.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }

    // Whether the window is the program's and is mapped now.
    bool isOurs(xcb_window_t window)
    {
        const std::string name = textProperty(m_c, window, m_netWmName);
        return name == "Tickaro" || textProperty(m_c, window, XCB_ATOM_WM_NAME) == "Tickaro";
    }

    // Starts watching a new top-level window's own map; true when it is already ours and
    // mapped (its map raced our selection).
    bool watch(xcb_window_t window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        XcbReply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr));
        return attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED && isOurs(window);
    }

    // Waits until the program's window is mapped; the time it was seen, or nothing when
    // the program ended or the deadline passed.
    std::optional<double> waitForMap(pid_t pid, double deadlineMs)
    {
        const int fd = xcb_get_file_descriptor(m_c);
        while (nowMs() < deadlineMs) {
            while (xcb_generic_event_t *raw = xcb_poll_for_event(m_c)) {
                XcbReply<xcb_generic_event_t> event(raw);
                switch (event->response_type & 0x7f) {
                case XCB_CREATE_NOTIFY: {
                    const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                    if (e->parent == m_root && watch(e->window))
                        return nowMs();
                    break;
                }
                case XCB_MAP_NOTIFY: {
                    const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
                    if (e->event == e->window && isOurs(e->window))
                        return nowMs();
                    break;
                }
                default:
                    break;
                }
            }
            if (xcb_connection_has_error(m_c))
                return std::nullopt;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "bench_startup: the program ended before mapping its window (status %d)\n",
                             WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                m_reaped = true;
                return std::nullopt;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
        }
        std::fprintf(stderr, "bench_startup: no window titled 'Tickaro' was mapped within %.0f s\n",
                     kMapTimeoutMs / 1e3);
        return std::nullopt;
    }

    bool reaped() const { return m_reaped; }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    bool m_reaped = false;
};

// CPU time of all the process's threads, in ms.
double cpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code ec;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double run = 0;
        if (in >> run)
            ns += run;
    }
    return ns / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// SIGTERM closes the program through its normal exit; a program that hangs is killed.
void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const double deadline = nowMs() + kExitTimeoutMs;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (nowMs() > deadline) {
            std::fprintf(stderr, "bench_startup: the program did not end within %.0f s of SIGTERM; killed\n",
                         kExitTimeoutMs / 1e3);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        usleep(5000);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 10;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc || runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [-n RUNS] PROGRAM [ARGS...]\n");
        return 2;
    }
    XConnection x;
    if (!x.ok()) {
        std::fprintf(stderr, "bench_startup: cannot connect to the X server (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }

    std::vector<double> times;
    std::vector<double> cpu;
    for (int run = 1; run <= runs; ++run) {
        MapWatcher watcher(x.get());
        pid_t pid = 0;
        const double spawned = nowMs();
        const int err = posix_spawn(&pid, argv[first], nullptr, nullptr, argv + first, environ);
        if (err != 0) {
            std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", argv[first], std::strerror(err));
            return 1;
        }
        const std::optional<double> mapped = watcher.waitForMap(pid, spawned + kMapTimeoutMs);
        if (mapped)
            cpu.push_back(cpuMs(pid));
        if (!watcher.reaped())
            endProgram(pid);
        if (!mapped)
            return 1;
        times.push_back(*mapped - spawned);
        std::printf("start %d: %.1f ms (CPU %.1f ms)\n", run, times.back(), cpu.back());
        std::fflush(stdout);
        usleep(200000); // let the window manager forget the window before the next start
    }
    std::printf("median %.1f min %.1f max %.1f cpu %.1f\n", median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                median(cpu));
    return 0;
}
