// SPDX-License-Identifier: MIT
#include "PortalShortcuts.h"

#include "Excerpt.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
// Binds global keys through the desktop portal as a chain of asynchronous steps. The constructor
// asks for the interface's version; after that next() starts CreateSession, and BindShortcuts and
// ListShortcuts follow, each sent by request() and continued in the handler given to it. One chain
// runs at a time: m_busy marks it, and a Bind() that comes meanwhile only sets m_again, which the
// handlers check to start over with the newest m_wanted. The portal's signals then report presses
// and changed keys, and a new owner of the portal's name makes the chain run anew.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// A portal that is started for the question answers within this; without an answer the
// keys go another way.
constexpr int kAskTimeout = 5000;
// The user may take a while in the portal's dialog: the Response comes as a signal,
// and only the call's own reply is waited for this long.
constexpr int kCallTimeout = 10000;
// An answer that is no Response: the call itself failed.
constexpr unsigned kNoAnswer = 3;
// Shortcuts taken from an answer: as many as a timer has keys, with room.
constexpr int kMostShortcuts = 64;

QString pathOf(const QVariant &value)
{
    // Documented as a string; some portals send an object path.
    if (value.canConvert<QDBusObjectPath>() && value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// The interface's version, a number as documented; anything else is no interface to use.
unsigned versionOf(const QVariant &value)
{
    // QVariant would turn a text "2" into the number 2, so the type is checked first; 0 makes
    // asked() report Absent.
    return value.userType() == QMetaType::UInt ? value.toUInt() : 0;
}

QList<PortalShortcut> shortcutsOf(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a(sa{sv})"))
            return qdbus_cast<QList<PortalShortcut>>(argument);
        return {};
    }
    return value.value<QList<PortalShortcut>>();
}
} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    // Both operators must go through the fields in the same order inside one structure: this gives
    // the signature (sa{sv}) that shortcutsOf() looks for in a list.
    argument.beginStructure();
    argument << shortcut.id << shortcut.options;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.options;
    argument.endStructure();
    return argument;
}

PortalShortcuts::PortalShortcuts(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    if (!m_bus.isConnected()) {
        // Set without setState(): nobody can be connected to StateChanged while the constructor
        // runs, so the caller has to read State().
        m_status = Status::Absent;
        return;
    }
    // Whether the interface is there and which version, in one question: a portal without
    // it answers with an error.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kAskTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            asked(0, QString::fromStdString(Excerpt(reply.error().message().toStdString(), 120)));
        else
            asked(versionOf(reply.value().variant()), QString());
    });
}

PortalShortcuts::~PortalShortcuts()
{
    closeSession();
}

void PortalShortcuts::asked(unsigned version, const QString &error)
{
    if (version == 0) {
        setState(Status::Absent, error);
        return;
    }
    m_version = version;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this, SLOT(activated(QDBusMessage)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ShortcutsChanged"), this,
                  SLOT(shortcutsChanged(QDBusMessage)));
    m_status = Status::Bound; // nothing yet
    // Watched only from here on, so that a portal which the version question itself started is not
    // taken for a change of owner.
    auto *watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) { ownerChanged(owner); });
    // A Bind() called while the status was Asking only left its list in m_wanted; it is carried
    // out here.
    next();
}

void PortalShortcuts::ownerChanged(const QString &owner)
{
    // Its Requests will never answer, and its sessions are closed already.
    for (auto it = m_requests.cbegin(); it != m_requests.cend(); ++it)
        m_bus.disconnect(kService, it.key(), kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
    m_requests.clear();
    m_session.clear();
    m_busy = false;
    m_triggers.clear();
    if (owner.isEmpty()) {
        setState(Status::Refused, tr("the desktop portal has stopped"));
        return;
    }
    // A portal started anew (bus activation, a restart): the keys bound again.
    next();
}

void PortalShortcuts::Bind(const QList<PortalShortcut> &shortcuts, const QString &parentWindow)
{
    m_wanted = shortcuts;
    m_parent = parentWindow;
    if (m_status == Status::Asking || m_status == Status::Absent)
        return;
    // The running chain is not broken off: its next handler sees m_again and starts over. Three
    // calls in this time lead to one new run, with the last list.
    if (m_busy) {
        m_again = true;
        return;
    }
    next();
}

void PortalShortcuts::Configure(const QString &parentWindow)
{
    if (m_version < 2 || m_session.isEmpty())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ConfigureShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << parentWindow << QVariantMap();
    m_bus.send(call);
}

// Starts over from nothing, so it must be entered with m_busy false: the handlers clear it before
// they call this.
void PortalShortcuts::next()
{
    m_again = false;
    closeSession();
    m_triggers.clear();
    if (m_wanted.isEmpty()) {
        setState(Status::Bound);
        return;
    }
    // Set before the signal goes out: a listener that calls Bind() from StateChanged is then noted
    // in m_again instead of starting a second chain.
    m_busy = true;
    setState(Status::Binding);
    // On the first run the session's token is tickaro_1 and request() adds tickaro_2 for the call
    // itself, both from the same counter.
    request(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("session_handle_token"), QStringLiteral("tickaro_%1").arg(++m_tokens)}}},
            [this](unsigned code, const QVariantMap &results) { created(code, results); });
}

void PortalShortcuts::created(unsigned code, const QVariantMap &results)
{
    // Kept even when m_again is set, so that next() finds the new session and closes it instead of
    // leaving it open.
    if (code == 0)
        m_session = pathOf(results.value(QStringLiteral("session_handle")));
    if (m_again) {
        m_busy = false;
        next();
        return;
    }
    if (code != 0 || m_session.isEmpty()) {
        // A code of 0 without a session handle is passed on as 2, which refused() words as a plain
        // refusal.
        refused(code == 0 ? 2 : code, results);
        return;
    }
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(m_wanted), m_parent, QVariantMap()},
            [this](unsigned code, const QVariantMap &results) { bound(code, results); });
}

