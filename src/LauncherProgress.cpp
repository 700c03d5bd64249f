// SPDX-License-Identifier: MIT
#include "LauncherProgress.h"

#include "PanelFace.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDBusMessage>
#include <QEvent>

namespace {
constexpr int kMinUpdateMs = 900; // as the tray: at most about once a second
} // namespace

const QString LauncherProgress::kObjectPath = QStringLiteral("/io/github/tickaro/Tickaro/LauncherEntry");
const QString LauncherProgress::kAppUri = QStringLiteral("application://io.github.tickaro.Tickaro.desktop");

LauncherProgress::LauncherProgress(TForm1 &form, QDBusConnection bus) : m_form(form), m_bus(std::move(bus))
{
    m_look.setSingleShot(true);
    connect(&m_look, &QTimer::timeout, this, &LauncherProgress::update);
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &LauncherProgress::update);
    connect(form.ui->StaticText1, &StaticText::textChanged, this, &LauncherProgress::changed);
    connect(&form, &TForm1::RunningChanged, this, &LauncherProgress::changed);
    connect(&form, &TForm1::CountReset, this, &LauncherProgress::changed);
    connect(&form, &TForm1::AlarmFired, this, &LauncherProgress::changed);
    connect(&form, &TForm1::AlarmSilenced, this, &LauncherProgress::changed);
    connect(&form.Runner(), &SequenceRunner::Changed, this, &LauncherProgress::changed);
    // The option is the tray icon's: loaded or applied by the dialog's OK.
    connect(&form, &TForm1::PresetsChanged, this, &LauncherProgress::changed);
    form.ui->StaticText1->installEventFilter(this);
}

bool LauncherProgress::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_started && event->type() == QEvent::Paint) {
        m_started = true;
        m_form.ui->StaticText1->removeEventFilter(this);
        changed();
    }
    return QObject::eventFilter(watched, event);
}

QVariantMap LauncherProgress::Properties() const
{
    const bool on = m_form.Options().IsOn(TimerOptions::Flag::TrayIcon);
    const CountState now = m_form.CountNow();
    PanelCount count;
    count.value = now.value;
    count.start = m_form.RevFromTime;
    count.countdown = !now.forward;
    count.over = now.over;
    // Shown while a countdown runs or stands part-way; not at its start, nor for a stopwatch.
    const bool visible = on && count.countdown && (m_form.IsRunning() || CountdownDone(count) > 0.0);
    // In the tray picture's steps, sent in the same turn as its picture: a step of its own
    // (whole per cent) woke the bus's thread once more, and no launcher shows the difference.
    return {{QStringLiteral("progress"), visible ? RingDone(count) : 0.0},
            {QStringLiteral("progress-visible"), visible},
            {QStringLiteral("urgent"), on && m_form.IsRinging()}};
}

void LauncherProgress::changed()
{
    if (m_started && !m_look.isActive() && !m_later.isActive())
        m_look.start(0);
}

void LauncherProgress::update()
{
    const QVariantMap now = Properties();
    QVariantMap changes;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!m_sent.contains(it.key()) || m_sent.value(it.key()) != it.value())
            changes.insert(it.key(), it.value());
    // Nothing shown yet needs no word: a launcher shows no progress until told.
    if (changes.isEmpty()
        || (m_sent.isEmpty() && !now.value(QStringLiteral("progress-visible")).toBool()
            && !now.value(QStringLiteral("urgent")).toBool())) {
        m_sent = now;
        return;
    }
    const qint64 since = m_sinceUpdate.isValid() ? m_sinceUpdate.elapsed() : kMinUpdateMs;
    if (since < kMinUpdateMs) {
        m_later.start(int(kMinUpdateMs - since));
        return;
    }
    m_sent = now;
    m_sinceUpdate.start();
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << kAppUri << changes;
    m_bus.send(signal);
}
