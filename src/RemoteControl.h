// SPDX-License-Identifier: MIT
// The running timer on the session bus: one instance per timer name, and the commands of
// the command line (and of any other bus client) acting on it.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

class LapRecorder;
class TForm1;

namespace Remote {
// "io.github.tickaro.Tickaro", or "io.github.tickaro.Tickaro.NAME" for a named timer.
QString ServiceName(const QString &timerName);
extern const QString ObjectPath; // "/io/github/tickaro/Tickaro"
extern const QString Interface; // "io.github.tickaro.Timer"
// Errors a method returns; the message is what the command line prints after "tickaro: ".
extern const QString ErrorFailed;
extern const QString ErrorInvalidArgument; // a bad argument: the command line exits 2
} // namespace Remote

class RemoteControl : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.tickaro.Timer")
    Q_PROPERTY(bool Running READ running)
    Q_PROPERTY(QString Text READ text)
public:
    explicit RemoteControl(QObject *parent = nullptr);
    ~RemoteControl() override;

    enum class Registration { Registered, AlreadyRunning, NoBus };
    // Puts this object on the session bus under the timer's name. Before the window
    // exists: calls wait in the bus's queue until the event loop runs.
    Registration Register(const QString &timerName);
    // The window the commands act on; its starts, stops, resets and alarms are signalled
    // as changes of Running and Text.
    void Attach(TForm1 &form);
    // What the Lap method records laps with.
    void AttachLaps(LapRecorder &laps) { m_laps = &laps; }

    bool running() const;
    QString text() const;

public Q_SLOTS:
    void Start();
    void Stop();
    void Toggle();
    void Reset();
    void Lap();
    void Countdown(const QString &duration);
    void Add(const QString &duration);
    void Show();
    void Quit();

private:
    // false, with the error sent, while there is no window yet or while the settings
    // dialog is open: it edits what the commands use, so they wait until it closes.
    bool available();
    void announceChange();

    TForm1 *m_form = nullptr;
    LapRecorder *m_laps = nullptr;
    QString m_service;
};
