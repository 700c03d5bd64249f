// SPDX-License-Identifier: MIT
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler writes the signal's number into a non-blocking pipe, and a socket notifier on the
// read end emits it as CloseRequested from the event loop, where Qt code may run. Pipe and flag
// are globals because a handler receives no object, so two watchers at once would share them. The
// flag is never cleared.
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_signalled{false};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// After a first signal, SIGTERM (15) exits with status 143.
extern "C" void onSignal(int number)
{
    // Only async-signal-safe calls here: a byte into the pipe, or the immediate end.
    if (g_signalled.exchange(true))
        _exit(128 + number);
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the default action (ending at once) stays in force
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(g_pipe[0], &byte, 1) == 1)
            Q_EMIT CloseRequested(byte);
    });
    // Installed last, so the handler always finds an open pipe.
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    // Default actions return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
    m_notifier.reset();
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}
