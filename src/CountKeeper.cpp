// SPDX-License-Identifier: MIT
#include "CountKeeper.h"

#include "CountFile.h"
#include "LapJournal.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "Unit1.h"

#include <QFile>
#include <QScopeGuard>

#include <charconv>
#include <ctime>
#include <optional>

namespace {

const QString kFile = QStringLiteral("count");
const QString kLapsFile = QStringLiteral("laps");
const char *const kSection = kCountSection;

std::int64_t nanoseconds(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// What Add a Minute had added to the count; 0 when missing (an older file), malformed, or
// past what any count can have added.
std::int64_t readAdded(const TIniFile &file)
{
    const std::string value = file.ReadString(kSection, "Added", std::string());
    std::int64_t added = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), added);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return 0;
    return added >= -kMaxLapTotal && added <= kMaxLapTotal ? added : 0;
}

ClockReading later(ClockReading at, std::int64_t ticks)
{
    at.wallNs += ticks * kTickNs;
    at.bootNs += ticks * kTickNs;
    return at;
}

} // namespace

CountKeeper::CountKeeper(TForm1 &form, StateStore &store) : m_form(form), m_store(store)
{
    connect(&form, &TForm1::RunningChanged, this, &CountKeeper::onRunningChanged);
    // After the tick that raised it, so a rule that stops the count goes first.
    connect(&form, &TForm1::AlarmRaised, this, &CountKeeper::reanchor, Qt::QueuedConnection);
    // A minute added moves the count off its schedule's line: anchored anew.
    connect(&form, &TForm1::CountAdjusted, this, &CountKeeper::reanchor);
    // So does a sequence's next phase, whose place is kept with the count.
    connect(&form, &TForm1::SequencePhaseEnded, this, &CountKeeper::reanchor, Qt::QueuedConnection);
    // A stopped sequence's place changes too (Skip, Reset, a phase that waits).
    connect(&form.Runner(), &SequenceRunner::Changed, this, [this] {
        if (!m_resuming && !m_form.IsRunning())
            onStopped();
    });
    // A count set back while stopped keeps its file as it now stands (a running one is
    // stopped first, which does the same).
    connect(&form, &TForm1::CountReset, this, [this] {
        if (!m_resuming && !m_form.IsRunning())
            onStopped();
    });
    connect(&form, &TForm1::Closed, this, &CountKeeper::onClosed);
}

CountKeeper::~CountKeeper() = default;

