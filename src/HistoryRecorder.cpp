// SPDX-License-Identifier: MIT
#include "HistoryRecorder.h"

#include "HistoryWriter.h"
#include "LapRecorder.h"
#include "Laps.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "Unit1.h"

#include <QDateTime>
#include <QFile>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {

const QString kRunFile = QStringLiteral("history-run");
const QString kCountFile = QStringLiteral("count");
constexpr char kSection[] = "Run";
// Finished records handed to the writer and not yet known to be in the file: "Unwritten"
// with their count, then "Unwritten1", "Unwritten2"...
const std::string kUnwritten = "Unwritten";
// A burst of phase ends gives many at once; a disk that takes none keeps the latest.
constexpr std::size_t kMaxUnwritten = 64;

// How far the boot clock is ahead of the monotonic one: it grows by the time asleep.
std::int64_t sleptNs()
{
    timespec boot{};
    timespec mono{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    clock_gettime(CLOCK_MONOTONIC, &mono);
    return (std::int64_t(boot.tv_sec) - mono.tv_sec) * 1000000000 + (boot.tv_nsec - mono.tv_nsec);
}

// Hundredths asleep since `mark` (a sleptNs() reading); never less than none.
std::int64_t sleptSince(std::int64_t mark)
{
    return std::max<std::int64_t>(0, (sleptNs() - mark) / 10000000);
}

std::string bootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64).trimmed().toStdString();
}

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// A number of the run's file, as this program writes it; `fallback` for anything else.
std::int64_t readNumber(const TIniFile &file, const std::string &section, const char *key, std::int64_t fallback)
{
    const std::string text = file.ReadString(section, key, std::string());
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

} // namespace

HistoryRecorder::HistoryRecorder(TForm1 &form, LapRecorder &laps, StateStore &state)
    : m_form(form), m_laps(laps), m_state(state)
{
    connect(&form, &TForm1::RunningChanged, this, &HistoryRecorder::onRunningChanged);
    connect(&form.Count(), &CountModel::ZeroReached, this, &HistoryRecorder::onCountdownEnded);
    connect(&form.Count(), &CountModel::PhaseEnded, this, &HistoryRecorder::onPhaseEnded);
    connect(&form.Count(), &CountModel::Adjusted, this, &HistoryRecorder::onAdjusted);
    // Before the values go: what the reset throws away is the run's end.
    connect(&form, &TForm1::CountResetting, this, [this] {
        if (m_open)
            finish(m_open->pastZero ? "zero" : "reset");
    });
    connect(&form, &TForm1::Closed, this, &HistoryRecorder::onClosed);
}

HistoryRecorder::~HistoryRecorder() = default;

QString HistoryRecorder::DatabasePath()
{
    return QString::fromStdString(HistoryStore::DefaultPath());
}

HistoryWriter &HistoryRecorder::writer()
{
    if (!m_writer) {
        m_writer = std::make_unique<HistoryWriter>(
            HistoryStore::DefaultPath(),
            [this](const std::string &text) {
                // From the writer's thread: said on the UI thread.
                QMetaObject::invokeMethod(
                    this, [this, text = QString::fromStdString(text)] { Q_EMIT Trouble(text); }, Qt::QueuedConnection);
            },
            [this](const std::string &run) {
                QMetaObject::invokeMethod(
                    this, [this, run] { onWritten(run); }, Qt::QueuedConnection);
            });
    }
    return *m_writer;
}

void HistoryRecorder::Flush()
{
    if (m_writer)
        m_writer->Flush();
}

void HistoryRecorder::onRunningChanged(bool running)
{
    if (running) {
        const bool begun = !m_open && m_form.Options().IsOn(TimerOptions::Flag::History);
        if (begun)
            begin(std::nullopt);
        if (m_open && !m_open->counting) {
            m_open->counting = true;
            m_open->sleepMark = sleptNs();
            keepOpen();
        }
        // Known beside the count first: a record the file has and the run file not would
        // stay open in the file for ever.
        if (begun)
            writer().Put(m_open->record);
        return;
    }
    if (m_open && m_open->counting) {
        if (m_open->boot == bootId())
            m_open->record.asleep += sleptSince(m_open->sleepMark);
        m_open->counting = false;
        keepOpen();
    }
}

