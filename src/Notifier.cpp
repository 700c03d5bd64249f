// SPDX-License-Identifier: MIT
#include "Notifier.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The desktop entry's id: the server shows the program's name and icon from it.
const QString kAppId = QStringLiteral("io.github.tickaro.Tickaro");
const QString kStopKey = QStringLiteral("stop");
const QString kAddMinuteKey = QStringLiteral("add-minute");
const QString kSkipKey = QStringLiteral("skip");
const QString kStartKey = QStringLiteral("start");
// Categories of the program's own ("x-vendor.class", as the notification protocol names them).
const QString kAlarmCategory = QStringLiteral("x-tickaro.alarm");
const QString kProblemCategory = QStringLiteral("x-tickaro.error");

// The body as plain text for a server that reads markup: the three characters its markup
// gives a meaning, as entities.
QString escapeMarkup(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QLatin1String("&amp;");
        else if (c == u'<')
            escaped += QLatin1String("&lt;");
        else if (c == u'>')
            escaped += QLatin1String("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

Notifier::Notifier(QObject *parent) : Notifier(QDBusConnection::sessionBus(), parent) {}

Notifier::Notifier(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Any sender: the server is whoever owns the name when a notification is shown, and
    // each signal is matched to it by its sender and id. Naming the service here would
    // make Qt ask the bus for its owner and wait for the answer.
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
    // A server that goes away takes its notifications with it; the next one numbers its
    // own afresh, so an id kept from the old one could replace another program's.
    auto *owners = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) {
                m_bodyMarkup.reset(); // another server may read its bodies otherwise
                if (!newOwner.isEmpty())
                    askCapabilities(false);
                if (!m_server.isEmpty() && oldOwner == m_server) {
                    m_id = 0;
                    m_server.clear();
                }
            });
    // Asked ahead, never starting a server for it: the first notice then goes out at once.
    askCapabilities(false);
}

Notifier::~Notifier()
{
    if (m_bus.isConnected())
        close();
}

void Notifier::Show(const QString &summary, const QString &body, bool critical, bool addMinute)
{
    QStringList actions{kStopKey, tr("Stop")};
    if (addMinute)
        actions << kAddMinuteKey << tr("Add a Minute");
    show(Request{summary, body, critical, actions, kAlarmCategory});
}

void Notifier::ShowPhaseEnd(const QString &summary, const QString &body, bool waits)
{
    QStringList actions{kSkipKey, tr("Skip"), kAddMinuteKey, tr("Add a Minute")};
    if (waits)
        actions << kStartKey << tr("Start");
    show(Request{summary, body, false, actions, kAlarmCategory});
}

void Notifier::ShowProblem(const QString &summary, const QString &body)
{
    show(Request{summary, body, false, {}, kProblemCategory});
}

void Notifier::show(Request request)
{
    if (!m_bus.isConnected())
        return;
    if (m_awaitingReply) {
        // Sent when the id it replaces is known, so that only one notification is ever up.
        m_nextShow = std::move(request);
        m_withdrawOnReply = false;
        return;
    }
    // A body with nothing to escape shows alike either way: it goes out at once.
    if (!m_bodyMarkup && escapeMarkup(request.body) != request.body) {
        // Sent as soon as the answer is in; what comes meanwhile waits as for a Notify's.
        m_asking = std::move(request);
        m_awaitingReply = true;
        askCapabilities(true); // as the Notify would, it may start a server
        return;
    }
    notify(request);
}

void Notifier::askCapabilities(bool autoStart)
{
    if (m_askingCapabilities)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    call.setAutoStartService(autoStart);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &Notifier::capabilitiesReplied);
    m_askingCapabilities = true;
}

void Notifier::capabilitiesReplied(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    m_askingCapabilities = false;
    const QDBusPendingReply<QStringList> reply = *watcher;
    // No answer: plain text is what every server shows; asked again at the next notice.
    if (reply.isValid())
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
    if (std::optional<Request> asked = std::exchange(m_asking, std::nullopt)) {
        m_awaitingReply = false;
        notify(*asked);
    }
}

void Notifier::Withdraw()
{
    m_nextShow.reset();
    if (m_awaitingReply) {
        m_withdrawOnReply = true;
        return;
    }
    close();
}

void Notifier::notify(const Request &request)
{
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(request.critical ? 2 : 1))},
        {QStringLiteral("desktop-entry"), kAppId},
        {QStringLiteral("category"), request.category},
    };
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QString body = m_bodyMarkup.value_or(false) ? escapeMarkup(request.body) : request.body;
    call << QStringLiteral("Tickaro") << m_id << kAppId << request.summary << body << request.actions << hints
         << qint32(request.critical ? 0 : -1);
    // Asynchronous, so that a slow or hung server never stalls the window; a missing one
    // answers with an error, which is dropped.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &Notifier::notifyReplied);
    m_awaitingReply = true;
}

void Notifier::notifyReplied(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    m_awaitingReply = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid() && reply.value() != 0) {
        m_id = reply.value();
        m_server = reply.reply().service();
    } else {
        m_id = 0;
        m_server.clear();
    }
    carryOutWaiting();
}

void Notifier::carryOutWaiting()
{
    if (std::exchange(m_withdrawOnReply, false))
        close();
    if (std::optional<Request> next = std::exchange(m_nextShow, std::nullopt))
        notify(*next);
}

void Notifier::close()
{
    if (m_id == 0)
        return;
    // To the server that showed it, and never starting one just to close it.
    QDBusMessage call = QDBusMessage::createMethodCall(m_server.isEmpty() ? kService : m_server, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call.setAutoStartService(false);
    call << m_id;
    m_bus.send(call);
    m_id = 0;
}

bool Notifier::isOurs(uint id, const QDBusMessage &message) const
{
    return id != 0 && id == m_id && message.service() == m_server;
}

void Notifier::onActionInvoked(uint id, const QString &key, const QDBusMessage &message)
{
    if (!isOurs(id, message))
        return;
    if (key == kStopKey)
        Q_EMIT StopRequested();
    else if (key == kAddMinuteKey)
        Q_EMIT AddMinuteRequested();
    else if (key == kSkipKey)
        Q_EMIT SkipRequested();
    else if (key == kStartKey)
        Q_EMIT StartRequested();
}

void Notifier::onNotificationClosed(uint id, uint, const QDBusMessage &message)
{
    if (isOurs(id, message)) {
        m_id = 0;
        m_server.clear();
    }
}
