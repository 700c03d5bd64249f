// SPDX-License-Identifier: MIT
// The alarm's notification against a real notification server on a private session bus
// (run under dbus-run-session): what the server receives for each kind of alarm, one
// notification at a time, withdrawing it also before the server answered, its buttons,
// a server that is replaced, no server and no bus.
#include "Notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kMarker = QStringLiteral("tst_notify-marker");

// Waits until the notifier's connection (the session bus) has handled everything the bus
// daemon sent it so far: the daemon answers in order, so once this answer is in, an error
// for an earlier call or a change of owner is in too.
void settle()
{
    bool done = false;
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"))));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &watcher, [&done] { done = true; });
    QTRY_VERIFY(done);
}

} // namespace

// A notification server on a connection of its own, so that the notifier's calls go
// through the bus daemon as they do on a desktop. It lives on this thread: it answers only
// when the test's event loop runs, so a notifier that waited for an answer would get none.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // what the server answered
    };
    QList<Notification> notified;
    QStringList calls; // "Notify" and "CloseNotification ID", in the order they came

    NotificationServer() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName())) {}
    // The name is given back before the connection closes, so that a next server can take it at once.
    ~NotificationServer() override
    {
        m_bus.unregisterService(kService);
        m_bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    bool start()
    {
        return m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
               && m_bus.registerService(kService);
    }
    QDBusConnection bus() const { return m_bus; }
    // Marks a point in what this server sent: no notification has id 0, so the notifier
    // ignores it, and the test sees it only after everything this server sent before.
    void mark() { Q_EMIT ActionInvoked(0, kMarker); }

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        const uint id = replacesId != 0 ? replacesId : m_nextId++;
        notified.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
        calls << QStringLiteral("Notify");
        return id;
    }
    void CloseNotification(uint id)
    {
        calls << QStringLiteral("CloseNotification %1").arg(id);
        Q_EMIT NotificationClosed(id, 3);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Tickaro tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("tst_notify");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    static QString connectionName()
    {
        static int count = 0;
        return QStringLiteral("tst_notify server %1").arg(++count);
    }
    QDBusConnection m_bus;
    uint m_nextId = 41; // every server numbers from the same start, as a restarted one would
};

class TestNotify : public QObject {
    Q_OBJECT
public:
    enum Target { Ours, AnotherId, AnotherSender, Withdrawn };
    Q_ENUM(Target)

private:
    std::unique_ptr<NotificationServer> m_server;
    int m_markers = 0;

