// SPDX-License-Identifier: MIT
// Turns SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C) into an orderly close
// of the main window on the UI thread; a second signal ends the program at once.
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

Q_SIGNALS:
    // The first of the watched signals arrived.
    void CloseRequested(int signalNumber);

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
