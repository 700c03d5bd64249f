// SPDX-License-Identifier: MIT
// The real program on a private session bus (run under dbus-run-session): every command of
// the command line, its exit statuses and messages, one timer per name, named timers side
// by side, the bus interface's properties and their change signals, and no bus at all.
#include "TestEnv.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

const QString kPath = QStringLiteral("/io/github/tickaro/Tickaro");
const QString kInterface = QStringLiteral("io.github.tickaro.Timer");

QString serviceOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("io.github.tickaro.Tickaro")
                          : QStringLiteral("io.github.tickaro.Tickaro.") + name;
}

bool registered(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(serviceOf(name));
}

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Collects the PropertiesChanged signals of one timer.
class PropertySpy : public QObject {
    Q_OBJECT
public:
    explicit PropertySpy(const QString &name)
    {
        QDBusConnection::sessionBus().connect(serviceOf(name), kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("PropertiesChanged"), this,
                                              SLOT(changed(QString, QVariantMap, QStringList)));
    }
    QList<QVariantMap> changes;

public Q_SLOTS:
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &)
    {
        if (interface == kInterface)
            changes.append(properties);
    }
};

class TestRemote : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QProcess> m_gui; // a timer started without a command

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env->configDir());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_env->path() + QStringLiteral("/state"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        return environment;
    }
    Run run(const QStringList &arguments, const QProcessEnvironment &extra = {})
    {
        QProcess process;
        QProcessEnvironment environment = this->environment();
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TICKARO_BINARY), arguments);
        Run result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
    QByteArray status(const QString &name = QString())
    {
        QStringList arguments;
        if (!name.isEmpty())
            arguments << QStringLiteral("--name") << name;
        return run(arguments << QStringLiteral("status")).out;
    }
    // Ends whatever timer a test left running.
    static void endTimer(const QString &name)
    {
        const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(serviceOf(name));
        if (!pid.isValid())
            return;
        ::kill(pid_t(pid.value()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!registered(name), 10000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session"); }
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        for (const QString &name : {QString(), QStringLiteral("a"), QStringLiteral("b")})
            endTimer(name);
        if (m_gui) {
            m_gui->kill();
            m_gui->waitForFinished();
            m_gui.reset();
        }
        m_env.reset();
    }

    void withoutATimer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        const QByteArray none = "tickaro: no timer is running\n";
        const QByteArray named = "tickaro: no timer named a is running\n";
        for (const char *command : {"stop", "reset", "lap", "status", "show", "quit"})
            QTest::newRow(command) << QStringList{QString::fromLatin1(command)} << none;
        QTest::newRow("named status") << QStringList{QStringLiteral("--name"), QStringLiteral("a"),
                                                     QStringLiteral("status")}
                                      << named;
        QTest::newRow("named, given last") << QStringList{QStringLiteral("stop"), QStringLiteral("--name=a")} << named;
        QTest::newRow("add") << QStringList{QStringLiteral("add"), QStringLiteral("1m")} << none;
    }
    void withoutATimer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Run result = run(arguments);
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, message);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(!registered(QString()) && !registered(QStringLiteral("a")), "a command that does not start started");
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("begin")}
                                         << QByteArray("unknown command 'begin'");
        QTest::newRow("countdown without a duration")
            << QStringList{QStringLiteral("countdown")} << QByteArray("'countdown' needs a duration");
        QTest::newRow("not a duration") << QStringList{QStringLiteral("countdown"), QStringLiteral("soon")}
                                        << QByteArray("'soon' is not a duration (try 90, 5m, 1h30m or 10:00)");
        QTest::newRow("too long") << QStringList{QStringLiteral("countdown"), QStringLiteral("100h")}
                                  << QByteArray("'100h' is longer than 99:59:59.99");
        QTest::newRow("add without a duration")
            << QStringList{QStringLiteral("add")} << QByteArray("'add' needs a duration");
        QTest::newRow("an argument too many")
            << QStringList{QStringLiteral("start"), QStringLiteral("now")} << QByteArray("'start' takes no argument");
        QTest::newRow("a name with a dash")
            << QStringList{QStringLiteral("--name"), QStringLiteral("my-timer"), QStringLiteral("start")}
            << QByteArray("'my-timer' is not a timer name (letters, digits and _, at "
                          "most 32)");
        QTest::newRow("a name of 33") << QStringList{QStringLiteral("--name"), QString(33, u'x'),
                                                     QStringLiteral("start")}
                                      << "'" + QByteArray(33, 'x')
                                             + "' is not a timer name (letters, digits and _, at most 32)";
        QTest::newRow("no name after --name")
            << QStringList{QStringLiteral("--name")} << QByteArray("--name needs a name");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("start")}
                                        << QByteArray("unknown option '--fast'");
    }
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, reason);
        const Run result = run(arguments);
        QCOMPARE(result.code, 2);
        QVERIFY2(
            result.err.startsWith("tickaro: " + reason + "\n\nUsage: tickaro [--name NAME] [COMMAND [ARGUMENT]]\n"),
            result.err.constData());
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(!registered(QString()), "a bad command started a timer");
    }

    void helpAndVersion()
    {
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith("Usage: tickaro [--name NAME] [COMMAND [ARGUMENT]]\n"));
        QVERIFY(help.out.contains("countdown DURATION"));
        const Run version = run({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QByteArray("tickaro 2.0\n"));
        QVERIFY(!registered(QString()));
    }

    void commandsDriveTheTimer()
    {
        // start brings the timer up first, and it counts.
        QCOMPARE(run({QStringLiteral("start")}).code, 0);
        QVERIFY(registered(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("00:00:01\trunning"), 5000);
        QCOMPARE(run({QStringLiteral("start")}).code, 0); // a second start changes nothing
        QVERIFY(status().endsWith("\trunning\n"));
        QCOMPARE(run({QStringLiteral("stop")}).code, 0);
        const QByteArray stopped = status();
        QVERIFY2(stopped.endsWith("\tstopped\n"), stopped.constData());
        QTest::qWait(1100);
        QCOMPARE(status(), stopped);
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QVERIFY(status().endsWith("\trunning\n"));
        // A lap is kept with the running count.
        QCOMPARE(run({QStringLiteral("lap")}).code, 0);
        const QString laps = m_env->path() + QStringLiteral("/state/Tickaro/laps.txt");
        QTRY_VERIFY_WITH_TIMEOUT(readFile(laps).endsWith('\n'), 5000);
        QCOMPARE(run({QStringLiteral("reset")}).code, 0);
        QCOMPARE(run({QStringLiteral("lap")}).code, 0); // stopped: nothing to record
        QCOMPARE(status(), QByteArray("00:00:00\tstopped\n"));

        // countdown: the reverse count from the duration, reset to it, stopped, and saved.
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("1h 30m 15s")}).code, 0);
        QCOMPARE(status(), QByteArray("01:30:15\tstopped\n"));
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("00:10:00.50")}).code, 0);
        QCOMPARE(status(), QByteArray("00:10:00\tstopped\n"));
        const QByteArray ini = readFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"));
        QVERIFY2(ini.contains("RevCount=1\n") && ini.contains("RevTime=00100050\n"), ini.constData());
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("00:09:59\trunning"), 5000);
        QCOMPARE(run({QStringLiteral("add"), QStringLiteral("1:00")}).code, 0); // added while it runs
        QVERIFY(status().startsWith("00:10:5"));

        // The bus method fails with the reason the command line prints.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(serviceOf(QString()), kPath, kInterface, QStringLiteral("Countdown"))
            << QStringLiteral("soon"));
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorMessage(), QStringLiteral("'soon' is not a duration (try 90, 5m, 1h30m or 10:00)"));
        QVERIFY(status().endsWith("\trunning\n")); // and changes nothing

        QCOMPARE(run({QStringLiteral("show")}).code, 0);
        QCOMPARE(run({QStringLiteral("quit")}).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!registered(QString()), 10000);
        QCOMPARE(run({QStringLiteral("status")}).code, 1);
    }

    void countdownStartsTheTimer()
    {
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("90")}).code, 0);
        QCOMPARE(status(), QByteArray("00:01:30\tstopped\n"));
    }

    // Add acts on a countdown only; a forward count says why.
    void addToAForwardCount()
    {
        QCOMPARE(run({QStringLiteral("start")}).code, 0);
        const Run added = run({QStringLiteral("add"), QStringLiteral("5m")});
        QCOMPARE(added.code, 1);
        QCOMPARE(added.err, QByteArray("tickaro: the timer counts forward; only a countdown can be added to\n"));
        const Run bad = run({QStringLiteral("add"), QStringLiteral("soon")});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.startsWith("tickaro: 'soon' is not a duration"));
    }

    void oneTimerPerName()
    {
        m_gui = std::make_unique<QProcess>();
        m_gui->setProcessEnvironment(environment());
        m_gui->start(QStringLiteral(TICKARO_BINARY), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(registered(QString()), 20000);
        const uint first = QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value();
        QCOMPARE(qint64(first), m_gui->processId());
        // A second start shows the first and ends.
        const Run second = run({});
        QCOMPARE(second.code, 0);
        QCOMPARE(QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value(), first);
        QCOMPARE(m_gui->state(), QProcess::Running);
        // So does a command that would start one.
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QVERIFY(status().endsWith("\trunning\n"));
        QCOMPARE(QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value(), first);
        QCOMPARE(run({QStringLiteral("quit")}).code, 0);
        QVERIFY(m_gui->waitForFinished(10000));
        QCOMPARE(m_gui->exitCode(), 0);
    }

    void namedTimersSideBySide()
    {
        QCOMPARE(run({QStringLiteral("--name"), QStringLiteral("a"), QStringLiteral("start")}).code, 0);
        QCOMPARE(
            run({QStringLiteral("--name"), QStringLiteral("b"), QStringLiteral("countdown"), QStringLiteral("10m")})
                .code,
            0);
        QTRY_VERIFY_WITH_TIMEOUT(status(QStringLiteral("a")).endsWith("\trunning\n"), 5000);
        QCOMPARE(status(QStringLiteral("b")), QByteArray("00:10:00\tstopped\n"));
        QVERIFY(!registered(QString())); // the unnamed timer is another one
        QCOMPARE(run({QStringLiteral("status")}).code, 1);
        // Their own settings files beside the unnamed one's.
        const QString config = m_env->configDir();
        QVERIFY(readFile(config + QStringLiteral("/Tickaro-b.ini")).contains("RevTime=00100000\n"));
        QVERIFY(!QFile::exists(config + QStringLiteral("/Tickaro.ini")));
        QCOMPARE(run({QStringLiteral("--name"), QStringLiteral("a"), QStringLiteral("quit")}).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!registered(QStringLiteral("a")), 10000);
        QVERIFY(QFile::exists(config + QStringLiteral("/Tickaro-a.ini")));
        QVERIFY(registered(QStringLiteral("b")));
        QCOMPARE(status(QStringLiteral("b")), QByteArray("00:10:00\tstopped\n"));
    }

    // Running and Text are signalled on start, stop, reset and alarm, never at a tick.
    void propertiesAndTheirChanges()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"),
                  "[Setting]\nEnableAlarm=1\nAlarmTime=00000150\n");
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("1m")}).code, 0);
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("3s")}).code, 0);
        PropertySpy spy{QString()};
        QCOMPARE(run({QStringLiteral("start")}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), 1, 5000);
        QCOMPARE(spy.changes.at(0).value(QStringLiteral("Running")), QVariant(true));
        QCOMPARE(spy.changes.at(0).value(QStringLiteral("Text")), QVariant(QStringLiteral("00:00:03")));
        // The alarm at 00:00:01.50, then zero ends the count (auto reset is on by default).
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), 2, 5000);
        QCOMPARE(spy.changes.at(1).value(QStringLiteral("Text")), QVariant(QStringLiteral("00:00:01")));
        QCOMPARE(spy.changes.at(1).value(QStringLiteral("Running")), QVariant(true));
        QTRY_VERIFY_WITH_TIMEOUT(spy.changes.size() >= 3, 5000);
        QTest::qWait(300);
        QCOMPARE(spy.changes.last().value(QStringLiteral("Running")), QVariant(false));
        QCOMPARE(spy.changes.last().value(QStringLiteral("Text")), QVariant(QStringLiteral("00:00:03")));
        // Nothing while it stands.
        const qsizetype settled = spy.changes.size();
        QTest::qWait(1200);
        QCOMPARE(spy.changes.size(), settled);
        // A stopwatch counting for seconds sends nothing but its start and stop.
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("1h")}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), settled + 1, 5000); // the reset to 01:00:00
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QTest::qWait(2500);
        QCOMPARE(spy.changes.size(), settled + 2);
        QCOMPARE(run({QStringLiteral("stop")}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), settled + 3, 5000);
        QCOMPARE(spy.changes.last().value(QStringLiteral("Running")), QVariant(false));
        QVERIFY(spy.changes.last().value(QStringLiteral("Text")).toString().startsWith(QStringLiteral("00:59:5")));
    }

    void withoutASessionBus()
    {
        QProcessEnvironment noBus;
        noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        for (const char *command : {"status", "start", "toggle"}) {
            const Run result = run({QString::fromLatin1(command)}, noBus);
            QCOMPARE(result.code, 1);
            QCOMPARE(result.err, QByteArray("tickaro: no session bus\n"));
        }
        // The window works as before.
        m_gui = std::make_unique<QProcess>();
        QProcessEnvironment environment = this->environment();
        environment.insert(noBus);
        m_gui->setProcessEnvironment(environment);
        m_gui->start(QStringLiteral(TICKARO_BINARY), QStringList());
        QVERIFY(m_gui->waitForStarted());
        QVERIFY(!m_gui->waitForFinished(2000));
        ::kill(pid_t(m_gui->processId()), SIGTERM);
        QVERIFY(m_gui->waitForFinished(20000));
        QCOMPARE(m_gui->exitCode(), 0);
        QVERIFY(QFile::exists(m_env->configDir() + QStringLiteral("/Tickaro.ini")));
    }
};

QTEST_GUILESS_MAIN(TestRemote)
#include "tst_remote.moc"