void HistoryRecorder::begin(std::optional<SequencePlace> place)
{
    OpenRun run;
    HistoryRecord &r = run.record;
    r.run = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    r.timer = m_form.TimerName().toStdString();
    r.startMs = nowMs();
    const SequenceRunner &sequence = m_form.Runner();
    if (sequence.Active()) {
        r.kind = "phase";
        r.sequence = sequence.Current()->name;
        run.place = place ? *place : sequence.Place();
        if (const SequencePhase *phase = PhaseAt(*sequence.Current(), run.place)) {
            r.label = phase->label;
            r.planned = phase->duration;
        }
    } else if (m_form.Options().IsOn(TimerOptions::Flag::Reverse)) {
        r.kind = "countdown";
        r.planned = TotalHundredths(m_form.RevFromTime);
    } else {
        r.kind = "stopwatch";
    }
    run.boot = bootId();
    run.lapsBefore = static_cast<std::int64_t>(m_laps.Laps().Entries().size());
    m_open = std::move(run);
}

HistoryRecord HistoryRecorder::finish(const char *how, bool phaseDone, bool keep)
{
    OpenRun &run = *m_open;
    HistoryRecord &r = run.record;
    if (run.counting && run.boot == bootId())
        r.asleep += sleptSince(run.sleepMark);
    const bool over = m_form.IsOver();
    if (r.kind == "phase") {
        // A phase that ended by its time or a skip is whole; one reset part-way, as far as it went.
        const std::int64_t signedLeft = phaseDone ? 0 : SignedValue(m_form.CurTime, over);
        r.counted = std::max<std::int64_t>(0, r.planned - signedLeft + run.adjusted);
        r.overtime = !phaseDone && over ? TotalHundredths(m_form.CurTime) : 0;
    } else {
        const bool forward = r.kind == "stopwatch";
        r.counted = LapTotal(m_form.CurTime, over, forward, m_form.RevFromTime, m_laps.Added());
        r.overtime = !forward && over ? TotalHundredths(m_form.CurTime) : 0;
    }
    r.laps = std::max<std::int64_t>(0, static_cast<std::int64_t>(m_laps.Laps().Entries().size()) - run.lapsBefore);
    r.endMs = std::max(nowMs(), r.startMs);
    r.ended = how;
    // Kept beside the count until the writer has it in the file: a kill before that (a
    // disk that is slow, a file another timer holds) leaves it for the next start to write.
    HistoryRecord ended = r;
    m_unwritten.push_back(ended);
    if (m_unwritten.size() > kMaxUnwritten)
        m_unwritten.erase(m_unwritten.begin());
    m_open.reset();
    if (keep) {
        keepOpen();
        writer().Put(ended);
    }
    return ended;
}

void HistoryRecorder::onWritten(const std::string &run)
{
    const auto before = m_unwritten.size();
    std::erase_if(m_unwritten, [&](const HistoryRecord &r) { return r.run == run; });
    // With a run open the file is saved again soon (the phase's end, a stop): the record
    // goes from it then. Until then a start after a kill writes it again, which the file
    // leaves as it stands; a save of its own here would cost an end a second save.
    if (m_unwritten.size() != before && !m_open)
        keepOpen();
    Q_EMIT Recorded();
}

void HistoryRecorder::HistoryCleared()
{
    // Records the file had are gone from it: none may come back from the run file.
    if (m_open)
        keepOpen();
}

void HistoryRecorder::onCountdownEnded()
{
    if (!m_open)
        return;
    // On in overtime, the run goes on until the count is stopped and reset.
    if (m_form.IsRunning() && m_form.Options().IsOn(TimerOptions::Flag::Overtime)) {
        m_open->pastZero = true;
        keepOpen();
        return;
    }
    finish("zero", m_open->record.kind == "phase");
}

void HistoryRecorder::onAdjusted(qint64 change)
{
    if (!m_open)
        return;
    m_open->adjusted += change;
    const SequenceRunner &sequence = m_form.Runner();
    if (m_open->record.kind == "phase" && change < 0 && sequence.Active()) {
        m_skipping = true;
        // The last phase skipped ends the sequence, stopped at zero: no phase end follows.
        if (!NextPlace(*sequence.Current(), m_open->place) && !m_form.IsRunning()) {
            m_skipping = false;
            finish("skipped", true);
        }
    }
}

