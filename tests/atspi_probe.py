#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads a running program's accessibility tree from the AT-SPI bus as a screen reader does.
# Usage:
#   atspi_probe.py tree PID      one line per object: depth, role, name, value, focused
#   atspi_probe.py listen PID S  prints "ready" once listening, then each name change the
#                                program announces for S seconds: role and the name read then
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def value_of(accessible):
    try:
        return "%g" % accessible.queryValue().currentValue
    except NotImplementedError:
        return "-"


def walk(accessible, depth, out):
    if depth > 8:  # the program's tree is shallow; a cycle would never end
        return
    focused = accessible.getState().contains(pyatspi.STATE_FOCUSED)
    out.append("%d\t%s\t%s\t%s\t%s" % (depth, accessible.getRoleName(), accessible.name, value_of(accessible),
                                       "focused" if focused else "-"))
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def tree(pid):
    app = application(pid)
    if app is None:
        print("no application with process id %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    out = []
    walk(app, 0, out)
    print("\n".join(out))
    return 0


def listen(pid, seconds):
    def on_name_change(event):
        source = event.source
        if source.get_process_id() == pid:
            print("%s\t%s" % (source.getRoleName(), source.name), flush=True)

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

    # The program learns of a new listener over the bus: give it a moment before saying so.
    def ready():
        print("ready", flush=True)
        GLib.timeout_add(int(seconds * 1000), stop)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(1000, ready)
    pyatspi.Registry.start()
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "tree":
        return tree(int(argv[2]))
    if len(argv) == 4 and argv[1] == "listen":
        return listen(int(argv[2]), float(argv[3]))
    print("usage: atspi_probe.py tree PID | listen PID SECONDS", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
