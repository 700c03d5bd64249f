// SPDX-License-Identifier: MIT
#include "SequenceRunner.h"

#include "Application.h"
#include "CounterTime.h"
#include "Laps.h"
#include "NoticeText.h"
#include "SequenceBook.h"
#include "Unit1.h"
#include "WindowTitles.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QMenu>

SequenceRunner::SequenceRunner(TForm1 &form) : QObject(&form), m_form(form)
{
    m_skip = new QAction(QStringLiteral("Skip"), &form);
    m_skip->setObjectName(QStringLiteral("skipAction"));
    m_skip->setShortcut(QKeySequence(Qt::Key_N));
    m_skip->setShortcutContext(Qt::WindowShortcut);
    m_skip->setEnabled(false);
    // Beside the other commands of the count.
    QMenu *menu = form.ui->PopupMenu1;
    const QList<QAction *> items = menu->actions();
    const qsizetype at = items.indexOf(form.ui->NAddMinute);
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr, m_skip);
    form.addAction(m_skip);
    connect(m_skip, &QAction::triggered, this, [this] {
        TApplication::Guard([this] {
            m_form.SilenceAlarm();
            Skip();
        });
    });
    // A click on a waiting phase starts it.
    connect(&form, &TForm1::RunningChanged, this, [this](bool running) {
        if (running && m_waiting) {
            m_waiting = false;
            update();
        }
    });
}

QString SequenceRunner::Caption() const
{
    return m_sequence ? QString::fromStdString(PhaseCaption(*m_sequence, m_place)) : QString();
}

std::int64_t SequenceRunner::Elapsed() const
{
    return m_sequence ? ElapsedAt(*m_sequence, m_place, SignedValue(m_form.CurTime, m_form.IsOver())) : 0;
}

bool SequenceRunner::UsersReverse() const
{
    return m_sequence ? m_usersReverse : m_form.Options().IsOn(TimerOptions::Flag::Reverse);
}

void SequenceRunner::keepUsersCount()
{
    if (m_sequence)
        return;
    m_usersReverse = m_form.Options().IsOn(TimerOptions::Flag::Reverse);
    m_usersStart = m_form.RevFromTime;
}

void SequenceRunner::Start(const Sequence &sequence)
{
    m_form.SilenceAlarm();
    if (m_form.IsRunning())
        m_form.ControlTimer();
    keepUsersCount();
    m_sequence = sequence;
    m_place = SequencePlace{};
    m_waiting = false;
    m_form.Options().Set(TimerOptions::Flag::Reverse, true);
    m_form.ResetTimer(); // rewinds to the first phase
    m_form.UpdateProgressShown();
    update();
    m_form.ControlTimer();
}

void SequenceRunner::Restore(const Sequence &sequence, const SequencePlace &place, std::int64_t left, bool waiting)
{
    keepUsersCount();
    m_sequence = sequence;
    m_place = place;
    m_waiting = waiting;
    m_form.Options().Set(TimerOptions::Flag::Reverse, true);
    showPhase(left);
    update();
}

void SequenceRunner::End()
{
    if (!m_sequence)
        return;
    m_sequence.reset();
    m_place = SequencePlace{};
    m_waiting = false;
    // The sequence's countdown was the user's count only for as long as it was loaded.
    m_form.Options().Set(TimerOptions::Flag::Reverse, m_usersReverse);
    m_form.RevFromTime = m_usersStart;
    update();
}

void SequenceRunner::Rewind()
{
    if (!m_sequence)
        return;
    m_place = SequencePlace{};
    m_waiting = false;
    m_form.RevFromTime = FromHundredths(m_sequence->phases.front().duration);
    update();
}

bool SequenceRunner::MoveTo(const SequencePlace &place, bool waiting)
{
    if (!m_sequence || (place == m_place && waiting == m_waiting) || !PhaseAt(*m_sequence, place))
        return false;
    m_place = place;
    m_waiting = waiting;
    m_form.RevFromTime = FromHundredths(PhaseAt(*m_sequence, m_place)->duration);
    update();
    return true;
}

