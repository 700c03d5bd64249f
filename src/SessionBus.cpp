// SPDX-License-Identifier: MIT
// The session bus found where it is, never launched.
#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool FindSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return qgetenv("DBUS_SESSION_BUS_ADDRESS") != kNoSessionBusAddress;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/'))
        return false;
    const QByteArray path = runtime + "/bus";
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Written as an address: every byte but the few the address syntax leaves alone escaped.
    QByteArray address = "unix:path=";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
                           || std::strchr("-_/.\\*", c) != nullptr;
        address += plain ? QByteArray(1, c) : '%' + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

bool UseSessionBusWithoutLaunching()
{
    if (FindSessionBus())
        return true;
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBusAddress);
    return false;
}
