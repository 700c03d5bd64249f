// SPDX-License-Identifier: MIT
// Which windowing platform to run on. Wayland lets no program keep its window on top or
// place it, so where a Wayland session also offers XWayland, Tickaro runs through it.
#pragma once

#include <QByteArray>

class QWidget;

struct SessionEnvironment {
    QByteArray qtPlatform; // QT_QPA_PLATFORM: the user's own choice wins
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray x11Display; // DISPLAY: set by XWayland when it runs
};

// The platform to force, or an empty array to leave Qt's own choice.
QByteArray ChoosePlatform(const SessionEnvironment &environment);

// Reads the environment, and sets QT_QPA_PLATFORM when a choice is made. Must run before
// the application object is created.
void ChoosePlatformFromEnvironment();

// Has Qt send the window's pixels to the X server through the connection instead of shared
// memory, unless the user chose otherwise (QT_XCB_NO_MITSHM). With shared memory Qt waits for
// the server to finish reading the image before it paints into it again: a round trip that
// wakes two threads at every change of the display, a hundred times a second while
// hundredths are shown. The window is a few kilobytes, cheaper to send than to wait for.
// Must run before the application object is created.
void SendImagesThroughConnection();

// Whether the window system can keep a window on top (false on native Wayland).
bool WindowSystemKeepsOnTop();

// Whether a window's opacity can be seen (false on native Wayland, where Qt offers none).
bool WindowSystemShowsOpacity();

// Shows the window, restored if it was minimised, raised and active: the Show command, its
// global key and the tray's click. Natively on Wayland a window that is not the active one is
// shown anew, where the compositor puts it: the only way there to bring it up.
void BringWindowBack(QWidget &window);
