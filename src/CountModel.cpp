// SPDX-License-Identifier: MIT
// The count the window shows: its state and the transitions between them.
#include "CountModel.h"

#include "Rules.h"

#include <utility>

CountModel::CountModel(QObject *parent) : QObject(parent) {}

void CountModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT StateChanged(state);
}

void CountModel::Start()
{
    setState(State::Running);
}

void CountModel::Stop(bool waiting)
{
    setState(waiting ? State::Waiting : State::Stopped);
}

void CountModel::Reset(const TCounterTime &start)
{
    const bool changed = m_over || !IsTimeEqual(m_value, start);
    m_value = start;
    m_over = false;
    setState(State::Stopped);
    if (std::exchange(m_warning, false))
        Q_EMIT WarningChanged(false);
    if (changed)
        Q_EMIT ValueChanged();
}

bool CountModel::SetValue(const TCounterTime &value, bool over, const TCounterTime &warnAt)
{
    const bool changed = over != m_over || !IsTimeEqual(value, m_value);
    m_value = value;
    m_over = over;
    if (changed)
        Q_EMIT ValueChanged();
    return UpdateWarning(warnAt);
}

bool CountModel::UpdateWarning(const TCounterTime &warnAt)
{
    const bool warning = !m_over && !IsTimeEqual(warnAt, TCounterTime{}) && InWarning(m_value, warnAt);
    if (warning == m_warning)
        return false;
    m_warning = warning;
    Q_EMIT WarningChanged(warning);
    return true;
}

CountState CountModel::Now(bool forward, const Sequence *sequence, const SequencePlace &place) const
{
    return CountState{
        m_value, forward, m_over, Running(), sequence, sequence ? place : SequencePlace{}, sequence && Waiting()};
}

CountRun CountModel::Plan(const CountSetup &setup, bool forward, const Sequence *sequence, const SequencePlace &place,
                          std::int64_t ticks) const
{
    return RunCount(Now(forward, sequence, place), setup, ticks);
}
