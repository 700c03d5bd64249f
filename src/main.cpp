// SPDX-License-Identifier: MIT
// Start-up: the program's own arguments first (a command for the running timer needs no
// window); then the application, the timer's name on the session bus (a second start
// shows the first instead), and the timer put together (TimerAssembly). The settings
// dialog is built when it is first opened.
#include "Application.h"
#include "CommandLine.h"
#include "CountKeeper.h"
#include "Platform.h"
#include "RemoteClient.h"
#include "RemoteControl.h"
#include "SessionBus.h"
#include "SignalWatcher.h"
#include "TimerAssembly.h"
#include "Translations.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

// The window system's first complaint while the application object is made.
QtMessageHandler toolkitHandler = nullptr;
QString platformTrouble;

// Qt ends the program when no window system can be reached; it says so in its own words
// first, and then this program says it in one line of its own.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString reason = platformTrouble.isEmpty() ? text.section(u'\n', 0, 0).trimmed() : platformTrouble;
        SayError(
            qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                ? Text::tr("the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)").arg(reason)
                : Text::tr("the window cannot be opened: %1").arg(reason));
        std::_Exit(1);
    }
    // The first complaint names the cause ("could not connect to display :1"); the later
    // ones, its consequences.
    if (platformTrouble.isEmpty() && context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa"))
        platformTrouble = text.trimmed();
    if (toolkitHandler != nullptr)
        toolkitHandler(type, context, text);
}

// Messages of the start-up (a stored time it cannot read) are shown once it is ready: a
// box before then would hold up the commands sent to it meanwhile.
QStringList startupMessages;
void keepStartupMessage(const QString &text)
{
    startupMessages.append(text);
}

QString textOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

int runTimer(int argc, char *argv[], const QString &timerName)
{
    // Started by a command: the error output is read by it until the timer is ready.
    const bool startLog = qEnvironmentVariableIsSet(kStartLogVariable);
    qunsetenv(kStartLogVariable);

    // Before anything can ask for the bus: without one the window works, and launches none.
    UseSessionBusWithoutLaunching();
    ChoosePlatformFromEnvironment();
    SendImagesThroughConnection();
    toolkitHandler = qInstallMessageHandler(&startupMessageHandler);
    TApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    InstallTranslations();
    // The program ends when the main window has closed through FormClose, never
    // because a message box or the settings dialog was the last window to close.
    TApplication::setQuitOnLastWindowClosed(false);

    // One timer per name. Without a session bus the window works all the same.
    RemoteControl remote;
    switch (remote.Register(timerName)) {
    case RemoteControl::Registration::AlreadyRunning:
        return ShowRunningTimer(timerName);
    case RemoteControl::Registration::Refused:
        SayError(remote.Refusal());
        return 1;
    case RemoteControl::Registration::Registered:
    case RemoteControl::Registration::NoBus:
        break;
    }

    std::unique_ptr<TimerAssembly> timer;
    const TApplication::MessageSink sink = TApplication::SetMessageSink(&keepStartupMessage);
    try {
        timer = std::make_unique<TimerAssembly>(TimerAssembly::Options{timerName, {}, &remote});
        timer->Start();
    } catch (...) {
        TApplication::SetMessageSink(sink);
        const QString why = TApplication::ExceptionText(textOf(std::current_exception()));
        remote.Fail(QStringLiteral("the timer could not start: %1").arg(why)); // English: said on the bus
        SayError(why);
        TApplication::ShowException(why);
        return 1;
    }
    TApplication::SetMessageSink(sink);
    remote.Ready();
    if (startLog) {
        // What the command that started this timer could read, it has read.
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    QTimer::singleShot(0, Form1, [] {
        for (const QString &message : std::exchange(startupMessages, {}))
            TApplication::ShowException(message);
    });
    QObject::connect(Form1, &TForm1::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // A logout, a shutdown or Ctrl+C closes as Exit does, so the settings are saved. Only
    // Ctrl+C is the user's own end of the count; after a logout or a shutdown the next
    // start continues it.
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::CloseRequested, Form1,
                     [keeper = &timer->Keeper()](int signalNumber) {
                         keeper->SetKeepAtClose(signalNumber != SIGINT);
                         if (!Form1->CloseUnattended())
                             keeper->SetKeepAtClose(false);
                     });
    const int status = TApplication::exec();
    timer.reset(); // while the application object lives
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // A bus call that is refused for its size (a 10-MB argument) still arrives whole, in
    // blocks of megabytes. With the threshold fixed, each such block is mapped and given
    // back when freed; left to glibc, the threshold grows to the block's size and the
    // memory stays in the heap for as long as the program runs.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line = ParseCommandLine(arguments);
    if (line.action == CommandLine::Action::Run)
        return runTimer(argc, argv, line.name);
    // Everything else answers on the terminal, in the user's language: read once more with
    // the catalogue installed, so that its messages are translated too.
    std::optional<QCoreApplication> client(std::in_place, argc, argv);
    InstallTranslations();
    line = ParseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        return WriteOutput(UsageText().toLocal8Bit()) ? 0 : 1;
    case CommandLine::Action::Version:
        return WriteOutput(QByteArrayLiteral("tickaro " TICKARO_VERSION "\n")) ? 0 : 1;
    case CommandLine::Action::Error:
        SayError(line.error);
        std::fprintf(stderr, "%s\n", qPrintable(TryHelpText()));
        return 2;
    case CommandLine::Action::Command: {
        const int status = RunCommand(line);
        client.reset();
        // Ended here: past main, the bus library's teardown may still read a message after the
        // types it reads it into are gone, and say so into the command's error output.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    case CommandLine::Action::History:
        return RunHistoryQuery(line.history);
    case CommandLine::Action::Run:
        break;
    }
    return runTimer(argc, argv, line.name);
}
