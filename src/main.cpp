// SPDX-License-Identifier: MIT
// Start-up: the application, then the main window, then the settings dialog, whose
// construction loads the settings into both; the order is fixed by that load.
#include "Application.h"
#include "CountKeeper.h"
#include "Platform.h"
#include "SignalWatcher.h"
#include "StateStore.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"

#include <memory>

#include <csignal>

int main(int argc, char *argv[])
{
    ChoosePlatformFromEnvironment();
    SendImagesThroughConnection();
    TApplication app(argc, argv);
    // The program ends when the main window has closed through FormClose, never
    // because a message box or the settings dialog was the last window to close.
    TApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    StateStore state;
    std::unique_ptr<WindowPlacement> placement;
    std::unique_ptr<CountKeeper> keeper;
    try {
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        placement = std::make_unique<WindowPlacement>(*Form1, state);
        placement->Restore();
        QObject::connect(Form1, &TForm1::Closed, placement.get(), &WindowPlacement::Save);
        keeper = std::make_unique<CountKeeper>(*Form1, state);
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
    placement.reset();
    form2.reset();
    form1.reset();
    return status;
}
