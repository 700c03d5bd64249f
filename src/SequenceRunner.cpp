// SPDX-License-Identifier: MIT
#include "SequenceRunner.h"

#include "Application.h"
#include "CountModel.h"
#include "CounterTime.h"
#include "Laps.h"
#include "NoticeText.h"
#include "SequenceBook.h"
#include "Unit1.h"
#include "WindowTitles.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>

// Leads the window's count through the phases of a loaded sequence and keeps the title, the
// tooltip and the Skip action in step. The sequence and its place are read from the CountModel at
// each call; what is held here is the user's own direction and start value, plus m_moving. Start
// and Restore take the user's values before they load, and End puts them back after unloading.
// Commands that move the place set m_moving first, so that the PlaceChanged handler leaves the
// single update() to them.
SequenceRunner::SequenceRunner(TForm1 &form, CountModel &count) : QObject(&form), m_form(form), m_count(count)
{
    m_skip = new QAction(tr("Skip"), &form);
    m_skip->setObjectName(QStringLiteral("skipAction"));
    m_skip->setShortcut(QKeySequence(Qt::Key_N));
    m_skip->setShortcutContext(Qt::WindowShortcut);
    m_skip->setEnabled(false);
    // Beside the other commands of the count.
    QMenu *menu = form.ui->PopupMenu1;
    const QList<QAction *> items = menu->actions();
    const qsizetype at = items.indexOf(form.ui->NAddMinute);
    // A null "before" action makes insertAction append, which covers both a menu without
    // NAddMinute and one where it comes last.
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr, m_skip);
    // Added to the form too, so that the shortcut belongs to the window and not just to its popup
    // menu.
    form.addAction(m_skip);
    connect(m_skip, &QAction::triggered, this, [this] {
        TApplication::Guard([this] {
            m_form.SilenceAlarm();
            Skip();
        });
    });
    connect(&count, &CountModel::PlaceChanged, this, &SequenceRunner::onPlaceChanged);
}

const Sequence *SequenceRunner::Current() const
{
    return m_count.CurrentSequence();
}

SequencePlace SequenceRunner::Place() const
{
    return m_count.Place();
}

bool SequenceRunner::Waiting() const
{
    return m_count.PlaceWaits();
}

QString SequenceRunner::Caption() const
{
    const Sequence *sequence = Current();
    return sequence ? QString::fromStdString(PhaseCaption(*sequence, Place())) : QString();
}

std::int64_t SequenceRunner::Elapsed() const
{
    const Sequence *sequence = Current();
    return sequence ? ElapsedAt(*sequence, Place(), m_count.Signed()) : 0;
}

bool SequenceRunner::UsersReverse() const
{
    // While a sequence is loaded the Reverse option is forced on, so the remembered value answers
    // instead.
    return Active() ? m_usersReverse : m_form.Options().IsOn(TimerOptions::Flag::Reverse);
}

void SequenceRunner::keepUsersCount()
{
    // Starting a sequence over a loaded one must not take the sequence's own countdown for the
    // user's count, or End would bring back the wrong values.
    if (Active())
        return;
    m_usersReverse = m_form.Options().IsOn(TimerOptions::Flag::Reverse);
    m_usersStart = m_form.RevFromTime;
}

void SequenceRunner::Start(const Sequence &sequence)
{
    m_form.SilenceAlarm();
    // ControlTimer switches between running and stopped: here it stops a running count, so that
    // the call at the end starts the new one.
    if (m_form.IsRunning())
        m_form.ControlTimer();
    keepUsersCount();
    m_count.LoadSequence(sequence, SequencePlace{}, false);
    m_form.Options().Set(TimerOptions::Flag::Reverse, true);
    m_form.ResetTimer(); // rewinds to the first phase
    m_form.UpdateProgressShown();
    update();
    m_form.ControlTimer();
}

void SequenceRunner::Restore(const Sequence &sequence, const SequencePlace &place, std::int64_t left, bool waiting)
{
    keepUsersCount();
    m_count.LoadSequence(sequence, place, waiting);
    m_form.Options().Set(TimerOptions::Flag::Reverse, true);
    // After LoadSequence, because showPhase uses Current() without a check for null.
    showPhase(left);
    update();
}

void SequenceRunner::End()
{
    if (!Active())
        return;
    m_count.UnloadSequence();
    // The sequence's countdown was the user's count only for as long as it was loaded.
    m_form.Options().Set(TimerOptions::Flag::Reverse, m_usersReverse);
    m_form.RevFromTime = m_usersStart;
    update();
}

