#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The history on the real program, on a real X server and a private session bus: a
# countdown run to zero is a record that `tickaro history --csv` prints; a count killed
# while it runs is finished by the next start's resume, as one record with its lap; the
# file passes SQLite's own integrity check after the kill.
# Usage: dbus-run-session -- e2e_history.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_history.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool sqlite3 timeout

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
tickaro quit
wait_until 10 app_ended || fail "the timer did not quit"

db="$work/data/Tickaro/history.sqlite"
[[ $(sqlite3 "$db" 'PRAGMA integrity_check') == ok ]] || fail "the history file is damaged"
[[ $(sqlite3 "$db" 'SELECT count(*) || "," || count(DISTINCT run) FROM runs') == 2,2 ]] ||
    fail "runs in the file: $(sqlite3 "$db" 'SELECT * FROM runs')"
echo "ok"
