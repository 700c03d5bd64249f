// SPDX-License-Identifier: MIT
// The alarm's desktop notification: a client of the desktop's notification server
// (org.freedesktop.Notifications on the session bus) that shows and withdraws it and
// reports its buttons.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QDBusPendingCallWatcher;

class Notifier : public QObject {
    Q_OBJECT
public:
    // On the session bus.
    explicit Notifier(QObject *parent = nullptr);
    // On the given connection (a test's own, or one that never connected).
    explicit Notifier(const QDBusConnection &bus, QObject *parent = nullptr);
    // Withdraws the notification shown: its buttons would do nothing once this is gone.
    ~Notifier() override;

    // Shows the alarm's notification, replacing the one shown before: the event as the
    // summary ("Time is up"), what ended as the body ("25:00 countdown"), the program's
    // icon and desktop entry, actions "Stop" and, when addMinute, "Add a Minute".
    // critical: urgency 2 and no expiry (it stays until dismissed); else urgency 1 and
    // the server's default expiry. Never waits for the server; without one (or without a
    // bus) nothing happens.
    void Show(const QString &summary, const QString &body, bool critical, bool addMinute);
    // Shows a sequence's phase end ("Work done: Rest 5:00 next"), replacing the one shown
    // before: urgency 1, the server's default expiry, actions "Skip", "Add a Minute" and,
    // when the next phase waits, "Start".
    void ShowPhaseEnd(const QString &summary, const QString &body, bool waits);
    // Shows a problem that is not the alarm ("The command at the end failed"), replacing the
    // one shown before: no action, urgency 1, the server's default expiry, a category of its
    // own, so that a desktop that treats alarms specially does not treat it as one.
    void ShowProblem(const QString &summary, const QString &body);
    // Withdraws the notification shown, if any (the user stopped the alarm another way).
    void Withdraw();
    // Whether a notification is shown or on its way: not withdrawn, dismissed or expired.
    bool Shown() const { return (m_id != 0 || m_awaitingReply) && !m_withdrawOnReply; }

Q_SIGNALS:
    void StopRequested(); // its "Stop" action was invoked
    void AddMinuteRequested(); // its "Add a Minute" action was invoked
    void SkipRequested(); // a phase end's "Skip"
    void StartRequested(); // a phase end's "Start"

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &key, const QDBusMessage &message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    struct Request {
        QString summary;
        QString body;
        bool critical = false;
        QStringList actions; // key, caption, key, caption...
        QString category;
    };
    void show(Request request);
    // Asks the server whether it reads markup in a body (once at a time); a show waits for
    // the answer in m_asking.
    void askCapabilities(bool autoStart);
    void capabilitiesReplied(QDBusPendingCallWatcher *watcher);
    void notify(const Request &request);
    void notifyReplied(QDBusPendingCallWatcher *watcher);
    // After a reply (an id, or the server's capabilities): a withdrawal or a show that waited for it.
    void carryOutWaiting();
    void close();
    bool isOurs(uint id, const QDBusMessage &message) const;

    QDBusConnection m_bus;
    uint m_id = 0; // the notification shown, 0 while none is known
    QString m_server; // the unique bus name of the server that showed it
    bool m_awaitingReply = false; // a Notify (or a show's GetCapabilities) is on its way; one at a time
    // Whether the server shows a body as markup ("body-markup"), asked once of each server:
    // its bodies quote names the user wrote ("R&D <b>"), which must then be escaped.
    std::optional<bool> m_bodyMarkup;
    std::optional<Request> m_asking; // the show that waits for the server's capabilities
    bool m_askingCapabilities = false;
    // What came while a Notify was on its way, done when its reply (its id) is in.
    std::optional<Request> m_nextShow;
    bool m_withdrawOnReply = false;
};
