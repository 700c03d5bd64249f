// SPDX-License-Identifier: MIT
#include "CountKeeper.h"

#include "CountFile.h"
#include "LapJournal.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "Unit1.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

const QString kFile = QStringLiteral("count");
const QString kLapsFile = QStringLiteral("laps");
const char *const kSection = kCountSection;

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

CountKeeper::CountKeeper(TForm1 &form, StateStore &store, const Clocks &clocks)
    : m_form(form), m_store(store), m_clocks(clocks)
{
    if (form.MMTimer)
        form.MMTimer->SetClocks(clocks);
    // Written before the command returns, so that a kill right after it loses nothing.
    connect(&form, &TForm1::RunningChanged, this, &CountKeeper::onRunningChanged);
    // A minute added or a phase skipped moves the count off its schedule's line.
    connect(&form.Count(), &CountModel::Adjusted, this, &CountKeeper::keep);
    connect(&form, &TForm1::CountReset, this, &CountKeeper::keep);
    // What a tick does is written once the tick has run to its end, when the ticks applied
    // and the value agree: past an alarm's tick, so a resume does not raise it again; a
    // phase's end, with the sequence's new place.
    connect(&form.Count(), &CountModel::AlarmReached, this, &CountKeeper::keepSoon);
    connect(&form.Count(), &CountModel::PhaseEnded, this, &CountKeeper::keepSoon);
    // A sequence's place (Skip, Reset, a phase that waits) is kept with it.
    connect(&form.Runner(), &SequenceRunner::Changed, this, [this] {
        if (m_form.IsRunning())
            keepSoon();
        else
            keep();
    });
    connect(&form, &TForm1::Closed, this, &CountKeeper::onClosed);
}

CountKeeper::~CountKeeper() = default;

void CountKeeper::AttachLaps(LapRecorder &laps)
{
    m_laps = &laps;
    m_journal = std::make_unique<LapJournal>(m_store.FilePath(kLapsFile, QStringLiteral("txt")));
    connect(&laps, &LapRecorder::LapsChanged, this, [this] {
        writeLaps(); // a lap is in the kernel when the command returns
        // A lap changes only the journal; laps cleared may leave a stopped count at its start.
        if (!m_form.IsRunning())
            keep();
    });
    // Laps put back (a reset undone) are written whole; a resume goes on with its journal.
    connect(&laps, &LapRecorder::Restored, this, [this] {
        if (m_resuming)
            return;
        if (m_laps->Laps().Entries().empty())
            m_journal->Remove();
        else
            m_journal->Rewrite(m_laps->Laps());
        keep();
    });
}

ClockReading CountKeeper::ReadClocks()
{
    return SystemClocks().Read();
}

void CountKeeper::SetKeepAtClose(bool kept)
{
    m_keepAtClose = kept;
    if (kept && m_keepPosted)
        keep();
}

