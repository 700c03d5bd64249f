#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line against the real program on a real X server and window manager, on a
# private session bus: a second start raises and activates the running window and ends,
# as "show" does, and both restore a minimised one; a named timer has a window of its own
# titled "NAME - Tickaro"; commands reach each timer without its window having the focus;
# one client's calls sent without waiting are carried out in the order they were sent.
# Usage: dbus-run-session -- e2e_remote.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_remote.sh PATH_TO_TICKARO}

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xmessage timeout /usr/bin/python3

start_e2e_session
echo "Xvfb is on display $DISPLAY"

active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

start_tickaro "$program"
echo "window $win is mapped"

# Another program takes the focus; a second start gives it back to the timer.
xmessage -geometry +500+300 'another program' >/dev/null 2>&1 &
other_pid=$!
trap 'stop_pids "$other_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
other=$(find_window 10 --onlyvisible --name '^xmessage$') || true
timeout 10 xdotool windowactivate --sync "$other" || fail "xmessage could not be activated"
wait_until 5 active_is "$other" || fail "xmessage did not become active"

status=0
timeout 20 "$program" >/dev/null 2>&1 || status=$?
((status == 0)) || fail "a second start ended with status $status"
wait_until 5 active_is "$win" || fail "a second start did not activate the running window"
[[ $(xdotool search --onlyvisible --name '^Tickaro$' | wc -l) == 1 ]] || fail "a second window was opened"
echo "a second start activates the running window and ends"

timeout 10 xdotool windowactivate --sync "$other"
tickaro show || fail "show failed"
wait_until 5 active_is "$win" || fail "'tickaro show' did not activate the window"
echo "'tickaro show' activates it"

# A minimised window is restored, raised and activated: by show, and by a second start.
viewable() { xwininfo -id "$win" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable; }
for restore in show start; do
    timeout 10 xdotool windowminimize --sync "$win" || fail "the window could not be minimised"
    wait_until 5 hidden || fail "the window did not go down"
    if [[ $restore == show ]]; then
        tickaro show || fail "show failed on a minimised window"
    else
        tickaro || fail "a second start failed on a minimised window"
    fi
    wait_until 5 viewable || fail "'$restore' left the window minimised"
    wait_until 5 active_is "$win" || fail "'$restore' did not activate the restored window"
done
echo "show and a second start restore a minimised window"

# Commands act while another window has the focus.
timeout 10 xdotool windowactivate --sync "$other"
tickaro toggle || fail "toggle failed"
sleep 1.2
[[ "$(tickaro status)" == 00:00:0[1-9]$'\trunning' ]] || fail "toggle did not start the count: $(tickaro status)"
active_is "$other" || fail "a command took the focus"
echo "toggle starts the count without the focus"

tickaro --name work countdown 25m || fail "a named countdown failed"
named=$(find_window 20 --onlyvisible --name '^work - Tickaro$') ||
    fail "no window titled 'work - Tickaro'"
[[ -n "$named" && "$named" != "$win" ]] || fail "the named timer has no window of its own"
[[ "$(tickaro --name work status)" == $'00:25:00\tstopped' ]] || fail "the named timer: $(tickaro --name work status)"
[[ "$(tickaro status)" == *$'\trunning' ]] || fail "the named timer changed the unnamed one"
echo "a named timer runs beside it, in its own window"

# A timer started in German: what scripts read of it is the same bytes whatever the
# language of the command, and of the timer; what people read is the language's.
LANGUAGE=de LANG=de_DE.UTF-8 tickaro --name talk sequence "Talk: Work 25m, Rest 5m x4" ||
    fail "a sequence in German failed"
find_window 20 --onlyvisible --name '^Work 1/4 - talk - Tickaro$' >/dev/null ||
    fail "no window for the German timer"
tickaro --name talk stop
c_status=$(LANG=C tickaro --name talk status)
[[ "$c_status" == $'00:2'[45]:[0-9][0-9]$'	stopped	Work 1/4' ]] || fail "status in C: $c_status"
for locale in "de de_DE.UTF-8" "ja ja_JP.UTF-8" "pt_BR pt_BR.UTF-8"; do
    read -r language lang <<<"$locale"
    shown=$(LANGUAGE=$language LANG=$lang tickaro --name talk status)
    [[ "$shown" == "$c_status" ]] || fail "status in $language: '$shown', in C: '$c_status'"
done
german=$(LANGUAGE=de LANG=de_DE.UTF-8 tickaro --name talk countdown 5x 2>&1) && fail "countdown 5x was taken"
[[ "$german" == *"unbekannte Einheit"* ]] || fail "the error is not in German: $german"
english=$(LANG=C tickaro --name talk countdown 5x 2>&1) && fail "countdown 5x was taken"
[[ "$english" == *"unknown unit"* ]] || fail "the error in C is not in English: $english"
tickaro --name talk quit
echo "status is the same in C, German, Japanese and Portuguese; errors are each language's"

tickaro --name work quit
tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
wait "$app_pid" || fail "the program ended with a failure after 'quit'"
app_pid=
echo "quit ends both"

# One client's calls, sent without waiting from the moment the name is taken (while the
# timer still starts, and after), are carried out in the order they were sent. 60 calls:
# a timer that is starting holds at most 64 and turns the rest away.
for round in 1 2 3 4 5 6; do
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" --name order \
        >>"$work/tickaro.log" 2>&1 &
    app_pid=$!
    out_of_order=$(/usr/bin/python3 "$here/bus_order.py" io.github.tickaro.Tickaro.order 30) ||
        fail "round $round: calls sent without waiting were carried out out of order: $out_of_order"
    tickaro --name order quit
    wait "$app_pid" || fail "the timer 'order' ended with a failure after 'quit'"
    app_pid=
done
echo "calls sent without waiting are carried out in the order they were sent"
