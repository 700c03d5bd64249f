// SPDX-License-Identifier: MIT
// The count's ticks: from one moment of a rule to the next in a single step, each moment
// stepped as one tick with every rule.
#include "CountEngine.h"

#include "Resume.h"

#include <algorithm>

namespace {

bool isSequencePhase(const CountState &s) noexcept
{
    return s.sequence != nullptr && !s.over && NextPlace(*s.sequence, s.place).has_value();
}

std::int64_t duration(const CountState &s) noexcept
{
    return PhaseAt(*s.sequence, s.place)->duration;
}

bool warningSet(const CountState &s, const CountSetup &setup) noexcept
{
    return !s.forward && !s.over && TotalHundredths(setup.warnAt) > 0;
}

void earliest(std::int64_t &moment, std::int64_t steps) noexcept
{
    if (steps > 0 && (moment == 0 || steps < moment))
        moment = steps;
}

// Ticks from an out-of-range value that change only its hundredths field and at which no
// rule acts: they can be applied at once. A countdown's last step onto zero is never among them.
std::int64_t hundredthsStretch(const TCounterTime &value, bool up, const CountRules &rules) noexcept
{
    const std::int32_t h = value.Hundredths;
    std::int64_t quiet = up ? 99 - std::int64_t(h) : std::int64_t(h) - 1;
    const TCounterTime &a = rules.alarmAt;
    if (rules.alarmEnabled && a.Hours == value.Hours && a.Minutes == value.Minutes && a.Seconds == value.Seconds) {
        if (up && a.Hundredths > h)
            quiet = std::min<std::int64_t>(quiet, std::int64_t(a.Hundredths) - h - 1);
        if (!up && a.Hundredths < h)
            quiet = std::min<std::int64_t>(quiet, std::int64_t(h) - a.Hundredths - 1);
    }
    return std::max<std::int64_t>(quiet, 0);
}

// `ticks` steps at which nothing happens (fewer than TicksUntilEvent).
void quiet(CountState &s, std::int64_t ticks) noexcept
{
    if (ticks <= 0)
        return;
    const bool up = s.forward || s.over;
    if (!IsInRange(s.value)) {
        s.value.Hundredths += static_cast<std::int32_t>(up ? ticks : -ticks);
        return;
    }
    const std::int64_t total = TotalHundredths(s.value);
    s.value =
        FromHundredths(up ? (total + ticks % kCountCycle) % kCountCycle : std::max<std::int64_t>(total - ticks, 0));
}

class Runner {
public:
    Runner(const CountState &state, const CountSetup &setup) : m_setup(setup) { m_run.state = state; }

    CountRun run(std::int64_t ticks)
    {
        std::int64_t remaining = ticks;
        CountState &s = m_run.state;
        while (remaining > 0 && s.running) {
            if (jumpRounds(remaining) || jumpCycles(remaining))
                continue;
            const std::int64_t moment = TicksUntilEvent(s, m_setup);
            if (moment == 0 || moment > remaining) {
                quiet(s, remaining);
                m_run.ticksUsed += remaining;
                break;
            }
            quiet(s, moment - 1);
            m_run.ticksUsed += moment;
            remaining -= moment;
            step();
        }
        return std::move(m_run);
    }

private:
    bool listFull() const { return m_run.events.size() >= kMaxListedEvents; }

    void push(CountEventKind kind, bool always, bool timeIsUp = false, SequencePlace ended = {})
    {
        if (kind == CountEventKind::PhaseEnd) {
            ++m_run.phaseEnds;
            m_run.lastEnded = ended;
        }
        if (always || !listFull()) {
            m_run.events.push_back(CountEvent{kind, m_run.ticksUsed, m_run.state, timeIsUp, ended});
            return;
        }
        ++m_run.unlisted;
        if (kind == CountEventKind::PhaseEnd)
            ++m_run.unlistedPhaseEnds;
    }

    // The warning's event follows the step, before the rules of its value.
    void warning(bool before)
    {
        if (!before && StateInWarning(m_run.state, m_setup))
            push(CountEventKind::Warning, false);
    }

