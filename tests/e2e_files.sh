#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Strange files and a failing disk on the real program, on a real X server and a private
# session bus: a FIFO in the place of the laps does not hang the start-up (the count goes on,
# the FIFO is set aside); the temporary files of killed saves are removed at start-up, only
# the timer's own and only old ones; under umask 000 the files it makes are 0600 and its
# directories 0700; a link put at recent.ini while it runs is replaced, never written
# through; with Exit's question whether to leave unsaved open, or with the settings
# directory read-only and the "Unable to write" box open, one SIGTERM ends it at once, with
# the reason on stderr.
# Usage: dbus-run-session -- e2e_files.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_files.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool setpriv stat timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

state="$work/state/Tickaro"
quit_tickaro() {
    tickaro quit || fail "'tickaro quit' failed"
    wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
    app_pid=
}
mode_of() { stat -c %a "$1"; }

# Started under umask 000; the state directory is not there yet.
umask 000
start_tickaro "$program"
umask 022
tickaro countdown 7m || fail "'tickaro countdown 7m' failed"
tickaro start || fail "'tickaro start' failed"
wait_until 5 test -s "$state/count.ini" || fail "no count.ini while counting"
tickaro lap || fail "'tickaro lap' failed"
wait_until 5 test -s "$state/laps.txt" || fail "no laps.txt after a lap"
for file in "$work/config/Tickaro.ini" "$state/count.ini" "$state/recent.ini" "$state/laps.txt"; do
    [[ $(mode_of "$file") == 600 ]] || fail "$file was made $(mode_of "$file") under umask 000"
done
[[ $(mode_of "$state") == 700 ]] || fail "$state was made $(mode_of "$state") under umask 000"
echo "made under umask 000: $(mode_of "$work/config/Tickaro.ini") files, a $(mode_of "$state") directory"

# A link put at recent.ini while it runs: the next save replaces it.
echo "do not touch" >"$work/elsewhere"
rm -f "$state/recent.ini"
ln -s "$work/elsewhere" "$state/recent.ini"
tickaro countdown 9m || fail "'tickaro countdown 9m' failed"
tickaro start || fail "'tickaro start' failed"
wait_until 5 test ! -L "$state/recent.ini" || fail "the link at recent.ini is still there"
[[ "$(cat "$work/elsewhere")" == "do not touch" ]] || fail "the save wrote through the link: $(cat "$work/elsewhere")"
grep -q '^Times=00090000,00070000$' "$state/recent.ini" || fail "recent.ini: $(cat "$state/recent.ini")"
echo "a link at recent.ini replaced, what it pointed to untouched"

# Killed: the count is kept; its laps are then replaced by a FIFO, and leftovers planted.
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
[[ -s "$state/count.ini" ]] || fail "the count was lost with the process"
rm -f "$state/laps.txt"
mkfifo "$state/laps.txt"
for old in "$work/config/.Tickaro.ini.9fuMCX" "$work/config/.Tickaro.tmp.a1B2c3" "$state/.count.ini.Zq0p1X"; do
    echo "[General]" >"$old"
    touch -d '1 hour ago' "$old"
done
echo "[General]" >"$work/config/.Tickaro-talk.ini.9fuMCX" # another timer's
touch -d '1 hour ago' "$work/config/.Tickaro-talk.ini.9fuMCX"
echo "[General]" >"$work/config/.Tickaro.ini.fresh1" # a save that runs now
start_tickaro "$program"
wait_until 5 test -p "$state/laps.txt.broken" || fail "the FIFO in the place of the laps was not set aside"
[[ "$(tickaro status)" == *$'\trunning' ]] || fail "the count did not go on: $(tickaro status)"
echo "a FIFO at laps.txt: started, the count goes on, the FIFO set aside"
for gone in "$work/config/.Tickaro.ini.9fuMCX" "$work/config/.Tickaro.tmp.a1B2c3" "$state/.count.ini.Zq0p1X"; do
    [[ ! -e $gone ]] || fail "the leftover $gone is still there"
done
for kept in "$work/config/.Tickaro-talk.ini.9fuMCX" "$work/config/.Tickaro.ini.fresh1"; do
    [[ -e $kept ]] || fail "$kept was removed"
done
echo "old leftovers of its own removed; another timer's and a fresh one kept"
quit_tickaro

# Exit, and the save fails (a directory put in the settings file's place): a logout while
# its question waits ends it without an answer.
start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
rm "$work/config/Tickaro.ini"
mkdir "$work/config/Tickaro.ini"
boxes() { (($(xdotool search --onlyvisible --name '^Tickaro$' 2>/dev/null | wc -l) >= 2)); }
xdotool key ctrl+x
wait_until 10 boxes || fail "no box said that the settings could not be saved at Exit"
xdotool key Return # the failure said; the question comes next
sleep 0.5
wait_until 10 boxes || fail "no question whether to exit without saving"
kill -TERM "$app_pid"
wait_until 5 app_ended || fail "the program was still running 5 s after SIGTERM, with Exit's question open"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status after SIGTERM"
grep -qF "tickaro: Unable to write to $work/config/Tickaro.ini. It is a directory, so it is left as it is; the settings were not saved" \
    "$work/tickaro.log" || fail "the failed save at the signal was not said on stderr"
rmdir "$work/config/Tickaro.ini"
echo "Exit's question open: one SIGTERM ended it, the reason on stderr"

# The settings directory read-only (root too, its overrides of permissions dropped), a box
# saying a change could not be saved open: one SIGTERM ends it, saying why on stderr.
rm -f "$work/config/.Tickaro"*
permissions=() # a user other than root is held by the permissions as they are
((EUID != 0)) || permissions=(setpriv --bounding-set=-dac_override,-dac_read_search --)
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
    "${permissions[@]}" "$program" >>"$work/tickaro.log" 2>&1 &
app_pid=$!
win=$(find_window 20 --onlyvisible --name '^Tickaro$') || true
[[ -n "$win" ]] || fail "no window titled 'Tickaro' was mapped within 20 s"
chmod 555 "$work/config"
trap 'chmod 755 "$work/config"; stop_pids "$app_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key F10
wait_until 10 boxes || fail "no box said that the change could not be saved"
kill -TERM "$app_pid"
wait_until 5 app_ended || fail "the program was still running 5 s after one SIGTERM"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status after SIGTERM"
grep -qF "tickaro: Unable to write to $work/config/Tickaro.ini. Permission denied; the settings were not saved" \
    "$work/tickaro.log" || fail "the failed save was not said on stderr"
echo "read-only settings, a box open: one SIGTERM ended it, the reason on stderr"