void HistoryRecorder::onPhaseEnded()
{
    const bool skipped = std::exchange(m_skipping, false);
    const SequenceRunner &sequence = m_form.Runner();
    if (!m_open || m_open->record.kind != "phase" || !sequence.Active())
        return;
    const std::optional<SequencePlace> next = NextPlace(*sequence.Current(), m_open->place);
    const bool running = m_open->counting;
    // The next phase runs on from here, unless it waits for a click: then it begins with that Start.
    const bool follows = next && running && m_form.IsRunning();
    // The end and the next phase's start go to the run file in one save: a kill before it
    // leaves the phase open as the count's file left it, one after it has both.
    const HistoryRecord ended = finish(skipped ? "skipped" : "zero", true, !follows);
    if (follows) {
        begin(*next);
        m_open->counting = true;
        m_open->sleepMark = sleptNs();
        keepOpen();
        // Both at once: the writer takes them in one wake-up.
        writer().Put(ended);
        writer().Put(m_open->record);
    }
}

void HistoryRecorder::onClosed()
{
    if (!m_open)
        return;
    // A count kept to be continued (a logout, a shutdown) keeps its run open with it.
    if (QFile::exists(m_state.FilePath(kCountFile))) {
        keepOpen();
        return;
    }
    finish("exit");
}

void HistoryRecorder::keepOpen()
{
    if (!m_open && m_unwritten.empty()) {
        m_state.Remove(kRunFile);
        return;
    }
    TIniFile file = TIniFile::Blank(m_state.FilePath(kRunFile).toStdString());
    if (m_open) {
        const OpenRun &run = *m_open;
        const HistoryRecord &r = run.record;
        file.WriteString(kSection, "Run", r.run);
        file.WriteString(kSection, "Kind", r.kind);
        file.WriteString(kSection, "Label", r.label);
        file.WriteString(kSection, "Sequence", r.sequence);
        file.WriteString(kSection, "Planned", std::to_string(r.planned));
        file.WriteString(kSection, "Start", std::to_string(r.startMs));
        file.WriteString(kSection, "Asleep", std::to_string(r.asleep));
        file.WriteString(kSection, "Counting", run.counting ? "1" : "0");
        file.WriteString(kSection, "SleepMark", std::to_string(run.sleepMark));
        file.WriteString(kSection, "Boot", run.boot);
        file.WriteString(kSection, "LapsBefore", std::to_string(run.lapsBefore));
        file.WriteString(kSection, "Adjusted", std::to_string(run.adjusted));
        file.WriteString(kSection, "Round", std::to_string(run.place.round));
        file.WriteString(kSection, "Phase", std::to_string(run.place.phase));
        file.WriteString(kSection, "Last", run.place.last ? "1" : "0");
        file.WriteString(kSection, "PastZero", run.pastZero ? "1" : "0");
    }
    if (!m_unwritten.empty())
        file.WriteString(kUnwritten, "Count", std::to_string(m_unwritten.size()));
    for (std::size_t i = 0; i < m_unwritten.size(); ++i) {
        const HistoryRecord &r = m_unwritten[i];
        const std::string section = kUnwritten + std::to_string(i + 1);
        file.WriteString(section, "Run", r.run);
        file.WriteString(section, "Kind", r.kind);
        file.WriteString(section, "Label", r.label);
        file.WriteString(section, "Sequence", r.sequence);
        file.WriteString(section, "Planned", std::to_string(r.planned));
        file.WriteString(section, "Counted", std::to_string(r.counted));
        file.WriteString(section, "Overtime", std::to_string(r.overtime));
        file.WriteString(section, "Asleep", std::to_string(r.asleep));
        file.WriteString(section, "Start", std::to_string(r.startMs));
        file.WriteString(section, "End", std::to_string(r.endMs));
        file.WriteString(section, "Ended", r.ended);
        file.WriteString(section, "Laps", std::to_string(r.laps));
    }
    m_state.Write(file);
}

