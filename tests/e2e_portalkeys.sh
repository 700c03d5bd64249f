#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Global keys through the desktop portal, with the real program and a portal that is a
# program of its own (tests/test_portal.py, python3-dbus) on a private bus: the keys bound
# with their preferred triggers, the portal's Activated starts the count, no X11 grab is
# made meanwhile (the key pressed on the X server does nothing), and a second press
# stops it.
# Usage: dbus-run-session -- e2e_portalkeys.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_portalkeys.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool /usr/bin/python3

start_e2e_session
portal_pid=
trap 'stop_pids "$app_pid" "$portal_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
echo "Xvfb is on display $DISPLAY"

/usr/bin/python3 "$here/test_portal.py" "$work/portal.log" "$work/press" 2>"$work/portal.err" &
portal_pid=$!
wait_until 10 grep -qs '^ready$' "$work/portal.log" || fail "the test portal did not start: $(cat "$work/portal.err")"

mkdir -p "$work/config"
printf '[Extras]\nKeyStartStop=Ctrl+Alt+S\nKeyLap=Ctrl+Alt+L\n' >"$work/config/Tickaro.ini"
start_tickaro "$program"
wait_until 10 grep -q '^bind .* StartStop=CTRL+ALT+s Lap=CTRL+ALT+l$' "$work/portal.log" ||
    fail "the keys were not bound: $(cat "$work/portal.log" "$work/portal.err")"
echo "bound: $(grep '^bind' "$work/portal.log")"

running() { tickaro status | grep -q running; }
# The portal has the key: the X server's press reaches no grab of the program.
xdotool key ctrl+alt+s
sleep 0.5
! running || fail "the X11 key acted although the portal has the keys"
echo StartStop >"$work/press"
wait_until 5 running || fail "the portal's Activated did not start the count: $(tickaro status)"
echo "Activated started the count: $(tickaro status)"
echo StartStop >"$work/press"
stopped() { ! running; }
wait_until 5 stopped || fail "the second Activated did not stop the count"
echo "PASS"
