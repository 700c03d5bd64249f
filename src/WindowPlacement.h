// SPDX-License-Identifier: MIT
// The main window comes back where it was: its place is remembered in the state
// directory when it moves and at exit, and restored at start-up, onto a screen that
// exists now.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QWidget;
class StateStore;

struct ScreenArea {
    QString name;
    QRect geometry; // the whole screen
    QRect available; // without panels and docks
};

// Where a window whose frame was `frame` on the screen `screenName` goes now: where it was
// when it lies wholly on one of `screens`; else moved fully onto the screen it was on, if
// that one still exists and it still touches it, or onto the screen nearest to it (into
// its available area, top-left first when the window is the larger).
QPoint PlaceOnScreens(const QRect &frame, const QString &screenName, const QList<ScreenArea> &screens);

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QWidget &window, StateStore &store);

    // Before the window is first shown, and before anything else moves it. A first start,
    // or a file that cannot be used, keeps the place the window has.
    void Restore();
    // Writes the place now, when it differs from the one last written.
    void Save();

    // How long a move waits before it is written: a drag is written once a second.
    static constexpr int SaveDelayMs = 1000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    StateStore &m_store;
    QTimer m_delay;
    QPoint m_saved; // the place restored or last written
};
