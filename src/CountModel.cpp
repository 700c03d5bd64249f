// SPDX-License-Identifier: MIT
// The count the window shows: its state, the transitions between them, and a run of ticks
// told event by event.
#include "CountModel.h"

#include "Rules.h"

#include <utility>

CountModel::CountModel(QObject *parent) : QObject(parent) {}

// Callers set the state unconditionally; only a real change is told, so a repeated Start or Stop
// sends no second StateChanged.
void CountModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT StateChanged(state);
}

CountModel::State CountModel::stoppedState() const
{
    return m_sequence && m_placeWaits ? State::Waiting : State::Stopped;
}

void CountModel::Start()
{
    // Running is set before the waiting flag is cleared, so a PlaceChanged listener already finds
    // the count running.
    setState(State::Running);
    // A click on a phase that waits starts it.
    if (std::exchange(m_placeWaits, false))
        Q_EMIT PlaceChanged();
}

void CountModel::Stop()
{
    setState(stoppedState());
}

void CountModel::Reset(const TCounterTime &start)
{
    // Compared before the fields are overwritten; a count that is over counts as changed even when
    // its value equals the start.
    const bool changed = m_over || !IsTimeEqual(m_value, start);
    m_value = start;
    m_over = false;
    setState(stoppedState());
    if (std::exchange(m_warning, false))
        Q_EMIT WarningChanged(false);
    if (changed)
        Q_EMIT ValueChanged();
}

void CountModel::SetValue(const TCounterTime &value, bool over, const TCounterTime &warnAt)
{
    // The value alone does not tell two counts apart: five seconds left and five seconds over hold
    // the same value and differ only in the flag.
    const bool changed = over != m_over || !IsTimeEqual(value, m_value);
    m_value = value;
    m_over = over;
    if (changed)
        Q_EMIT ValueChanged();
    // Checked even when the value stands still, because warnAt may have changed since the last
    // call.
    UpdateWarning(warnAt);
}

void CountModel::Add(std::int64_t hundredths, const TCounterTime &warnAt)
{
    // The change told is measured, not copied from the request: if 6000 is asked for and the count
    // moves by 4000, Adjusted carries 4000.
    const std::int64_t before = Signed();
    const AdjustedCount adjusted = AddToCount(m_value, m_over, hundredths);
    SetValue(adjusted.value, adjusted.over, warnAt);
    TellAdjusted(Signed() - before);
}

void CountModel::TellAdjusted(std::int64_t change)
{
    Q_EMIT Adjusted(change);
}

void CountModel::UpdateWarning(const TCounterTime &warnAt)
{
    // A warnAt of zero turns the warning off, and a count that is over never warns.
    const bool warning = !m_over && !IsTimeEqual(warnAt, TCounterTime{}) && InWarning(m_value, warnAt);
    if (warning == m_warning)
        return;
    m_warning = warning;
    Q_EMIT WarningChanged(warning);
}

void CountModel::SetForward(bool forward)
{
    m_forward = forward;
}

void CountModel::LoadSequence(const Sequence &sequence, const SequencePlace &place, bool waits)
{
    m_sequence = sequence;
    // A place that names no phase in this sequence falls back to the default place, while the
    // waiting flag is kept as given.
    m_place = PhaseAt(*m_sequence, place) ? place : SequencePlace{};
    m_placeWaits = waits;
    // A running count keeps its state; the waiting flag then shows at the next stop, through
    // stoppedState.
    if (!Running())
        setState(stoppedState());
    Q_EMIT SequenceChanged();
}

void CountModel::UnloadSequence()
{
    if (!m_sequence)
        return;
    m_sequence.reset();
    m_place = SequencePlace{};
    m_placeWaits = false;
    if (!Running())
        setState(State::Stopped);
    Q_EMIT SequenceChanged();
}

bool CountModel::MoveTo(const SequencePlace &place, bool waits)
{
    // Returns false, with nothing changed or told, when no sequence is loaded, the place and flag
    // are the same, or no phase is there.
    if (!m_sequence || (place == m_place && waits == m_placeWaits) || !PhaseAt(*m_sequence, place))
        return false;
    m_place = place;
    m_placeWaits = waits;
    if (!Running())
        setState(stoppedState());
    Q_EMIT PlaceChanged();
    return true;
}

CountState CountModel::Now() const
{
    const Sequence *sequence = CurrentSequence();
    return CountState{
        m_value, m_forward, m_over, Running(), sequence, sequence ? m_place : SequencePlace{}, sequence && Waiting()};
}

void CountModel::show(const CountState &state, const TCounterTime &warnAt)
{
    // The value goes first, so a PlaceChanged listener reads the value that belongs to the new
    // place.
    SetValue(state.value, state.over, warnAt);
    MoveTo(state.place, state.waiting);
}

void CountModel::emitPhaseEnded(const SequencePlace &ended, bool noticed, std::int64_t ticks)
{
    const SequencePhase *phase = m_sequence ? PhaseAt(*m_sequence, ended) : nullptr;
    // The place has already moved on when this runs, so both the ended phase and the current one
    // must exist.
    if (!phase || !PhaseAt(*m_sequence, m_place))
        return;
    Q_EMIT PhaseEnded(QString::fromStdString(phase->label), phase->duration, noticed, ticks);
}

void CountModel::TellPhaseEnded(const SequencePlace &ended)
{
    emitPhaseEnded(ended, false, 0);
}

void CountModel::Apply(const CountRun &run, const TCounterTime &warnAt)
{
    // The noticed event is recognised by its address, so the loop must take events by reference; a
    // copy would never match.
    const CountEvent *const noticed = NoticedEvent(run);
    for (const CountEvent &event : run.events) {
        show(event.at, warnAt); // what a listener reads is the count at that tick
        switch (event.kind) {
        case CountEventKind::Warning:
            Q_EMIT WarningReached();
            break;
        case CountEventKind::Alarm:
            Q_EMIT AlarmReached(event.timeIsUp, &event == noticed);
            break;
        case CountEventKind::Stop:
            Q_EMIT StoppedByRule();
            break;
        case CountEventKind::Zero:
            Q_EMIT ZeroReached();
            break;
        case CountEventKind::Finished:
            Q_EMIT SequenceFinished();
            break;
        case CountEventKind::Overtime:
            Q_EMIT OvertimeBegan();
            break;
        case CountEventKind::AutoReset:
            Q_EMIT AutoResetReached();
            break;
        case CountEventKind::PhaseEnd:
            emitPhaseEnded(event.ended, &event == noticed, run.ticksUsed);
            break;
        case CountEventKind::Wait:
            Q_EMIT WaitReached();
            break;
        }
    }
    if (run.unlistedPhaseEnds > 0)
        Q_EMIT PhaseEndsUntold(run.unlistedPhaseEnds);
    // The run may go on past its last event: with ten ticks and one event at the fourth, the count
    // is shown at the fourth, then at the tenth. Whether the run ended stopped is not applied
    // here.
    show(run.state, warnAt);
}
