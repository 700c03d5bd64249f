// SPDX-License-Identifier: MIT
// The real program on a private session bus (run under dbus-run-session): every command of
// the command line, its exit statuses and messages, one timer per name, named timers side
// by side, the bus interface's properties and their change signals, failures that are
// said at once, and no bus at all. In this process, the bus service itself: calls that
// wait for start-up, and commands that answer instead of showing a box.
#include "CommandLine.h"
#include "LapRecorder.h"
#include "RemoteControl.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

// Every timer has its object at this same path; the bus name from serviceOf() is what tells one
// timer from another.
const QString kPath = QStringLiteral("/io/github/tickaro/Tickaro");
const QString kInterface = QStringLiteral("io.github.tickaro.Timer");

// The name is spelled out here and not taken from Remote::ServiceName, so a change of the public
// bus name makes these tests fail. An empty name gives the bare name of the unnamed timer; "b"
// gives io.github.tickaro.Tickaro.b.
QString serviceOf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("io.github.tickaro.Tickaro")
                          : QStringLiteral("io.github.tickaro.Tickaro.") + name;
}

// Asks the bus, not a process, so it is true only while some program holds the name. A timer that
// is just starting or leaving can be on either side of it, which is why many checks poll.
bool registered(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(serviceOf(name));
}

// What one finished run of the program left behind. The code stays -1 when the program crashed or
// had to be killed, so it cannot be mistaken for the statuses 0, 1 and 2 the tests expect.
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
    // Subscribes from the moment it is built, so a test first brings the timer to its starting
    // state and then makes the spy. The signals arrive through this thread's event loop: they are
    // counted in QTest::qWait() or a QTRY macro, not while run() blocks.
    explicit PropertySpy(const QString &name)
    {
        QDBusConnection::sessionBus().connect(serviceOf(name), kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("PropertiesChanged"), this,
                                              SLOT(changed(QString, QVariantMap, QStringList)));
    }
    // One map for each signal, in order of arrival, so the size is the number of signals sent and
    // an unwanted second one shows up as a wrong size.
    QList<QVariantMap> changes;

public Q_SLOTS:
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &)
    {
        // PropertiesChanged is one signal shared by all interfaces of an object and names the
        // interface in its first argument; those of other interfaces must not be counted.
        if (interface == kInterface)
            changes.append(properties);
    }
};

// What a start-up does meanwhile with the calls that wait for it.
enum class Startup { Ready, Fails, Hangs };
// Lets the enum be the type of a test data column, which travels as a QVariant between the _data
// function and QFETCH.
Q_DECLARE_METATYPE(Startup)
// A timer that cannot answer as one.
enum class Fault { Stopped, NameHeldByAnother, NoWindowSystem };
Q_DECLARE_METATYPE(Fault)

class TestRemote : public QObject {
    Q_OBJECT
private:
    // Made anew for each test, so no settings or state pass from one test to the next. It must
    // exist before environment() is called, which takes its directories from it.
    std::unique_ptr<TestEnv> m_env;
    // It is a member and not a local so that cleanup() can end the process even when a failed
    // check leaves the test early.
    std::unique_ptr<QProcess> m_gui; // a timer started without a command

    // A second connection, so that calls to the service in this process go through the bus.
    static QDBusConnection caller()
    {
        // Qt keeps connections by name: the first call opens this one, later calls get the same
        // one back.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    }
    // Must not block: the service called lives in this very thread, and a blocking call would keep
    // it from running the event loop that has to produce the answer.
    static QDBusPendingCall callAsync(const QString &name, const QString &method, const QVariantList &arguments = {},
                                      const QString &interface = kInterface)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(serviceOf(name), kPath, interface, method);
        message.setArguments(arguments);
        // The limit of 20 seconds lies above the 10 seconds the tests wait, so a test never takes
        // the bus library's own timeout for an answer of the service.
        return caller().asyncCall(message, 20000);
    }

