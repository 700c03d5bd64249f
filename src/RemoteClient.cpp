// SPDX-License-Identifier: MIT
#include "RemoteClient.h"

#include "CommandLine.h"
#include "RemoteControl.h"
#include "SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(RemoteClient)
};

// How long a timer this command started has to come onto the bus.
constexpr int kStartWaitMs = 10000;
// How much of a failed start's error output is read.
constexpr qsizetype kStartLogLimit = 64 * 1024;

// The bus's own questions, asked directly: the toolkit's interface object for them would
// subscribe this short-lived client to every change of owner on the bus, and such a
// message arriving while the client ends makes the toolkit warn.
QDBusMessage askBus(QDBusConnection &bus, const char *method, const QString &service)
{
    return bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                   QStringLiteral("/org/freedesktop/DBus"),
                                                   QStringLiteral("org.freedesktop.DBus"), QLatin1String(method))
                    << service);
}

bool isRegistered(QDBusConnection &bus, const QString &service)
{
    const QDBusReply<bool> reply = askBus(bus, "NameHasOwner", service);
    return reply.isValid() && reply.value();
}

QString notRunning(const QString &name)
{
    return name.isEmpty() ? Text::tr("no timer is running") : Text::tr("no timer named %1 is running").arg(name);
}

// "process 1234, sleep" for the owner of a bus name, as far as it can be found out.
QString ownerOf(QDBusConnection &bus, const QString &service)
{
    const QDBusReply<uint> pid = askBus(bus, "GetConnectionUnixProcessID", service);
    if (!pid.isValid())
        return Text::tr("a process that has ended");
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
    const QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.read(64).trimmed() : QByteArray();
    return name.isEmpty() ? Text::tr("process %1").arg(pid.value())
                          : Text::tr("process %1, %2").arg(pid.value()).arg(QString::fromLocal8Bit(name));
}

// Why a timer this command started ended before it came onto the bus: its own last
// "tickaro: " line, else the last line it wrote, and how it ended.
QString whyItEnded(int log, int status)
{
    QByteArray written(kStartLogLimit, '\0');
    const ssize_t size = log >= 0 ? ::pread(log, written.data(), size_t(written.size()), 0) : -1;
    written.resize(size > 0 ? qsizetype(size) : 0);
    QString own;
    QString last;
    for (const QByteArray &line : written.split('\n')) {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        if (text.isEmpty())
            continue;
        last = text;
        if (text.startsWith(QLatin1String("tickaro: ")))
            own = text.mid(9);
    }
    const QString reason = !own.isEmpty() ? own : last;
    if (!own.isEmpty())
        return reason;
    if (WIFSIGNALED(status)) {
        const QString name = QString::fromLocal8Bit(strsignal(WTERMSIG(status)));
        return reason.isEmpty()
                   ? Text::tr("it ended on signal %1 (%2)").arg(WTERMSIG(status)).arg(name)
                   : Text::tr("%1 (it ended on signal %2 (%3))").arg(reason, QString::number(WTERMSIG(status)), name);
    }
    return reason.isEmpty()
               ? Text::tr("it ended with status %1").arg(WEXITSTATUS(status))
               : Text::tr("%1 (it ended with status %2)").arg(reason, QString::number(WEXITSTATUS(status)));
}

// Starts the program for the timer `name`, detached: in a session of its own (closing the
// terminal does not end it), its input and output on /dev/null (a shell waiting for this
// command's output does not wait for the timer), its error output kept in an anonymous
// file until it is ready, so that a start that fails can say why. Empty when it is on
// the bus; otherwise why not.
QString startTimer(QDBusConnection &bus, const QString &name)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    std::vector<QByteArray> words{program};
    if (!name.isEmpty()) {
        words.emplace_back("--name");
        words.push_back(name.toUtf8());
    }
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    QByteArray marker = QByteArray(kStartLogVariable) + "=1";
    std::vector<char *> environment;
    for (char **variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, marker.constData(), std::strlen(kStartLogVariable) + 1) != 0)
            environment.push_back(*variable);
    environment.push_back(marker.data());
    environment.push_back(nullptr);

    const int log = ::memfd_create("tickaro start-up", MFD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (log >= 0)
        posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed =
        ::posix_spawn(&child, program.constData(), &actions, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    const auto closeLog = qScopeGuard([log] {
        if (log >= 0)
            ::close(log);
    });
    if (failed != 0)
        return QString::fromLocal8Bit(std::strerror(failed));

    const QString service = Remote::ServiceName(name);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kStartWaitMs) {
        if (isRegistered(bus, service))
            return {};
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            // Another start may have taken the name first; this one then showed it.
            if (isRegistered(bus, service))
                return {};
            return whyItEnded(log, status);
        }
        QThread::msleep(5);
    }
    // Hung on its way up: ended, so that it does not come up later, unasked and unreachable.
    ::kill(child, SIGTERM);
    return Text::tr("it did not come up within %n seconds", nullptr, int(kStartWaitMs / 1000));
}

