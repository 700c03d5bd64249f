// SPDX-License-Identifier: MIT
// The periodic timer: a thread of its own on a timerfd, or a descriptor its owner waits on.
#include "MMTimer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

std::atomic<TMMTimer::Reporter> g_reporter{nullptr};
std::atomic<std::uint32_t> g_nextId{1};
// The event whose tick this thread is serving, so that a stop from inside a tick
// detaches instead of joining itself.
thread_local const void *t_servingEvent = nullptr;

void report(const char *message)
{
    if (const auto reporter = g_reporter.load())
        reporter(TMMTimer::ErrorCaption, message);
    else
        std::fprintf(stderr, "%s: %s\n", TMMTimer::ErrorCaption, message);
}

// The "device" behind the timer: its period range and the resolution request.
// A resolution is a wish for accuracy; here it becomes the tick thread's timer slack.
int timeGetDevCaps(TIMECAPS *caps)
{
    caps->wPeriodMin = TMMTimer::PeriodMin;
    caps->wPeriodMax = TMMTimer::PeriodMax;
    return 0;
}

int timeBeginPeriod(std::uint32_t period)
{
    return period >= TMMTimer::PeriodMin && period <= TMMTimer::PeriodMax ? 0 : 1;
}

int timeEndPeriod(std::uint32_t period)
{
    return timeBeginPeriod(period);
}

