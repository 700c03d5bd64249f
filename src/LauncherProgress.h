// SPDX-License-Identifier: MIT
// A countdown's progress on the task bar's launcher, where the desktop shows it (the
// com.canonical.Unity.LauncherEntry signal that KDE's task manager, Dash to Dock and Plank
// read): the part done, and urgency while the alarm rings. Offered with the tray icon.
#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

class TForm1;

class LauncherProgress : public QObject {
    Q_OBJECT
public:
    static const QString kObjectPath;
    static const QString kAppUri; // "application://io.github.tickaro.Tickaro.desktop"

    LauncherProgress(TForm1 &form, QDBusConnection bus);

    // What the launcher is to show now: progress, progress-visible, urgent.
    QVariantMap Properties() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Looked at in the same turn, so that a step goes to the bus with the tray's picture.
    void changed();
    // Sends Update with what differs from what was last sent, at most about once a second:
    // what changed sooner waits, and nothing waits that would send nothing.
    void update();

    TForm1 &m_form;
    QDBusConnection m_bus;
    bool m_started = false;
    QTimer m_look; // a change to look at in this turn
    QTimer m_later; // a change that came too soon after the last
    QElapsedTimer m_sinceUpdate;
    QVariantMap m_sent;
};