    // One tick at which a rule may act.
    void step()
    {
        CountState &s = m_run.state;
        const CountRules &rules = m_setup.rules;
        if (s.over) {
            StepUp(s.value); // past zero the count only goes up, and no rule acts
            return;
        }
        const bool before = StateInWarning(s, m_setup);
        if (isSequencePhase(s)) {
            if (TotalHundredths(s.value) > 1) {
                StepDown(s.value);
                warning(before);
                if (rules.alarmEnabled && IsTimeEqual(s.value, rules.alarmAt))
                    alarm(false, rules.stopWhenAlarm);
                return;
            }
            // The phase's time runs out at this tick, and the next phase starts at it.
            const SequencePlace ended = s.place;
            const bool waits = PhaseAt(*s.sequence, ended)->waits;
            s.place = *NextPlace(*s.sequence, ended);
            s.value = FromHundredths(duration(s));
            if (waits) {
                s.waiting = true;
                s.running = false;
            }
            push(CountEventKind::PhaseEnd, waits, false, ended);
            if (waits)
                push(CountEventKind::Wait, true);
            else
                warning(before);
            return;
        }
        if (s.forward)
            StepUp(s.value);
        else
            StepDown(s.value);
        warning(before);
        const TickRules at = RulesAt(s.value, s.forward, rules);
        if (at.alarm)
            alarm(at.timeIsUp, at.stop);
        if (at.zero == ZeroAction::None)
            return;
        push(CountEventKind::Zero, true);
        if (s.sequence)
            push(CountEventKind::Finished, true);
        switch (at.zero) {
        case ZeroAction::None:
            break;
        case ZeroAction::Overtime:
            s.over = true; // on past zero, unless the alarm stopped it there
            push(CountEventKind::Overtime, true);
            break;
        case ZeroAction::Reset:
            if (s.sequence) {
                s.place = SequencePlace{};
                s.value = FromHundredths(duration(s));
            } else {
                s.value = m_setup.startTime;
            }
            s.running = false;
            push(CountEventKind::AutoReset, true);
            break;
        case ZeroAction::Stop:
            if (s.running) {
                s.running = false;
                push(CountEventKind::Stop, true);
            }
            break;
        }
    }

    void alarm(bool timeIsUp, bool stop)
    {
        // An alarm that ends the run, or the one at zero, is always listed.
        push(CountEventKind::Alarm, stop || timeIsUp, timeIsUp);
        if (stop) {
            m_run.state.running = false;
            push(CountEventKind::Stop, true);
        }
    }

    // A sequence at the start of a round repeats what the round before did: once the list
    // is full, a round is walked with its events counted, and the rounds after it jumped.
    bool jumpRounds(std::int64_t &remaining)
    {
        CountState &s = m_run.state;
        const bool roundStart =
            s.sequence && !s.over && !s.place.last && s.place.phase == 0 && TotalHundredths(s.value) == duration(s);
        if (!roundStart)
            return false;
        if (!listFull()) {
            m_mark.set = false;
            return false;
        }
        if (!m_mark.set || s.place.round != m_mark.round + 1) {
            m_mark = Mark{true, s.place.round, m_run.ticksUsed, m_run.unlisted, m_run.unlistedPhaseEnds};
            return false;
        }
        const std::int64_t roundTicks = m_run.ticksUsed - m_mark.used;
        const std::int64_t lastRound = s.sequence->rounds == kUntilStopped ? kMaxSequenceRound : s.sequence->rounds - 1;
        const std::int64_t whole = std::min(remaining / roundTicks, lastRound - s.place.round);
        m_mark.set = false;
        if (whole <= 0)
            return false;
        // Each factor is bounded: ticks and rounds below 2^63 together, events per round below 100.
        s.place.round += whole;
        m_run.ticksUsed += whole * roundTicks;
        remaining -= whole * roundTicks;
        m_run.unlisted += whole * (m_run.unlisted - m_mark.unlisted);
        m_run.unlistedPhaseEnds += whole * (m_run.unlistedPhaseEnds - m_mark.phaseEnds);
        m_run.phaseEnds += whole * std::int64_t(s.sequence->phases.size());
        m_run.lastEnded = SequencePlace{s.place.round - 1, std::int32_t(s.sequence->phases.size()) - 1, false};
        return true;
    }

    // A stopwatch meets an alarm that does not stop it once every cycle: once the list is
    // full, the rest of the run is counted at once.
    bool jumpCycles(std::int64_t &remaining)
    {
        CountState &s = m_run.state;
        const CountRules &rules = m_setup.rules;
        if (!listFull() || s.sequence || !s.forward || s.over || !IsInRange(s.value) || rules.stopWhenAlarm)
            return false;
        if (rules.alarmEnabled) {
            const std::int64_t first = StepsUntilEqual(s.value, rules.alarmAt, true);
            if (first > 0 && first <= remaining)
                m_run.unlisted += 1 + (remaining - first) / kCountCycle;
        }
        quiet(s, remaining);
        m_run.ticksUsed += remaining;
        remaining = 0;
        return true;
    }

    struct Mark {
        bool set = false;
        std::int64_t round = 0;
        std::int64_t used = 0;
        std::int64_t unlisted = 0;
        std::int64_t phaseEnds = 0;
    };