    void startServer()
    {
        m_server.reset();
        m_server = std::make_unique<NotificationServer>();
        QVERIFY(m_server->start());
    }
    // Shows one notification and waits until the notifier has its id: the server's answer
    // comes before the server's marker.
    void showAndWait(Notifier &notifier, const QString &body = QStringLiteral("Time is up"))
    {
        const qsizetype before = m_server->notified.size();
        notifier.Show(body, true, true);
        QTRY_COMPARE(m_server->notified.size(), before + 1);
        const int markers = m_markers;
        m_server->mark();
        QTRY_COMPARE(m_markers, markers + 1);
    }

public Q_SLOTS:
    void markerSeen(uint, const QString &key)
    {
        if (key == kMarker)
            ++m_markers;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        // Markers arrive on the notifier's connection after whatever their sender sent before.
        QVERIFY(QDBusConnection::sessionBus().connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"),
                                                      this, SLOT(markerSeen(uint, QString))));
    }
    void cleanup()
    {
        m_server.reset();
        settle();
    }

    void showsTheAlarm_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("addMinute");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("urgency");
        QTest::addColumn<int>("expiry");
        const QStringList stop{QStringLiteral("stop"), QStringLiteral("Stop")};
        const QStringList both = stop + QStringList{QStringLiteral("add-minute"), QStringLiteral("Add a Minute")};
        QTest::newRow("critical with Add a Minute stays until dismissed")
            << QStringLiteral("Time is up") << true << true << both << 2 << 0;
        QTest::newRow("plain with Stop only expires as the server likes")
            << QStringLiteral("Alarm at 00:05:00") << false << false << stop << 1 << -1;
        QTest::newRow("critical with Stop only") << QStringLiteral("Time is up") << true << false << stop << 2 << 0;
    }
    void showsTheAlarm()
    {
        QFETCH(QString, body);
        QFETCH(bool, critical);
        QFETCH(bool, addMinute);
        startServer();
        Notifier notifier;
        notifier.Show(body, critical, addMinute);
        QTRY_COMPARE(m_server->notified.size(), 1);
        const NotificationServer::Notification &shown = m_server->notified.at(0);
        QCOMPARE(shown.appName, QStringLiteral("Tickaro"));
        QCOMPARE(shown.replacesId, 0u);
        QCOMPARE(shown.appIcon, QStringLiteral("io.github.tickaro.Tickaro"));
        QCOMPARE(shown.summary, QStringLiteral("Tickaro"));
        QCOMPARE(shown.body, body);
        QTEST(shown.actions, "actions");
        const QVariant urgency = shown.hints.value(QStringLiteral("urgency"));
        QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>()); // the specification's byte, not an int
        QTEST(int(urgency.value<uchar>()), "urgency");
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")),
                 QVariant(QStringLiteral("io.github.tickaro.Tickaro")));
        QTEST(shown.expireTimeout, "expiry");
    }

    void oneNotificationAtATime()
    {
        startServer();
        Notifier notifier;
        // Two at once: the second waits for the first's id and replaces it, so no second
        // notification appears beside it.
        notifier.Show(QStringLiteral("Alarm at 00:05:00"), false, true);
        notifier.Show(QStringLiteral("Time is up"), true, true);
        QTRY_COMPARE(m_server->notified.size(), 2);
        const uint id = m_server->notified.at(0).id;
        QCOMPARE(m_server->notified.at(0).replacesId, 0u);
        QCOMPARE(m_server->notified.at(1).replacesId, id);
        QCOMPARE(m_server->notified.at(1).body, QStringLiteral("Time is up"));
        // A later alarm replaces it too.
        showAndWait(notifier, QStringLiteral("again"));
        QCOMPARE(m_server->notified.at(2).replacesId, id);
        // Once the server closed it (dismissed, expired), the next one is new.
        const int markers = m_markers;
        Q_EMIT m_server->NotificationClosed(id, 2);
        m_server->mark();
        QTRY_COMPARE(m_markers, markers + 1);
        showAndWait(notifier);
        QCOMPARE(m_server->notified.at(3).replacesId, 0u);
        QCOMPARE(m_server->calls.count(QStringLiteral("Notify")), m_server->calls.size());
    }

    void withdraw()
    {
        startServer();
        {
            Notifier notifier;
            notifier.Withdraw(); // nothing shown: nothing to close
            showAndWait(notifier);
            const uint id = m_server->notified.at(0).id;
            notifier.Withdraw();
            QTRY_COMPARE(m_server->calls.size(), 2);
            QCOMPARE(m_server->calls.at(1), QStringLiteral("CloseNotification %1").arg(id));
            notifier.Withdraw(); // withdrawn already
            showAndWait(notifier);
            QCOMPARE(m_server->notified.at(1).replacesId, 0u);
            QCOMPARE(m_server->calls.size(), 3);
            // The notifier's end takes its notification with it: its buttons would act on nothing.
        }
        QTRY_COMPARE(m_server->calls.size(), 4);
        QCOMPARE(m_server->calls.at(3), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(1).id));
    }

    // The server answers only from this thread's event loop: Show and Withdraw must return
    // before it can, and the Withdraw still reaches it once the id is known.
    void withdrawBeforeTheReply()
    {
        startServer();
        Notifier notifier;
        bool eventLoopRan = false;
        QTimer::singleShot(0, this, [&eventLoopRan] { eventLoopRan = true; });
        notifier.Show(QStringLiteral("Time is up"), true, true);
        notifier.Withdraw();
        QVERIFY(!eventLoopRan); // no nested event loop waited for the answer either
        QVERIFY(m_server->calls.isEmpty());
        QTRY_COMPARE(m_server->calls.size(), 2);
        QCOMPARE(m_server->calls.at(0), QStringLiteral("Notify"));
        QCOMPARE(m_server->calls.at(1), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(0).id));
        // Withdrawn, then shown again before the answer: shown, replacing the first.
        notifier.Show(QStringLiteral("one"), false, false);
        notifier.Withdraw();
        notifier.Show(QStringLiteral("two"), false, false);
        QTRY_COMPARE(m_server->calls.size(), 4);
        QCOMPARE(m_server->calls.at(3), QStringLiteral("Notify"));
        QCOMPARE(m_server->notified.at(2).body, QStringLiteral("two"));
        QCOMPARE(m_server->notified.at(2).replacesId, m_server->notified.at(1).id);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("addMinutes");
        QTest::newRow("Stop") << QStringLiteral("stop") << Ours << 1 << 0;
        QTest::newRow("Add a Minute") << QStringLiteral("add-minute") << Ours << 0 << 1;
        QTest::newRow("a key it never offered") << QStringLiteral("default") << Ours << 0 << 0;
        QTest::newRow("another program's notification") << QStringLiteral("stop") << AnotherId << 0 << 0;
        QTest::newRow("our id from a program that is not the server")
            << QStringLiteral("stop") << AnotherSender << 0 << 0;
        QTest::newRow("after it was withdrawn") << QStringLiteral("stop") << Withdrawn << 0 << 0;
    }
    void actions()
    {
        QFETCH(QString, key);
        QFETCH(Target, target);
        startServer();
        Notifier notifier;
        QSignalSpy stops(&notifier, &Notifier::StopRequested);
        QSignalSpy addMinutes(&notifier, &Notifier::AddMinuteRequested);
        showAndWait(notifier);
        const uint id = m_server->notified.at(0).id;
        if (target == Withdrawn) {
            notifier.Withdraw();
            QTRY_COMPARE(m_server->calls.size(), 2);
        }
        // The marker follows the action from the same sender, so once it is seen the action
        // has been handled.
        const int markers = m_markers;
        if (target == AnotherSender) {
            QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
            for (const QString &sent : {key, kMarker}) {
                QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
                signal << (sent == kMarker ? 0u : id) << sent;
                QVERIFY(other.send(signal));
            }
            QTRY_COMPARE(m_markers, markers + 1);
            QDBusConnection::disconnectFromBus(other.name());
        } else {
            Q_EMIT m_server->ActionInvoked(target == AnotherId ? id + 1 : id, key);
            m_server->mark();
            QTRY_COMPARE(m_markers, markers + 1);
        }
        QTEST(int(stops.size()), "stops");
        QTEST(int(addMinutes.size()), "addMinutes");
    }

    // A new server numbers its notifications afresh: the old id could name another
    // program's notification there, so it is never replaced.
    void serverReplaced()
    {
        startServer();
        Notifier notifier;
        showAndWait(notifier);
        QCOMPARE(m_server->notified.at(0).id, 41u);
        startServer(); // the old one is gone first: its connection closes
        settle();
        showAndWait(notifier);
        QCOMPARE(m_server->notified.at(0).replacesId, 0u);
        // And the new one's buttons work.
        QSignalSpy stops(&notifier, &Notifier::StopRequested);
        Q_EMIT m_server->ActionInvoked(m_server->notified.at(0).id, QStringLiteral("stop"));
        QTRY_COMPARE(stops.size(), 1);
    }

    // Nothing happens, nothing is said; a server that comes later is used from then on.
    void withoutAServer()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
        Notifier notifier;
        QSignalSpy stops(&notifier, &Notifier::StopRequested);
        QSignalSpy addMinutes(&notifier, &Notifier::AddMinuteRequested);
        bool eventLoopRan = false;
        QTimer::singleShot(0, this, [&eventLoopRan] { eventLoopRan = true; });
        notifier.Show(QStringLiteral("Time is up"), true, true);
        notifier.Withdraw();
        notifier.Show(QStringLiteral("Alarm at 00:05:00"), false, true);
        QVERIFY(!eventLoopRan);
        settle(); // the bus's "no such name" answers are in
        startServer();
        showAndWait(notifier, QStringLiteral("later"));
        QCOMPARE(m_server->notified.size(), 1);
        QCOMPARE(m_server->notified.at(0).body, QStringLiteral("later"));
        QCOMPARE(m_server->notified.at(0).replacesId, 0u);
        QCOMPARE(stops.size(), 0);
        QCOMPARE(addMinutes.size(), 0);
    }

    void withoutABus()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/tst_notify"), QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        {
            Notifier notifier(none);
            QSignalSpy stops(&notifier, &Notifier::StopRequested);
            notifier.Show(QStringLiteral("Time is up"), true, true);
            notifier.Withdraw();
            notifier.Show(QStringLiteral("Time is up"), false, false);
            QCoreApplication::processEvents();
            QCOMPARE(stops.size(), 0);
        }
        QDBusConnection::disconnectFromBus(none.name());
    }
};

QTEST_GUILESS_MAIN(TestNotify)
#include "tst_notify.moc"
