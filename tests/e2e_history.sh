#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The history on the real program, on a real X server and a private session bus: a
# countdown run to zero is a record that `tickaro history --csv` prints; a count killed
# while it runs is finished by the next start's resume, as one record with its lap; the
# file passes SQLite's own integrity check after the kill. Then killed again and again in the
# middle of its writes (each of SQLite's writes slowed by strace): every run is one record,
# none lost, none twice, and the file is sound.
# Usage: dbus-run-session -- e2e_history.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_history.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool sqlite3 timeout strace pgrep

start_e2e_session
echo "Xvfb is on display $DISPLAY"

records() { tickaro history --csv | tail -n +2 | grep -c . || true; }
has_records() { (($(records) >= $1)); }

start_tickaro "$program"
tickaro countdown 1s
tickaro start
wait_until 20 has_records 1 || fail "no record after a 1-s countdown: $(tickaro history --csv)"
line=$(tickaro history --csv | sed -n 2p)
[[ $line == *",,countdown,,,1.00,1.00,0.00,"*",zero,0" ]] || fail "the countdown's record: $line"

# Killed while it runs, with a lap: the open run is kept, not yet a record.
tickaro countdown 4s
tickaro start
sleep 0.5
tickaro lap
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
(($(records) == 1)) || fail "a killed run was a record before its end: $(tickaro history --csv)"
start_tickaro "$program"
wait_until 20 has_records 2 || fail "the resumed run was not finished: $(tickaro history --csv)"
line=$(tickaro history --csv | sed -n 2p)
[[ $line == *",,countdown,,,4.00,4.00,0.00,"*",zero,1" ]] || fail "the resumed run's record: $line"

# start_with_slow_writes MICROSECONDS: the program under strace, each of its writes by offset
# (SQLite's pwrite64; the state files are written with write) delayed so, so that a record's
# write lasts long enough to be killed in its middle. app_pid is the program's own: ending
# strace would leave it running.
start_with_slow_writes() {
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb strace -f -qq --seccomp-bpf \
        -o "$work/strace.log" -e trace=pwrite64 -e inject=pwrite64:delay_enter="$1" "$program" \
        >>"$work/tickaro.log" 2>&1 &
    strace_pid=$!
    win=$(find_window 30 --onlyvisible --name '^Tickaro$') || true
    [[ -n "$win" ]] || fail "no window titled 'Tickaro' was mapped within 30 s under strace"
    app_pid=$(pgrep -P "$strace_pid" | head -n 1)
    [[ -n "$app_pid" ]] || fail "strace runs no program"
}

# Each kill at another moment of a 0.5-s countdown (seconds after its start, and how long
# each write takes): while its first record is written, while it counts, while its end is
# written (at 0.5 s), after; the next start resumes it and writes what was not written.
tickaro quit
wait_until 10 app_ended || fail "the timer did not quit"
wait "$app_pid" 2>/dev/null || true
delays=(0.05:100000 0.2:100000 0.35:100000 0.55:100000 0.8:100000 0.1:5000 0.3:20000 0.6:20000 0.55:5000 1.2:5000)
for delay in "${delays[@]}"; do
    start_with_slow_writes "${delay#*:}"
    tickaro countdown 0.5s
    tickaro start
    sleep "${delay%:*}"
    kill -KILL "$app_pid"
    wait "$strace_pid" 2>/dev/null || true
done
grep -q pwrite64 "$work/strace.log" || fail "strace saw no write of the history"
start_tickaro "$program"
expected=$((2 + ${#delays[@]}))
wait_until 30 has_records "$expected" || fail "$(records) records after ${#delays[@]} kills, not $expected"
tickaro quit
wait_until 10 app_ended || fail "the timer did not quit"

db="$work/data/Tickaro/history.sqlite"
[[ $(sqlite3 "$db" 'PRAGMA integrity_check') == ok ]] || fail "the history file is damaged"
[[ $(sqlite3 "$db" 'SELECT count(*) || "," || count(DISTINCT run) FROM runs') == "$expected,$expected" ]] ||
    fail "runs in the file: $(sqlite3 "$db" 'SELECT * FROM runs')"
echo "ok"
