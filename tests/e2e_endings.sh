#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end of a countdown on the real program, on a real X server and a private session
# bus: black while counting, orange in the warning before the end, red and past zero
# ("-") after it, grey once stopped; Add a Minute from the command line and by its key.
# Usage: dbus-run-session -- e2e_endings.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_endings.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xwd python3 timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

# pixels R G B: how many pixels of the window have that colour.
pixels() { xwd -silent -id "$win" | python3 "$here/xwd_colour.py" "$@"; }
shows() { (($(pixels "$@") > 20)); }
# The shown time in whole seconds, negative past zero; the checks below go by it, not by
# sleeps, so that a busy machine (a capture can take a second or more) changes nothing.
left() {
    tickaro status | awk -F'[:\t]' '{ s = $1 ~ /^-/ ? -1 : 1; h = $1; sub(/^-/, "", h)
                                       print s * ((h * 60 + $2) * 60 + $3) }'
}
left_below() { (($(left) < $1)); }

mkdir -p "$work/config"
cat >"$work/config/Tickaro.ini" <<'INI'
[Setting]
RevCount=1
RevTime=00003000
[Extras]
WarnTime=00001000
Overtime=1
ShowProgress=1
INI

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
shows 128 128 128 || fail "the stopped countdown is not grey"

xdotool key space
wait_until 5 left_below 30 || fail "the countdown did not start: $(tickaro status)"
shows 0 0 0 && ! shows 204 102 0 || fail "the countdown is not black while counting"
(($(left) > 10)) || fail "the captures took the countdown into its warning before they ended: $(tickaro status)"
echo "black while counting"
wait_until 30 left_below 10 || fail "the countdown did not reach its warning: $(tickaro status)"
shows 204 102 0 || fail "the warning is not orange: $(tickaro status)"
echo "orange in the warning: $(tickaro status)"
wait_until 30 left_below 0 || fail "not counting on past zero: $(tickaro status)"
[[ "$(tickaro status)" == -*$'\trunning' ]] || fail "not counting on past zero: $(tickaro status)"
shows 204 0 0 || fail "past zero is not red"
echo "red past zero: $(tickaro status)"

# Add a Minute from the command line and by its key: back below zero, counting down.
over=$((-$(left)))
tickaro add 1m || fail "'tickaro add 1m' failed"
now=$(left)
((now > 0 && now <= 60 - over)) || fail "a minute added $over s past zero: $(tickaro status)"
xdotool key plus
((now + 50 < $(left))) || fail "the + key added no minute: $(tickaro status)"
shows 0 0 0 || fail "not black again after the added minutes"
echo "Add a Minute by command and by key: $(tickaro status)"

xdotool key space
sleep 0.3
shows 128 128 128 && ! shows 0 0 0 || fail "not grey once stopped"
[[ "$(tickaro status)" == *$'\tstopped' ]] || fail "Space did not stop the count"
echo "grey once stopped"

tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
app_pid=