    const CountSetup &m_setup;
    CountRun m_run;
    Mark m_mark;
};

} // namespace

bool StateInWarning(const CountState &state, const CountSetup &setup) noexcept
{
    return warningSet(state, setup) && InWarning(state.value, setup.warnAt);
}

const char *CountStateProblem(const CountState &s, const CountSetup &setup) noexcept
{
    if (!IsCountValue(s.value))
        return "holds a value no count can";
    if (!IsCountValue(setup.startTime))
        return "has a start time no count can";
    if (!s.sequence)
        return s.waiting ? "waits without a sequence" : nullptr;
    if (SequenceShapeProblem(*s.sequence) != nullptr)
        return "has a sequence the arithmetic cannot run";
    if (PhaseAt(*s.sequence, s.place) == nullptr)
        return "is at a place its sequence has not";
    if (s.forward)
        return "counts a sequence up";
    if (!IsInRange(s.value))
        return "holds a phase's value out of the fields' ranges";
    const bool final = !NextPlace(*s.sequence, s.place).has_value();
    const std::int64_t left = TotalHundredths(s.value);
    // Before the last phase a phase is never past zero, and its end is its own tick; a
    // waiting phase has not begun.
    if ((!final || s.waiting) && (s.over || left <= 0 || left > kMaxSequenceLength))
        return "has a phase with nothing left, or more than a countdown holds";
    return nullptr;
}

std::int64_t TicksUntilEvent(const CountState &s, const CountSetup &setup) noexcept
{
    if (!s.running)
        return 0;
    const CountRules &rules = setup.rules;
    const bool up = s.forward || s.over;
    if (!IsInRange(s.value)) {
        // Out of the steps' range (a hand-edited start time): the quiet stretches of the
        // hundredths at once, each carry one step at a time with the rules.
        if (warningSet(s, setup))
            return 1;
        return hundredthsStretch(s.value, up, s.over ? CountRules{} : rules) + 1;
    }
    if (s.over)
        return 0; // past zero the count only goes up, and no rule acts
    std::int64_t moment = 0;
    if (isSequencePhase(s)) {
        // The alarm before the phase's end; at its end (zero) none, the next phase begins.
        const std::int64_t left = TotalHundredths(s.value);
        if (rules.alarmEnabled) {
            const std::int64_t alarm = StepsUntilEqual(s.value, rules.alarmAt, false);
            if (alarm < left)
                earliest(moment, alarm);
        }
        earliest(moment, left);
    } else {
        earliest(moment, StepsUntilRule(s.value, up, false, rules));
    }
    if (warningSet(s, setup) && !StateInWarning(s, setup))
        earliest(moment, StepsUntilWarning(s.value, setup.warnAt));
    return moment;
}

CountRun RunCount(const CountState &state, const CountSetup &setup, std::int64_t ticks)
{
    if (CountStateProblem(state, setup) != nullptr) {
        CountRun refused;
        refused.valid = false;
        refused.state = state;
        return refused;
    }
    if (ticks <= 0 || !state.running) {
        CountRun none;
        none.state = state;
        return none;
    }
    return Runner(state, setup).run(ticks);
}

std::optional<SequenceProgress> AdvanceSequence(const Sequence &sequence, const SequencePlace &place, std::int64_t left,
                                                std::int64_t ticks) noexcept
{
    if (SequenceShapeProblem(sequence) != nullptr || PhaseAt(sequence, place) == nullptr || left < 1
        || left > kMaxSequenceLength || ticks < 0)
        return std::nullopt;
    // The phases' arithmetic alone: no alarm, and the last end stops the count at zero.
    const CountRun run =
        RunCount(CountState{FromHundredths(left), false, false, true, &sequence, place, false}, CountSetup{}, ticks);
    if (!run.valid)
        return std::nullopt;
    const bool finished = !run.state.running && !run.state.waiting;
    SequenceProgress progress;
    progress.place = run.state.place;
    progress.left = TotalHundredths(run.state.value);
    progress.state = run.state.waiting ? SequenceState::Waiting
                     : finished        ? SequenceState::Finished
                                       : SequenceState::Running;
    progress.ends = run.phaseEnds + (finished ? 1 : 0);
    progress.lastEnded = finished ? run.state.place : run.lastEnded;
    progress.ticksUsed = run.ticksUsed;
    return progress;
}

const CountEvent *NoticedEvent(const CountRun &run) noexcept
{
    const CountEvent *noticed = nullptr;
    for (const CountEvent &event : run.events) {
        if (event.kind == CountEventKind::Alarm || event.kind == CountEventKind::PhaseEnd)
            noticed = &event;
    }
    return noticed;
}