    // Answered without an error (by this process's own timer, whose event loop this runs).
    static bool answered(const QDBusPendingCall &call)
    {
        return QTest::qWaitFor([&call] { return call.isFinished(); }, 10000) && !call.isError();
    }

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
    // Every change signal the timer sent before it answers a call on the spy's connection
    // has been delivered when this returns: the bus keeps one sender's messages to one
    // receiver in order, and the timer sends a change before it reads the next call.
    static void settle(const QString &name = QString())
    {
        const QDBusMessage get =
            QDBusMessage::createMethodCall(serviceOf(name), kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get"))
            << kInterface << QStringLiteral("Running");
        QCOMPARE(QDBusConnection::sessionBus().call(get, QDBus::Block, 20000).type(), QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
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
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, which would otherwise each fail on the
        // missing bus.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        QVERIFY(caller().isConnected());
    }
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // These are the names that separate processes take in the tests. The names "starting" and
        // "saving" must stay out of the list: this test program holds them itself, and endTimer()
        // would kill it.
        for (const QString &name : {QString(), QStringLiteral("a"), QStringLiteral("b")})
            endTimer(name);
        // Needed on top of the kill by name, because a program started without a session bus holds
        // no name through which endTimer() could find it.
        if (m_gui) {
            m_gui->kill();
            m_gui->waitForFinished();
            m_gui.reset();
        }
        // Goes last, when no timer that uses its directories is left.
        m_env.reset();
    }

    // Commands that need a timer already there. Each row is well formed, so what fails is the
    // missing timer (status 1) and not the usage (status 2).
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
        // Both spellings, "--name a" and "--name=a", must be understood, before the command as
        // well as after it.
        QTest::newRow("named, given last") << QStringList{QStringLiteral("stop"), QStringLiteral("--name=a")} << named;
        // The duration is needed here: without it the command would be a usage error and never get
        // as far as looking for a timer.
        QTest::newRow("add") << QStringList{QStringLiteral("add"), QStringLiteral("1m")} << none;
        // The toolkit's own options pass; "--" ends the options.
        QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("status")} << none;
        // Three shapes of option: one with its value in the next word, one with the value after
        // "=", and one without a value. If "offscreen" were not taken as a value, it would be read
        // as the command.
        QTest::newRow("toolkit options") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                        QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
                                                        QStringLiteral("status")}
                                         << none;
    }
    void withoutATimer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Run result = run(arguments);
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, message);
        QCOMPARE(result.out, QByteArray());
        // Looks at the bus as well, since a command could print the right message and still leave
        // a timer behind.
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
        QTest::newRow("a countdown of zero") << QStringList{QStringLiteral("countdown"), QStringLiteral("0")}
                                             << QByteArray("'0' is too short for a countdown (the shortest is 0.01s)");
        QTest::newRow("add without a duration")
            << QStringList{QStringLiteral("add")} << QByteArray("'add' needs a duration");
        QTest::newRow("an argument too many")
            << QStringList{QStringLiteral("start"), QStringLiteral("now")} << QByteArray("'start' takes no argument");
        const QByteArray rule =
            " is not a timer name (1 to 32 ASCII letters, digits and _, not beginning with a digit)";
        const auto named = [](const QString &name) {
            return QStringList{QStringLiteral("--name"), name, QStringLiteral("start")};
        };
        QTest::newRow("a name with a dash") << named(QStringLiteral("my-timer")) << "'my-timer'" + rule;
        QTest::newRow("a name of 33") << named(QString(33, u'x')) << "'" + QByteArray(33, 'x') + "'" + rule;
        // The bus refuses a name part that begins with a digit, or holds one outside ASCII.
        QTest::newRow("a name beginning with a digit") << named(QStringLiteral("1abc")) << "'1abc'" + rule;
        QTest::newRow("an Arabic-Indic digit") << named(QStringLiteral("a\u0661")) << "'a\xd9\xa1'" + rule;
        QTest::newRow("control characters echoed") << named(QStringLiteral("a\x1b[2J\nb")) << "'a\\x1b[2J\\nb'" + rule;
        QTest::newRow("no name after --name")
            << QStringList{QStringLiteral("--name")} << QByteArray("--name needs a name");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("start")}
                                        << QByteArray("unknown option '--fast'");
        // One dash: the toolkit's options only; never a window, never a word passed over.
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QByteArray("unknown option '-v'");
        QTest::newRow("-x after a command")
            << QStringList{QStringLiteral("stop"), QStringLiteral("-x")} << QByteArray("unknown option '-x'");
        QTest::newRow("a toolkit option without its value")
            << QStringList{QStringLiteral("-platform")} << QByteArray("-platform needs a value");
        QTest::newRow("an option after --")
            << QStringList{QStringLiteral("--"), QStringLiteral("-v")} << QByteArray("unknown command '-v'");
        // A word is bounded in bytes, and an error quotes only its start.
        const QByteArray bound = " bytes long; at most 4096 bytes are taken";
        QTest::newRow("a word over the bound") << QStringList{QStringLiteral("countdown"), QString(4097, u'1')}
                                               << "the word '" + QByteArray(40, '1') + "...' is 4097" + bound;
        QTest::newRow("bytes, not characters")
            << QStringList{QStringLiteral("sequence"), QString(2049, u'\u00e9')}
            << "the word '" + QString(20, u'\u00e9').toUtf8() + "...' is 4098" + bound;
        QTest::newRow("a sequence over the bound")
            << QStringList{QStringLiteral("sequence"), QStringLiteral("Work"), QString(3000, u'x'), QString(3000, u'y')}
            << "the sequence 'Work " + QByteArray(35, 'x') + "...' is 6006" + bound;
        QTest::newRow("a long unknown command")
            << QStringList{QString(300, u'z')} << "unknown command '" + QByteArray(40, 'z') + "...'";
        QTest::newRow("a long timer name") << named(QString(4000, u'n')) << "'" + QByteArray(40, 'n') + "...'" + rule;
    }
    // A usage error is one line and a pointer to the help; nothing starts.
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, reason);
        const Run result = run(arguments);
        QCOMPARE(result.code, 2);
        QCOMPARE(result.err, "tickaro: " + reason + "\nTry 'tickaro --help'.\n");
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(!registered(QString()), "a bad command started a timer");
    }

    // Every name the command line accepts is one the bus and the file system carry: each
    // character, first and later, of the Basic Multilingual Plane.
    void timerNamesTheBusCarries()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        int accepted = 0;
        for (char32_t c = 1; c < 0x10000; ++c) {
            const QString one = QString::fromUcs4(&c, 1);
            if (one.isEmpty()) // a code point that is no character
                continue;
            // Alone, the character is tried as the first of a name; after "a", as a later one. The
            // two rules differ: "1" is refused, "a1" is accepted.
            for (const QString &name : {one, QStringLiteral("a") + one}) {
                if (!IsValidTimerName(name)) {
                    // A name the check refuses must be refused by the parser too, so that the two
                    // cannot drift apart.
                    const CommandLine line =
                        ParseCommandLine({QStringLiteral("--name"), name, QStringLiteral("start")});
                    QCOMPARE(line.action, CommandLine::Action::Error);
                    continue;
                }
                ++accepted;
                const QString service = Remote::ServiceName(name);
                // The bus itself is asked, by really taking the name. It is given back at once, so
                // that the names do not pile up on the connection.
                QVERIFY2(bus.registerService(service), qPrintable(service));
                QVERIFY(bus.unregisterService(service));
                // The same pattern as a named timer's settings file, to show that the file system
                // takes the name as well.
                QFile file(m_env->path() + QStringLiteral("/Tickaro-%1.ini").arg(name));
                QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
                file.remove();
            }
        }
        // As the first character 52 letters and _ are accepted, which is 53; as a later one the
        // ten digits join them, which is 63. Together 116, so a rule that became wider or narrower
        // is noticed even if the bus would agree with it.
        QCOMPARE(accepted, 53 + 63); // letters and _ first; then digits too
    }

    // --help, --version and status write to standard output; a failed write is a failure.
    void outputThatCannotBeWritten()
    {
        for (const char *option : {"--help", "--version"}) {
            QProcess process;
            process.setProcessEnvironment(environment());
            // On Linux every write to /dev/full fails with "No space left on device". Only
            // standard output is sent there; the error message still comes through the pipe.
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(QStringLiteral(TICKARO_BINARY), {QString::fromLatin1(option)});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 1);
            QCOMPARE(process.readAllStandardError(),
                     QByteArray("tickaro: could not write the output: No space left on device\n"));
        }
        // The timer must be up first: without one, status would end with 1 for another reason and
        // the check below would prove nothing.
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("5m")}).code, 0);
        QProcess status;
        status.setProcessEnvironment(environment());
        status.setStandardOutputFile(QStringLiteral("/dev/full"));
        status.start(QStringLiteral(TICKARO_BINARY), {QStringLiteral("status")});
        QVERIFY(status.waitForFinished(60000));
        QCOMPARE(status.exitCode(), 1);
    }

    void helpAndVersion()
    {
        for (const char *option : {"--help", "-h"}) {
            // The command after the option must have no effect: help is printed, and the check at
            // the end of the test finds no timer started.
            const Run help = run({QString::fromLatin1(option), QStringLiteral("start")});
            QCOMPARE(help.code, 0);
            QVERIFY(help.out.startsWith("Usage: tickaro [--name NAME] [COMMAND [ARGUMENT]]\n"));
            QVERIFY(help.out.contains("countdown DURATION"));
            QVERIFY(help.out.contains("\n  -h, --help "));
        }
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
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QVERIFY(status().endsWith("\trunning\n"));
        // A lap is kept with the running count.
        QCOMPARE(run({QStringLiteral("lap")}).code, 0);
        const QString laps = m_env->path() + QStringLiteral("/state/Tickaro/laps.txt");
        QTRY_VERIFY_WITH_TIMEOUT(readFile(laps).endsWith('\n'), 5000);
        QCOMPARE(run({QStringLiteral("reset")}).code, 0);
        // Refused, and said in its own words alone, every time: the client's ending once let
        // the bus library's warnings into about half of such answers.
        for (int i = 0; i < 20; ++i) {
            const Run lapWhileStopped = run({QStringLiteral("lap")});
            QCOMPARE(lapWhileStopped.code, 1);
            QCOMPARE(lapWhileStopped.err, QByteArray("tickaro: the count is stopped; a lap is taken while it runs\n"));
        }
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
        // Up to the top, add adds what fits; at its top, it cannot act and says so.
        QCOMPARE(run({QStringLiteral("add"), QStringLiteral("99:59:59")}).code, 0);
        QVERIFY(status().startsWith("99:59:5"));
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("99:59:59.99")}).code, 0);
        const Run atTop = run({QStringLiteral("add"), QStringLiteral("1s")});
        QCOMPARE(atTop.code, 1);
        QCOMPARE(atTop.err, QByteArray("tickaro: the countdown is at its top already (99:59:59.99)\n"));
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);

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
        // A bare number is seconds, so 90 is 00:01:30. The command brings the timer up by itself
        // but does not set it counting.
        QCOMPARE(status(), QByteArray("00:01:30\tstopped\n"));
    }

    // Add acts on a countdown only; a forward count says why.
    void addToAForwardCount()
    {
        QCOMPARE(run({QStringLiteral("start")}).code, 0);
        const Run added = run({QStringLiteral("add"), QStringLiteral("5m")});
        QCOMPARE(added.code, 1);
        QCOMPARE(added.err, QByteArray("tickaro: the timer counts forward; only a countdown can be added to\n"));
        // The same timer would refuse a good duration with 1; a word that is no duration is a
        // usage error and gives 2, whichever way the timer counts.
        const Run bad = run({QStringLiteral("add"), QStringLiteral("soon")});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.startsWith("tickaro: 'soon' is not a duration"));
        // A word echoed in a message cannot drive the terminal.
        const Run escaped = run({QStringLiteral("add"), QStringLiteral("\x1b]0;x\x07\u202e")});
        QCOMPARE(escaped.code, 2);
        QVERIFY2(escaped.err.startsWith("tickaro: '?]0;x?\\u202e' is not a duration"), escaped.err.constData());
    }

    void oneTimerPerName()
    {
        m_gui = std::make_unique<QProcess>();
        m_gui->setProcessEnvironment(environment());
        m_gui->start(QStringLiteral(TICKARO_BINARY), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(registered(QString()), 20000);
        const uint first = QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value();
        // The name must belong to the very process started here, so the program may not hand its
        // work to a child and end.
        QCOMPARE(qint64(first), m_gui->processId());
        // A second start shows the first and ends.
        const Run second = run({});
        QCOMPARE(second.code, 0);
        // The same owner as before shows that the second run did not take the name over.
        QCOMPARE(QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value(), first);
        QCOMPARE(m_gui->state(), QProcess::Running);
        // So does a command that would start one.
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        QVERIFY(status().endsWith("\trunning\n"));
        QCOMPARE(QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value(), first);
        QCOMPARE(run({QStringLiteral("quit")}).code, 0);
        // The quit command only asks; this sees the first process really end, and with status 0.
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
        // With two named timers up, a command without a name must still find none, and not fall
        // back on one of them.
        QCOMPARE(run({QStringLiteral("status")}).code, 1);
        // Their own settings files beside the unnamed one's.
        const QString config = m_env->configDir();
        // The 10 minutes given to b, in the eight digits of the settings file.
        QVERIFY(readFile(config + QStringLiteral("/Tickaro-b.ini")).contains("RevTime=00100000\n"));
        QVERIFY(!QFile::exists(config + QStringLiteral("/Tickaro.ini")));
        QCOMPARE(run({QStringLiteral("--name"), QStringLiteral("a"), QStringLiteral("quit")}).code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!registered(QStringLiteral("a")), 10000);
        // Quitting takes the timer off the bus but leaves its settings file for the next start.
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
        settle();
        QCOMPARE(spy.changes.size(), 3); // stopped and reset: one change
        QCOMPARE(spy.changes.last().value(QStringLiteral("Running")), QVariant(false));
        QCOMPARE(spy.changes.last().value(QStringLiteral("Text")), QVariant(QStringLiteral("00:00:03")));
        const qsizetype settled = spy.changes.size();
        // A countdown counting for seconds sends nothing but its start and stop: the shown
        // seconds change without a signal.
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("1h")}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), settled + 1, 5000); // the reset to 01:00:00
        QCOMPARE(run({QStringLiteral("toggle")}).code, 0);
        // Two changes of the shown time: the first a whole second before the check.
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("00:59:58\trunning"), 10000);
        settle();
        QCOMPARE(spy.changes.size(), settled + 2);
        QCOMPARE(run({QStringLiteral("stop")}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), settled + 3, 5000);
        QCOMPARE(spy.changes.last().value(QStringLiteral("Running")), QVariant(false));
        QVERIFY(spy.changes.last().value(QStringLiteral("Text")).toString().startsWith(QStringLiteral("00:59:5")));
    }

    // Each change a command makes to Running or Text is signalled once; no change, no signal.
    void oneSignalPerChange_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("signals");
        const auto row = [](const char *name, QStringList command, int count) {
            QTest::newRow(name) << command << count;
        };
        row("start", {QStringLiteral("start")}, 1);
        row("stop while stopped", {QStringLiteral("stop")}, 0);
        row("reset at the start time", {QStringLiteral("reset")}, 0);
        row("add", {QStringLiteral("add"), QStringLiteral("1m")}, 1);
        row("countdown", {QStringLiteral("countdown"), QStringLiteral("5m")}, 1);
        row("countdown to the same", {QStringLiteral("countdown"), QStringLiteral("10m")}, 0);
    }
    void oneSignalPerChange()
    {
        QFETCH(QStringList, command);
        QFETCH(int, signals);
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("10m")}).code, 0);
        PropertySpy spy{QString()};
        QCOMPARE(run(command).code, 0);
        // Waited for: in a process's first spy the change can come after the round trip
        // of settle() (seen when this function runs alone); then nothing more comes.
        QTRY_COMPARE_WITH_TIMEOUT(spy.changes.size(), signals, 5000);
        settle();
        QCOMPARE(spy.changes.size(), signals);
        if (signals > 0)
            QCOMPARE(spy.changes.last().value(QStringLiteral("Running")).toBool(), status().endsWith("\trunning\n"));
    }

    // The bus reads a countdown's start as the command line does: zero is refused, and the
    // countdown set before stays.
    void countdownOfZeroOverTheBus()
    {
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("10m")}).code, 0);
        QDBusMessage message =
            QDBusMessage::createMethodCall(serviceOf(QString()), kPath, kInterface, QStringLiteral("Countdown"));
        message << QStringLiteral("00:00");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
        QCOMPARE(reply.errorName(), QStringLiteral("io.github.tickaro.Error.InvalidArgument"));
        QCOMPARE(reply.errorMessage(), QStringLiteral("'00:00' is too short for a countdown (the shortest is 0.01s)"));
        QCOMPARE(status(), QByteArray("00:10:00\tstopped\n"));
    }

    // Outside sees the interface's own members: no toolkit property, nothing writable.
    void onlyTheInterfaceIsShown()
    {
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("10m")}).code, 0);
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Calls the timer and waits for the reply, also when that is an error; the tests below
        // look at the error's name.
        const auto call = [&bus](const QString &interface, const QString &method, const QVariantList &arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(serviceOf(QString()), kPath, interface, method);
            message.setArguments(arguments);
            return bus.call(message);
        };
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        const QDBusMessage all = call(properties, QStringLiteral("GetAll"), {kInterface});
        // The map comes back from the bus still packed, which is why qdbus_cast is needed. Its
        // keys are sorted, so the expected names stand in alphabetical order.
        QCOMPARE(qdbus_cast<QVariantMap>(all.arguments().value(0)).keys(),
                 (QStringList{QStringLiteral("Phase"), QStringLiteral("Running"), QStringLiteral("Text")}));
        // objectName is a property every QObject has. It must look unknown from outside, not
        // merely be protected.
        QCOMPARE(call(properties, QStringLiteral("Get"), {kInterface, QStringLiteral("objectName")}).errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"));
        QCOMPARE(
            call(properties, QStringLiteral("Set"),
                 {kInterface, QStringLiteral("objectName"), QVariant::fromValue(QDBusVariant(QStringLiteral("x")))})
                .errorName(),
            QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"));
        // A property of the interface itself gives another error than an unknown one: it exists
        // but cannot be written.
        QCOMPARE(call(properties, QStringLiteral("Set"),
                      {kInterface, QStringLiteral("Running"), QVariant::fromValue(QDBusVariant(true))})
                     .errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"));
        // A slot of every QObject; if it could be called over the bus, any program on it could
        // destroy the service's object.
        QCOMPARE(call(kInterface, QStringLiteral("deleteLater"), {}).errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        // Countdown takes text; a number is refused by its type before its value is looked at.
        QCOMPARE(call(kInterface, QStringLiteral("Countdown"), {42}).errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        const QString xml =
            call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"), {})
                .arguments()
                .value(0)
                .toString();
        QVERIFY2(xml.contains(QLatin1String("<method name=\"Countdown\">")), qPrintable(xml));
        QVERIFY2(!xml.contains(QLatin1String("objectName"))
                     && !xml.contains(QLatin1String("interface name=\"org.qtproject"))
                     && !xml.contains(QLatin1String("interface name=\"local.")),
                 qPrintable(xml));
        // None of the calls above may have touched the count.
        QCOMPARE(status(), QByteArray("00:10:00\tstopped\n"));
    }

    // A timer that cannot answer as one is said to be so at once, in words, not after a
    // long wait in the bus library's.
    void failuresSayWhy_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The messages are patterns because the process number differs each time. The anchors at
        // both ends make sure that nothing else is printed, such as a warning of a library.
        QTest::newRow("stopped") << Fault::Stopped << QStringList{QStringLiteral("status")}
                                 << QStringLiteral("^tickaro: the timer did not answer within 5 seconds \\(process "
                                                   "\\d+, tickaro\\); it may be stopped or hung\n$");
        QTest::newRow("a name held by another program")
            << Fault::NameHeldByAnother
            << QStringList{QStringLiteral("--name"), QStringLiteral("b"), QStringLiteral("start")}
            << QStringLiteral("^tickaro: the bus name io\\.github\\.tickaro\\.Tickaro\\.b is held by a program that "
                              "is not a timer \\(process \\d+, tst_remote\\)\n$");
        QTest::newRow("no window system") << Fault::NoWindowSystem << QStringList{QStringLiteral("start")}
                                          << QStringLiteral("^tickaro: the timer could not be started: the window "
                                                            "cannot be opened: could not connect to display :77\n$");
    }
    void failuresSayWhy()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QProcessEnvironment extra;
        // 0 means that no process was stopped. The value must be tested before use, because kill()
        // with 0 signals the whole process group, this program included.
        pid_t stopped = 0;
        switch (fault) {
        case Fault::Stopped:
            QCOMPARE(run({QStringLiteral("start")}).code, 0);
            // The timer is first started properly and then frozen, so it still holds its bus name
            // but answers nothing. SIGSTOP cannot be caught or ignored.
            stopped = pid_t(QDBusConnection::sessionBus().interface()->servicePid(serviceOf(QString())).value());
            QCOMPARE(::kill(stopped, SIGSTOP), 0);
            break;
        case Fault::NameHeldByAnother:
            // This test program takes the name itself without offering a timer, so the message
            // must name tst_remote as the holder.
            QVERIFY(QDBusConnection::sessionBus().registerService(serviceOf(QStringLiteral("b"))));
            break;
        case Fault::NoWindowSystem:
            // Replaces the offscreen platform for this run with an X display that is not expected
            // to exist.
            extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            extra.insert(QStringLiteral("DISPLAY"), QStringLiteral(":77"));
            break;
        }
        // Runs when the function is left, also after a failed check, and so before cleanup(). That
        // order matters: while this program still holds the name of b, endTimer() would find it as
        // the owner and kill it.
        const auto undo = qScopeGuard([&] {
            if (stopped != 0)
                ::kill(stopped, SIGCONT);
            QDBusConnection::sessionBus().unregisterService(serviceOf(QStringLiteral("b")));
        });
        const Run result = run(arguments, extra);
        QCOMPARE(result.code, 1);
        QVERIFY2(QRegularExpression(message).match(QString::fromLocal8Bit(result.err)).hasMatch(),
                 result.err.constData());
        // A start that failed must not leave a half-started process holding the name, or later
        // commands would take it for a timer.
        if (fault == Fault::NoWindowSystem)
            QVERIFY(!registered(QString()));
    }

    // A stored time that cannot be read is said once the timer is ready: the commands
    // sent while it starts are carried out, and status shows the loaded count.
    void startupMessageHoldsNoCommand()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        // The stored time lacks the eight digits used elsewhere in the file. Counting backwards is
        // still switched on, so the default duration takes the place of the time.
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), "[Setting]\nRevCount=1\nRevTime=12:34\n");
        const Run started = run({QStringLiteral("start")});
        QCOMPARE(started.code, 0);
        // The trouble with the file concerns the timer, not the command, so nothing about it may
        // appear in the command's output.
        QCOMPARE(started.err, QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("00:00:5"), 5000); // down from the default, a minute
        QVERIFY(status().endsWith("\trunning\n"));
    }

    // In this process: calls that come before start-up is over wait for it, in order, and
    // are answered once it is ready; or turned away with why when it fails or hangs.
    void callsWaitForStartup_data()
    {
        QTest::addColumn<Startup>("startup");
        QTest::addColumn<QString>("error");
        QTest::newRow("ready") << Startup::Ready << QString();
        QTest::newRow("fails") << Startup::Fails << QStringLiteral("the timer could not start: no memory.");
        QTest::newRow("hangs") << Startup::Hangs
                               << QStringLiteral("the timer has not finished starting; a message in its window may be "
                                                 "waiting for an answer");
    }
    void callsWaitForStartup()
    {
        QFETCH(Startup, startup);
        QFETCH(QString, error);
        const QString name = QStringLiteral("starting");
        RemoteControl remote;
        remote.ReadyWait = std::chrono::milliseconds(2000); // a hang is not waited out for the real 4 s
        QCOMPARE(remote.Register(name), RemoteControl::Registration::Registered);
        // One round trip first: the first two calls into a name just taken were seen to
        // reach this process in the other order (4 runs of 10 alone), which is the bus
        // library's, not what this test is about.
        {
            QDBusMessage probe = QDBusMessage::createMethodCall(serviceOf(name), kPath,
                                                                QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                                QStringLiteral("Introspect"));
            const QDBusPendingCall looked = caller().asyncCall(probe, 20000);
            QTRY_VERIFY(looked.isFinished());
        }
        const QDBusPendingCall start = callAsync(name, QStringLiteral("Start"));
        const QDBusPendingCall values =
            callAsync(name, QStringLiteral("GetAll"), {kInterface}, QStringLiteral("org.freedesktop.DBus.Properties"));
        QTest::qWait(300);
        QVERIFY(!start.isFinished() && !values.isFinished());
        TimerAssembly timer(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::AtStartup, &remote});
        TForm1 &form = timer.Form();
        if (startup == Startup::Ready)
            remote.Ready();
        else if (startup == Startup::Fails)
            remote.Fail(QStringLiteral("the timer could not start: no memory."));
        QTRY_VERIFY_WITH_TIMEOUT(start.isFinished() && values.isFinished(), 10000);
        if (startup == Startup::Ready) {
            QVERIFY2(!start.isError(), qPrintable(start.error().message()));
            const QVariantMap properties = qdbus_cast<QVariantMap>(values.reply().arguments().value(0));
            QCOMPARE(properties.value(QStringLiteral("Running")), QVariant(true)); // Start came first
            QCOMPARE(properties.value(QStringLiteral("Text")), QVariant(QStringLiteral("00:00:00")));
            form.StopCommand();
        } else {
            for (const QDBusPendingCall &call : {start, values}) {
                QCOMPARE(call.error().name(), Remote::ErrorFailed);
                QCOMPARE(call.error().message(), error);
            }
            QVERIFY(!form.IsRunning());
        }
    }

    // In this process: a command whose action fails to save the settings answers at once
    // with the failure, every time, and opens no box; quit then leaves the timer open.
    // In this process: the bus's Countdown and Sequence set the count back as the menu's do,
    // and the laps with it.
    void busCommandsSetTheLapsBack_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("runsAfter");
        QTest::newRow("Countdown") << QStringLiteral("Countdown") << QStringLiteral("20s") << false;
        QTest::newRow("Sequence") << QStringLiteral("Sequence") << QStringLiteral("A 5s, B 5s") << true;
        QTest::newRow("Reset") << QStringLiteral("Reset") << QString() << false;
    }
    void busCommandsSetTheLapsBack()
    {
        QFETCH(QString, method);
        QFETCH(QString, argument);
        QFETCH(bool, runsAfter);
        const QString name = QStringLiteral("laps");
        RemoteControl remote;
        QCOMPARE(remote.Register(name), RemoteControl::Registration::Registered);
        TimerAssembly timer(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::AtStartup, &remote});
        TForm1 &form = timer.Form();
        form.MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
        remote.Ready();
        form.ControlTimer();
        for (int lap = 0; lap < 2; ++lap) {
            for (int i = 0; i < 150; ++i)
                TForm1::TickHandOver(&form);
            QVERIFY(answered(callAsync(name, QStringLiteral("Lap"))));
        }
        QCOMPARE(timer.Laps().Laps().Entries().size(), std::size_t(2));
        const QDBusPendingCall call =
            callAsync(name, method, argument.isNull() ? QVariantList() : QVariantList{argument});
        QVERIFY2(answered(call), qPrintable(call.error().message()));
        QCOMPARE(form.IsRunning(), runsAfter);
        QVERIFY(timer.Laps().Laps().Entries().empty());
        QCOMPARE(TotalHundredths(form.CurTime),
                 TotalHundredths(form.Options().IsOn(TimerOptions::Flag::Reverse) ? form.RevFromTime : TCounterTime{}));
        if (!form.IsRunning())
            form.ControlTimer();
        for (int i = 0; i < 100; ++i)
            TForm1::TickHandOver(&form);
        QVERIFY(answered(callAsync(name, QStringLiteral("Lap"))));
        QCOMPARE(QString::fromStdString(timer.Laps().Laps().ToText()), QStringLiteral("1\t00:00:01.00\t00:00:01.00\n"));
        form.StopCommand();
    }

    void aCommandAnswersInsteadOfABox()
    {
        const QString name = QStringLiteral("saving");
        RemoteControl remote;
        QCOMPARE(remote.Register(name), RemoteControl::Registration::Registered);
        TimerAssembly timer(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::AtStartup, &remote});
        TForm1 &form = timer.Form();
        remote.Ready();
        form.show();
        QVERIFY(QDir().mkpath(form.IniFileName)); // in the place of the file: every save fails
        const QString unwritable =
            QStringLiteral("Unable to write to %1. It is a directory, so it is left as it is.").arg(form.IniFileName);
        BoxAnswerer boxes;
        for (const char *duration : {"5m", "6m"}) {
            const QDBusPendingCall countdown =
                callAsync(name, QStringLiteral("Countdown"), {QString::fromLatin1(duration)});
            QTRY_VERIFY_WITH_TIMEOUT(countdown.isFinished(), 10000);
            // Done, and said so with the failed save.
            QCOMPARE(countdown.error().name(), Remote::ErrorNotSaved);
            const QString said = countdown.error().message();
            const QString done = QStringLiteral("the countdown is set to 00:0%1:00.00, but the settings could not be "
                                                "saved: ")
                                     .arg(QLatin1Char(duration[0]));
            QVERIFY2(said.startsWith(done + unwritable.chopped(1)), qPrintable(said));
        }
        QCOMPARE(form.ShownText(), QStringLiteral("00:06:00")); // done all the same
        QCOMPARE(boxes.texts, QStringList());
        // The window's own change still says it, once.
        form.ui->NShowTitle->trigger();
        QTRY_COMPARE(boxes.texts, QStringList{unwritable});
        // Quit closes all the same, and tells the caller what was not saved; the close asks
        // nothing, and whatever stands at the file's name is left as it is.
        QSignalSpy closed(&form, &TForm1::Closed);
        const QDBusPendingCall quit = callAsync(name, QStringLiteral("Quit"));
        QTRY_VERIFY_WITH_TIMEOUT(quit.isFinished(), 10000);
        QCOMPARE(quit.error().name(), Remote::ErrorNotSaved);
        QCOMPARE(quit.error().message(),
                 QStringLiteral("the timer is closed, but its settings could not be saved: ") + unwritable);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.texts, QStringList{unwritable});
        QVERIFY(QFileInfo(form.IniFileName).isDir());
    }

    // No DBUS_SESSION_BUS_ADDRESS: the user's own bus at $XDG_RUNTIME_DIR/bus is used, and
    // without one the command says so; a bus is never launched (a dbus-launch on the PATH,
    // where the bus library would look for one, is never run).
    void withoutABusAddress_data()
    {
        QTest::addColumn<bool>("runtimeBus");
        QTest::newRow("none at the standard place either") << false;
        QTest::newRow("the user's bus at the standard place") << true;
    }
    void withoutABusAddress()
    {
        QFETCH(bool, runtimeBus);
        const QString runtime = m_env->path() + QStringLiteral("/runtime");
        const QString tools = m_env->path() + QStringLiteral("/bin");
        const QString launched = m_env->path() + QStringLiteral("/launched");
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(tools));
        writeFile(tools + QStringLiteral("/dbus-launch"), "#!/bin/sh\ntouch '" + launched.toUtf8() + "'\nexit 1\n");
        QVERIFY(QFile::setPermissions(tools + QStringLiteral("/dbus-launch"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (runtimeBus) {
            const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
            const QString socket = address.section(u',', 0, 0).section(u'=', 1);
            QVERIFY2(address.startsWith(QLatin1String("unix:path=")), qPrintable(address));
            QVERIFY(QFile::link(socket, runtime + QStringLiteral("/bus")));
        }
        QProcessEnvironment environment = this->environment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97")); // the bus library launches only for X
        environment.insert(QStringLiteral("PATH"), tools + u':' + environment.value(QStringLiteral("PATH")));
        QProcess command;
        command.setProcessEnvironment(environment);
        command.start(QStringLiteral(TICKARO_BINARY), {QStringLiteral("countdown"), QStringLiteral("5m")});
        QVERIFY(command.waitForFinished(30000));
        if (runtimeBus) {
            QCOMPARE(command.exitCode(), 0);
            QCOMPARE(status(), QByteArray("00:05:00\tstopped\n")); // the same bus as the test's
        } else {
            QCOMPARE(command.exitCode(), 1);
            QCOMPARE(command.readAllStandardError(), QByteArray("tickaro: no session bus\n"));
            QVERIFY(!registered(QString()));
            // The window runs without a bus, and launches none either.
            m_gui = std::make_unique<QProcess>();
            m_gui->setProcessEnvironment(environment);
            m_gui->start(QStringLiteral(TICKARO_BINARY), QStringList());
            QVERIFY(m_gui->waitForStarted());
            QVERIFY(!m_gui->waitForFinished(2000));
            ::kill(pid_t(m_gui->processId()), SIGTERM);
            QVERIFY(m_gui->waitForFinished(20000));
            QCOMPARE(m_gui->exitCode(), 0);
        }
        QVERIFY2(!QFile::exists(launched), "a bus was launched");
    }

    // What was done is said as done: a countdown whose save fails is set; the command says
    // both and exits 0. So does quit: the timer ends, and the command says what it could
    // not save.
    void aChangeThatCannotBeSavedIsStillDone()
    {
        QCOMPARE(run({QStringLiteral("countdown"), QStringLiteral("5m")}).code, 0);
        const QString ini = m_env->configDir() + QStringLiteral("/Tickaro.ini");
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkpath(ini)); // in the place of the file: every save fails
        const Run result = run({QStringLiteral("countdown"), QStringLiteral("4m")});
        QCOMPARE(result.code, 0);
        const QByteArray said = "tickaro: the countdown is set to 00:04:00.00, but the settings could not be saved: "
                                "Unable to write to "
                                + ini.toLocal8Bit();
        QVERIFY2(result.err.startsWith(said) && result.err.count('\n') == 1, result.err.constData());
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(status(), QByteArray("00:04:00\tstopped\n"));
        const Run quit = run({QStringLiteral("quit")});
        QCOMPARE(quit.code, 0);
        QCOMPARE(quit.err, "tickaro: the timer is closed, but its settings could not be saved: Unable to write to "
                               + ini.toLocal8Bit() + ". It is a directory, so it is left as it is.\n");
        QTRY_VERIFY_WITH_TIMEOUT(!registered(QString()), 10000);
        QVERIFY(QFileInfo(ini).isDir());
    }

    // A 10-MB argument is refused by its size, in a short answer; nothing is started.
    void hugeArgumentsGetShortAnswers()
    {
        const QString name = QStringLiteral("huge");
        RemoteControl remote;
        QCOMPARE(remote.Register(name), RemoteControl::Registration::Registered);
        TimerAssembly timer(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::AtStartup, &remote});
        TForm1 &form = timer.Form();
        remote.Ready();
        const QString huge(10 * 1024 * 1024, u'x');
        const QDBusPendingCall sequence = callAsync(name, QStringLiteral("Sequence"), {huge});
        QTRY_VERIFY_WITH_TIMEOUT(sequence.isFinished(), 20000);
        QCOMPARE(sequence.error().name(), Remote::ErrorInvalidArgument);
        QCOMPARE(sequence.error().message(), QStringLiteral("the argument '%1...' is 10485760 bytes long; at most 4096 "
                                                            "bytes are taken")
                                                 .arg(QString(40, u'x')));
        QCOMPARE(form.PhaseCaption(), QString());
        const QDBusPendingCall property = callAsync(name, QStringLiteral("Get"), {kInterface, huge},
                                                    QStringLiteral("org.freedesktop.DBus.Properties"));
        QTRY_VERIFY_WITH_TIMEOUT(property.isFinished(), 20000);
        QCOMPARE(property.error().message(), QStringLiteral("no property '%1...' here").arg(QString(40, u'x')));
    }

    void withoutASessionBus()
    {
        QProcessEnvironment noBus;
        // Nothing listens at this address, so connecting fails. Taking the variable away instead
        // could let the library look for a bus elsewhere.
        noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        // Both kinds of command: one that needs a running timer and two that would start one.
        // Without a bus the reason is the same for all.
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
        // Here the process itself is watched, since without a bus registered() cannot tell whether
        // it is up. Still running after two seconds, it has not given up over the missing bus.
        QVERIFY(!m_gui->waitForFinished(2000));
        ::kill(pid_t(m_gui->processId()), SIGTERM);
        QVERIFY(m_gui->waitForFinished(20000));
        // SIGTERM left to its default would count as a crash; status 0 shows that the program ends
        // in good order, and the settings file below that it saved on the way.
        QCOMPARE(m_gui->exitCode(), 0);
        QVERIFY(QFile::exists(m_env->configDir() + QStringLiteral("/Tickaro.ini")));
    }
};

// The moc file is included below because PropertySpy and TestRemote declare Q_OBJECT in a source
// file and not in a header; without it their signal and slot code would be missing at link time.
QTEST_MAIN(TestRemote)
#include "tst_remote.moc"
