#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The history on a disk that fills, on the real program under a real X server and a private
# session bus: the history's directory is a small tmpfs of a mount namespace of this
# script's own, filled to its last byte while two timers (the unnamed one and "work") run
# countdowns, sequences (one held by SIGSTOP to its end), and a count killed and resumed.
# Each timer says the full disk once (one box); every count runs to its end on time and as
# set; the settings and the state files are whole; and once there is room again, every run
# is written while the timers run on, each once, none lost, the file sound; a start after
# that writes nothing twice.
# Usage: dbus-run-session -- e2e_historyfull.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_historyfull.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

# A mount namespace of its own, so that the small disk is this script's alone and goes with
# it: as root, or as a user allowed user namespaces; else the test cannot be made here.
if [[ -z ${TICKARO_FULL_DISK_NAMESPACE:-} ]]; then
    export TICKARO_FULL_DISK_NAMESPACE=1
    if unshare -m --propagation private true 2>/dev/null; then
        exec unshare -m --propagation private "${BASH_SOURCE[0]}" "$@"
    elif unshare -rm --propagation private true 2>/dev/null; then
        exec unshare -rm --propagation private "${BASH_SOURCE[0]}" "$@"
    fi
    echo "SKIP: no mount namespace can be made here (neither unshare -m nor unshare -rm is allowed)"
    exit 77
fi

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool sqlite3 timeout mount umount

start_e2e_session
echo "Xvfb is on display $DISPLAY"

disk="$work/data/Tickaro"
mkdir -p "$disk"
mount -t tmpfs -o size=512k,mode=0700 tickaro-full-disk "$disk" || {
    echo "SKIP: a tmpfs cannot be mounted in this namespace"
    exit 77
}
named_pid=
trap 'stop_pids "$app_pid" "$named_pid" "$wm_pid" "$xvfb_pid"; umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
db="$disk/history.sqlite"

work() { tickaro --name work "$@"; }
rows() { sqlite3 "$db" "SELECT count(*) FROM runs WHERE ended <> ''"; }
has_rows() { (($(rows) >= $1)); }
is_status() { [[ "$($1 status)" == "$2" ]]; }
is_running() { [[ "$($1 status)" == *$'\trunning'* ]]; }
is_stopped() { [[ "$($1 status)" == *$'\tstopped'* ]]; }
# ends TIMER STATUS WHAT: waits for the count to run and then to stop, and fails unless it
# shows STATUS then (a countdown reset by the end to its start, a sequence at zero).
ends() {
    wait_until 5 is_running "$1" || fail "$3 did not run: $($1 status)"
    wait_until 10 is_stopped "$1" || fail "$3 did not end: $($1 status)"
    is_status "$1" "$2" || fail "$3 ended at $($1 status)"
}
# boxes PID: the message boxes the process shows (titled "Tickaro", as the unnamed timer's
# window is too: that one is left out).
boxes() {
    local ids id n=0
    ids=$(xdotool search --all --onlyvisible --pid "$1" --name '^Tickaro$' 2>/dev/null) || true
    for id in $ids; do
        [[ $id == "$win" ]] || n=$((n + 1))
    done
    echo "$n"
}
run_file() { echo "$work/state/Tickaro/history-run$1.ini"; }
unwritten() { sed -n 's/^Count=//p' "$(run_file "$1")" 2>/dev/null || echo 0; }

# Room enough for the first records: the file and its journal made, each timer's writer open.
start_tickaro "$program"
start_named_tickaro "$program" work
tickaro countdown 0.3s
work countdown 0.3s
tickaro start
work start
wait_until 20 has_rows 2 || fail "no records before the disk filled: $(sqlite3 "$db" 'SELECT * FROM runs')"

# The disk filled to its last byte.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
[[ $(df --output=avail "$disk" | tail -n 1 | tr -d ' ') == 0 ]] || fail "the disk is not full: $(df "$disk")"