void PortalShortcuts::bound(unsigned code, const QVariantMap &results)
{
    // Comes before the look at the code, so that a refusal of an outdated list is not shown as a
    // problem.
    if (m_again) {
        m_busy = false;
        next();
        return;
    }
    if (code != 0) {
        refused(code, results);
        return;
    }
    takeTriggers(results);
    // What the session holds now, as the portal lists it.
    request(QStringLiteral("ListShortcuts"), {QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap()},
            [this](unsigned code, const QVariantMap &results) { listed(code, results); });
}

void PortalShortcuts::refused(unsigned code, const QVariantMap &results)
{
    // Cleared, like the session, before setState() emits, so a listener may call Bind() again at
    // once.
    m_busy = false;
    closeSession();
    // 1 is the portal's code for a dialog the user cancelled. kNoAnswer comes from request()
    // itself, which puts the error's text into the results; other codes get a general message.
    if (code == 1)
        setState(Status::Refused, tr("the desktop's dialog was cancelled, so the keys are not bound"));
    else if (code == kNoAnswer)
        setState(
            Status::Refused,
            tr("the desktop portal did not bind the keys: %1").arg(results.value(QStringLiteral("error")).toString()));
    else
        setState(Status::Refused, tr("the desktop portal refused the keys"));
}

void PortalShortcuts::listed(unsigned code, const QVariantMap &results)
{
    m_busy = false;
    if (m_again) {
        next();
        return;
    }
    // A failed listing is no refusal: the keys are bound, and the triggers taken in bound() stay.
    if (code == 0)
        takeTriggers(results);
    setState(Status::Bound);
}

void PortalShortcuts::takeTriggers(const QVariantMap &results)
{
    // An answer without a list leaves the triggers as they were; an empty list clears them.
    if (!results.contains(QStringLiteral("shortcuts")))
        return;
    m_triggers.clear();
    const QList<PortalShortcut> given = shortcutsOf(results.value(QStringLiteral("shortcuts")));
    // An id that was not asked for is left out; one without a trigger_description is kept with an
    // empty text.
    for (const PortalShortcut &shortcut : given.mid(0, kMostShortcuts))
        for (const PortalShortcut &asked : std::as_const(m_wanted))
            if (asked.id == shortcut.id)
                m_triggers.insert(shortcut.id,
                                  shortcut.options.value(QStringLiteral("trigger_description")).toString());
}

void PortalShortcuts::closeSession()
{
    if (m_session.isEmpty())
        return;
    m_bus.send(QDBusMessage::createMethodCall(kService, m_session, kSession, QStringLiteral("Close")));
    m_session.clear();
}

void PortalShortcuts::setState(Status status, const QString &problem)
{
    // Both are set before the signal, so a listener reads a matching pair. Without a problem
    // given, the old message is emptied.
    m_status = status;
    m_problem = problem;
    Q_EMIT StateChanged();
}

void PortalShortcuts::request(const QString &method, QVariantList arguments, Answer answer)
{
    const QString token = QStringLiteral("tickaro_%1").arg(++m_tokens);
    // The last argument has to be the options map, even an empty one: it is taken out and put back
    // with the token.
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    // The Request's path is known before the call: its Response may come before the reply.
    QString sender = m_bus.baseService().mid(1);
    // The portal forms the path from the caller's unique name without its colon and with the dots
    // replaced: ":1.42" becomes "1_42", and the path ends in request/1_42/tickaro_2.
    sender.replace(u'.', u'_');
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    m_bus.connect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
    m_requests.insert(path, answer);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> handle = *reply;
        if (handle.isError()) {
            m_bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
            // take() gives an empty function when a Response or ownerChanged() has already removed
            // the entry, so no answer is called twice.
            if (const Answer answer = m_requests.take(path))
                answer(kNoAnswer, {{QStringLiteral("error"),
                                    QString::fromStdString(Excerpt(handle.error().message().toStdString(), 120))}});
            return;
        }
        // A portal of before handle_token makes a path of its own.
        const QString given = handle.value().path();
        // The answer moves to the path the portal returned. If its entry is gone, it was answered
        // or dropped already and nothing is left to wait for.
        if (given != path && m_requests.contains(path)) {
            m_bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
            m_requests.insert(given, m_requests.take(path));
            m_bus.connect(kService, given, kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
        }
    });
}

void PortalShortcuts::response(const QDBusMessage &message)
{
    const QString path = message.path();
    // Taken out before it is called: the handler may start the next request, which changes
    // m_requests itself.
    const Answer answer = m_requests.take(path);
    if (!answer)
        return;
    m_bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
    // (u, a{sv}) as documented; anything else is no answer to take at its word (a text "0"
    // is no success).
    const QVariantList arguments = message.arguments();
    if (message.signature() != QLatin1String("ua{sv}")) {
        answer(2, {});
        return;
    }
    answer(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
}

void PortalShortcuts::activated(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty() || pathOf(arguments.at(0)) != m_session)
        return;
    const QString id = arguments.at(1).toString();
    // Bind() replaces m_wanted at once, even while a session with the older list is open; a key no
    // longer in it is not reported.
    for (const PortalShortcut &shortcut : std::as_const(m_wanted))
        if (shortcut.id == id) {
            Q_EMIT Activated(id);
            return;
        }
}

void PortalShortcuts::shortcutsChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty() || pathOf(arguments.at(0)) != m_session)
        return;
    takeTriggers({{QStringLiteral("shortcuts"), arguments.at(1)}});
    // The status stays as it is; the signal tells listeners to read Triggers() again.
    Q_EMIT StateChanged();
}
