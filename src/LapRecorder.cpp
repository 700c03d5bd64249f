// SPDX-License-Identifier: MIT
#include "LapRecorder.h"

#include "Application.h"
#include "LapWindow.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QTableView>

#include <algorithm>

LapRecorder::LapRecorder(TForm1 &form, const QString &timerName) : m_form(form), m_timerName(timerName)
{
    connect(form.ui->NLap, &QAction::triggered, this, [this] { TApplication::Guard([this] { Lap(); }); });
    // The list opens without the focus, so that the timer keeps its keys: this brings it
    // forward with the focus in it, for a keyboard that cannot reach a tool window otherwise.
    connect(form.ui->NShowLaps, &QAction::triggered, this, &LapRecorder::ShowList);
    connect(this, &LapRecorder::LapsChanged, this,
            [this] { m_form.ui->NShowLaps->setEnabled(!m_laps.Entries().empty()); });
    connect(&form, &TForm1::CountReset, this, &LapRecorder::clear);
    // Before the state is written for the same change (CountKeeper connects later).
    connect(&form.Count(), &CountModel::Adjusted, this, [this](qint64 change) {
        // Bounded as the state reader bounds it: past that any total is clamped anyway.
        m_added = std::clamp<qint64>(m_added + change, -kMaxLapTotal, kMaxLapTotal);
    });
    connect(form.ui->NAlwaysOnTOP, &QAction::toggled, this, [this](bool onTop) {
        if (m_window)
            m_window->SetStaysOnTop(onTop);
    });
}

void LapRecorder::Lap()
{
    if (!m_form.IsRunning() || m_laps.IsFull())
        return;
    m_form.CatchUp(); // the lap is taken at this instant, to the tick
    if (!m_form.IsRunning()) // the ticks caught up with reached a rule that stopped it
        return;
    const bool forward = !m_form.Options().IsOn(TimerOptions::Flag::Reverse);
    // In a sequence each phase starts the display again: the total runs on across them.
    const SequenceRunner &sequence = m_form.Runner();
    m_laps.Record(sequence.Active() ? sequence.Elapsed() + m_added
                                    : LapTotal(m_form.CurTime, m_form.IsOver(), forward, m_form.RevFromTime, m_added));
    showWindow();
    Q_EMIT LapsChanged();
}

void LapRecorder::Restore(const LapList &laps, qint64 added)
{
    m_laps = laps;
    m_added = added;
    m_form.ui->NShowLaps->setEnabled(!m_laps.Entries().empty());
    if (!m_laps.Entries().empty())
        showWindow();
    Q_EMIT Restored();
}

void LapRecorder::ShowList()
{
    if (m_laps.Entries().empty())
        return;
    showWindow();
    m_window->raise();
    m_window->activateWindow();
    m_window->List()->setFocus(Qt::ActiveWindowFocusReason);
}

void LapRecorder::clear()
{
    m_added = 0;
    if (m_laps.Entries().empty() && !m_window)
        return;
    m_laps.Clear();
    if (m_window) {
        m_window->hide();
        m_window->Refresh();
    }
    Q_EMIT LapsChanged();
}

void LapRecorder::showWindow()
{
    if (!m_window) {
        m_window = new LapWindow(m_laps, m_timerName, &m_form);
        m_window->SetStaysOnTop(m_form.ui->NAlwaysOnTOP->isChecked());
        m_window->PlaceBesideOwner();
    }
    m_window->Refresh();
    if (!m_window->isVisible()) {
        // Where the user put it, unless the timer has come over it meanwhile.
        if (m_window->frameGeometry().intersects(m_form.frameGeometry()))
            m_window->PlaceBesideOwner();
        m_window->show(); // without taking the focus from the display's keys
    }
}
