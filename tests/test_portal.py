#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A desktop portal with global shortcuts (org.freedesktop.portal.GlobalShortcuts, version
# 2) on the session bus, as a separate program is to the timer: each method answers with a
# Request path and then its Response signal. It writes each bind to LOG as a line
# "bind SESSION ID=TRIGGER ..." and, when the file PRESS appears, sends Activated for the
# id written in it on the last bound session, then removes the file.
# Usage: test_portal.py LOG PRESS
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib
import os

PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.GlobalShortcuts"
log_path, press_path = sys.argv[1], sys.argv[2]


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        with open(log_path, "a") as log:
            log.write("closed %s\n" % self._object_path)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.last_session = None

    def respond(self, sender, options, results):
        path = "%s/request/%s/%s" % (PATH, sender_part(sender), options["handle_token"])
        request = Request(self.bus, path)

        def send():
            request.Response(dbus.UInt32(0), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.idle_add(send)
        return dbus.ObjectPath(path)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != IFACE or name != "version":
            raise dbus.exceptions.DBusException("No such property", name="org.freedesktop.DBus.Error.InvalidArgs")
        return dbus.UInt32(2)

    @dbus.service.method(IFACE, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        session = "%s/session/%s/%s" % (PATH, sender_part(sender), options["session_handle_token"])
        Session(self.bus, session)
        return self.respond(sender, options, {"session_handle": dbus.String(session)})

    @dbus.service.method(IFACE, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent, options, sender=None):
        self.last_session = session
        given = []
        words = []
        for shortcut_id, info in shortcuts:
            trigger = info.get("preferred_trigger", "")
            words.append("%s=%s" % (shortcut_id, trigger))
            given.append(dbus.Struct((shortcut_id, dbus.Dictionary(
                {"description": info.get("description", ""), "trigger_description": trigger}, signature="sv"))))
        with open(log_path, "a") as log:
            log.write("bind %s %s\n" % (session, " ".join(words)))
        self.shortcuts = dbus.Array(given, signature="(sa{sv})")
        return self.respond(sender, options, {"shortcuts": self.shortcuts})

    @dbus.service.method(IFACE, in_signature="oa{sv}", out_signature="o", sender_keyword="sender")
    def ListShortcuts(self, session, options, sender=None):
        return self.respond(sender, options, {"shortcuts": self.shortcuts})

    @dbus.service.signal(IFACE, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    # Kept: the name is given up when this object goes.
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)

    def poll():
        if os.path.exists(press_path) and portal.last_session:
            with open(press_path) as press:
                shortcut_id = press.read().strip()
            os.remove(press_path)
            portal.Activated(portal.last_session, shortcut_id, dbus.UInt64(0), dbus.Dictionary({}, signature="sv"))
        return True

    GLib.timeout_add(50, poll)
    with open(log_path, "a") as log:
        log.write("ready\n")
    GLib.MainLoop().run()
    del name


main()
