// SPDX-License-Identifier: MIT
#include "LapRecorder.h"

#include "Application.h"
#include "LapWindow.h"
#include "Unit1.h"
#include "ui_Unit1.h"

LapRecorder::LapRecorder(TForm1 &form, const QString &timerName) : m_form(form), m_timerName(timerName)
{
    connect(form.ui->NLap, &QAction::triggered, this, [this] { TApplication::Guard([this] { Lap(); }); });
    connect(&form, &TForm1::CountReset, this, &LapRecorder::clear);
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
    // Past zero a countdown has counted its whole start time and the overtime.
    const bool forward = !m_form.Options().IsOn(TimerOptions::Flag::Reverse);
    m_laps.Record(m_form.IsOver() ? TotalHundredths(m_form.RevFromTime) + TotalHundredths(m_form.CurTime)
                                  : LapTotal(m_form.CurTime, forward, m_form.RevFromTime));
    showWindow();
    Q_EMIT LapsChanged();
}

void LapRecorder::Restore(const LapList &laps)
{
    m_laps = laps;
    if (!m_laps.Entries().empty())
        showWindow();
}

void LapRecorder::clear()
{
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
        // Beside the display, not over it.
        m_window->move(m_form.frameGeometry().topRight() + QPoint(8, 0));
    }
    m_window->Refresh();
    if (!m_window->isVisible())
        m_window->show(); // without taking the focus from the display's keys
}
