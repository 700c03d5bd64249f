// SPDX-License-Identifier: MIT
// A periodic tick delivered on a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct TIMECAPS {
    std::uint32_t wPeriodMin;
    std::uint32_t wPeriodMax;
};

using TTimerCallback = void (*)(void *userData);

// While enabled, calls FOnTimer(FUserData) once per FInterval milliseconds on its own
// thread. The schedule is absolute on CLOCK_BOOTTIME: a late wake-up or a suspend
// delivers every missed expiration as a tick, so the count never drifts.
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

    std::shared_ptr<Event> m_event;
    // Events stopped from inside their own tick, waiting to be joined.
    std::mutex m_retiredMutex;
    std::vector<std::shared_ptr<Event>> m_retired;
};
