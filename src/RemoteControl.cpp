// SPDX-License-Identifier: MIT
#include "RemoteControl.h"

#include "Duration.h"
#include "LapRecorder.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <QVariantMap>

const QString Remote::ObjectPath = QStringLiteral("/io/github/tickaro/Tickaro");
const QString Remote::Interface = QStringLiteral("io.github.tickaro.Timer");
const QString Remote::ErrorFailed = QStringLiteral("io.github.tickaro.Error.Failed");
const QString Remote::ErrorInvalidArgument = QStringLiteral("io.github.tickaro.Error.InvalidArgument");

QString Remote::ServiceName(const QString &timerName)
{
    const QString base = QStringLiteral("io.github.tickaro.Tickaro");
    return timerName.isEmpty() ? base : base + u'.' + timerName;
}

RemoteControl::RemoteControl(QObject *parent) : QObject(parent) {}

RemoteControl::~RemoteControl()
{
    if (m_service.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_service);
    bus.unregisterObject(Remote::ObjectPath);
}

RemoteControl::Registration RemoteControl::Register(const QString &timerName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Registration::NoBus;
    if (!bus.registerObject(Remote::ObjectPath, this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
        return Registration::NoBus;
    const QString service = Remote::ServiceName(timerName);
    // Never queued and never handed over: the name is this timer's for as long as it runs.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        service, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(Remote::ObjectPath);
        return reply.isValid() ? Registration::AlreadyRunning : Registration::NoBus;
    }
    m_service = service;
    return Registration::Registered;
}

void RemoteControl::Attach(TForm1 &form)
{
    m_form = &form;
    connect(&form, &TForm1::RunningChanged, this, &RemoteControl::announceChange);
    connect(&form, &TForm1::CountReset, this, &RemoteControl::announceChange);
    connect(&form, &TForm1::AlarmRaised, this, &RemoteControl::announceChange);
}

bool RemoteControl::running() const
{
    return m_form && m_form->IsRunning();
}

QString RemoteControl::text() const
{
    return m_form ? m_form->ShownText() : QString();
}

void RemoteControl::announceChange()
{
    if (m_service.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        Remote::ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << Remote::Interface << QVariantMap{{QStringLiteral("Running"), running()}, {QStringLiteral("Text"), text()}}
           << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

bool RemoteControl::available()
{
    if (!m_form) {
        sendErrorReply(Remote::ErrorFailed, QStringLiteral("the timer is not ready yet"));
        return false;
    }
    if (Form2 && Form2->isVisible()) {
        sendErrorReply(Remote::ErrorFailed,
                       QStringLiteral("the timer's settings are being edited; close the dialog first"));
        return false;
    }
    return true;
}

void RemoteControl::Start()
{
    if (!available())
        return;
    m_form->SilenceAlarm();
    if (!m_form->IsRunning())
        m_form->ControlTimer();
}

void RemoteControl::Stop()
{
    if (available())
        m_form->StopCommand();
}

void RemoteControl::Toggle()
{
    if (available())
        m_form->StartStopCommand();
}

void RemoteControl::Reset()
{
    if (available())
        m_form->ResetCommand();
}

void RemoteControl::Lap()
{
    if (available() && m_laps)
        m_laps->Lap();
}

void RemoteControl::Countdown(const QString &duration)
{
    const DurationResult parsed = ParseDuration(duration.toStdString());
    if (!parsed.ok) {
        sendErrorReply(Remote::ErrorInvalidArgument, QString::fromStdString(parsed.error));
        return;
    }
    if (available())
        m_form->SetCountdown(parsed.value);
}

void RemoteControl::Add(const QString &duration)
{
    const DurationResult parsed = ParseDuration(duration.toStdString());
    if (!parsed.ok) {
        sendErrorReply(Remote::ErrorInvalidArgument, QString::fromStdString(parsed.error));
        return;
    }
    if (!available())
        return;
    if (!m_form->Options().IsOn(TimerOptions::Flag::Reverse)) {
        sendErrorReply(Remote::ErrorFailed,
                       QStringLiteral("the timer counts forward; only a countdown can be added to"));
        return;
    }
    m_form->SilenceAlarm();
    m_form->AddToCountdown(TotalHundredths(parsed.value));
}

void RemoteControl::Show()
{
    if (!m_form)
        return;
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void RemoteControl::Quit()
{
    if (!available())
        return;
    // After the reply has gone: the close may ask a question and the program then ends.
    QTimer::singleShot(0, m_form, [form = m_form] { form->close(); });
}
