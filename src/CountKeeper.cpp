// SPDX-License-Identifier: MIT
#include "CountKeeper.h"

#include "CountFile.h"
#include "LapRecorder.h"
#include "StateStore.h"
#include "Unit1.h"

#include <QFile>

#include <ctime>
#include <optional>

namespace {

const QString kFile = QStringLiteral("count");
const char *const kSection = kCountSection;

std::int64_t nanoseconds(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

CountKeeper::CountKeeper(TForm1 &form, StateStore &store) : m_form(form), m_store(store)
{
    connect(&form, &TForm1::RunningChanged, this, &CountKeeper::onRunningChanged);
    // After the tick that raised it, so a rule that stops the count goes first.
    connect(&form, &TForm1::AlarmRaised, this, &CountKeeper::reanchor, Qt::QueuedConnection);
    // A minute added moves the count off its schedule's line: anchored anew.
    connect(&form, &TForm1::CountAdjusted, this, &CountKeeper::reanchor);
    connect(&form, &TForm1::Closed, this, &CountKeeper::onClosed);
}

void CountKeeper::AttachLaps(LapRecorder &laps)
{
    m_laps = &laps;
    connect(&laps, &LapRecorder::LapsChanged, this, [this] {
        if (m_form.IsRunning())
            write();
    });
}

ClockReading CountKeeper::ReadClocks()
{
    ClockReading now{nanoseconds(CLOCK_REALTIME), nanoseconds(CLOCK_BOOTTIME), std::string()};
    QFile bootId(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (bootId.open(QIODevice::ReadOnly))
        now.bootId = bootId.readAll().trimmed().toStdString();
    return now;
}

void CountKeeper::Resume()
{
    const TIniFile file = m_store.Read(kFile);
    if (!QFile::exists(QString::fromStdString(file.FileName())))
        return;
    // Where the count's file could neither be moved on nor removed, a count continued now
    // would come back after the user stopped it: the program starts as ever instead.
    if (!m_store.IsWritable())
        return;
    const std::optional<RunningCount> anchor = ReadCountAnchor(file);
    const ResumedCount resumed = anchor ? ResumeCount(*anchor, ReadClocks(), m_form.Rules()) : ResumedCount{};
    if (!resumed.valid) {
        m_store.SetAside(kFile);
        return;
    }
    // The count goes on in the direction it was started in, whatever the settings say.
    m_form.Options().Set(TimerOptions::Flag::Reverse, !anchor->forward);
    m_form.ShowValue(resumed.count.value, resumed.count.over);
    // The laps go with a count that goes on, or that ended without going back to its start.
    LapList laps;
    const bool reset = !resumed.count.running && IsTimeEqual(resumed.count.value, anchor->startTime);
    if (m_laps && !reset && laps.Deserialise(file.ReadString(kSection, "Laps", std::string())))
        m_laps->Restore(laps);
    if (resumed.count.alarm)
        m_form.SoundAlarm(resumed.count.reachedZero);
    if (!resumed.count.running) {
        m_store.Remove(kFile); // it ended while the program was not running
        return;
    }
    // Anchored where the old anchor's schedule says, not at a reading taken now: the part
    // of a tick not yet counted and the time the start takes are not lost.
    m_resumedAnchor =
        RunningCount{anchor->forward, resumed.count.value, anchor->startTime, resumed.at, resumed.count.over};
    m_form.ControlTimer(); // writes the new anchor
    m_resumedAnchor.reset();
    // The timer's schedule starts now, a part of a tick or more after the anchor: the whole
    // ticks that passed since are owed, as the timer thread would have counted them.
    if (m_form.IsRunning()) {
        const std::int64_t owed = ElapsedNs(m_anchor.at, ReadClocks()) / kTickNs;
        for (std::int64_t i = 0; i < owed; ++i)
            TForm1::TickHandOver(&m_form);
    }
}

void CountKeeper::onRunningChanged(bool running)
{
    if (!running) {
        m_store.Remove(kFile);
        return;
    }
    // Read at once: the timer's schedule started just now. A resumed count keeps the
    // instant its value was reached.
    m_anchor = m_resumedAnchor ? *m_resumedAnchor
                               : RunningCount{!m_form.Options().IsOn(TimerOptions::Flag::Reverse), m_form.CurTime,
                                              m_form.RevFromTime, ReadClocks(), m_form.IsOver()};
    m_ticksAtAnchor = m_form.AppliedTicks();
    write();
}

void CountKeeper::reanchor()
{
    // An alarm raised while the count goes on must not be raised again on a resume: the
    // anchor moves to the value shown now, at the tick that made it.
    if (!m_form.IsRunning())
        return;
    const auto ticks = static_cast<std::int64_t>(m_form.AppliedTicks() - m_ticksAtAnchor);
    m_anchor.value = m_form.CurTime;
    m_anchor.over = m_form.IsOver();
    m_anchor.at.wallNs += ticks * kTickNs;
    m_anchor.at.bootNs += ticks * kTickNs;
    m_ticksAtAnchor = m_form.AppliedTicks();
    write();
}

void CountKeeper::onClosed()
{
    if (!m_keepAtClose)
        m_store.Remove(kFile);
}

void CountKeeper::write()
{
    TIniFile file = m_store.Read(kFile);
    WriteCountAnchor(file, m_anchor);
    file.WriteString(kSection, "Laps", m_laps ? m_laps->Laps().Serialise() : std::string());
    m_store.Write(file);
}
