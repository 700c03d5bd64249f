#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What ticks do, the same however they come, on the real program on a real X server and a
# private session bus: a sequence's process stopped (SIGSTOP) across several phase ends
# runs the command at the end once for each, with its own phase; an alarm at a set moment
# that stops the count stops a sequence in the phase it comes in, whether the ticks come
# one by one, in a burst after SIGSTOP/SIGCONT, or at a resume after a kill.
# Usage: dbus-run-session -- e2e_bursts.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_bursts.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

status_is() { [[ "$(tickaro status)" == "$1" ]]; }
quit_tickaro() {
    tickaro quit || fail "'tickaro quit' failed"
    wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
    wait "$app_pid" || fail "the program ended with a failure after 'quit'"
    app_pid=
}
# burst SECONDS: the process stopped that long, so that the ticks meanwhile come at once.
burst() {
    kill -STOP "$app_pid"
    sleep "$1"
    kill -CONT "$app_pid"
}

# Each phase end, and the last end, appends what ended to a log.
mkdir -p "$work/config"
cat >"$work/config/Tickaro.ini" <<INI
[Setting]
AutoReset=0
[Extras]
EndCommand=echo "\$TICKARO_EVENT \$TICKARO_PHASE" >>'$work/ends'
INI
start_tickaro "$program"
echo "window $win is mapped"

# Nine phases of a second: two stops of 3.2 s cover three or four ends each, at most the
# four commands that run at once.
tickaro sequence 'S: a 1s, b 1s, c 1s, d 1s, e 1s, f 1s, g 1s, h 1s, i 1s' || fail "sequence failed"
sleep 0.3
burst 3.2
sleep 0.6
burst 3.2
wait_until 15 status_is $'00:00:00\tstopped\ti' || fail "the sequence did not run to its end: $(tickaro status)"
expected=$'end i\nphase a\nphase b\nphase c\nphase d\nphase e\nphase f\nphase g\nphase h'
wait_until 5 test "$(sort "$work/ends" 2>/dev/null)" == "$expected" ||
    fail "the ends ran the command as: $(sort "$work/ends" | tr '\n' ',') (expected each phase once)"
echo "every phase end of two bursts ran its command: $(tr '\n' ',' <"$work/ends")"
quit_tickaro

# The alarm at 00:00:02.00 stops the count, in the phase it comes in.
cat >"$work/config/Tickaro.ini" <<INI
[General]
DisplayType=3
[Setting]
EnableAlarm=1
AlarmTime=00000200
StopTimer=1
INI
start_tickaro "$program"
stopped_in_a=$'00:00:02.00\tstopped\ta'

tickaro sequence 'A: a 5s, b 5s, c 5s' || fail "sequence failed"
wait_until 10 status_is "$stopped_in_a" || fail "ticks one by one: $(tickaro status)"
echo "one by one: $(tickaro status | tr '\t' ' ')"

tickaro sequence 'A: a 5s, b 5s, c 5s' || fail "sequence failed"
sleep 0.5
burst 7
wait_until 5 status_is "$stopped_in_a" || fail "a burst of 7 s from 0.5 s in: $(tickaro status)"
echo "a burst of 7 s: $(tickaro status | tr '\t' ' ')"

tickaro sequence 'A: a 5s, b 5s, c 5s' || fail "sequence failed"
sleep 0.5
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
[[ -s "$work/state/Tickaro/count.ini" ]] || fail "the sequence was not kept across the kill"
sleep 8
# The window is titled by the phase it resumes in: waited for through the bus instead.
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" >>"$work/tickaro.log" 2>&1 &
app_pid=$!
wait_until 20 status_is "$stopped_in_a" || fail "a resume 8 s later: $(tickaro status 2>&1)"
echo "a resume 8 s later: $(tickaro status | tr '\t' ' ')"
quit_tickaro
echo "PASS"
