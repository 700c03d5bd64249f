// SPDX-License-Identifier: MIT
#include "AlarmNotice.h"

#include "Application.h"
#include "NoticeText.h"
#include "Notifier.h"
#include "SequenceRunner.h"
#include "Unit1.h"

AlarmNotice::AlarmNotice(TForm1 &form, Notifier &notifier) : m_form(form), m_notifier(notifier)
{
    connect(&form, &TForm1::AlarmFired, this, &AlarmNotice::onAlarmFired);
    connect(&form, &TForm1::AlarmSilenced, &notifier, &Notifier::Withdraw);
    connect(&notifier, &Notifier::StopRequested, &form,
            [this] { TApplication::Guard([this] { m_form.StopCommand(); }); });
    connect(&notifier, &Notifier::AddMinuteRequested, &form,
            [this] { TApplication::Guard([this] { m_form.AddMinuteCommand(); }); });
    // A sequence's phase ends.
    connect(&form.Runner(), &SequenceRunner::PhaseNotice, this,
            [this](const QString &summary, const QString &body, bool waits) {
                if (m_form.SettingsLoaded() && m_form.Options().IsOn(TimerOptions::Flag::Notify))
                    m_notifier.ShowPhaseEnd(summary, body, waits);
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

void AlarmNotice::onAlarmFired(bool timeIsUp)
{
    const TimerOptions &options = m_form.Options();
    if (!m_form.SettingsLoaded() || !options.IsOn(TimerOptions::Flag::Notify))
        return;
    AlarmFacts facts;
    facts.timeIsUp = timeIsUp;
    facts.countdown = options.IsOn(TimerOptions::Flag::Reverse);
    facts.timerName = m_form.TimerName().toStdString();
    facts.start = m_form.RevFromTime;
    facts.shown = m_form.ShownText().toStdString();
    if (const Sequence *sequence = m_form.Runner().Current(); sequence && timeIsUp) {
        // Only the last phase's end reaches the window's own zero.
        if (const SequencePhase *phase = PhaseAt(*sequence, m_form.Runner().Place())) {
            facts.lastPhase = phase->label;
            facts.sequenceName = sequence->name;
        }
    }
    if (const QString trouble = m_form.AlarmSoundTrouble(); !trouble.isEmpty()) {
        facts.unplayedSound = m_form.SoundFileName().toStdString();
        facts.soundTrouble = trouble.toStdString();
    }
    const NoticeText text = AlarmNoticeText(facts);
    // A countdown's end stays until dismissed.
    m_notifier.Show(QString::fromStdString(text.summary), QString::fromStdString(text.body), timeIsUp, facts.countdown);
}
