// SPDX-License-Identifier: MIT
// The running timer on the session bus: one instance per timer name, and the commands of
// the command line (and of any other bus client) acting on it. The object answers its
// messages itself, so that it shows exactly its interface and a call that comes while
// the program starts can wait until it is ready.
#pragma once

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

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
// The command was done, but the change it made could not be saved; the message says both.
// The command line says it as a warning and exits 0.
extern const QString ErrorNotSaved;
// How long a command waits for the timer's answer: a desktop key must answer quickly.
inline constexpr int kAnswerWaitMs = 5000;
// How long a call waits in a timer that is still starting before it is turned away;
// less than the client waits, so that the client hears why.
inline constexpr int kReadyWaitMs = 4000;
} // namespace Remote

class RemoteControl : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit RemoteControl(QObject *parent = nullptr);
    ~RemoteControl() override;

    enum class Registration { Registered, AlreadyRunning, NoBus, Refused };
    // Puts this object on the session bus under the timer's name. Before the window
    // exists: calls wait until Ready().
    Registration Register(const QString &timerName);
    // Why the bus refused the name (Registration::Refused).
    const QString &Refusal() const { return m_refusal; }
    // The window the commands act on; its starts, stops, resets, alarms, additions and a
    // sequence's phases are signalled as changes of Running, Text and Phase.
    void Attach(TForm1 &form);
    // What the Lap method records laps with.
    void AttachLaps(LapRecorder &laps) { m_laps = &laps; }
    // Start-up is over (the count is loaded): the calls that came meanwhile are carried
    // out in order, from the event loop.
    void Ready();
    // Start-up failed: the calls that came meanwhile, and any later, are answered with why.
    void Fail(const QString &why);
    // How long a call waits for start-up before it is turned away (shorter in tests).
    std::chrono::milliseconds ReadyWait{Remote::kReadyWaitMs};

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    // What a call is answered with: its values, or an error.
    struct Answer {
        QVariantList values;
        QString error; // an error name; empty: done
        QString text;
    };
    static Answer done(const QVariantList &values = {}) { return {values, {}, {}}; }
    static Answer failed(const QString &why);
    static Answer invalid(const QString &why);

    void carryOut(const QDBusMessage &call);
    void reply(const QDBusMessage &call, const Answer &answer);
    void carryOutWaiting();
    void turnAwayExpired();
    Answer dispatch(const QDBusMessage &call);
    Answer properties(const QDBusMessage &call);
    Answer command(const QString &member, const QVariantList &arguments);
    // The command's action for a caller that waits: what it would show in a box is its
    // error instead. A change it made and could not save is ErrorNotSaved, with `done`
    // (what was done) before why.
    Answer act(const std::function<void()> &action, const QString &done = QStringLiteral("done"));
    // A reason the window cannot take commands now (the settings dialog is open), or empty.
    QString busy() const;

    Answer start();
    Answer lap();
    Answer add(std::int64_t hundredths);
    Answer sequence(const QString &nameOrText);
    Answer next();
    Answer show();
    Answer quit();

    QVariantMap values() const;
    void scheduleAnnouncement();
    // Sends PropertiesChanged once the values differ from those last sent.
    void announce();

    TForm1 *m_form = nullptr;
    LapRecorder *m_laps = nullptr;
    QString m_service;
    QString m_refusal;

    bool m_ready = false;
    QString m_failure; // start-up failed: why
    struct Waiting {
        QDBusMessage call;
        QDeadlineTimer deadline;
    };
    std::deque<Waiting> m_waiting;
    QTimer m_expiry;

    bool m_announcementDue = false;
    QVariantMap m_announced;
};
