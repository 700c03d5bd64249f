#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The libraries only rare paths need, on the real program: SQLite is not there after
# start-up and is there once the first run is written; a libsqlite3 that lacks SQLite's
# functions (a stand-in put first on the library path) is said with what it lacks, the
# history's commands exit 1 with nothing on stdout, and the timer counts on without it.
# Usage: dbus-run-session -- e2e_libraries.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_libraries.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool timeout cc

start_e2e_session
echo "Xvfb is on display $DISPLAY"

mapped() { grep -q "/$1" "/proc/$app_pid/maps"; }
records() { tickaro history --csv | tail -n +2 | grep -c . || true; }
has_records() { (($(records) >= $1)); }

start_tickaro "$program"
! mapped libsqlite3 || fail "SQLite was loaded at start-up"
tickaro countdown 1s
tickaro start
wait_until 20 has_records 1 || fail "no record after a 1-s countdown: $(tickaro history --csv)"
mapped libsqlite3 || fail "the record was written without SQLite loaded in the timer"
echo "SQLite is loaded with the first record, not at start-up"
tickaro quit
wait "$app_pid" || fail "the timer did not end with status 0"
app_pid=

# A library of SQLite's name with none of its functions, found first.
mkdir "$work/stand-in"
printf 'int tickaro_stand_in;\n' | cc -shared -x c -o "$work/stand-in/libsqlite3.so.0" - \
    || fail "the stand-in library could not be built"
export LD_LIBRARY_PATH="$work/stand-in${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
for command in "history --csv" "stats --week"; do
    status=0
    # shellcheck disable=SC2086 # the command's words
    tickaro $command >"$work/out" 2>"$work/err" || status=$?
    ((status == 1)) || fail "'tickaro $command' without SQLite's functions exited $status: $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "'tickaro $command' printed without SQLite: $(cat "$work/out")"
    grep -q 'could not be read from .*history.sqlite: libsqlite3.so.0 has no sqlite3_open_v2' "$work/err" \
        || fail "'tickaro $command' did not say what SQLite lacks: $(cat "$work/err")"
done
echo "the history's commands say what the library lacks and exit 1"

start_tickaro "$program"
tickaro countdown 1s
tickaro start
running_out() { [[ $(tickaro status) == 00:00:00* ]]; }
wait_until 20 running_out || fail "the countdown did not reach zero without SQLite: $(tickaro status)"
tickaro countdown 2s
tickaro start
sleep 0.5
[[ $(tickaro status) == *running* ]] || fail "the timer does not count on without SQLite: $(tickaro status)"
echo "the timer counts on without SQLite"
kill -TERM "$app_pid"
wait "$app_pid" || fail "the timer did not end with status 0 on SIGTERM"
app_pid=

unset LD_LIBRARY_PATH
(($(records) == 1)) || fail "the history changed while SQLite could not be loaded: $(tickaro history --csv)"
echo "the history is as it was"
