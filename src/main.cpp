// SPDX-License-Identifier: MIT
// Start-up: the program's own arguments first (a command for the running timer needs no
// window); then the application, the timer's name on the session bus (a second start
// shows the first instead), the main window with its settings loaded and applied, and
// what joins it. The settings dialog is built when it is first opened.
#include "AlarmNotice.h"
#include "Application.h"
#include "CommandLine.h"
#include "CountKeeper.h"
#include "CountdownMenu.h"
#include "LapRecorder.h"
#include "Notifier.h"
#include "Platform.h"
#include "RemoteClient.h"
#include "RemoteControl.h"
#include "SignalWatcher.h"
#include "StateStore.h"
#include "Unit1.h"
#include "WindowPlacement.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

int runTimer(int argc, char *argv[], const QString &timerName)
{
    ChoosePlatformFromEnvironment();
    SendImagesThroughConnection();
    TApplication app(argc, argv);
    // The program ends when the main window has closed through FormClose, never
    // because a message box or the settings dialog was the last window to close.
    TApplication::setQuitOnLastWindowClosed(false);

    // One timer per name. Without a session bus the window works all the same.
    RemoteControl remote;
    if (remote.Register(timerName) == RemoteControl::Registration::AlreadyRunning)
        return ShowRunningTimer(timerName);

    std::unique_ptr<TForm1> form1;
    StateStore state(timerName);
    std::unique_ptr<WindowPlacement> placement;
    std::unique_ptr<CountKeeper> keeper;
    std::unique_ptr<LapRecorder> laps;
    std::unique_ptr<CountdownMenu> countdowns;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<AlarmNotice> notice;
    try {
        form1 = std::make_unique<TForm1>();
        Form1->UseTimerName(timerName);
        Form1->LoadSettingsAtStartup();
        placement = std::make_unique<WindowPlacement>(*Form1, state);
        placement->Restore();
        QObject::connect(Form1, &TForm1::Closed, placement.get(), &WindowPlacement::Save);
        laps = std::make_unique<LapRecorder>(*Form1, timerName);
        countdowns = std::make_unique<CountdownMenu>(*Form1, state);
        notifier = std::make_unique<Notifier>();
        notice = std::make_unique<AlarmNotice>(*Form1, *notifier);
        keeper = std::make_unique<CountKeeper>(*Form1, state);
        keeper->AttachLaps(*laps);
        remote.Attach(*Form1);
        remote.AttachLaps(*laps);
        keeper->Resume();
        Form1->show();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
        return 0;
    }
    QObject::connect(Form1, &TForm1::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // A logout, a shutdown or Ctrl+C closes as Exit does, so the settings are saved. Only
    // Ctrl+C is the user's own end of the count; after a logout or a shutdown the next
    // start continues it.
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::CloseRequested, Form1, [keeper = keeper.get()](int signalNumber) {
        keeper->SetKeepAtClose(signalNumber != SIGINT);
        if (!Form1->close())
            keeper->SetKeepAtClose(false);
    });
    const int status = TApplication::exec();
    keeper.reset();
    notice.reset();
    notifier.reset();
    countdowns.reset();
    laps.reset();
    placement.reset();
    form1.reset();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(UsageText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("tickaro %s\n", TICKARO_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "tickaro: %s\n\n%s", qPrintable(line.error), qPrintable(UsageText()));
        return 2;
    case CommandLine::Action::Command: {
        const QCoreApplication client(argc, argv);
        return RunCommand(line);
    }
    case CommandLine::Action::Run:
        break;
    }
    return runTimer(argc, argv, line.name);
}
