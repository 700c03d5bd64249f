// SPDX-License-Identifier: MIT
#include "RemoteClient.h"

#include "CommandLine.h"
#include "RemoteControl.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A command waits this long for the timer to answer (it may be showing a question).
constexpr int kCallTimeoutMs = 25000;
// And this long for a timer it started to come up.
constexpr int kStartTimeoutMs = 20000;

void say(const QString &text)
{
    std::fprintf(stderr, "tickaro: %s\n", qPrintable(text));
}

QString notRunning(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("no timer is running")
                          : QStringLiteral("no timer named %1 is running").arg(name);
}

// Starts the program for the timer `name`, detached: in a session of its own (closing the
// terminal does not end it) and with its standard streams on /dev/null (a shell waiting
// for this command's output does not wait for the timer). false when it could not be
// started or ended before it was on the bus.
bool startTimer(QDBusConnection &bus, const QString &name)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    std::vector<QByteArray> words{program};
    if (!name.isEmpty()) {
        words.emplace_back("--name");
        words.push_back(name.toUtf8());
    }
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = ::posix_spawn(&child, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;

    const QString service = Remote::ServiceName(name);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kStartTimeoutMs) {
        if (bus.interface()->isServiceRegistered(service))
            return true;
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return false; // it ended: no display, or another start took the name first
        QThread::msleep(5);
    }
    return false;
}

QDBusMessage call(QDBusConnection &bus, const QString &service, const QString &method,
                  const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, Remote::ObjectPath, Remote::Interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

// The exit status of a reply: an error is said; a bad argument is a usage error.
int statusOf(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return 0;
    if (reply.errorName() == Remote::ErrorInvalidArgument) {
        std::fprintf(stderr, "tickaro: %s\n\n%s", qPrintable(reply.errorMessage()), qPrintable(UsageText()));
        return 2;
    }
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        say(QStringLiteral("the timer did not answer (%1)").arg(reply.errorMessage()));
    else
        say(reply.errorMessage());
    return 1;
}

} // namespace

int RunCommand(const CommandLine &line)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        say(QStringLiteral("no session bus"));
        return 1;
    }
    const QString service = Remote::ServiceName(line.name);
    const QString &command = line.command;
    QString method = command.at(0).toUpper() + command.mid(1);
    if (!bus.interface()->isServiceRegistered(service)) {
        const bool starts = command == QLatin1String("start") || command == QLatin1String("toggle")
                            || command == QLatin1String("countdown");
        if (!starts) {
            say(notRunning(line.name));
            return 1;
        }
        if (!startTimer(bus, line.name)) {
            say(QStringLiteral("the timer could not be started"));
            return 1;
        }
        // The timer was started to count: a count it continued from before stays running.
        if (command == QLatin1String("toggle"))
            method = QStringLiteral("Start");
    }

    if (command == QLatin1String("status")) {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(service, Remote::ObjectPath,
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"))
                << Remote::Interface,
            QDBus::Block, kCallTimeoutMs);
        if (const int status = statusOf(reply); status != 0)
            return status;
        const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
        std::printf("%s\t%s\n", qPrintable(properties.value(QStringLiteral("Text")).toString()),
                    properties.value(QStringLiteral("Running")).toBool() ? "running" : "stopped");
        return 0;
    }
    QVariantList arguments;
    if (!line.argument.isEmpty())
        arguments << line.argument;
    return statusOf(call(bus, service, method, arguments));
}

int ShowRunningTimer(const QString &timerName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return statusOf(call(bus, Remote::ServiceName(timerName), QStringLiteral("Show")));
}