void CountKeeper::AttachLaps(LapRecorder &laps)
{
    m_laps = &laps;
    m_journal = std::make_unique<LapJournal>(m_store.FilePath(kLapsFile, QStringLiteral("txt")));
    connect(&laps, &LapRecorder::LapsChanged, this, [this] {
        if (m_form.IsRunning())
            writeLaps();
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
    if (!QFile::exists(QString::fromStdString(file.FileName()))) {
        removeLaps(); // left by a start cut short before the count's file was written
        return;
    }
    // Where the count's file could neither be moved on nor removed, a count continued now
    // would come back after the user stopped it: the program starts as ever instead.
    if (!m_store.IsWritable())
        return;
    std::optional<RunningCount> anchor = ReadCountAnchor(file);
    const ReadSequence sequence = anchor ? ReadSequenceAnchor(file, *anchor) : ReadSequence{};
    m_resuming = true;
    const auto resumeEnds = qScopeGuard([this] { m_resuming = false; });
    if (anchor && sequence.anchor && sequence.anchor->waiting) {
        // A phase that waits for a click waits on: nothing ran meanwhile.
        m_form.Runner().Restore(sequence.anchor->sequence, sequence.anchor->place, TotalHundredths(anchor->value),
                                true);
        return;
    }
    if (anchor && sequence.anchor) {
        // The sequence's phases that ended meanwhile are applied at once (one sound); from
        // the start of its last phase on, it is a countdown resumed as one.
        const std::int64_t elapsed = ElapsedNs(anchor->at, ReadClocks());
        SequenceRunner &runner = m_form.Runner();
        runner.Restore(sequence.anchor->sequence, sequence.anchor->place, TotalHundredths(anchor->value), false);
        const std::int64_t ticks = elapsed / kTickNs;
        const std::optional<std::int64_t> leftOver = elapsed < 0 ? std::nullopt : runner.Resume(ticks);
        if (elapsed < 0) {
            anchor.reset();
        } else if (leftOver) {
            if (const std::int64_t lastStart = ticks - *leftOver; lastStart > 0)
                *anchor =
                    RunningCount{false, m_form.RevFromTime, m_form.RevFromTime, later(anchor->at, lastStart), false};
        } else if (runner.Waiting()) {
            // Stopped at a phase that waits for a click: kept as such.
            onStopped();
            return;
        } else {
            *anchor = RunningCount{false, m_form.CurTime, m_form.RevFromTime, later(anchor->at, ticks), false};
        }
    }
    const ResumedCount resumed =
        anchor && sequence.valid ? ResumeCount(*anchor, ReadClocks(), m_form.Rules()) : ResumedCount{};
    if (!resumed.valid) {
        m_form.EndSequence();
        m_store.SetAside(kFile);
        removeLaps();
        return;
    }
    // The count goes on in the direction it was started in, whatever the settings say.
    m_form.Options().Set(TimerOptions::Flag::Reverse, !anchor->forward);
    m_form.ShowValue(resumed.count.value, resumed.count.over);
    // The laps go with a count that goes on, or that ended without going back to its start.
    const bool reset = !resumed.count.running && IsTimeEqual(resumed.count.value, anchor->startTime);
    if (m_laps && !reset) {
        bool broken = false;
        std::optional<LapList> laps = LapJournal::Read(m_journal->Path(), broken);
        if (!laps && !broken) { // an older program kept them in the count's file
            LapList kept;
            if (kept.Deserialise(file.ReadString(kSection, "Laps", std::string())))
                laps = std::move(kept);
        }
        m_laps->Restore(laps.value_or(LapList()), readAdded(file));
    }
    if (resumed.count.alarm)
        m_form.SoundAlarm(resumed.count.reachedZero);
    if (resumed.count.reachedZero)
        Q_EMIT m_form.CountdownEnded();
    if (reset && m_form.Runner().Active())
        m_form.ResetTimer(TForm1::ResetBy::Rule); // a sequence goes back to its first phase
    if (!resumed.count.running) {
        m_store.Remove(kFile); // it ended while the program was not running
        removeLaps();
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
        onStopped();
        return;
    }
    // Read at once: the timer's schedule started just now. A resumed count keeps the
    // instant its value was reached.
    m_anchor = m_resumedAnchor ? *m_resumedAnchor
                               : RunningCount{!m_form.Options().IsOn(TimerOptions::Flag::Reverse), m_form.CurTime,
                                              m_form.RevFromTime, ReadClocks(), m_form.IsOver()};
    m_ticksAtAnchor = m_form.AppliedTicks();
    // The laps first: a journal without the count's file is dropped at the next start, a
    // count's file without its journal would lose the laps.
    if (m_journal)
        m_journal->Rewrite(m_laps->Laps());
    write();
}

void CountKeeper::onStopped()
{
    const SequenceRunner &runner = m_form.Runner();
    if (!runner.Active() || !runner.Waiting()) {
        m_store.Remove(kFile);
        removeLaps();
        return;
    }
    m_anchor = RunningCount{false, m_form.CurTime, m_form.RevFromTime, ReadClocks(), false};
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
    m_anchor.startTime = m_form.RevFromTime; // a sequence's phase has its own
    m_anchor.over = m_form.IsOver();
    m_anchor.at.wallNs += ticks * kTickNs;
    m_anchor.at.bootNs += ticks * kTickNs;
    m_ticksAtAnchor = m_form.AppliedTicks();
    write();
}

void CountKeeper::onClosed()
{
    if (!m_keepAtClose) {
        m_store.Remove(kFile);
        removeLaps();
    }
}

void CountKeeper::write()
{
    TIniFile file = m_store.Read(kFile);
    WriteCountAnchor(file, m_anchor);
    const SequenceRunner &runner = m_form.Runner();
    const std::optional<SequenceAnchor> sequence =
        runner.Active() ? std::optional(SequenceAnchor{*runner.Current(), runner.Place(), runner.Waiting()})
                        : std::nullopt;
    WriteSequenceAnchor(file, sequence ? &*sequence : nullptr);
    file.WriteString(kSection, "Added", std::to_string(m_laps ? m_laps->Added() : 0));
    if (!file.ReadString(kSection, "Laps", std::string()).empty())
        file.WriteString(kSection, "Laps", std::string()); // an older program's, now in the journal
    m_store.Write(file);
}

void CountKeeper::writeLaps()
{
    if (!m_journal)
        return;
    // A lap taken is one line appended; anything else writes the journal anew.
    const std::vector<LapEntry> &laps = m_laps->Laps().Entries();
    if (laps.size() == m_journal->Written() + 1)
        m_journal->Append(laps.back());
    else
        m_journal->Rewrite(m_laps->Laps());
}

void CountKeeper::removeLaps()
{
    if (m_journal)
        m_journal->Remove();
}