# While it is full: a countdown, a sequence of two phases, one of three held by SIGSTOP to
# its end, and on "work" a countdown killed as it runs and resumed by the next start. Each runs to its end, on time, as set.
tickaro countdown 1s
tickaro start
ends tickaro $'00:00:01\tstopped' "the countdown"
wait_until 10 test "$(boxes "$app_pid")" -ge 1 || fail "the full disk was not said"
tickaro sequence 'a 1s, b 1s' || fail "the sequence did not start"
ends tickaro $'00:00:01\tstopped\ta' "the sequence"
# A burst: a sequence of three phases held by SIGSTOP past its end and let go.
tickaro sequence 'c 1s, d 1s, e 1s' || fail "the second sequence did not start"
wait_until 5 is_running tickaro || fail "the second sequence did not run: $(tickaro status)"
kill -STOP "$app_pid"
sleep 4
kill -CONT "$app_pid"
wait_until 10 is_stopped tickaro || fail "the held sequence did not end: $(tickaro status)"
is_status tickaro $'00:00:01\tstopped\tc' || fail "the held sequence ended at $(tickaro status)"
work countdown 2s
work start
sleep 0.5
kill -KILL "$named_pid"
wait "$named_pid" 2>/dev/null || true
start_named_tickaro "$program" work
ends work $'00:00:02\tstopped' "the resumed count"
wait_until 10 test "$(boxes "$named_pid")" -ge 1 || fail "the full disk was not said by 'work'"
tickaro countdown 0.7s
tickaro start
ends tickaro $'00:00:00\tstopped' "the last countdown"

# Said once by each timer; nothing written, every run kept beside the count; the settings whole.
sleep 1
(($(boxes "$app_pid") == 1)) || fail "the unnamed timer said it $(boxes "$app_pid") times"
(($(boxes "$named_pid") == 1)) || fail "'work' said it $(boxes "$named_pid") times"
(($(rows) == 2)) || fail "records written on a full disk: $(sqlite3 "$db" 'SELECT * FROM runs')"
(($(unwritten "") == 7)) || fail "the unnamed timer keeps $(unwritten "") runs, not 7: $(cat "$(run_file "")")"
(($(unwritten -work) == 1)) || fail "'work' keeps $(unwritten -work) runs, not 1: $(cat "$(run_file -work)")"
grep -qx 'RevTime=00000070' "$work/config/Tickaro.ini" || fail "the settings: $(cat "$work/config/Tickaro.ini")"
grep -qx 'RevTime=00000200' "$work/config/Tickaro-work.ini" || fail "work's settings: $(cat "$work/config/Tickaro-work.ini")"
[[ $(tickaro status) == $'00:00:00\tstopped' ]] || fail "the count after the full disk: $(tickaro status)"
[[ $(work status) == $'00:00:02\tstopped' ]] || fail "work's count after the full disk: $(work status)"

# Room again, and no command given: each timer's writer tries again by itself.
rm -f "$disk/filler"
wait_until 90 has_rows 10 || fail "$(rows) records once there was room, not 10: $(sqlite3 "$db" 'SELECT * FROM runs')"
wait_until 10 test ! -e "$(run_file "")" || fail "the unnamed timer still keeps runs: $(cat "$(run_file "")")"
wait_until 10 test ! -e "$(run_file -work)" || fail "'work' still keeps runs: $(cat "$(run_file -work)")"

expected=$'countdown,0.30,0.30,zero\ncountdown,1.00,1.00,zero\nphase,1.00,1.00,zero\nphase,1.00,1.00,zero'
expected+=$'\nphase,1.00,1.00,zero\nphase,1.00,1.00,zero\nphase,1.00,1.00,zero\ncountdown,0.70,0.70,zero'
got=$(sqlite3 -csv "$db" "SELECT kind, printf('%.2f', planned / 100.0), printf('%.2f', counted / 100.0), ended
                          FROM runs WHERE timer = '' ORDER BY start_ms, id")
[[ $got == "$expected" ]] || fail "the unnamed timer's records: $got"
got=$(sqlite3 -csv "$db" "SELECT kind, printf('%.2f', planned / 100.0), printf('%.2f', counted / 100.0), ended
                          FROM runs WHERE timer = 'work' ORDER BY start_ms, id")
[[ $got == $'countdown,0.30,0.30,zero\ncountdown,2.00,2.00,zero' ]] || fail "work's records: $got"

# A start after this finds nothing left to write: still one record each.
stop_pids "$app_pid" "$named_pid"
start_tickaro "$program"
start_named_tickaro "$program" work
tickaro countdown 0.2s
tickaro start
wait_until 20 has_rows 11 || fail "no record after the restart"
sleep 1
[[ $(sqlite3 "$db" 'PRAGMA integrity_check') == ok ]] || fail "the history file is damaged"
[[ $(sqlite3 "$db" 'SELECT count(*) || "," || count(DISTINCT run) || "," || sum(ended <> "") FROM runs') == 11,11,11 ]] ||
    fail "runs in the file: $(sqlite3 "$db" 'SELECT * FROM runs')"
echo "ok"