timespec toTimespec(std::int64_t ns) noexcept
{
    return {static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
}

class Fd {
public:
    explicit Fd(int fd) noexcept : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const noexcept { return m_fd; }
    bool valid() const noexcept { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

struct TMMTimer::Event {
    Event() : timer(::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC)), wake(::eventfd(0, EFD_CLOEXEC)) {}

    Fd timer;
    Fd wake;
    std::atomic<bool> stop{false};
    std::thread thread;
};

TMMTimer::TMMTimer()
{
    FTimerID = 0;
    FEnabled = false;
    FResolution = 5;
    FInterval = 1000;
    if (timeGetDevCaps(&FTimeCaps) != 0)
        report(ErrorDevCaps);
    if (timeBeginPeriod(FResolution) != 0)
        report(ErrorResolution);
}

TMMTimer::~TMMTimer()
{
    SetEnabled(false);
    JoinRetired();
    if (m_pacer >= 0)
        ::close(m_pacer);
    if (timeEndPeriod(FResolution) != 0)
        report(ErrorResolution);
}

void TMMTimer::SetErrorReporter(Reporter reporter) noexcept
{
    g_reporter.store(reporter);
}

void TMMTimer::SetResolution(unsigned Value)
{
    if (timeEndPeriod(FResolution) != 0)
        report(ErrorResolution);
    if (Value < FTimeCaps.wPeriodMin)
        FResolution = FTimeCaps.wPeriodMin;
    else if (Value > FTimeCaps.wPeriodMax)
        FResolution = FTimeCaps.wPeriodMax;
    else
        FResolution = Value;
    if (timeBeginPeriod(FResolution) != 0)
        report(ErrorResolution);
}

void TMMTimer::JoinRetired()
{
    std::vector<std::shared_ptr<Event>> retired;
    {
        const std::lock_guard lock(m_retiredMutex);
        retired.swap(m_retired);
    }
    for (const auto &event : retired)
        if (event->thread.joinable())
            event->thread.join();
}

void TMMTimer::SetEnabled(bool Value)
{
    if (t_servingEvent == nullptr)
        JoinRetired();
    if (Value) {
        if (FTimerID != 0)
            return;
        if (m_paced) {
            StartPaced();
            return;
        }
        auto event = std::make_shared<Event>();
        bool created = event->timer.valid() && event->wake.valid() && FInterval >= PeriodMin && FInterval <= PeriodMax;
        if (created) {
            // Absolute schedule: expirations stay on the grid start + k * interval; a start
            // in the past has the expirations due since then at once.
            m_startNs = takeOrigin();
            const std::int64_t periodNs = static_cast<std::int64_t>(FInterval) * 1000000LL;
            itimerspec spec{};
            spec.it_interval = toTimespec(periodNs);
            spec.it_value = toTimespec(m_startNs + periodNs);
            created = ::timerfd_settime(event->timer.get(), TFD_TIMER_ABSTIME, &spec, nullptr) == 0;
        }
        if (!created) {
            report(ErrorCreate);
            return;
        }
        // Running before the thread starts: its first tick may already stop it.
        const std::uint32_t id = g_nextId.fetch_add(1);
        m_event = event;
        FTimerID = id;
        FEnabled = true;
        const unsigned long slackNs = static_cast<unsigned long>(FResolution) * 1000000UL;
        try {
            event->thread = std::thread([event, id, this, slackNs] {
                ::prctl(PR_SET_TIMERSLACK, slackNs, 0, 0, 0);
                t_servingEvent = event.get();
                pollfd fds[2] = {{event->timer.get(), POLLIN, 0}, {event->wake.get(), POLLIN, 0}};
                while (!event->stop.load()) {
                    if (::poll(fds, 2, -1) < 0) {
                        if (errno == EINTR)
                            continue;
                        return;
                    }
                    if (fds[1].revents != 0)
                        return;
                    std::uint64_t expirations = 0;
                    if (::read(event->timer.get(), &expirations, sizeof expirations)
                        != static_cast<ssize_t>(sizeof expirations))
                        continue;
                    // Every expiration is a tick, also those that a late wake-up
                    // or a suspend gathered.
                    for (std::uint64_t k = 0; k < expirations && !event->stop.load(); ++k)
                        TimerProc(id, 0, reinterpret_cast<std::uintptr_t>(this), 0, 0);
                }
            });
        } catch (const std::system_error &) {
            m_event.reset();
            FTimerID = 0;
            FEnabled = false;
            report(ErrorCreate);
        }
        return;
    }

    if (FTimerID == 0)
        return;
    if (!m_event) { // paced: disarming also clears a readiness not yet seen
        const itimerspec off{};
        ::timerfd_settime(m_pacer, 0, &off, nullptr);
        m_wakeTick = 0;
        FTimerID = 0;
        FEnabled = false;
        return;
    }
    const std::shared_ptr<Event> event = std::move(m_event);
    event->stop.store(true);
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(event->wake.get(), &one, sizeof one);
    if (t_servingEvent == event.get()) {
        // A stop from inside the tick: the thread ends when the tick returns and is
        // joined later by the owner's thread, which alone touches the thread object.
        const std::lock_guard lock(m_retiredMutex);
        m_retired.push_back(event);
    } else {
        event->thread.join();
    }
    FTimerID = 0;
    FEnabled = false;
}

void TMMTimer::StartPaced()
{
    if (m_pacer < 0)
        m_pacer = ::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_pacer < 0 || FInterval < PeriodMin || FInterval > PeriodMax) {
        report(ErrorCreate);
        return;
    }
    // The same grid as the thread's schedule: the first tick one period after the start.
    m_startNs = takeOrigin();
    m_periodNs = static_cast<std::int64_t>(FInterval) * 1000000LL;
    m_taken = 0;
    FTimerID = g_nextId.fetch_add(1);
    FEnabled = true;
    WakeAfter(1);
}

std::int64_t TMMTimer::takeOrigin() noexcept
{
    const std::int64_t now = m_clocks->BootNs();
    const std::optional<std::int64_t> origin = std::exchange(m_nextOrigin, std::nullopt);
    return origin && *origin >= 0 && *origin < now ? *origin : now;
}

void TMMTimer::WakeAfter(std::uint64_t ticks) noexcept
{
    if (FTimerID == 0 || m_event)
        return;
    // Far enough for any count, and never past what the clock's nanoseconds can hold.
    const auto furthest =
        static_cast<std::uint64_t>((std::numeric_limits<std::int64_t>::max() / 2 - m_startNs) / m_periodNs);
    const std::uint64_t room = furthest > m_taken ? furthest - m_taken : 1;
    m_wakeTick = m_taken + std::clamp<std::uint64_t>(ticks, 1, room);
    itimerspec spec{};
    spec.it_value = toTimespec(m_startNs + static_cast<std::int64_t>(m_wakeTick) * m_periodNs);
    ::timerfd_settime(m_pacer, TFD_TIMER_ABSTIME, &spec, nullptr);
}

std::uint64_t TMMTimer::TakeTicks() noexcept
{
    if (FTimerID == 0 || m_event)
        return 0;
    const std::int64_t elapsed = m_clocks->BootNs() - m_startNs;
    const auto due = static_cast<std::uint64_t>(std::max<std::int64_t>(elapsed, 0) / m_periodNs);
    if (due <= m_taken)
        return 0;
    return due - std::exchange(m_taken, due);
}

std::uint64_t TMMTimer::TicksUntilWake() const noexcept
{
    return FTimerID != 0 && !m_event && m_wakeTick > m_taken ? m_wakeTick - m_taken : 0;
}

void TMMTimer::TimerProc(std::uint32_t, std::uint32_t, std::uintptr_t dwUser, std::uintptr_t, std::uintptr_t)
{
    auto *timer = reinterpret_cast<TMMTimer *>(dwUser);
    timer->FOnTimer(timer->FUserData);
}
