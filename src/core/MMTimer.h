// SPDX-License-Identifier: MIT
// A periodic tick delivered on a thread of its own.
#pragma once

#include "Clocks.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct TIMECAPS {
    std::uint32_t wPeriodMin;
    std::uint32_t wPeriodMax;
};

using TTimerCallback = void (*)(void *userData);

// While enabled, calls FOnTimer(FUserData) once per FInterval milliseconds on its own
// thread. The schedule is absolute on CLOCK_BOOTTIME: a late wake-up or a suspend
// delivers every missed expiration as a tick, so the count never drifts.
// Paced by its owner (SetPacedByOwner), it runs no thread: the owner's event loop waits
// on Descriptor() until the tick it asked for, and takes the ticks that passed.
// Failures are reported through ErrorReporter with the caption "TMMTimer Error";
// nothing is thrown. The owner reads FEnabled to learn whether the timer runs.
class TMMTimer {
public:
    TMMTimer();
    ~TMMTimer();
    TMMTimer(const TMMTimer &) = delete;
    TMMTimer &operator=(const TMMTimer &) = delete;

    // true starts (a second start changes nothing), false stops (also from inside
    // FOnTimer; a stop of a stopped timer does nothing).
    void SetEnabled(bool Value);
    // Ends the current resolution request and makes a new one, clamped to FTimeCaps.
    void SetResolution(unsigned Value);

    // The clocks the schedule runs on (the system's by default); kept by reference. A test's
    // clock must not run behind the system's boot clock, which the descriptor waits on.
    void SetClocks(const Clocks &clocks) noexcept { m_clocks = &clocks; }
    // The next start's schedule begins at this instant of the boot clock instead of at the
    // start itself: the ticks due since then come at the first wake-up (a resumed count
    // goes on along its old schedule). One start only; an instant after the start is the start.
    void StartNextAt(std::int64_t bootNs) noexcept { m_nextOrigin = bootNs; }
    // Running: where the schedule began on the boot clock (tick k is due k periods after it).
    std::int64_t Origin() const noexcept { return m_startNs; }

    // Paced by the owner from the next start: no thread and no FOnTimer; the owner sleeps
    // until the next tick that matters to it instead of being woken at every period.
    void SetPacedByOwner(bool paced) noexcept { m_paced = paced; }
    // Readable once the tick WakeAfter named has come. Made at the first paced start and
    // kept for the timer's life, so the owner's poll may hold it across runs; -1 before.
    int Descriptor() const noexcept { return m_pacer; }
    // Running paced: the descriptor turns readable when `ticks` (at least 1) more than
    // taken so far have passed, and not before; any readiness is cleared.
    void WakeAfter(std::uint64_t ticks) noexcept;
    // Running paced: the ticks passed since the last take, as whole periods of the boot
    // clock since the start. However late or seldom the owner asks, and across a suspend,
    // none is lost and none counted twice. 0 when not running paced.
    std::uint64_t TakeTicks() noexcept;
    // Running paced: ticks from the last take until the descriptor turns readable.
    std::uint64_t TicksUntilWake() const noexcept;

    // The tick thread's entry for one expiration; dwUser is the TMMTimer.
    static void TimerProc(std::uint32_t uID, std::uint32_t uMsg, std::uintptr_t dwUser, std::uintptr_t dw1,
                          std::uintptr_t dw2);

    std::uint32_t FTimerID = 0;
    bool FEnabled = false;
    std::uint32_t FInterval = 1000;
    std::uint32_t FResolution = 5;
    TIMECAPS FTimeCaps{};
    TTimerCallback FOnTimer = nullptr;
    void *FUserData = nullptr;

    // Where failures go. The default writes to stderr; the program shows a message box.
    using Reporter = void (*)(const char *caption, const char *message);
    static void SetErrorReporter(Reporter reporter) noexcept;

    static constexpr const char *ErrorCaption = "TMMTimer Error";
    static constexpr const char *ErrorDevCaps = "fails to return the timer device capabilities";
    static constexpr const char *ErrorResolution = "resolution specified in FResolution is out of range";
    static constexpr const char *ErrorCreate = "fails to create timer event";

    // The device's period range in milliseconds.
    static constexpr std::uint32_t PeriodMin = 1;
    static constexpr std::uint32_t PeriodMax = 1000000;

private:
    struct Event;
    void JoinRetired();
    void StartPaced();

    // Where the schedule starts: the next start's origin if one was given, else now.
    std::int64_t takeOrigin() noexcept;

    const Clocks *m_clocks = &SystemClocks();
    std::optional<std::int64_t> m_nextOrigin;
    bool m_paced = false;
    int m_pacer = -1; // a timerfd on CLOCK_BOOTTIME, armed once at the tick to wake at
    std::int64_t m_startNs = 0; // tick k of the running schedule is due at start + k periods
    std::int64_t m_periodNs = 0;
    std::uint64_t m_taken = 0;
    std::uint64_t m_wakeTick = 0;

    std::shared_ptr<Event> m_event;
    // Events stopped from inside their own tick, waiting to be joined.
    std::mutex m_retiredMutex;
    std::vector<std::shared_ptr<Event>> m_retired;
};
