// SPDX-License-Identifier: MIT
#include "CountKeeper.h"

#include "LapJournal.h"
#include "LapRecorder.h"
#include "StateStore.h"
#include "StrToInt.h"
#include "Unit1.h"

#include <QFile>

#include <charconv>
#include <ctime>
#include <optional>

namespace {

const QString kFile = QStringLiteral("count");
const QString kLapsFile = QStringLiteral("laps");
const char *const kSection = "Count";
// Bumped when the file changes in a way an older program would misread.
constexpr int kFormat = 1;

std::int64_t nanoseconds(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::string text(const TCounterTime &t)
{
    return std::to_string(t.Hours) + ',' + std::to_string(t.Minutes) + ',' + std::to_string(t.Seconds) + ','
           + std::to_string(t.Hundredths);
}

std::optional<std::int64_t> readInt64(const TIniFile &file, const char *key)
{
    const std::string value = file.ReadString(kSection, key, std::string());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return number;
}

std::optional<TCounterTime> readTime(const TIniFile &file, const char *key)
{
    const std::string value = file.ReadString(kSection, key, std::string());
    std::int32_t fields[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? value.find(',', at) : value.size();
        if (comma == std::string::npos)
            return std::nullopt;
        const std::optional<std::int32_t> field = TryStrToInt(value.substr(at, comma - at));
        if (!field)
            return std::nullopt;
        fields[i] = *field;
        at = comma + 1;
    }
    return TCounterTime{fields[0], fields[1], fields[2], fields[3]};
}

// The anchor the file holds; nothing when any part is missing, malformed or of a newer
// format.
std::optional<RunningCount> readAnchor(const TIniFile &file)
{
    const std::optional<std::int64_t> format = readInt64(file, "Format");
    const std::string direction = file.ReadString(kSection, "Direction", std::string());
    const std::optional<TCounterTime> value = readTime(file, "Value");
    const std::optional<TCounterTime> start = readTime(file, "StartTime");
    const std::optional<std::int64_t> wall = readInt64(file, "WallClock");
    const std::optional<std::int64_t> boot = readInt64(file, "BootClock");
    if (format != kFormat || (direction != "up" && direction != "down" && direction != "over") || !value || !start
        || !wall || !boot)
        return std::nullopt;
    return RunningCount{direction == "up", *value, *start,
                        ClockReading{*wall, *boot, file.ReadString(kSection, "BootId", std::string())},
                        direction == "over"};
}

// What Add a Minute had added to the count; 0 when missing (an older file) or past what
// any count can have added.
std::int64_t readAdded(const TIniFile &file)
{
    const std::optional<std::int64_t> added = readInt64(file, "Added");
    return added && *added >= -kMaxLapTotal && *added <= kMaxLapTotal ? *added : 0;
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

CountRules CountKeeper::rules() const
{
    using Flag = TimerOptions::Flag;
    const TimerOptions &options = m_form.Options();
    return CountRules{options.IsOn(Flag::EnableAlarm), m_form.AlarmAtTime,
                      options.IsOn(Flag::AlarmAtZero), options.IsOn(Flag::StopWhenAlarm),
                      options.IsOn(Flag::AutoReset),   options.IsOn(Flag::Overtime)};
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
    const std::optional<RunningCount> anchor = readAnchor(file);
    const ResumedCount resumed = anchor ? ResumeCount(*anchor, ReadClocks(), rules()) : ResumedCount{};
    if (!resumed.valid) {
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
    if (resumed.count.running)
        m_form.ControlTimer(); // writes the new anchor
    else {
        m_store.Remove(kFile); // it ended while the program was not running
        removeLaps();
    }
}

void CountKeeper::onRunningChanged(bool running)
{
    if (!running) {
        m_store.Remove(kFile);
        removeLaps();
        return;
    }
    // Read at once: the timer's schedule started just now.
    m_anchor = RunningCount{!m_form.Options().IsOn(TimerOptions::Flag::Reverse), m_form.CurTime, m_form.RevFromTime,
                            ReadClocks(), m_form.IsOver()};
    m_ticksAtAnchor = m_form.AppliedTicks();
    // The laps first: a journal without the count's file is dropped at the next start, a
    // count's file without its journal would lose the laps.
    if (m_journal)
        m_journal->Rewrite(m_laps->Laps());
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
    if (!m_keepAtClose) {
        m_store.Remove(kFile);
        removeLaps();
    }
}

void CountKeeper::write()
{
    TIniFile file = m_store.Read(kFile);
    file.WriteInteger(kSection, "Format", kFormat);
    file.WriteString(kSection, "Direction", m_anchor.forward ? "up" : m_anchor.over ? "over" : "down");
    file.WriteString(kSection, "Value", text(m_anchor.value));
    file.WriteString(kSection, "StartTime", text(m_anchor.startTime));
    file.WriteString(kSection, "WallClock", std::to_string(m_anchor.at.wallNs));
    file.WriteString(kSection, "BootClock", std::to_string(m_anchor.at.bootNs));
    file.WriteString(kSection, "BootId", m_anchor.at.bootId);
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
