#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The History window follows the file on the real program: the unnamed timer's window open
# (Ctrl+H), while the timer "work", another process, runs a countdown, a sequence, a count
# killed and resumed, and a sequence held by SIGSTOP to its end; each of its runs shows in
# the open window's table once, as a screen reader reads the table (AT-SPI, pyatspi),
# without opening the window again. While the window is open the program watches the file
# (inotify watches of its own); closed, it watches nothing more than before, and opened
# again it shows what came meanwhile.
# Usage: dbus-run-session -- e2e_historywindow.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_historywindow.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# The Debian package of pyatspi is for the system's Python, whatever python3 is first on PATH.
python=/usr/bin/python3

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool timeout dbus-send
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (./test.sh installs python3-pyatspi)"

start_e2e_session
echo "Xvfb is on display $DISPLAY"

bus_pid= named_pid=
trap 'stop_pids "$app_pid" "$named_pid" "$bus_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
start_atspi_bus

mkdir -p "$work/config"
printf '[Extras]\nNotify=0\n' >"$work/config/Tickaro.ini"
printf '[Extras]\nNotify=0\n' >"$work/config/Tickaro-work.ini"
start_tickaro "$program"
work() { tickaro --name work "$@"; }
start_named_tickaro "$program" work

# watches PID: the inotify watches the process holds.
watches() {
    local fd n=0
    for fd in /proc/"$1"/fd/*; do
        [[ $(readlink "$fd" 2>/dev/null) == 'anon_inode:inotify' ]] || continue
        n=$((n + $(grep -c '^inotify wd:' "/proc/$1/fdinfo/${fd##*/}" || true)))
    done
    echo "$n"
}
# cells NAME: the table cells of the unnamed timer's windows with that text.
cells() {
    local tree
    tree=$(timeout 20 "$python" "$here/atspi_probe.py" tree "$app_pid" 2>&1) || return 1
    grep -cP "^\\d+\\ttable cell\\t\\Q$1\\E\\t" <<<"$tree" || true
}
has_cells() { [[ $(cells "$1") == "$2" ]]; }
is_running() { [[ "$(work status)" == *$'\trunning'* ]]; }
is_stopped() { [[ "$(work status)" == *$'\tstopped'* ]]; }
# runs_to_end: waits for the named timer's count to run and then to stop.
runs_to_end() {
    wait_until 5 is_running || fail "'work' did not run: $(work status)"
    wait_until 15 is_stopped || fail "'work' did not end: $(work status)"
}
open_history() {
    timeout 10 xdotool windowactivate --sync "$win" || fail "the timer's window could not be activated"
    xdotool key ctrl+h
    history_win=$(find_window 10 --onlyvisible --name '^History$') || true
    [[ -n $history_win ]] || fail "Ctrl+H opened no window titled 'History'"
}

before=$(watches "$app_pid")
open_history
wait_until 10 has_cells Countdown 0 || fail "the empty history shows runs"
((($(watches "$app_pid")) > before)) || fail "the open window watches nothing ($(watches "$app_pid") watches)"

# Another process's runs, each shown once in the open window, the sequence's phases too.
work countdown 1s
work start
runs_to_end
wait_until 10 has_cells Countdown 1 || fail "work's countdown did not show: $(cells Countdown) rows"
wait_until 10 has_cells work 1 || fail "the run is not shown as work's"
work sequence 'p 1s, q 1s' || fail "the sequence did not start"
runs_to_end
wait_until 10 has_cells 'Sequence phase' 2 || fail "$(cells 'Sequence phase') phases shown, not 2"
work countdown 3s
work start
sleep 0.5
kill -KILL "$named_pid"
wait "$named_pid" 2>/dev/null || true
start_named_tickaro "$program" work
runs_to_end
wait_until 10 has_cells Countdown 2 || fail "the resumed countdown did not show: $(cells Countdown) rows"
sleep 1
has_cells Countdown 2 || fail "$(cells Countdown) countdowns shown, not 2"
# A burst: "work" held (SIGSTOP) through a whole sequence of three phases and let go; the
# three phases it then ends at once are three rows.
work sequence 'x 1s, y 1s, z 1s' || fail "the sequence did not start"
wait_until 5 is_running || fail "the sequence did not run: $(work status)"
kill -STOP "$named_pid"
sleep 4
kill -CONT "$named_pid"
wait_until 15 is_stopped || fail "the sequence did not end after the burst: $(work status)"
wait_until 10 has_cells 'Sequence phase' 5 || fail "$(cells 'Sequence phase') phases shown after the burst, not 5"

# Closed, it watches nothing of its own; opened again, it shows the run that came meanwhile.
# Pressed as a user presses it: a key sent to the window by its id would find it gone at the
# key's release (the window is destroyed as it closes).
timeout 10 xdotool windowactivate --sync "$history_win" || fail "the History window could not be activated"
xdotool key Escape
wait_until 5 eval '[[ -z $(xdotool search --onlyvisible --name "^History\$" 2>/dev/null) ]]' ||
    fail "Esc did not close the History window"
(($(watches "$app_pid") == before)) || fail "the closed window still watches ($(watches "$app_pid"), not $before)"
work countdown 1s
work start
runs_to_end
open_history
wait_until 10 has_cells Countdown 3 || fail "the run made while it was closed did not show: $(cells Countdown)"
echo "ok"
