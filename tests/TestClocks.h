// SPDX-License-Identifier: MIT
// Clocks a test sets, for a count and its timer: time passes only when the test says so.
#pragma once

#include "Clocks.h"

#include <QtGlobal>

// They stand still until told that time passed, or, with a step, each reading comes that
// long after the one before (a slow machine, where every part of the start takes its time).
// An hour ahead of the system's, so that the timer's descriptor, which waits on the
// system's boot clock, never wakes the test.
class TestClocks final : public Clocks {
public:
    static constexpr qint64 kSecond = 1000000000LL;

    TestClocks() : m_base(SystemClocks().Read())
    {
        m_base.wallNs += 3600 * kSecond;
        m_base.bootNs += 3600 * kSecond;
    }
    void Pass(qint64 ns) { m_offset += ns; }
    qint64 step = 0;
    // The boot clock as last read, by the timer or the count's keeper.
    qint64 LastBootNs() const { return m_base.bootNs + m_offset; }

    std::int64_t BootNs() const noexcept override
    {
        m_offset += step;
        return LastBootNs();
    }
    ClockReading Read() const override
    {
        m_offset += step;
        return ClockReading{m_base.wallNs + m_offset, LastBootNs(), m_base.bootId};
    }

private:
    ClockReading m_base;
    mutable qint64 m_offset = 0;
};