void CountKeeper::Resume()
{
    const TIniFile file = m_store.Read(kFile);
    if (!QFile::exists(QString::fromStdString(file.FileName()))) {
        if (m_journal)
            m_journal->Remove(); // left by a start cut short before the count's file was written
        return;
    }
    // Where the count's file could neither be moved on nor removed, a count continued now
    // would come back after the user stopped it: the program starts as ever instead.
    if (!m_store.IsWritable())
        return;

    // Everything the file says is checked before anything in the window changes: a file
    // refused leaves the window as the settings made it.
    const std::optional<RunningCount> read = ReadCountAnchor(file);
    const ReadSequence sequence = read ? ReadSequenceAnchor(file, *read) : ReadSequence{};
    std::optional<bool> running;
    if (read && sequence.valid)
        running = ReadCountRunning(file);
    // The one reading of the clocks the resume is measured by; the timer's schedule goes on
    // from it, so nothing the start does later (its writes) shifts the count.
    const ClockReading now = m_clocks.Read();
    const std::int64_t elapsed = read ? ElapsedNs(read->at, now) : -1;
    // What the ticks that passed meanwhile did, by the same engine as the running count's,
    // so that every rule acts at its moment, in every phase.
    const SequenceAnchor *phase = sequence.anchor && !sequence.anchor->waiting ? &*sequence.anchor : nullptr;
    const bool runsOn = running && *running && elapsed >= 0;
    const ResumedCount count =
        runsOn ? ResumeCount(*read, now, m_form.TickSetup(phase != nullptr), phase ? &phase->sequence : nullptr,
                             phase ? phase->place : SequencePlace{})
               : ResumedCount{};
    if (!running || elapsed < 0 || (runsOn && !count.valid)) {
        m_store.SetAside(kFile);
        if (m_journal)
            m_journal->Remove();
        return;
    }

    // The laps go with the count; a journal that cannot be read is set aside, the count
    // goes on without them.
    std::optional<LapList> laps;
    if (m_laps) {
        bool broken = false;
        laps = LapJournal::Read(m_journal->Path(), broken);
        if (!laps && !broken) { // an older program kept them in the count's file
            LapList kept;
            if (kept.Deserialise(file.ReadString(kSection, "Laps", std::string())))
                laps = std::move(kept);
        }
    }
    const auto restoreLaps = [this, &laps, &file] {
        if (!m_laps)
            return;
        m_laps->Restore(laps.value_or(LapList()), readAdded(file));
        if (laps && QFile::exists(m_journal->Path()))
            m_journal->Continue(*laps); // the next lap is appended, the journal not written anew
    };

    // Written once, as the resume leaves it: not at each step on the way there.
    m_resuming = true;
    const auto resumed = [this] {
        m_resuming = false;
        keep();
    };
    const RunningCount &anchor = *read;
    SequenceRunner &runner = m_form.Runner();
    // The count goes on in the direction it was started in, whatever the settings say; a
    // sequence's countdown is its own (SequenceRunner::Restore), the user's direction kept.
    if (!sequence.anchor)
        m_form.Options().Set(TimerOptions::Flag::Reverse, !anchor.forward);
    if (!*running) {
        // Stopped part-way or waiting at a phase: as it stood, no time passed for it.
        if (sequence.anchor)
            runner.Restore(sequence.anchor->sequence, sequence.anchor->place, TotalHundredths(anchor.value),
                           sequence.anchor->waiting);
        if (!sequence.anchor || anchor.over)
            m_form.ShowValue(anchor.value, anchor.over);
        restoreLaps();
        resumed();
        return;
    }
    if (phase)
        runner.Restore(phase->sequence, phase->place, TotalHundredths(anchor.value), false);
    m_form.ShowValue(anchor.value, anchor.over);
    const CountRun &run = count.run;
    // The laps go with a count that goes on, or that ended without going back to its start.
    const bool reset = std::any_of(run.events.begin(), run.events.end(),
                                   [](const CountEvent &e) { return e.kind == CountEventKind::AutoReset; });
    if (!reset)
        restoreLaps();
    // Every phase end told (each runs its command), the alarms and the end with one sound,
    // a stop, a wait or an auto reset as it came.
    m_form.ApplyCountRun(run);
    if (!run.state.running) {
        resumed(); // it ended, stopped or waits: kept as it stands
        return;
    }
    // The timer's schedule is the anchor's, read from the same clocks: the ticks that come
    // due from there on are counted by the timer itself, however long the start takes. Its
    // start writes the count.
    m_resuming = false;
    if (m_form.MMTimer)
        m_form.MMTimer->StartNextAt(count.at.bootNs);
    m_form.ControlTimer();
}

void CountKeeper::onRunningChanged(bool running)
{
    if (running && m_form.MMTimer) {
        // The timer's own origin, on both clocks: the anchor and the schedule are one.
        const ClockReading now = m_clocks.Read();
        const std::int64_t origin = m_form.MMTimer->Origin();
        m_origin = ClockReading{now.wallNs - (now.bootNs - origin), origin, now.bootId};
        m_ticksAtOrigin = m_form.AppliedTicks();
    }
    keep();
}

void CountKeeper::keepSoon()
{
    if (m_closed || std::exchange(m_keepPosted, true))
        return;
    QMetaObject::invokeMethod(this, &CountKeeper::keep, Qt::QueuedConnection);
}

