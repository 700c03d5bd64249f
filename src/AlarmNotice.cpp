// SPDX-License-Identifier: MIT
#include "AlarmNotice.h"

#include "Application.h"
#include "CoreText.h"
#include "NoticeText.h"
#include "Notifier.h"
#include "SequenceRunner.h"
#include "Unit1.h"

#include <QTimer>

#include <utility>

AlarmNotice::AlarmNotice(TForm1 &form, Notifier &notifier) : m_form(form), m_notifier(notifier)
{
    connect(&form, &TForm1::AlarmFired, this, &AlarmNotice::onAlarmFired);
    connect(&form.Count(), &CountModel::ZeroReached, this, &AlarmNotice::onCountdownEnded);
    connect(&form, &TForm1::AlarmSilenced, this, [this] {
        m_shown = Shown::None;
        m_notifier.Withdraw();
    });
    connect(&notifier, &Notifier::StopRequested, &form,
            [this] { TApplication::Guard([this] { m_form.StopCommand(); }); });
    connect(&notifier, &Notifier::AddMinuteRequested, &form,
            [this] { TApplication::Guard([this] { m_form.AddMinuteCommand(); }); });
    // Of the phase ends of a run, the one noticed (the others' sound and window say them).
    connect(&form.Count(), &CountModel::PhaseEnded, this,
            [this](const QString &label, qint64 length, bool noticed, qint64 ticks) {
                if (noticed)
                    onPhaseEnded(label, length, ticks);
            });
    // A waiting phase's notice says the time it will start from: Add a Minute changes it.
    connect(&form.Count(), &CountModel::Adjusted, this, [this] {
        const SequenceRunner &runner = m_form.Runner();
        if (m_shown == Shown::Phase && m_notifier.Shown() && runner.Waiting() && runner.Place() == m_noticePlace)
            showPhaseEnd();
    });
    // Once the sequence has moved on from the phase a notice named (Skip, Reset, another
    // count), its buttons would act on a phase it does not name. Checked once the change's
    // own notice, if any, is out.
    connect(&form.Runner(), &SequenceRunner::Changed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            const SequenceRunner &runner = m_form.Runner();
            if (m_shown == Shown::Phase && (!runner.Active() || runner.Place() != m_noticePlace)) {
                m_notifier.Withdraw();
                m_shown = Shown::None;
            }
        });
    });
    connect(&notifier, &Notifier::SkipRequested, &form, [this] {
        TApplication::Guard([this] {
            m_form.SilenceAlarm();
            m_form.Runner().Skip();
        });
    });
    // Only a phase that still waits: a later click on an old notice must not stop the count.
    connect(&notifier, &Notifier::StartRequested, &form, [this] {
        TApplication::Guard([this] {
            if (m_form.Runner().Waiting() && !m_form.IsRunning())
                m_form.StartStopCommand();
        });
    });
}

NoticeWording AlarmNotice::wording()
{
    NoticeWording w;
    w.timeIsUp = tr("Time is up").toStdString();
    w.alarm = tr("Alarm").toStdString();
    w.sequenceOver = tr("%1 done: the sequence is over").toStdString();
    w.countdown = tr("%1 countdown").toStdString();
    w.countdownAt = tr("%1 countdown, at %2").toStdString();
    w.stopwatch = tr("Stopwatch").toStdString();
    w.stopwatchAt = tr("Stopwatch at %1").toStdString();
    w.named = tr("%1: %2").toStdString();
    w.themeInstead = tr("Could not play %1: %2. The desktop's alarm sound played instead.").toStdString();
    w.noSound = tr("Could not play %1: %2. No sound played.").toStdString();
    w.phaseDone = tr("%1 done: %2 next").toStdString();
    return w;
}

bool AlarmNotice::enabled() const
{
    return m_form.SettingsLoaded() && m_form.Options().IsOn(TimerOptions::Flag::Notify);
}

