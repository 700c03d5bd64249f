// SPDX-License-Identifier: MIT
// Which windowing platform to run on. Wayland lets no program keep its window on top or
// place it, so where a Wayland session also offers XWayland, Tickaro runs through it.
#pragma once

#include <QByteArray>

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

// Whether the window system can keep a window on top (false on native Wayland).
bool WindowSystemKeepsOnTop();
