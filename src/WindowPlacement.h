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
// its available area; one wider than that keeps its right end with the close button in
// it, one taller its top).
QPoint PlaceOnScreens(const QRect &frame, const QString &screenName, const QList<ScreenArea> &screens);

// Where a window whose frame would be `wanted` goes when it has no place of its own: there
// when it covers none of `others` (the frames of the other timers' windows); else at the
// free place nearest to it in `area`, beside one of the others first. Where no place in
// the area is free, where it wanted to be.
QPoint PlaceApart(const QRect &wanted, const QList<QRect> &others, const QRect &area);

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QWidget &window, StateStore &store);

    // Before the window is first shown, and before anything else moves it. A first start,
    // or a file that cannot be used, keeps the place the window has unless another timer's
    // window is there (the others' files in the state directory say where they are): then it
    // goes where it covers none. That place is written a second later, so that the timer
    // started next keeps clear of this one too.
    void Restore();
    // Writes the place now, when it differs from the one last written.
    void Save();
    // Moves the window inside its screen's work area where it reaches past it; a window
    // wider than the screen keeps its right end, with the close button, on it.
    void KeepOnScreen();

    // How long a move waits before it is written: a drag is written once a second.
    static constexpr int SaveDelayMs = 1000;

Q_SIGNALS:
    // The window became wider than its screen, said once.
    void TooWide();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeApart();

    QWidget &m_window;
    StateStore &m_store;
    QTimer m_delay;
    QPoint m_saved; // the place restored or last written
    QSize m_savedSize; // the frame's size as written: other timers keep clear of it
    bool m_restored = false; // placed at start-up: from then on kept on the screen
    bool m_saidTooWide = false;
};
