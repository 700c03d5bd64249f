#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Laps on the real program, on a real X server and a private session bus: laps by the "L"
# key and by `tickaro lap` open the list window "Laps"; Ctrl+C in it puts every lap on
# the clipboard as text; Save... writes the CSV file.
# Usage: dbus-run-session -- e2e_laps.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_laps.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xclip timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

lap_line='^[0-9]+\t[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}\t[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}$'

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key space
sleep 0.6
xdotool key l
laps=$(timeout 10 xdotool search --sync --onlyvisible --name '^Laps$' | head -n 1) || fail "no window 'Laps' after L"
[[ -n "$laps" ]] || fail "no window 'Laps' after L"
[[ "$(xdotool getactivewindow)" == "$win" ]] || fail "the lap list took the focus from the display"
sleep 0.4
tickaro lap || fail "'tickaro lap' failed"
echo "laps by L and by the command; the list window opened without taking the focus"

timeout 10 xdotool windowactivate --sync "$laps" || fail "the lap list could not be activated"
xdotool key ctrl+c
sleep 0.3
text=$(timeout 5 xclip -o -selection clipboard) || fail "nothing on the clipboard after Ctrl+C"
[[ $(grep -cP "$lap_line" <<<"$text") == 2 && $(wc -l <<<"$text") == 2 ]] || fail "the copied laps: $text"
[[ $(head -n 1 <<<"$text") == 1$'\t'* && $(tail -n 1 <<<"$text") == 2$'\t'* ]] || fail "not oldest first: $text"
echo "Ctrl+C copied: $(tr '\t\n' ' |' <<<"$text")"

csv="$work/laps.csv"
xdotool key alt+s
timeout 10 xdotool search --sync --onlyvisible --name "^Save Laps$" >/dev/null || fail "no 'Save Laps' dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 "$csv"
xdotool key Return
wait_until 5 test -s "$csv" || fail "Save... wrote no $csv"
[[ $(head -n 1 "$csv") == 'Lap,Lap time,Total' && $(wc -l <"$csv") == 3 ]] || fail "the CSV file: $(cat "$csv")"
[[ "$(tail -n 2 "$csv" | tr ',' '\t')" == "$text" ]] || fail "the CSV file differs from the copied laps: $(cat "$csv")"
echo "Save... wrote the CSV file"

tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
app_pid=
