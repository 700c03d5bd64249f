// SPDX-License-Identifier: MIT
#include "AlarmNotice.h"

#include "Application.h"
#include "Notifier.h"
#include "Unit1.h"

AlarmNotice::AlarmNotice(TForm1 &form, Notifier &notifier) : m_form(form), m_notifier(notifier)
{
    connect(&form, &TForm1::AlarmFired, this, &AlarmNotice::onAlarmFired);
    connect(&form, &TForm1::AlarmSilenced, &notifier, &Notifier::Withdraw);
    connect(&notifier, &Notifier::StopRequested, &form,
            [this] { TApplication::Guard([this] { m_form.StopCommand(); }); });
    connect(&notifier, &Notifier::AddMinuteRequested, &form,
            [this] { TApplication::Guard([this] { m_form.AddMinuteCommand(); }); });
}

void AlarmNotice::onAlarmFired(bool timeIsUp)
{
    const TimerOptions &options = m_form.Options();
    if (!m_form.SettingsLoaded() || !options.IsOn(TimerOptions::Flag::Notify))
        return;
    // A countdown's end stays until dismissed; an alarm on the way shows the time it sounded at.
    const QString body =
        timeIsUp ? QStringLiteral("Time is up") : QStringLiteral("Alarm at %1").arg(m_form.ShownText());
    m_notifier.Show(body, timeIsUp, options.IsOn(TimerOptions::Flag::Reverse));
}
