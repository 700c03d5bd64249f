// SPDX-License-Identifier: MIT
// The desktop portal's global shortcuts (org.freedesktop.portal.GlobalShortcuts): whether
// the session's portal offers them, a session with the timer's keys bound in it, and the
// keys' presses. Every call is asynchronous: the portal answers through a Request object's
// Response signal, and may first ask the user in a dialog of its own.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusMessage;

// One shortcut as the portal's methods take and give them: a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap options; // "description", "preferred_trigger"; in answers "trigger_description"
};
Q_DECLARE_METATYPE(PortalShortcut)
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);

class PortalShortcuts : public QObject {
    Q_OBJECT
public:
    enum class Status {
        Asking, // whether the portal has the interface
        Absent, // no portal, or one without global shortcuts
        Binding, // a session being made and its shortcuts bound
        Bound,
        Refused, // the user or the portal said no: Problem() says which
    };

    explicit PortalShortcuts(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalShortcuts() override;

    Status State() const { return m_status; }
    unsigned Version() const { return m_version; }
    QString Problem() const { return m_problem; }
    // What the portal gives each bound shortcut, by id ("Ctrl+Alt+S" as it writes it).
    const QMap<QString, QString> &Triggers() const { return m_triggers; }

    // Binds these shortcuts in a session of their own; the session before is closed (the
    // portal binds once a session). None: no session. `parentWindow` as the portal names
    // a window ("x11:1a00003", or empty).
    void Bind(const QList<PortalShortcut> &shortcuts, const QString &parentWindow);
    // The portal's own dialog for the bound shortcuts (version 2).
    void Configure(const QString &parentWindow);

Q_SIGNALS:
    void StateChanged();
    void Activated(const QString &id);

private Q_SLOTS:
    // The bus's signals, which only connect by name.
    void response(const QDBusMessage &message);
    void activated(const QDBusMessage &message);
    void shortcutsChanged(const QDBusMessage &message);

private:
    using Answer = std::function<void(unsigned code, const QVariantMap &results)>;
    void asked(unsigned version, const QString &error);
    void next();
    void created(unsigned code, const QVariantMap &results);
    void bound(unsigned code, const QVariantMap &results);
    void listed(unsigned code, const QVariantMap &results);
    void refused(unsigned code, const QVariantMap &results);
    void closeSession();
    void setState(Status status, const QString &problem = QString());
    // Calls `method` of the interface with a handle_token added to its options (the last
    // argument) and hands the Request's Response to `answer`.
    void request(const QString &method, QVariantList arguments, Answer answer);
    void takeTriggers(const QVariantMap &results);
    // The portal's program ended or another took its name: its sessions are gone.
    void ownerChanged(const QString &owner);

    QDBusConnection m_bus;
    Status m_status = Status::Asking;
    unsigned m_version = 0;
    QString m_problem;
    QString m_session; // the session's object path, once made
    QList<PortalShortcut> m_wanted;
    QString m_parent;
    bool m_busy = false; // a session being made and bound
    bool m_again = false; // the shortcuts changed meanwhile
    QMap<QString, QString> m_triggers;
    QHash<QString, Answer> m_requests; // by the Request's path
    unsigned m_tokens = 0;
};