bool SequenceRunner::Skip()
{
    if (!m_sequence)
        return false;
    m_form.CatchUp();
    const bool running = m_form.IsRunning();
    const SequencePlace endedAt = m_place;
    // The part of the phase skipped is not counted: to a lap's total it is as if a command
    // had taken it off the display, as Add a Minute adds to it.
    const std::int64_t skipped = SignedValue(m_form.CurTime, m_form.IsOver());
    const std::optional<SequencePlace> next = NextPlace(*m_sequence, m_place);
    if (!next) {
        // The last phase skipped: the sequence is over, stopped at zero.
        if (running)
            m_form.ControlTimer();
        m_waiting = false;
        m_form.SetPhaseValue(m_form.RevFromTime, TCounterTime{});
        update();
        Q_EMIT m_form.CountAdjusted(-skipped);
        return true;
    }
    const bool waits = PhaseAt(*m_sequence, endedAt)->waits;
    const bool wasWaiting = m_waiting;
    m_place = *next;
    m_waiting = waits;
    showPhase(PhaseAt(*m_sequence, m_place)->duration);
    // The next phase starts or waits as the sequence says; a phase skipped while it waited
    // passes that on as its own end would, and one paused by the user stays paused.
    if ((waits && running) || (wasWaiting && !waits && !running))
        m_form.ControlTimer();
    Q_EMIT m_form.CountAdjusted(-skipped);
    update();
    PhaseEnded(endedAt, false); // the user's own doing: no sound, no notice
    return true;
}

void SequenceRunner::showPhase(std::int64_t left)
{
    const SequencePhase *phase = PhaseAt(*m_sequence, m_place);
    m_form.SetPhaseValue(FromHundredths(phase->duration), FromHundredths(left));
}

bool SequenceRunner::ToFinalPhase(std::int64_t left)
{
    if (!m_sequence)
        return false;
    const std::optional<SequencePlace> final = FinalPlace(*m_sequence);
    if (!final)
        return false;
    m_place = *final;
    m_waiting = false;
    showPhase(left);
    update();
    return true;
}

void SequenceRunner::PhaseEnded(const SequencePlace &endedAt, bool notify, std::int64_t ticks)
{
    if (!m_sequence)
        return;
    const SequencePhase *phase = PhaseAt(*m_sequence, endedAt);
    const SequencePhase *next = PhaseAt(*m_sequence, m_place);
    if (!phase || !next)
        return;
    const QString label = QString::fromStdString(phase->label);
    if (notify) {
        m_form.ChimePhaseEnd();
        Q_EMIT PhaseNotice(label, phase->duration, ticks);
    }
    Q_EMIT m_form.SequencePhaseEnded(
        label, QString::fromStdString(FormatTime(FromHundredths(phase->duration), m_form.GetDisplayType())));
}

void SequenceRunner::update()
{
    m_form.setWindowTitle(MainWindowTitle(m_form.TimerName(), Caption()));
    QString tip;
    if (m_sequence) {
        const std::optional<SequencePlace> next = NextPlace(*m_sequence, m_place);
        const SequencePhase *phase = PhaseAt(*m_sequence, m_place);
        if (m_waiting)
            tip = QStringLiteral("%1 waits: click or Space to start it").arg(QString::fromStdString(phase->label));
        else if (!next)
            tip = QStringLiteral("The last phase");
        else
            tip = QStringLiteral("Next: %1%2")
                      .arg(QString::fromStdString(PhaseWithTime(*PhaseAt(*m_sequence, *next))),
                           phase->waits ? QStringLiteral(", when you start it") : QString());
    }
    m_form.ui->StaticText1->setToolTip(tip);
    m_skip->setEnabled(m_sequence.has_value());
    Q_EMIT Changed();
}
