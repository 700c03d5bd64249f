// SPDX-License-Identifier: MIT
// Whether the desktop has a tray to show the icon in, followed for as long as the program
// runs: a StatusNotifierWatcher on the session bus with a host registered (what KDE, Xfce,
// LXQt, Cinnamon and GNOME's extension run), or on X11 a system tray's manager selection.
// A panel that starts after the program, or comes back after a crash, is seen as it comes.
// Nothing here waits on the bus or blocks the window: every question is answered later.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <cstdint>

struct xcb_connection_t;

class TrayHost : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TrayHost(QDBusConnection bus);
    ~TrayHost() override;
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    // A host on the bus is there now, or an X11 tray has been (one that leaves and comes
    // back is the toolkit's to follow once the icon is made) and no host on the bus is on
    // its way: the toolkit chooses between the two once for the process, when the icon is
    // made, so a panel that offers both (its watcher on the bus a moment before its host)
    // must not lose the bus's item to the X11 tray it took a moment earlier.
    bool Present() const { return m_statusNotifier || (m_x11Tray && m_busSettled); }
    // The bus's host in particular: the toolkit shows the icon there when it has one.
    bool StatusNotifierHost() const { return m_statusNotifier; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    // Present() or StatusNotifierHost() changed.
    void Changed();

private Q_SLOTS:
    void hostRegistered();

private:
    void askWatcher();
    void setStatusNotifier(bool on);
    void setX11Tray(bool on);
    void setBusSettled(bool settled);

    QDBusConnection m_bus;
    bool m_statusNotifier = false;
    bool m_x11Tray = false;
    bool m_asking = false; // a question is out
    bool m_askAgain = false; // and its answer is not the one wanted
    // Whether the bus has said that no host is there nor coming soon.
    bool m_busSettled = false;
    // An X11 tray that comes later: a moment for the bus's watcher to come with it.
    QTimer m_grace;
    // A watcher without a host yet is asked again a few times, further apart each time:
    // a panel that is its own host may never signal the host's arrival.
    QTimer m_again;
    int m_tries = 0;
    xcb_connection_t *m_x11 = nullptr;
    std::uint32_t m_managerAtom = 0;
    std::uint32_t m_selectionAtom = 0;
};
