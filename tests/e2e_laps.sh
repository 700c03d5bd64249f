#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Laps on the real program, on a real X server and a private session bus: laps by the "L"
# key and by `tickaro lap` open the list window "Laps" beside the timer, frames apart; Ctrl+C
# in it puts every lap on the clipboard as text; Save... writes the CSV file; Esc closes it
# and leaves the count running with its laps. Cancel in the settings dialog sets a paused
# countdown back with its laps.
# Usage: dbus-run-session -- e2e_laps.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_laps.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xclip xprop xwininfo timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

# The outer rectangle "X Y W H" of a window, its frame included: the client's absolute
# corner and size from xwininfo, grown by the frame's extents.
frame_of() {
    local x y w h left right top bottom
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')"
    echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}
# apart A B: the two windows' frames do not overlap.
apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(frame_of "$1")"
    read -r bx by bw bh <<<"$(frame_of "$2")"
    ((ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay))
}

lap_line='^[0-9]+\t[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}\t[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}\t(Fastest|Slowest)?$'

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key space
sleep 0.6
xdotool key l
laps=$(find_window 10 --onlyvisible --name '^Laps$') || fail "no window 'Laps' after L"
[[ -n "$laps" ]] || fail "no window 'Laps' after L"
[[ "$(xdotool getactivewindow)" == "$win" ]] || fail "the lap list took the focus from the display"
sleep 0.5 # framed by the window manager
apart "$win" "$laps" || fail "the lap list covers the timer: $(frame_of "$laps") over $(frame_of "$win")"
echo "the list opened beside the timer: $(frame_of "$laps") and $(frame_of "$win")"
sleep 0.4
tickaro lap || fail "'tickaro lap' failed"
echo "laps by L and by the command; the list window opened without taking the focus"

timeout 10 xdotool windowactivate --sync "$laps" || fail "the lap list could not be activated"
xdotool key ctrl+c
sleep 0.3
text=$(timeout 5 xclip -o -selection clipboard) || fail "nothing on the clipboard after Ctrl+C"
[[ $(head -n 1 <<<"$text") == $'Lap\tLap time\tTotal\tMark' && $(grep -cP "$lap_line" <<<"$text") == 2 \
    && $(wc -l <<<"$text") == 3 ]] || fail "the copied laps: $text"
[[ $(sed -n 2p <<<"$text") == 1$'\t'* && $(tail -n 1 <<<"$text") == 2$'\t'* ]] || fail "not oldest first: $text"
echo "Ctrl+C copied: $(tr '\t\n' ' |' <<<"$text")"

csv="$work/laps.csv"
xdotool key alt+s
find_window 10 --onlyvisible --name "^Save Laps$" >/dev/null || fail "no 'Save Laps' dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 "$csv"
xdotool key Return
wait_until 5 test -s "$csv" || fail "Save... wrote no $csv"
[[ $(head -n 1 "$csv") == 'Lap,Lap time,Total,Mark' && $(wc -l <"$csv") == 3 ]] || fail "the CSV file: $(cat "$csv")"
[[ "$(tr ',' '\t' <"$csv")" == "$text" ]] || fail "the CSV file differs from the copied laps: $(cat "$csv")"
echo "Save... wrote the CSV file"

# Esc in the list closes it; in the timer's window it would reset the count and its laps.
timeout 10 xdotool windowactivate --sync "$laps" || fail "the lap list could not be activated"
xdotool key Escape
wait_until 5 bash -c "! xdotool search --onlyvisible --name '^Laps$' >/dev/null" || fail "Esc did not close the list"
[[ $(tickaro status) == *$'\trunning' ]] || fail "Esc in the list changed the count: $(tickaro status)"
tickaro lap || fail "'tickaro lap' failed"
find_window 10 --onlyvisible --name '^Laps$' >/dev/null || fail "the next lap did not show the list"
echo "Esc closed the list; the count ran on and the next lap showed it again"

# Cancel in Timer Setting sets a paused countdown back to its start, its laps with it: the
# next lap is counted from the start (not 99:59:58, the old laps' "Slowest").
tickaro countdown 1m || fail "'tickaro countdown 1m' failed"
tickaro start || fail "'tickaro start' failed"
sleep 1.2
tickaro lap && sleep 0.3 && tickaro lap || fail "'tickaro lap' failed"
tickaro stop || fail "'tickaro stop' failed"
[[ $(tickaro status) == 00:00:5?$'\t'stopped ]] || fail "the countdown did not count: $(tickaro status)"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key ctrl+s
settings=$(find_window 10 --onlyvisible --name '計時器設定') || fail "no settings dialog"
timeout 10 xdotool windowactivate --sync "$settings" || fail "the settings dialog could not be activated"
xdotool key Escape
wait_until 5 bash -c "! xdotool search --onlyvisible --name '計時器設定' >/dev/null" || fail "Esc did not cancel"
[[ $(tickaro status) == 00:01:00$'\t'stopped ]] || fail "Cancel did not set the countdown back: $(tickaro status)"
! xdotool search --onlyvisible --name '^Laps$' >/dev/null || fail "the old laps still show after Cancel"
tickaro start || fail "'tickaro start' failed"
sleep 0.5
tickaro lap || fail "'tickaro lap' failed"
journal="$work/state/Tickaro/laps.txt"
[[ $(wc -l <"$journal") == 1 ]] || fail "the laps after Cancel: $(cat "$journal")"
IFS=: read -r lap total <"$journal"
((lap == total && total > 0 && total < 6000)) || fail "the first lap after Cancel is not from the start: $lap:$total"
echo "Cancel set the paused countdown back with its laps; the next lap took $total hundredths"

tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
app_pid=
