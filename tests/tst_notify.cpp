// SPDX-License-Identifier: MIT
// The alarm's notification against a real notification server on a private session bus
// (run under dbus-run-session): what the server receives for each kind of alarm, one
// notification at a time, withdrawing it also before the server answered, its buttons,
// a server that is replaced, no server and no bus; and wired into the real window: the
// notice of each rule's alarm, its Stop and Add a Minute acting on the count, and its
// withdrawal when the user ends the alarm at the window.
#include "Notifier.h"
#include "SequenceRunner.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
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

// Waits for the answer to a call made on the notifier's connection (the session bus).
void roundTrip(const QDBusMessage &call)
{
    bool done = false;
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &watcher, [&done] { done = true; });
    QTRY_VERIFY(done);
}

// Waits until the notifier's connection has handled everything the bus daemon sent it so
// far: the daemon answers in order, so once this answer is in, an error for an earlier
// call or a change of owner is in too.
void settle()
{
    roundTrip(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                             QStringLiteral("/org/freedesktop/DBus"),
                                             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
}

// Waits until the server has handled every call the notifier's connection made so far:
// one sender's calls reach it in the order they were sent.
void serverCaughtUp()
{
    roundTrip(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities")));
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
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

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
    QStringList GetCapabilities() { return capabilities; }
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
        notifier.Show(QStringLiteral("Alarm"), body, true, true);
        QTRY_COMPARE(m_server->notified.size(), before + 1);
        waitForMarker();
    }
    // Waits until the notifier has handled everything the server sent before this.
    void waitForMarker()
    {
        const int markers = m_markers;
        m_server->mark();
        QTRY_COMPARE(m_markers, markers + 1);
    }

    // The window as main() puts it together, on the test's bus, with the settings file
    // given; "$WAVE" in it names a short tone written beside it.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;

    void makeWindow(QByteArray settings, const QString &name = QString())
    {
        m_env = std::make_unique<TestEnv>();
        // The disk device in about real time, so that a ringing alarm does not fill the
        // disk before the test stops it.
        qputenv("SDL_DISKAUDIODELAY", "10");
        const QString wave = QDir(m_env->path()).filePath(QStringLiteral("alarm.wav"));
        writeFile(wave, pcmWave(200, true));
        QVERIFY(QDir().mkpath(m_env->configDir()));
        settings.replace("$WAVE", wave.toUtf8()).replace("$GONE", gone().toUtf8());
        const QString file =
            name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name);
        writeFile(m_env->configDir() + file, settings);
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    // A sound file that the settings name and that is not there.
    QString gone() const { return QDir(m_env->path()).filePath(QStringLiteral("moved away.wav")); }
    // Ticks as the timer thread counts them, applied in one burst by the rule bound at Start.
    void tick(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
    }
    // The window's one notification is out and the notifier knows its id.
    bool noticeShown()
    {
        if (!QTest::qWaitFor([this] { return m_server->notified.size() == 1; }))
            return false;
        const int markers = m_markers;
        m_server->mark();
        return QTest::qWaitFor([this, markers] { return m_markers == markers + 1; });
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
        m_timer.reset();
        m_env.reset();
        m_server.reset();
        settle();
    }

    void showsTheAlarm_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<bool>("addMinute");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("urgency");
        QTest::addColumn<int>("expiry");
        const QStringList stop{QStringLiteral("stop"), QStringLiteral("Stop")};
        const QStringList both = stop + QStringList{QStringLiteral("add-minute"), QStringLiteral("Add a Minute")};
        QTest::newRow("critical with Add a Minute stays until dismissed")
            << QStringLiteral("Time is up") << QStringLiteral("25:00 countdown") << true << true << both << 2 << 0;
        QTest::newRow("plain with Stop only expires as the server likes")
            << QStringLiteral("Alarm") << QStringLiteral("Stopwatch at 00:05:00") << false << false << stop << 1 << -1;
        QTest::newRow("critical with Stop only")
            << QStringLiteral("Time is up") << QStringLiteral("25:00 countdown") << true << false << stop << 2 << 0;
    }
    void showsTheAlarm()
    {
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(bool, critical);
        QFETCH(bool, addMinute);
        startServer();
        Notifier notifier;
        notifier.Show(summary, body, critical, addMinute);
        QTRY_COMPARE(m_server->notified.size(), 1);
        const NotificationServer::Notification &shown = m_server->notified.at(0);
        // The program's name and icon, and the desktop entry that groups it under the program.
        QCOMPARE(shown.appName, QStringLiteral("Tickaro"));
        QCOMPARE(shown.replacesId, 0u);
        QCOMPARE(shown.appIcon, QStringLiteral("io.github.tickaro.Tickaro"));
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.body, body);
        QTEST(shown.actions, "actions");
        const QVariant urgency = shown.hints.value(QStringLiteral("urgency"));
        QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>()); // a byte, as the protocol has it
        QTEST(int(urgency.value<uchar>()), "urgency");
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")),
                 QVariant(QStringLiteral("io.github.tickaro.Tickaro")));
        QTEST(shown.expireTimeout, "expiry");
        QCOMPARE(shown.hints.value(QStringLiteral("category")), QVariant(QStringLiteral("x-tickaro.alarm")));
    }

    // A problem that is not the alarm has nothing to press and a category of its own; it
    // replaces the notification shown before as any other does.
    void showsAProblem()
    {
        startServer();
        Notifier notifier;
        showAndWait(notifier);
        notifier.ShowProblem(QStringLiteral("The command at the end failed"),
                             QStringLiteral("It exited with status 3."));
        QTRY_COMPARE(m_server->notified.size(), 2);
        const NotificationServer::Notification &shown = m_server->notified.at(1);
        QCOMPARE(shown.replacesId, m_server->notified.at(0).id);
        QCOMPARE(shown.summary, QStringLiteral("The command at the end failed"));
        QCOMPARE(shown.actions, QStringList());
        QCOMPARE(shown.hints.value(QStringLiteral("category")), QVariant(QStringLiteral("x-tickaro.error")));
        QCOMPARE(int(shown.hints.value(QStringLiteral("urgency")).value<uchar>()), 1);
        QCOMPARE(shown.expireTimeout, -1);
    }

    void oneNotificationAtATime()
    {
        startServer();
        Notifier notifier;
        // Two at once: the second waits for the first's id and replaces it, so no second
        // notification appears beside it.
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Alarm at 00:05:00"), false, true);
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Time is up"), true, true);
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
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Time is up"), true, true);
        notifier.Withdraw();
        QVERIFY(!eventLoopRan); // no nested event loop waited for the answer either
        QVERIFY(m_server->calls.isEmpty());
        QTRY_COMPARE(m_server->calls.size(), 2);
        QCOMPARE(m_server->calls.at(0), QStringLiteral("Notify"));
        QCOMPARE(m_server->calls.at(1), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(0).id));
        // Withdrawn, then shown again before the answer: shown, replacing the first.
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("one"), false, false);
        notifier.Withdraw();
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("two"), false, false);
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
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Time is up"), true, true);
        notifier.Withdraw();
        notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Alarm at 00:05:00"), false, true);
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
            notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Time is up"), true, true);
            notifier.Withdraw();
            notifier.Show(QStringLiteral("Alarm"), QStringLiteral("Time is up"), false, false);
            QCoreApplication::processEvents();
            QCOMPARE(stops.size(), 0);
        }
        QDBusConnection::disconnectFromBus(none.name());
    }

    // What the server receives when a rule's alarm sounds in the window.
    void noticeOfTheWindow_data()
    {
        QTest::addColumn<QString>("name"); // the timer's
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body"); // null: nothing reaches the server
        QTest::addColumn<int>("urgency");
        QTest::addColumn<int>("expiry");
        QTest::addColumn<QStringList>("actions");
        const QStringList stop{QStringLiteral("stop"), QStringLiteral("Stop")};
        const QStringList both = stop + QStringList{QStringLiteral("add-minute"), QStringLiteral("Add a Minute")};
        const QByteArray countdownToZero = "[Setting]\nRevCount=1\nRevTime=00000200\nEnableAlarm=1\nAlarmRev=1\n";
        const QString up = QStringLiteral("Time is up"), alarm = QStringLiteral("Alarm");
        QTest::newRow("a countdown's zero is up until dismissed")
            << QString() << countdownToZero << 200 << up << QStringLiteral("0:02 countdown") << 2 << 0 << both;
        QTest::newRow("a named timer's countdown says its name")
            << QStringLiteral("talk")
            << QByteArray("[Setting]\nRevCount=1\nRevTime=00250000\nEnableAlarm=1\n"
                          "AlarmRev=1\nAlarmTime=00300000\n")
            << 150000 << up << QStringLiteral("talk: 25:00 countdown") << 2 << 0 << both;
        QTest::newRow("a countdown's alarm on the way, at the shown time")
            << QString()
            << QByteArray("[General]\nDisplayType=3\n[Setting]\nRevCount=1\nRevTime=00000500\nEnableAlarm=1\n"
                          "AlarmTime=00000200\n")
            << 300 << alarm << QStringLiteral("0:05 countdown, at 00:00:02.00") << 1 << -1 << both;
        QTest::newRow("a stopwatch's alarm offers no minute to add")
            << QString() << QByteArray("[Setting]\nEnableAlarm=1\nAlarmTime=00000200\n") << 200 << alarm
            << QStringLiteral("Stopwatch at 00:00:02") << 1 << -1 << stop;
        QTest::newRow("a sound file that is gone is named")
            << QString() << countdownToZero + "WaveFile=$GONE\n"
            << 200 << up
            << QStringLiteral("0:02 countdown\nCould not play $GONE: it does not exist (deleted, moved, or on a drive "
                              "that is not mounted). The desktop's alarm sound played instead.")
            << 2 << 0 << both;
        QTest::newRow("the option off") << QString() << countdownToZero + "[Extras]\nNotify=0\n"
                                        << 200 << QString() << QString() << 0 << 0 << QStringList();
        // The end is noticed by default, alarm or not: a first countdown on a fresh profile.
        QTest::newRow("a countdown's end without the alarm")
            << QString() << QByteArray("[Setting]\nRevCount=1\nRevTime=00000400\n") << 400 << up
            << QStringLiteral("0:04 countdown") << 2 << 0 << both;
        QTest::newRow("an end without the alarm, its sound file gone: no sound, no word of it")
            << QString() << QByteArray("[Setting]\nRevCount=1\nRevTime=00000200\nWaveFile=$GONE\n") << 200 << up
            << QStringLiteral("0:02 countdown") << 2 << 0 << both;
        QTest::newRow("an alarm on the way, its end without one, is noticed at its end")
            << QString() << QByteArray("[Setting]\nRevCount=1\nRevTime=00000200\nEnableAlarm=1\nAlarmTime=00000500\n")
            << 200 << up << QStringLiteral("0:02 countdown") << 2 << 0 << both;
    }
    void noticeOfTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        QFETCH(int, ticks);
        QFETCH(QString, body);
        startServer();
        makeWindow(settings, name);
        body.replace(QStringLiteral("$GONE"), gone());
        QSignalSpy fired(m_form1, &TForm1::AlarmFired);
        QSignalSpy sounded(m_form1, &TForm1::AlarmRaised);
        const bool alarmAtEnd = settings.contains("EnableAlarm=1") && !settings.contains("AlarmTime=00000500");
        m_form1->ControlTimer();
        tick(ticks - 1);
        serverCaughtUp();
        QVERIFY(m_server->notified.isEmpty()); // not before its moment
        tick(1);
        QCOMPARE(fired.size(), int(alarmAtEnd)); // the alarm did sound, with the option off too
        QCOMPARE(sounded.size(), int(alarmAtEnd)); // and nothing sounds without it
        serverCaughtUp();
        if (body.isNull()) {
            QCOMPARE(m_server->calls, QStringList());
            return;
        }
        // The notifier asks the server's capabilities before its first Notify: one more trip.
        QVERIFY(noticeShown());
        const NotificationServer::Notification &shown = m_server->notified.at(0);
        QTEST(shown.summary, "summary");
        QCOMPARE(shown.body, body);
        QTEST(int(shown.hints.value(QStringLiteral("urgency")).value<uchar>()), "urgency");
        QTEST(shown.expireTimeout, "expiry");
        QTEST(shown.actions, "actions");
    }

    // The notice's Stop: silences a ringing alarm and stops the count, and never starts one
    // that the alarm stopped.
    void stopFromTheNotice_data()
    {
        QTest::addColumn<bool>("ringing");
        QTest::addColumn<bool>("stopWhenAlarm");
        QTest::newRow("ringing while counting on") << true << false;
        QTest::newRow("the count stopped by the alarm") << false << true;
    }
    void stopFromTheNotice()
    {
        QFETCH(bool, ringing);
        QFETCH(bool, stopWhenAlarm);
        startServer();
        makeWindow(QStringLiteral("[Setting]\nRevCount=1\nRevTime=00000200\nEnableAlarm=1\nAlarmTime=00000100\n"
                                  "StopTimer=%1\nWaveFile=$WAVE\n[Extras]\nRepeatSound=%2\n")
                       .arg(int(stopWhenAlarm))
                       .arg(int(ringing))
                       .toUtf8());
        QCOMPARE(m_form1->MediaPlayer1.Length(), 200);
        m_form1->ControlTimer();
        tick(100);
        QCOMPARE(m_form1->IsRunning(), !stopWhenAlarm);
        if (ringing)
            QTRY_VERIFY(m_form1->MediaPlayer1.IsPlaying());
        QVERIFY(noticeShown());
        Q_EMIT m_server->ActionInvoked(m_server->notified.at(0).id, QStringLiteral("stop"));
        waitForMarker();
        QVERIFY(!m_form1->IsRunning());
        if (ringing) // a sound played once is left to end
            QVERIFY(!m_form1->MediaPlayer1.IsPlaying());
        QCOMPARE(m_form1->ShownText(), QStringLiteral("00:00:01"));
    }

    // The notice's Add a Minute past zero: silenced, and the minute is taken from the
    // overtime, so the count is a countdown again.
    void addAMinuteFromTheNoticePastZero()
    {
        startServer();
        makeWindow("[Setting]\nRevCount=1\nRevTime=00000200\nEnableAlarm=1\nAlarmRev=1\nWaveFile=$WAVE\n"
                   "[Extras]\nOvertime=1\nRepeatSound=1\n");
        m_form1->ControlTimer();
        tick(200 + 2000);
        QCOMPARE(m_form1->ShownText(), QStringLiteral("-00:00:20"));
        QTRY_VERIFY(m_form1->MediaPlayer1.IsPlaying());
        QVERIFY(noticeShown());
        Q_EMIT m_server->ActionInvoked(m_server->notified.at(0).id, QStringLiteral("add-minute"));
        waitForMarker();
        QVERIFY(!m_form1->MediaPlayer1.IsPlaying());
        QVERIFY(!m_form1->IsOver());
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:00:40"));
        tick(1);
        QVERIFY(IsTimeEqual(m_form1->CurTime, TCounterTime{0, 0, 39, 99}));
    }

    // A sequence's phase end: "Work done: Rest 1:00 next" with Skip, Add a Minute and, where
    // the next phase waits, Start; the notice's Start starts it, its Skip ends the phase.
    void phaseEndNotice()
    {
        startServer();
        makeWindow("[Setting]\nWaveFile=$WAVE\n");
        QString why;
        QVERIFY2(m_form1->StartSequence(QStringLiteral("Drill: Work 2s wait, Rest 1m x2"), &why), qPrintable(why));
        tick(200);
        QVERIFY(!m_form1->IsRunning()); // Rest waits for a click
        QVERIFY(noticeShown());
        const NotificationServer::Notification first = m_server->notified.at(0);
        QCOMPARE(first.summary, QStringLiteral("Work done: Rest 1:00 next"));
        QCOMPARE(first.body, QStringLiteral("Drill"));
        QCOMPARE(first.actions,
                 QStringList({QStringLiteral("skip"), QStringLiteral("Skip"), QStringLiteral("add-minute"),
                              QStringLiteral("Add a Minute"), QStringLiteral("start"), QStringLiteral("Start")}));
        QCOMPARE(first.hints.value(QStringLiteral("urgency")).toInt(), 1);
        Q_EMIT m_server->ActionInvoked(first.id, QStringLiteral("start"));
        waitForMarker();
        QVERIFY(m_form1->IsRunning());

        tick(6000); // Rest ends; Work 2/2 starts by itself
        QTRY_COMPARE(m_server->notified.size(), 2);
        waitForMarker();
        const NotificationServer::Notification second = m_server->notified.at(1);
        QCOMPARE(second.summary, QStringLiteral("Rest done: Work 0:02 next"));
        QCOMPARE(second.actions.size(), 4);
        QVERIFY(m_form1->IsRunning());
        Q_EMIT m_server->ActionInvoked(second.id, QStringLiteral("skip"));
        waitForMarker();
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Rest 2/2"));
        QVERIFY(!m_form1->IsRunning()); // Work's end makes Rest wait, skipped or not
        // The skipped phase's notice goes: its Skip would end the phase that waits now.
        QTRY_COMPARE(m_server->calls.last(), QStringLiteral("CloseNotification %1").arg(second.id));
        // An old notice's Start on a count that runs does not stop it.
        m_form1->StartStopCommand();
        Q_EMIT m_server->ActionInvoked(first.id, QStringLiteral("start"));
        waitForMarker();
        QVERIFY(m_form1->IsRunning());

        tick(6000); // the last phase ends: the sequence is over, and the notice says so
        QTRY_COMPARE(m_server->notified.size(), 3);
        const NotificationServer::Notification last = m_server->notified.at(2);
        QCOMPARE(last.summary, QStringLiteral("Rest done: the sequence is over"));
        QCOMPARE(last.body, QStringLiteral("Drill"));
        QVERIFY(last.actions.contains(QStringLiteral("stop")));
    }

    // Add a Minute at a countdown's end, from its notice or the window while the notice is
    // out, is a snooze: one more minute from now, running, after an auto reset or not,
    // whatever the alarm did; a sequence's final phase gets it. Later, on the stopped
    // countdown, it adds a minute as ever.
    void addAMinuteAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("sequence"); // started instead of the countdown, when given
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        const QByteArray countdown = "[Setting]\nRevCount=1\nRevTime=00000300\nWaveFile=$WAVE\n";
        const QByteArray alarm = countdown + "EnableAlarm=1\nAlarmRev=1\n";
        const QString notice = QStringLiteral("notice"), key = QStringLiteral("key");
        const QString minute = QStringLiteral("00:01:00");
        QTest::newRow("from the notice after the auto reset")
            << alarm << QString() << 300 << notice << true << minute << QString();
        QTest::newRow("from the notice, stopped at zero") << alarm + "AutoReset=0\n"
                                                          << QString() << 300 << notice << true << minute << QString();
        QTest::newRow("the alarm rung and stopped the count")
            << alarm + "StopTimer=1\n[Extras]\nRepeatSound=1\n"
            << QString() << 300 << notice << true << minute << QString();
        QTest::newRow("an end without the alarm")
            << countdown << QString() << 300 << notice << true << minute << QString();
        QTest::newRow("the window's + while the notice is out")
            << alarm << QString() << 300 << key << true << minute << QString();
        QTest::newRow("a sequence's final phase gets the minute")
            << countdown << QStringLiteral("Drill: A 2s, B 3s") << 500 << notice << true << minute
            << QStringLiteral("B");
        QTest::newRow("a sequence stopped at its end, the window's +")
            << countdown + "AutoReset=0\n"
            << QStringLiteral("Drill: A 2s, B 3s") << 500 << key << true << minute << QStringLiteral("B");
        // Withdrawn by Esc first: Add a Minute on the stopped countdown, as described.
        QTest::newRow("+ once the notice is withdrawn") << alarm << QString() << 300 << QStringLiteral("esc, key")
                                                        << false << QStringLiteral("00:01:03") << QString();
        QTest::newRow("past zero it counts back from the overtime, as ever")
            << alarm + "[Extras]\nOvertime=1\n"
            << QString() << 300 + 2000 << notice << true << QStringLiteral("00:00:40") << QString();
    }
    void addAMinuteAtTheEnd()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, sequence);
        QFETCH(int, ticks);
        QFETCH(QString, route);
        startServer();
        makeWindow(settings);
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1));
        QString why;
        if (sequence.isEmpty())
            m_form1->ControlTimer();
        else
            QVERIFY2(m_form1->StartSequence(sequence, &why), qPrintable(why));
        tick(ticks);
        QVERIFY(noticeShown());
        QCOMPARE(m_server->notified.at(0).summary.endsWith(QLatin1String("the sequence is over")), !sequence.isEmpty());
        if (route == QLatin1String("notice")) {
            Q_EMIT m_server->ActionInvoked(m_server->notified.at(0).id, QStringLiteral("add-minute"));
            waitForMarker();
        } else {
            if (route.startsWith(QLatin1String("esc")))
                QTest::keyClick(m_form1, Qt::Key_Escape);
            QTest::keyClick(m_form1, Qt::Key_Plus);
        }
        QTEST(m_form1->IsRunning(), "running");
        QTEST(m_form1->ShownText(), "shown");
        QTEST(m_form1->PhaseCaption(), "caption");
        const bool snoozed = m_form1->IsRunning();
        if (settings.contains("RepeatSound=1"))
            QVERIFY(!m_form1->MediaPlayer1.IsPlaying()); // silenced
        serverCaughtUp();
        QCOMPARE(m_server->calls.last(), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(0).id));
        tick(6000); // the minute runs out: its end is noticed again
        if (snoozed) {
            QTRY_COMPARE(m_server->notified.size(), 2);
            QCOMPARE(m_server->notified.at(1).summary, m_server->notified.at(0).summary);
        }
    }

    // Short phases do not flood the screen: a phase under a minute ends with its sound and
    // the window's change, without a pop-up, unless the next phase waits for the user or the
    // ticks that brought the end span a minute (the machine slept); a waiting phase's notice
    // follows Add a Minute.
    void shortPhases_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("bursts");
        QTest::addColumn<int>("burst"); // ticks in each
        QTest::addColumn<int>("chimes");
        QTest::addColumn<QStringList>("summaries");
        QTest::newRow("breathing: a phase every two seconds, no pop-up")
            << QStringLiteral("Breathing: In 2s, Out 2s forever") << 80 << 10 << 4 << QStringList();
        QTest::newRow("a short phase before one that waits pops up")
            << QStringLiteral("Drill: On 40s, Off 20s wait x2") << 60 << 100 << 2
            << QStringList{QStringLiteral("Off done: On 0:40 next"), QStringLiteral("Off done: On 1:40 next")};
        QTest::newRow("a minute of ticks at once, as after a suspend")
            << QStringLiteral("Breathing: In 2s, Out 2s forever") << 1 << 6001 << 1
            << QStringList{QStringLiteral("Out done: In 0:02 next")};
    }
    void shortPhases()
    {
        QFETCH(QString, sequence);
        QFETCH(int, bursts);
        QFETCH(int, burst);
        QFETCH(QStringList, summaries);
        startServer();
        makeWindow("[Setting]\nWaveFile=$WAVE\n");
        QSignalSpy chimes(m_form1, &TForm1::AlarmRaised);
        QString why;
        QVERIFY2(m_form1->StartSequence(sequence, &why), qPrintable(why));
        for (int i = 0; i < bursts; ++i)
            tick(burst);
        QTEST(int(chimes.size()), "chimes");
        serverCaughtUp();
        if (summaries.size() > 1) { // the waiting phase: Add a Minute, and its notice says so
            QVERIFY(m_form1->Runner().Waiting());
            QVERIFY(noticeShown());
            m_form1->AddMinuteCommand();
            QTRY_COMPARE(m_server->notified.size(), 2);
            QCOMPARE(m_server->notified.at(1).replacesId, m_server->notified.at(0).id);
            QVERIFY(m_server->notified.at(1).actions.contains(QStringLiteral("start")));
        }
        if (!summaries.isEmpty())
            QTRY_COMPARE(m_server->notified.size(), summaries.size());
        QStringList shown;
        for (const NotificationServer::Notification &notification : std::as_const(m_server->notified))
            shown << notification.summary;
        QCOMPARE(shown, summaries);
    }

    // An older phase's notice is withdrawn at a short phase's quiet end: its buttons would
    // act on a phase it does not name.
    void shortPhaseWithdrawsAnOlderNotice()
    {
        startServer();
        makeWindow("[Setting]\nWaveFile=$WAVE\n");
        QString why;
        QVERIFY2(m_form1->StartSequence(QStringLiteral("Drill: Work 1m, Rest 10s, Cool 10s"), &why), qPrintable(why));
        tick(6000);
        QVERIFY(noticeShown());
        QCOMPARE(m_server->notified.at(0).summary, QStringLiteral("Work done: Rest 0:10 next"));
        for (int i = 0; i < 10; ++i)
            tick(100);
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("Cool"));
        QTRY_COMPARE(m_server->calls.size(), 2);
        QCOMPARE(m_server->calls.at(1), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(0).id));
    }

    // A body quotes what the user wrote (a sequence's name): escaped where the server reads
    // markup, as it stands where it does not, so that it shows literally on either.
    void bodyShowsLiterally_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        QTest::newRow("server reads markup") << true << QStringLiteral("R&amp;D &lt;b&gt;bold&lt;/b&gt;");
        QTest::newRow("server shows plain text") << false << QStringLiteral("R&D <b>bold</b>");
    }
    void bodyShowsLiterally()
    {
        QFETCH(bool, markup);
        startServer();
        if (markup)
            m_server->capabilities << QStringLiteral("body-markup");
        makeWindow("[Setting]\nWaveFile=$WAVE\n");
        QString why;
        QVERIFY2(m_form1->StartSequence(QStringLiteral("R&D <b>bold</b>: Work 1m, Rest 10s"), &why), qPrintable(why));
        tick(6000);
        QVERIFY(noticeShown());
        QTEST(m_server->notified.at(0).body, "body");
        QCOMPARE(m_server->notified.at(0).summary, QStringLiteral("Work done: Rest 0:10 next")); // plain text always
    }

    // A server that replaces another is asked anew what it reads.
    void capabilitiesOfANewServer()
    {
        startServer();
        m_server->capabilities << QStringLiteral("body-markup");
        Notifier notifier;
        showAndWait(notifier, QStringLiteral("a < b"));
        QCOMPARE(m_server->notified.at(0).body, QStringLiteral("a &lt; b"));
        startServer(); // without markup
        settle();
        showAndWait(notifier, QStringLiteral("a < b"));
        QCOMPARE(m_server->notified.at(0).body, QStringLiteral("a < b"));
    }

    // The user ends the alarm at the window: the notice is withdrawn, and only then.
    void withdrawnWhenTheUserEndsTheAlarm_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("stoppedRinging"); // the alarm stopped the count and rings on
        QTest::newRow("Space while counting on") << QStringLiteral("space") << false;
        QTest::newRow("click on the display") << QStringLiteral("click") << false;
        QTest::newRow("Esc") << QStringLiteral("esc") << false;
        QTest::newRow("Space only silencing the stopped count") << QStringLiteral("space") << true;
    }
    void withdrawnWhenTheUserEndsTheAlarm()
    {
        QFETCH(QString, route);
        QFETCH(bool, stoppedRinging);
        startServer();
        makeWindow(QStringLiteral("[Setting]\nRevCount=1\nRevTime=00000500\nEnableAlarm=1\nAlarmTime=00000200\n"
                                  "StopTimer=%1\nWaveFile=$WAVE\n[Extras]\nRepeatSound=%1\n")
                       .arg(int(stoppedRinging))
                       .toUtf8());
        m_form1->show();
        m_form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form1));
        m_form1->ControlTimer();
        tick(300);
        QVERIFY(noticeShown());
        if (stoppedRinging)
            QTRY_VERIFY(m_form1->MediaPlayer1.IsPlaying());
        tick(50); // whatever the count does meanwhile, the notice stays
        serverCaughtUp();
        QCOMPARE(m_server->calls, QStringList{QStringLiteral("Notify")});
        if (route == QStringLiteral("space"))
            QTest::keyClick(m_form1, Qt::Key_Space);
        else if (route == QStringLiteral("click"))
            QTest::mouseClick(m_form1->ui->StaticText1, Qt::LeftButton);
        else
            QTest::keyClick(m_form1, Qt::Key_Escape);
        QTRY_COMPARE(m_server->calls.size(), 2);
        QCOMPARE(m_server->calls.at(1), QStringLiteral("CloseNotification %1").arg(m_server->notified.at(0).id));
        if (stoppedRinging)
            QVERIFY(!m_form1->MediaPlayer1.IsPlaying());
    }
};

QTEST_MAIN(TestNotify)
#include "tst_notify.moc"
