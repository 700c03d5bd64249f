// SPDX-License-Identifier: MIT
// The clocks a count is measured by, behind one seam: the timer's schedule and the anchor
// of a kept count read the same clocks, so that a test can say how much time passed.
#pragma once

#include <cstdint>
#include <string>

// One reading of the clocks a running count is anchored to.
struct ClockReading {
    std::int64_t wallNs = 0; // CLOCK_REALTIME: the only clock that spans a reboot
    std::int64_t bootNs = 0; // CLOCK_BOOTTIME: steady, counts through a suspend, restarts at boot
    std::string bootId; // tells one boot from the next; empty when unknown
};

class Clocks {
public:
    virtual ~Clocks() = default;
    // The boot clock alone: what the timer's schedule runs on, read at every wake-up.
    virtual std::int64_t BootNs() const noexcept = 0;
    // Every clock at one instant.
    virtual ClockReading Read() const = 0;
};

// The system's clocks; the boot id is read once, it cannot change while the program runs.
const Clocks &SystemClocks() noexcept;
