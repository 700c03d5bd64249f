// SPDX-License-Identifier: MIT
#include "TrayHost.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int kTries = 5;
// A watcher without a host is waited for until its second retry (3 s) before an X11 tray
// is taken instead; a watcher is waited for a second after an X11 tray comes.
constexpr int kTriesBeforeX11 = 2;
constexpr int kWatcherGraceMs = 1000;

template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
} // namespace

TrayHost::TrayHost(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_grace.setSingleShot(true);
    m_grace.setInterval(kWatcherGraceMs);
    connect(&m_grace, &QTimer::timeout, this, &TrayHost::askWatcher);
    // Without a bus, nothing is to come from it.
    m_busSettled = !m_bus.isConnected();
    if (m_bus.isConnected()) {
        // A watcher that starts (or starts again) is asked whether a host has come with it.
        auto *owners = new QDBusServiceWatcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString &, const QString &, const QString &owner) {
                    m_tries = 0;
                    m_again.stop();
                    if (owner.isEmpty()) {
                        // What the one that left may still answer is not taken.
                        m_askAgain = m_asking;
                        setStatusNotifier(false);
                    } else {
                        // Its host may take a moment: the X11 tray waits for it.
                        m_grace.stop();
                        setBusSettled(false);
                        askWatcher();
                    }
                });
        m_again.setSingleShot(true);
        connect(&m_again, &QTimer::timeout, this, &TrayHost::askWatcher);
        // From any sender: naming the service would have the toolkit ask the bus for its
        // owner and wait for the answer.
        m_bus.connect(QString(), kWatcherPath, kWatcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(hostRegistered()));
        askWatcher();
    }
    // The offscreen platform answers as X11 too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        m_x11 = x11->connection();
        // The toolkit listens to the root window's structure events, which carry the
        // MANAGER message a tray sends when it takes the selection. The tray is the one of
        // the display's default screen, as the toolkit's own.
        char *host = nullptr;
        int display = 0, screen = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen))
            screen = 0;
        std::free(host);
        m_selectionAtom = internAtom(m_x11, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
        m_managerAtom = internAtom(m_x11, "MANAGER");
        const XReply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_x11, xcb_get_selection_owner(m_x11, m_selectionAtom), nullptr), &std::free);
        m_x11Tray = owner && owner->owner != XCB_WINDOW_NONE;
        qApp->installNativeEventFilter(this);
    }
}

TrayHost::~TrayHost()
{
    if (m_x11)
        qApp->removeNativeEventFilter(this);
}

void TrayHost::hostRegistered()
{
    // A signal anyone on the bus may send: the watcher itself is asked.
    askWatcher();
}

void TrayHost::askWatcher()
{
    // One question at a time: a burst of signals (anyone on the bus may send them) asks once
    // more when the answer is in, not once each, which would hold as many calls open.
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    m_asking = true;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    auto *answer = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        m_asking = false;
        // Asked for anew meanwhile: this answer may be the old watcher's, or from before.
        if (std::exchange(m_askAgain, false)) {
            askWatcher();
            return;
        }
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No watcher (yet): a new one asks again. One that says no: a host's registration
        // asks again, and so do the retries (1, 2, 4, 8 and 16 s on). An answer that is no
        // boolean says no.
        const QVariant value = reply.isError() ? QVariant() : reply.value().variant();
        const bool host = value.userType() == QMetaType::Bool && value.toBool();
        if (!host && !reply.isError() && m_tries < kTries)
            m_again.start(1000 << m_tries++);
        setStatusNotifier(host);
        // No watcher, or one whose host has not come in the retries waited for: the X11
        // tray, if there is one, is the tray. A watcher that comes later is asked again.
        if (!host && !m_grace.isActive() && (reply.isError() || m_tries > kTriesBeforeX11))
            setBusSettled(true);
    });
}

void TrayHost::setStatusNotifier(bool on)
{
    if (on == m_statusNotifier)
        return;
    m_statusNotifier = on;
    Q_EMIT Changed();
}

void TrayHost::setX11Tray(bool on)
{
    if (on == m_x11Tray)
        return;
    const bool was = Present();
    m_x11Tray = on;
    // A tray that comes later may be one of a panel whose watcher comes with it, a moment
    // later: the bus is asked again after a second.
    if (on && !m_statusNotifier && m_bus.isConnected()) {
        m_busSettled = false;
        m_grace.start();
    }
    if (Present() != was)
        Q_EMIT Changed();
}

void TrayHost::setBusSettled(bool settled)
{
    if (settled == m_busSettled)
        return;
    const bool was = Present();
    m_busSettled = settled;
    if (Present() != was)
        Q_EMIT Changed();
}

bool TrayHost::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->type == m_managerAtom && client->format == 32 && client->data.data32[1] == m_selectionAtom)
            setX11Tray(true);
    }
    // The toolkit's own tray code reads the same message.
    return false;
}
