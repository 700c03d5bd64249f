#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A running count survives an end the user did not choose, on the real program under a
# real X server: counting, SIGKILL, start again: the count goes on from where real time
# says it is (within a tick), also after ten kills in a row (each anchor against real time
# since the first is printed); SIGTERM (a logout) keeps it too. The user's own Exit
# (Ctrl+X) ends it: the next start is stopped at zero. The window comes back where it was,
# and a setting changed right before a kill is on disk.
# Usage: e2e_resume.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: e2e_resume.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_tools Xvfb openbox xdotool xwd timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

count_file="$work/state/Tickaro/count.ini"
key() { sed -n "s/^$1=//p" "$count_file"; }
# The anchor's value in hundredths (fields "h,m,s,c").
anchor_value() { key Value | awk -F, '{ print ((($1 * 60 + $2) * 60 + $3) * 100 + $4) }'; }
# How far the anchor's value is behind real time since the first anchor, in hundredths
# (negative: ahead), from the anchors' values and boot clocks.
behind() {
    awk -v v1="$first_value" -v v2="$(anchor_value)" -v b1="$first_boot" -v b2="$(key BootClock)" \
        'BEGIN { printf "%.2f", (b2 - b1) / 1e7 - (v2 - v1) }'
}
# kill_and_resume: SIGKILL, a pause of its own length, and a start that continues the count.
kill_and_resume() {
    local before
    before=$(key BootClock)
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    [[ -s "$count_file" ]] || fail "the count was lost with the process"
    sleep "$1"
    start_tickaro "$program"
    wait_until 5 test "$(key BootClock)" != "$before" || fail "the restarted program did not continue the count"
}

snap() { xwd -silent -id "$win" >"$work/$1.xwd" || fail "xwd could not capture the window"; }
counting() {
    snap a
    sleep 1.5
    snap b
    ! cmp -s "$work/a.xwd" "$work/b.xwd"
}

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
[[ ! -e "$count_file" ]] || fail "a count was kept before any count ran"

xdotool key space
wait_until 5 test -s "$count_file" || fail "no count was kept in $count_file while counting"
first_value=$(anchor_value)
first_boot=$(key BootClock)
echo "the count started at $first_value hundredths, kept in the state directory"

# Move the window, so its place has something to come back to.
position() { xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'; }
before_move=$(position)
# The window manager may place it a moment after the move returns, and may pass over a move
# that comes while it is still settling the new window: moved again until it has moved.
moved() {
    xdotool windowmove --sync "$win" 300 200
    wait_until 2 test "$(position)" != "$before_move"
}
wait_until 10 moved || fail "the window did not move from $before_move"
sleep 1.5 # a move is written within a second
moved_to=$(position)

kill_and_resume 1.2
off=$(behind)
echo "after SIGKILL the count went on at $(anchor_value) hundredths, $off hundredths behind real time"
awk -v d="$off" 'BEGIN { exit !(d <= 1 && d >= -1) }' || fail "the resumed count is $off hundredths off real time"
counting || fail "the resumed count does not run"
echo "the resumed count runs"

[[ "$(position)" == "$moved_to" ]] || fail "the window came back at $(position), not at $moved_to"
echo "the window came back at $moved_to"

# Ten kills in a row, at pauses that fall anywhere in a tick: no resume loses the part of a
# tick it has not counted, so together they lose no more than one.
offsets=()
for pause in 0.31 0.47 0.52 0.68 0.73 0.85 0.94 1.06 1.19 1.23; do
    kill_and_resume "$pause"
    offsets+=("$(behind)")
done
echo "after ten more kills, hundredths behind real time after each: ${offsets[*]}"
awk -v d="${offsets[9]}" 'BEGIN { exit !(d <= 1 && d >= -1) }' ||
    fail "ten kills in a row left the count ${offsets[9]} hundredths off real time (at most 1)"
counting || fail "the count does not run after ten kills"

kill -TERM "$app_pid"
wait_until 5 app_ended || fail "the program was still running 5 s after SIGTERM"
wait "$app_pid" 2>/dev/null || true
app_pid=
[[ -s "$count_file" ]] || fail "SIGTERM (a logout) ended the count"
start_tickaro "$program"
counting || fail "the count did not go on after SIGTERM"
echo "after SIGTERM the count goes on"

exit_by_ctrl_x
[[ ! -e "$count_file" ]] || fail "the user's Exit left the count to be continued"
start_tickaro "$program"
counting && fail "the count went on after the user's Exit"
echo "after Ctrl+X the next start is stopped"

# A changed setting is on disk at once: a kill right after it loses nothing.
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key ctrl+F5
sleep 0.3
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
grep -qx 'Transparency=50' "$work/config/Tickaro.ini" ||
    fail "the opacity chosen 0.3 s before a kill was lost: $(grep Transparency "$work/config/Tickaro.ini")"
echo "a setting changed 0.3 s before a kill was kept"
