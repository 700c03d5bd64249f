// SPDX-License-Identifier: MIT
#include "Platform.h"

#include <QGuiApplication>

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
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool WindowSystemShowsOpacity()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
