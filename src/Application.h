// SPDX-License-Identifier: MIT
// The application object: its title, and the display of errors that leave a handler.
#pragma once

#include <QApplication>
#include <QIcon>

#include <exception>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    // The program's own icon, which every window carries, at the sizes a window's icon is
    // handed to the window system in.
    static QIcon ProgramIcon();
    // The same drawn from the scalable picture at any size (About's, on any screen); it
    // loads the SVG engine.
    static QIcon ScalableProgramIcon();

    // Last resort for an exception that leaves an event handler: shown, and the
    // event loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;

    // The critical box titled "Tickaro"; a full stop is added to a text that ends
    // in a letter or a digit.
    static void ShowException(const QString &message);
    static void ShowException(std::exception_ptr error);
    // Where ShowException's text (and the timer's error) goes instead of the box; nullptr
    // (the default) shows the box. For callers that must not block on a modal box, such as
    // the fuzz targets and a command from the bus. Returns the sink it replaces.
    using MessageSink = void (*)(const QString &text);
    static MessageSink SetMessageSink(MessageSink sink);

    // Runs a handler so that no exception crosses Qt's event loop.
    template <typename F> static void Guard(F &&handler)
    {
        try {
            std::forward<F>(handler)();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }

    // The text of an error as the user sees it (full stop rule applied).
    static QString ExceptionText(const QString &message);
};
