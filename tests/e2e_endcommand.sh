#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# "Run at the end:" on the real program, on a real X server and a private session bus: a
# countdown's end runs the command with what ended in its environment and its output in
# the program's error output, and a command still running when the program quits is left
# to finish its work.
# Usage: dbus-run-session -- e2e_endcommand.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_endcommand.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

mkdir -p "$work/config"
# A countdown of 2 s whose alarm sounds at zero; the command says what it was given, then
# waits for the script's word, which comes once the program has ended (or for the end of
# the script's directory, so that a failed run leaves nothing behind).
cat >"$work/config/Tickaro.ini" <<INI
[Setting]
RevCount=1
RevTime=00000200
EnableAlarm=1
AlarmRev=1
[Extras]
EndCommand=echo "output of \$TICKARO_EVENT"; printf '%s|%s|%s|%s\n' "\$TICKARO_EVENT" "\$TICKARO_NAME" "\$TICKARO_PHASE" "\$TICKARO_TIME" >'$work/ended'; while [ -d '$work' ] && [ ! -e '$work/go' ]; do sleep 0.1; done; touch '$work/finished'
INI

start_tickaro "$program"
tickaro start || fail "'tickaro start' failed"
wait_until 20 test -s "$work/ended" || fail "the command did not run at the countdown's end: $(tickaro status)"
[[ "$(cat "$work/ended")" == "end|||00:00:02" ]] || fail "the command was given '$(cat "$work/ended")'"
echo "ran at the end with: $(cat "$work/ended")"
wait_until 5 grep -q '^output of end$' "$work/tickaro.log" || fail "the command's output is not in the program's"
echo "its output in the program's error output"

# The program ends while the command waits: the command still finishes.
tickaro quit || fail "'tickaro quit' failed"
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
app_pid=
touch "$work/go"
wait_until 10 test -e "$work/finished" || fail "the command did not finish after the program ended"
echo "the command finished after the program ended"
echo "PASS"