void AlarmNotice::onAlarmFired(bool timeIsUp)
{
    if (!enabled())
        return;
    if (timeIsUp) {
        // The end follows the alarm of its zero at once; it is said once, with the sound's trouble.
        showEnd(true);
        m_endShown = true;
        QTimer::singleShot(0, this, [this] { m_endShown = false; });
        return;
    }
    const TimerOptions &options = m_form.Options();
    AlarmFacts facts;
    facts.countdown = options.IsOn(TimerOptions::Flag::Reverse);
    facts.timerName = m_form.TimerName().toStdString();
    facts.start = m_form.RevFromTime;
    facts.shown = m_form.ShownText().toStdString();
    saySound(facts);
    const NoticeText text = AlarmNoticeText(facts, wording());
    m_notifier.Show(QString::fromStdString(text.summary), QString::fromStdString(text.body), false, facts.countdown);
    m_shown = Shown::Alarm;
}

void AlarmNotice::onCountdownEnded()
{
    if (std::exchange(m_endShown, false) || !enabled())
        return;
    // An end without an alarm is said all the same; the user's next command withdraws it.
    m_form.EndNoticeShown();
    showEnd(false);
}

void AlarmNotice::showEnd(bool soundPlayed)
{
    AlarmFacts facts;
    facts.timeIsUp = true;
    facts.countdown = true;
    facts.timerName = m_form.TimerName().toStdString();
    facts.start = m_form.RevFromTime;
    facts.shown = m_form.ShownText().toStdString();
    if (const Sequence *sequence = m_form.Runner().Current()) {
        // Only the last phase's end reaches the window's own zero.
        if (const SequencePhase *phase = PhaseAt(*sequence, m_form.Runner().Place())) {
            facts.lastPhase = phase->label;
            facts.sequenceName = sequence->name;
        }
    }
    if (soundPlayed)
        saySound(facts);
    const NoticeText text = AlarmNoticeText(facts, wording());
    // A countdown's end stays until dismissed.
    m_notifier.Show(QString::fromStdString(text.summary), QString::fromStdString(text.body), true, true);
    m_shown = Shown::Alarm;
}

void AlarmNotice::saySound(AlarmFacts &facts) const
{
    const SoundChoice sound = m_form.AlarmSound();
    if (sound.trouble.empty())
        return;
    facts.unplayedSound = m_form.SoundFileName().toStdString();
    facts.soundTrouble = CoreText(sound.trouble).toStdString();
    facts.themeInstead = sound.source == AlarmSource::Theme;
}

void AlarmNotice::onPhaseEnded(const QString &label, qint64 length, qint64 ticks)
{
    if (!enabled())
        return;
    m_endedPhase = label;
    if (PhaseEndPopsUp(length, m_form.Runner().Waiting(), ticks)) {
        showPhaseEnd();
        return;
    }
    // A short phase's end: the sound and the window say it. An older phase's notice would
    // name a phase that is over, and its buttons act on another.
    if (m_shown == Shown::Phase) {
        m_notifier.Withdraw();
        m_shown = Shown::None;
    }
}

void AlarmNotice::showPhaseEnd()
{
    const SequenceRunner &runner = m_form.Runner();
    const Sequence *sequence = runner.Current();
    const SequencePhase *next = sequence ? PhaseAt(*sequence, runner.Place()) : nullptr;
    if (!next)
        return;
    PhaseEndFacts facts;
    facts.ended = m_endedPhase.toStdString();
    facts.next = next->label;
    // A waiting phase starts from what it shows; one that runs has begun with its length.
    facts.nextTime = runner.Waiting() ? TotalHundredths(m_form.CurTime) : next->duration;
    facts.sequenceName = sequence->name;
    facts.timerName = m_form.TimerName().toStdString();
    const NoticeText text = PhaseNoticeText(facts, wording());
    m_notifier.ShowPhaseEnd(QString::fromStdString(text.summary), QString::fromStdString(text.body), runner.Waiting());
    m_shown = Shown::Phase;
    m_noticePlace = runner.Place();
}