void SequenceRunner::Rewind()
{
    const Sequence *sequence = Current();
    if (!sequence)
        return;
    // A PlaceChanged sent during the move still sets the start value, but the title and Changed()
    // wait for the update() below.
    const QScopedValueRollback moving(m_moving, true);
    m_count.MoveTo(SequencePlace{}, false);
    m_form.RevFromTime = FromHundredths(sequence->phases.front().duration);
    update();
}

void SequenceRunner::onPlaceChanged()
{
    if (const Sequence *sequence = Current())
        m_form.RevFromTime = FromHundredths(PhaseAt(*sequence, Place())->duration);
    if (!m_moving)
        update();
}

bool SequenceRunner::Skip()
{
    const Sequence *sequence = Current();
    if (!sequence)
        return false;
    // Comes before the place and the value are read, so that both are taken after whatever it
    // changes.
    m_form.CatchUp();
    const QScopedValueRollback moving(m_moving, true);
    const bool running = m_form.IsRunning();
    const SequencePlace endedAt = Place();
    // The part of the phase skipped is not counted: to a lap's total it is as if a command
    // had taken it off the display, as Add a Minute adds to it.
    const std::int64_t skipped = m_count.Signed();
    const std::optional<SequencePlace> next = NextPlace(*sequence, endedAt);
    if (!next) {
        // The last phase skipped: the sequence is over, stopped at zero.
        if (running)
            m_form.ControlTimer();
        // The place stays where it is; the false ends a wait the last phase may still have been
        // in.
        m_count.MoveTo(endedAt, false);
        m_form.SetPhaseValue(m_form.RevFromTime, TCounterTime{});
        update();
        // With 300 left on the display, -300 is told.
        m_count.TellAdjusted(-skipped);
        return true;
    }
    // The flag belongs to the phase that ends, not to the one that follows: in "Work 25m wait,
    // Rest 5m", skipping Work leaves Rest waiting.
    const bool waits = PhaseAt(*sequence, endedAt)->waits;
    // Read before MoveTo, which sets the waiting state anew.
    const bool wasWaiting = Waiting();
    m_count.MoveTo(*next, waits);
    showPhase(PhaseAt(*sequence, *next)->duration);
    // The next phase starts or waits as the sequence says; a phase skipped while it waited
    // passes that on as its own end would, and one paused by the user stays paused.
    if ((waits && running) || (wasWaiting && !waits && !running))
        m_form.ControlTimer();
    m_count.TellAdjusted(-skipped);
    update();
    m_count.TellPhaseEnded(endedAt); // the user's own doing: no sound, no notice
    return true;
}

void SequenceRunner::showPhase(std::int64_t left)
{
    // A sequence must be loaded and the place must lie in it: neither pointer is checked.
    const SequencePhase *phase = PhaseAt(*Current(), Place());
    m_form.SetPhaseValue(FromHundredths(phase->duration), FromHundredths(left));
}

bool SequenceRunner::ToFinalPhase(std::int64_t left)
{
    const Sequence *sequence = Current();
    if (!sequence)
        return false;
    const std::optional<SequencePlace> final = FinalPlace(*sequence);
    if (!final)
        return false;
    const QScopedValueRollback moving(m_moving, true);
    m_count.MoveTo(*final, false);
    showPhase(left);
    update();
    return true;
}

void SequenceRunner::update()
{
    m_form.setWindowTitle(MainWindowTitle(m_form.TimerName(), Caption()));
    QString tip;
    if (const Sequence *sequence = Current()) {
        const std::optional<SequencePlace> next = NextPlace(*sequence, Place());
        const SequencePhase *phase = PhaseAt(*sequence, Place());
        // Waiting is tested first, so a last phase that waits tells how to start it instead of
        // that it is the last.
        if (Waiting())
            tip = tr("%1 waits: click or Space to start it").arg(QString::fromStdString(phase->label));
        else if (!next)
            tip = tr("The last phase");
        else {
            const QString upcoming = QString::fromStdString(PhaseWithTime(*PhaseAt(*sequence, *next)));
            tip = phase->waits ? tr("Next: %1, when you start it").arg(upcoming) : tr("Next: %1").arg(upcoming);
        }
    }
    m_form.ui->StaticText1->setToolTip(tip);
    m_skip->setEnabled(Active());
    Q_EMIT Changed();
}
