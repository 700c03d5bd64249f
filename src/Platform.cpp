// SPDX-License-Identifier: MIT
#include "Platform.h"

#include <QGuiApplication>
#include <QWidget>

// Picks xcb when no platform is set for Qt, the session looks like Wayland and an X display is
// present, and passes that choice to Qt through the environment.
QByteArray ChoosePlatform(const SessionEnvironment &environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (wayland && !environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void ChoosePlatformFromEnvironment()
{
    const QByteArray platform = ChoosePlatform(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void SendImagesThroughConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

bool WindowSystemKeepsOnTop()
{
    // Compares only the start of the name, so that variants such as wayland-egl count too.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool WindowSystemShowsOpacity()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void BringWindowBack(QWidget &window)
{
    // Wayland lets a program neither raise its window nor take it out of its minimised state,
    // and does not say whether it is minimised: a window that is not the active one is shown
    // anew there, which brings it up on top, where the compositor puts it.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) && window.isVisible()
        && !window.isActiveWindow())
        window.hide();
    // A minimised window is restored, as a covered one is raised.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
