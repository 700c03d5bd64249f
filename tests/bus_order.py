#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A client on one connection that sends its calls without waiting for the answers, from
# the moment the timer's name is taken: COUNT pairs of Countdown(Ns) and Get(Text). Each
# Get must see the Countdown sent just before it. Prints what came out of order; exits 1
# when anything did, 2 when the name never came.
# Usage: bus_order.py SERVICE COUNT
import sys
import time

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

DBusGMainLoop(set_as_default=True)
service, count = sys.argv[1], int(sys.argv[2])
bus = dbus.SessionBus()
deadline = time.monotonic() + 20
while not bus.name_has_owner(service):
    if time.monotonic() > deadline:
        print("the name %s was never taken" % service)
        sys.exit(2)
    time.sleep(0.001)
node = bus.get_object(service, "/io/github/tickaro/Tickaro", introspect=False)
timer = dbus.Interface(node, "io.github.tickaro.Timer")
properties = dbus.Interface(node, "org.freedesktop.DBus.Properties")
loop = GLib.MainLoop()
answers = {}


def keep(key):
    def answered(*values):
        answers[key] = str(values[0]) if values else ""
        if len(answers) == 2 * count:
            loop.quit()

    def failed(error):
        answered("error: %s" % error.get_dbus_message())

    return answered, failed


for n in range(1, count + 1):
    answered, failed = keep(("set", n))
    timer.Countdown("%ds" % n, reply_handler=answered, error_handler=failed, timeout=30)
    answered, failed = keep(("get", n))
    properties.Get("io.github.tickaro.Timer", "Text", reply_handler=answered, error_handler=failed, timeout=30)
GLib.timeout_add_seconds(30, loop.quit)
loop.run()
wrong = []
for n in range(1, count + 1):
    if answers.get(("set", n)) != "":
        wrong.append("Countdown %ds: %s" % (n, answers.get(("set", n), "no answer")))
    if answers.get(("get", n)) != "00:00:%02d" % n:
        wrong.append("Text after Countdown %ds: %s" % (n, answers.get(("get", n), "no answer")))
print("\n".join(wrong))
sys.exit(1 if wrong else 0)
