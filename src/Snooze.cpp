// SPDX-License-Identifier: MIT
// A snooze: Add a Minute right at a countdown's end means one more minute from now, the
// count running again; in a sequence, its final phase gets the minute.
#include "Unit1.h"

#include "Laps.h"
#include "SequenceRunner.h"

void TForm1::Snooze(std::int64_t hundredths)
{
    if (!m_options.IsOn(TimerOptions::Flag::Reverse) || IsRunning())
        return;
    // What a lap's total counts is the time that ran: the snooze changes the value without
    // any passing, as Add a Minute does (an auto reset took it back to nothing already).
    const auto counted = [this] {
        return m_runner->Active() ? m_runner->Elapsed() : TotalHundredths(RevFromTime) - m_count.Signed();
    };
    const std::int64_t before = counted();
    if (!m_runner->ToFinalPhase(hundredths)) {
        SetCount(FromHundredths(hundredths), false);
        UpdateDisplay();
    }
    m_count.TellAdjusted(before - counted());
    ControlTimer();
}
