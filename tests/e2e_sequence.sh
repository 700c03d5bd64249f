#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A sequence of countdowns on the real program, on a real X server and a private session
# bus: started from the command line, it runs through its short phases by itself, the
# window's title and "tickaro status" say the phase; "next" skips one; a text that cannot
# be read is refused with where it fails; quit during a sequence leaves the user's own
# stopwatch in the settings.
# Usage: dbus-run-session -- e2e_sequence.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_sequence.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

# The last end stops at zero (no auto reset), so the end is seen however busy the machine.
mkdir -p "$work/config"
printf '[Setting]\nAutoReset=0\n' >"$work/config/Tickaro.ini"
start_tickaro "$program"
echo "window $win is mapped"

phase() { tickaro status | cut -f3; }
phase_is() { [[ "$(phase)" == "$1" ]]; }
title_is() { [[ "$(xdotool getwindowname "$win")" == "$1" ]]; }

status=0
out=$(tickaro sequence 'a 1s, b 2q' 2>&1) || status=$?
((status == 2)) || fail "an unreadable sequence ended with status $status"
[[ $out == *"character "* ]] || fail "an unreadable sequence did not say where: $out"
[[ "$(tickaro status | awk -F'\t' '{ print NF }')" == 2 ]] || fail "status has a third field with no sequence"
status=0
out=$(tickaro next 2>&1) || status=$?
((status == 1)) || fail "next without a sequence ended with status $status: $out"
echo "an unreadable sequence and next without one are refused"

tickaro sequence 'a 1s, b 1s x2' || fail "sequence failed"
wait_until 5 phase_is 'a 1/2' || fail "the first phase is not shown: $(tickaro status)"
wait_until 10 phase_is 'b 1/2' || fail "the second phase did not follow: $(tickaro status)"
wait_until 5 title_is 'b 1/2 - Tickaro' || title_is 'a 2/2 - Tickaro' ||
    fail "the title does not say the phase: $(xdotool getwindowname "$win")"
wait_until 10 phase_is 'b 2/2' || fail "the second round did not come: $(tickaro status)"
ended() { [[ "$(tickaro status)" == $'00:00:00\tstopped\tb 2/2' ]]; }
wait_until 10 ended || fail "the sequence did not run to its end: $(tickaro status)"
echo "a sequence runs through its phases by itself"

tickaro sequence 'a 30s, b 30s' || fail "sequence failed"
wait_until 5 phase_is 'a' || fail "the sequence did not start: $(tickaro status)"
tickaro next || fail "next failed"
[[ "$(tickaro status)" == *$'\trunning\tb' ]] || fail "next did not go to the next phase: $(tickaro status)"
echo "next skips a phase"

# A sequence's countdown is not the user's: quit while it runs, and the stopwatch is what
# the settings keep and what the next start shows.
tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
wait "$app_pid" || fail "the program ended with a failure after 'quit'"
grep -qx 'RevCount=0' "$work/config/Tickaro.ini" || fail "the sequence was saved as the count: $(cat "$work/config/Tickaro.ini")"
start_tickaro "$program"
[[ "$(tickaro status)" == $'00:00:00\tstopped' ]] || fail "the next start is not the stopwatch: $(tickaro status)"
echo "a sequence left the user's stopwatch in the settings"

tickaro countdown 5m || fail "countdown failed"
[[ "$(tickaro status)" == $'00:05:00\tstopped' ]] || fail "a countdown did not end the sequence: $(tickaro status)"
wait_until 5 title_is 'Tickaro' || fail "the title still names a phase: $(xdotool getwindowname "$win")"
echo "a plain countdown ends the sequence"

tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
wait "$app_pid" || fail "the program ended with a failure after 'quit'"
app_pid=