bool CountKeeper::AtStart(const TForm1 &form, const LapRecorder *laps)
{
    if (form.IsRunning() || form.IsOver())
        return false;
    if (laps && (!laps->Laps().Entries().empty() || laps->Added() != 0))
        return false;
    const SequenceRunner &runner = form.Runner();
    if (runner.Active()) {
        const SequencePhase *first = PhaseAt(*runner.Current(), SequencePlace{});
        return runner.Place() == SequencePlace{} && !runner.Waiting() && first
               && TotalHundredths(form.CurTime) == first->duration;
    }
    const bool forward = !form.Options().IsOn(TimerOptions::Flag::Reverse);
    return form.IsTimeEqual(forward ? form.ZeroTime : form.RevFromTime);
}

void CountKeeper::keep()
{
    m_keepPosted = false;
    if (m_closed || m_resuming)
        return;
    if (AtStart(m_form, m_laps)) {
        removeAll();
        m_kept.clear();
        return;
    }
    const bool running = m_form.IsRunning();
    const SequenceRunner &runner = m_form.Runner();
    // A running count's value is that of the last tick applied, at its instant on the
    // timer's schedule; a stopped one's instant does not matter.
    const ClockReading at =
        running ? later(m_origin, static_cast<std::int64_t>(m_form.AppliedTicks() - m_ticksAtOrigin)) : m_clocks.Read();
    const RunningCount anchor{!m_form.Options().IsOn(TimerOptions::Flag::Reverse), m_form.CurTime, m_form.RevFromTime,
                              at, m_form.IsOver()};
    // The laps first: a journal without the count's file is dropped at the next start, a
    // count's file without its journal would lose the laps.
    if (m_laps && m_journal && m_journal->Written() != m_laps->Laps().Entries().size())
        writeLaps();
    TIniFile file = m_store.Read(kFile);
    WriteCountAnchor(file, anchor);
    const std::optional<SequenceAnchor> sequence =
        runner.Active() ? std::optional(SequenceAnchor{*runner.Current(), runner.Place(), runner.Waiting()})
                        : std::nullopt;
    WriteSequenceAnchor(file, sequence ? &*sequence : nullptr);
    WriteCountStopped(file, !running && !runner.Waiting());
    file.WriteString(kSection, "Added", std::to_string(m_laps ? m_laps->Added() : 0));
    if (!file.ReadString(kSection, "Laps", std::string()).empty())
        file.WriteString(kSection, "Laps", std::string()); // an older program's, now in the journal
    // One command may tell of its change several times (a stop, a rewind, a new place):
    // written once.
    std::string kept;
    for (const char *key : {"Format", "Direction", "Value", "StartTime", "WallClock", "BootClock", "BootId", "Sequence",
                            "Round", "Phase", "LastPhase", "Waiting", "Running", "Added"})
        kept += file.ReadString(kSection, key, std::string()) + '\n';
    if (kept == m_kept && QFile::exists(QString::fromStdString(file.FileName())))
        return;
    if (m_store.Write(file)) {
        m_kept = std::move(kept);
        return;
    }
    m_kept.clear();
    // A stopped count whose file still says it runs would come back running: none at all
    // is the lesser loss.
    if (!running)
        m_store.Remove(kFile);
}

void CountKeeper::writeLaps()
{
    if (!m_journal || !m_laps)
        return;
    // A lap taken is one line appended; anything else writes the journal anew.
    const std::vector<LapEntry> &laps = m_laps->Laps().Entries();
    if (laps.empty())
        m_journal->Remove();
    else if (laps.size() == m_journal->Written() + 1)
        m_journal->Append(laps.back());
    else
        m_journal->Rewrite(m_laps->Laps());
}

void CountKeeper::removeAll()
{
    m_store.Remove(kFile);
    if (m_journal)
        m_journal->Remove();
}

void CountKeeper::onClosed()
{
    if (!m_keepAtClose)
        removeAll();
    // The timer is gone with the window: nothing written after this could be true.
    m_closed = true;
}