QDBusMessage call(QDBusConnection &bus, const QString &service, const QString &interface, const QString &method,
                  const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, Remote::ObjectPath, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, Remote::kAnswerWaitMs);
}

QString notATimer(QDBusConnection &bus, const QString &service)
{
    return Text::tr("the bus name %1 is held by a program that is not a timer (%2)")
        .arg(service, ownerOf(bus, service));
}

// The exit status of a reply: an error is said in words a user understands.
int statusOf(QDBusConnection &bus, const QString &name, const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return 0;
    const QString service = Remote::ServiceName(name);
    const QString error = reply.errorName();
    const auto is = [&error](const char *suffix) {
        return error == QLatin1String("org.freedesktop.DBus.Error.") + QLatin1String(suffix);
    };
    if (error == Remote::ErrorInvalidArgument) {
        SayError(reply.errorMessage());
        std::fprintf(stderr, "%s\n", qPrintable(TryHelpText()));
        return 2;
    }
    // Done: the answer says so, and what could not be saved, as a warning.
    if (error == Remote::ErrorNotSaved) {
        SayError(reply.errorMessage());
        return 0;
    }
    if (error == Remote::ErrorFailed)
        SayError(reply.errorMessage());
    else if (is("ServiceUnknown") || is("NameHasNoOwner"))
        SayError(notRunning(name));
    else if ((is("NoReply") || is("Timeout") || is("TimedOut")) && !isRegistered(bus, service))
        SayError(Text::tr("the timer ended before it answered"));
    else if (is("NoReply") || is("Timeout") || is("TimedOut"))
        SayError(Text::tr("the timer did not answer within %n seconds (%1); it may be stopped or hung", nullptr,
                          int(Remote::kAnswerWaitMs / 1000))
                     .arg(ownerOf(bus, service)));
    else if (is("UnknownObject") || is("UnknownInterface") || is("UnknownMethod") || is("UnknownProperty")
             || is("InvalidArgs"))
        SayError(notATimer(bus, service));
    else if (is("AccessDenied"))
        SayError(Text::tr("the session bus does not let this command reach the timer: %1").arg(reply.errorMessage()));
    else
        SayError(Text::tr("the timer could not be reached: %1").arg(reply.errorMessage()));
    return 1;
}

int printStatus(QDBusConnection &bus, const QString &name)
{
    const QString service = Remote::ServiceName(name);
    const QDBusMessage reply = call(bus, service, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("GetAll"), {Remote::Interface});
    if (const int status = statusOf(bus, name, reply); status != 0)
        return status;
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const QVariant text = properties.value(QStringLiteral("Text"));
    const QVariant running = properties.value(QStringLiteral("Running"));
    if (text.metaType().id() != QMetaType::QString || running.metaType().id() != QMetaType::Bool) {
        SayError(notATimer(bus, service));
        return 1;
    }
    QString line =
        Printable(text.toString()) + u'\t' + (running.toBool() ? QLatin1String("running") : QLatin1String("stopped"));
    // Where a sequence stands, while one runs ("Work 2/4").
    const QVariant phase = properties.value(QStringLiteral("Phase"));
    if (phase.metaType().id() == QMetaType::QString && !phase.toString().isEmpty())
        line += u'\t' + Printable(phase.toString());
    return WriteOutput(line.toLocal8Bit() + '\n') ? 0 : 1;
}

} // namespace

int RunCommand(const CommandLine &line)
{
    // Without an address the bus library would start a bus of the machine's own
    // configuration (dbus-launch --autolaunch), one that no timer is on.
    if (!FindSessionBus()) {
        SayError(Text::tr("no session bus"));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        SayError(Text::tr("no session bus"));
        return 1;
    }
    const QString service = Remote::ServiceName(line.name);
    const QString &command = line.command;
    QString method = command.at(0).toUpper() + command.mid(1);
    if (!isRegistered(bus, service)) {
        const bool starts = command == QLatin1String("start") || command == QLatin1String("toggle")
                            || command == QLatin1String("countdown") || command == QLatin1String("sequence");
        if (!starts) {
            SayError(notRunning(line.name));
            return 1;
        }
        if (const QString why = startTimer(bus, line.name); !why.isEmpty()) {
            SayError(Text::tr("the timer could not be started: %1").arg(why));
            return 1;
        }
        // The timer was started to count: a count it continued from before stays running.
        if (command == QLatin1String("toggle"))
            method = QStringLiteral("Start");
    }

    if (command == QLatin1String("status"))
        return printStatus(bus, line.name);
    QVariantList arguments;
    if (!line.argument.isEmpty())
        arguments << line.argument;
    return statusOf(bus, line.name, call(bus, service, Remote::Interface, method, arguments));
}

int ShowRunningTimer(const QString &timerName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return statusOf(bus, timerName,
                    call(bus, Remote::ServiceName(timerName), Remote::Interface, QStringLiteral("Show")));
}