void HistoryRecorder::restoreUnwritten(const TIniFile &file)
{
    const std::int64_t count =
        std::clamp<std::int64_t>(readNumber(file, kUnwritten, "Count", 0), 0, std::int64_t(kMaxUnwritten));
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::string section = kUnwritten + std::to_string(i);
        HistoryRecord r;
        r.run = file.ReadString(section, "Run", std::string());
        r.kind = file.ReadString(section, "Kind", std::string());
        r.ended = file.ReadString(section, "Ended", std::string());
        // Only what this program writes: a key of its own shape, a kind and an end it knows.
        if (r.run.size() != 36 || (r.kind != "stopwatch" && r.kind != "countdown" && r.kind != "phase")
            || (r.ended != "zero" && r.ended != "reset" && r.ended != "skipped" && r.ended != "exit"))
            continue;
        r.timer = m_form.TimerName().toStdString();
        r.label = file.ReadString(section, "Label", std::string());
        r.sequence = file.ReadString(section, "Sequence", std::string());
        r.planned = std::max<std::int64_t>(0, readNumber(file, section, "Planned", 0));
        r.counted = std::max<std::int64_t>(0, readNumber(file, section, "Counted", 0));
        r.overtime = std::max<std::int64_t>(0, readNumber(file, section, "Overtime", 0));
        r.asleep = std::max<std::int64_t>(0, readNumber(file, section, "Asleep", 0));
        r.startMs = readNumber(file, section, "Start", nowMs());
        r.endMs = std::max(r.startMs, readNumber(file, section, "End", r.startMs));
        r.laps = std::max<std::int64_t>(0, readNumber(file, section, "Laps", 0));
        m_unwritten.push_back(r);
        // Written again: a record the file has already is left there as it is.
        writer().Put(r);
    }
}

void HistoryRecorder::Restore()
{
    const TIniFile file = m_state.Read(kRunFile);
    restoreUnwritten(file);
    const std::string key = file.ReadString(kSection, "Run", std::string());
    const std::string kind = file.ReadString(kSection, "Kind", std::string());
    // Only what this program writes: a key of its own shape and a kind it knows.
    if (key.size() != 36 || (kind != "stopwatch" && kind != "countdown" && kind != "phase")) {
        if (!key.empty() || !kind.empty())
            m_state.SetAside(kRunFile);
        return;
    }
    OpenRun run;
    HistoryRecord &r = run.record;
    r.run = key;
    r.kind = kind;
    r.timer = m_form.TimerName().toStdString();
    r.label = file.ReadString(kSection, "Label", std::string());
    r.sequence = file.ReadString(kSection, "Sequence", std::string());
    r.planned = std::max<std::int64_t>(0, readNumber(file, kSection, "Planned", 0));
    r.startMs = readNumber(file, kSection, "Start", nowMs());
    r.asleep = std::max<std::int64_t>(0, readNumber(file, kSection, "Asleep", 0));
    run.counting = readNumber(file, kSection, "Counting", 0) == 1;
    run.sleepMark = readNumber(file, kSection, "SleepMark", 0);
    run.boot = file.ReadString(kSection, "Boot", std::string());
    run.lapsBefore = std::max<std::int64_t>(0, readNumber(file, kSection, "LapsBefore", 0));
    run.adjusted = readNumber(file, kSection, "Adjusted", 0);
    run.place.round = std::max<std::int64_t>(0, readNumber(file, kSection, "Round", 0));
    run.place.phase = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        readNumber(file, kSection, "Phase", 0), 0, static_cast<std::int64_t>(kMaxSequencePhases)));
    run.place.last = readNumber(file, kSection, "Last", 0) == 1;
    run.pastZero = readNumber(file, kSection, "PastZero", 0) == 1;
    // After a reboot the sleep before it is not known; the count's time is.
    if (run.boot != bootId()) {
        run.boot = bootId();
        run.sleepMark = sleptNs();
    }
    m_open = std::move(run);
    if (!QFile::exists(m_state.FilePath(kCountFile))) {
        // Nothing to continue: the run ends as it was last kept, at the start of this process.
        m_open->record.counted = 0;
        finish("exit");
    }
}
