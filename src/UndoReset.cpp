// SPDX-License-Identifier: MIT
#include "UndoReset.h"

#include "Application.h"
#include "Clocks.h"
#include "CountKeeper.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QScopedValueRollback>

UndoReset::UndoReset(TForm1 &form, LapRecorder &laps) : m_form(form), m_laps(laps)
{
    connect(form.ui->NUndoReset, &QAction::triggered, this, [this] { TApplication::Guard([this] { Undo(); }); });
    connect(&form, &TForm1::ResetCommanded, this, &UndoReset::take);
    connect(&form, &TForm1::CountReset, this, [this] {
        if (m_taking) {
            m_kept = std::exchange(m_taking, std::nullopt);
            offer();
        } else if (std::exchange(m_idleReset, false)) {
            // Nothing was set back: what an earlier Reset took is still on offer.
        } else if (!m_undoing) {
            drop(); // a reset of another path: what was kept no longer fits the count
        }
    });
    // Anything else that changes the count ends the offer.
    connect(&form, &TForm1::RunningChanged, this, [this](bool running) {
        if (running && !m_undoing)
            drop();
    });
    connect(&form.Count(), &CountModel::Adjusted, this, [this] {
        if (!m_undoing)
            drop();
    });
    connect(&form.Runner(), &SequenceRunner::Changed, this, [this] {
        if (!m_taking && !m_idleReset && !m_undoing)
            drop();
    });
}

void UndoReset::take()
{
    // The ticks counted since the display last changed are part of what is kept.
    m_form.CatchUp();
    // A second Esc by habit finds the count at its start: taking that would give nothing
    // back, and lose what the first one took.
    if (CountKeeper::AtStart(m_form, &m_laps)) {
        m_idleReset = true;
        return;
    }
    const SequenceRunner &runner = m_form.Runner();
    Kept kept;
    kept.value = m_form.CurTime;
    kept.over = m_form.IsOver();
    kept.running = m_form.IsRunning();
    kept.reverse = m_form.Options().IsOn(TimerOptions::Flag::Reverse);
    kept.laps = m_laps.Laps();
    kept.added = m_laps.Added();
    if (runner.Active()) {
        kept.sequence = *runner.Current();
        kept.place = runner.Place();
        kept.waiting = runner.Waiting();
    }
    // The clock the timer's schedule runs on: a count that ran across a suspend went on.
    kept.atNs = SystemClocks().BootNs();
    m_taking = std::move(kept);
}

void UndoReset::drop()
{
    m_taking.reset();
    if (!m_kept)
        return;
    m_kept.reset();
    offer();
}

void UndoReset::offer()
{
    m_form.ui->NUndoReset->setEnabled(m_kept.has_value());
}

void UndoReset::Undo()
{
    if (!m_kept || m_form.IsRunning())
        return;
    const Kept kept = *std::exchange(m_kept, std::nullopt);
    offer();
    if (kept.reverse != m_form.Options().IsOn(TimerOptions::Flag::Reverse))
        return; // the count is another kind now
    const QScopedValueRollback undoing(m_undoing, true);
    if (kept.sequence)
        m_form.Runner().Restore(*kept.sequence, kept.place, kept.over ? 0 : TotalHundredths(kept.value), kept.waiting);
    m_form.ShowValue(kept.value, kept.over);
    m_laps.Restore(kept.laps, kept.added);
    if (!kept.running)
        return;
    // The timer's schedule goes on from the reset: the ticks of the time since come at its
    // first wake-up, applied in order, their alarms and ends included, and the count's
    // anchor is the instant its value was reached.
    m_form.MMTimer->StartNextAt(kept.atNs);
    m_form.ControlTimer();
}
