#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader gets from the real program through the real accessibility bus: the
# program on a real X server, the AT-SPI bus of at-spi2-core started here, and the tree read
# with pyatspi. The window is a frame named after the timer, the display a focused label
# whose name is the time it shows, the strip a progress bar with the part left; the name
# changes are announced at start, the warning and stop, never at a tick; the menu opens
# from the keyboard.
# Usage: dbus-run-session -- e2e_accessibility.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_accessibility.sh PATH_TO_TICKARO}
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

bus_pid=
trap 'stop_pids "$app_pid" "$bus_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
start_atspi_bus

# A countdown of 10 s in hundredths, the warning and the alarm at 5 s left; no notification,
# which would look for a server on the session bus.
mkdir -p "$work/config"
cat >"$work/config/Tickaro.ini" <<'INI'
[General]
DisplayType=3
[Setting]
RevCount=1
RevTime=00001000
EnableAlarm=1
AlarmTime=00000500
[Extras]
WarnTime=00000500
ShowProgress=1
Notify=0
INI

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"

probe() { timeout 20 "$python" "$here/atspi_probe.py" "$@"; }
# matches TEXT REGEX: the regular expression, unquoted, is not taken literally.
matches() { [[ $1 =~ $2 ]]; }
# line_of ROLE: the line of the first object with that role, as the probe prints it.
line_of() { grep -P "^\\d+\\t$1\\t" <<<"$tree" | head -n 1; }
try_tree() { tree=$(probe tree "$app_pid" 2>&1); }
read_tree() { try_tree || fail "the tree could not be read: $tree"; }
# The program joins the bus a moment after its window shows.
has_tree() { try_tree && [[ -n "$(line_of label)" ]]; }
wait_until 10 has_tree || fail "the program's display is not on the accessibility bus:
$tree"
echo "--- the tree at start-up ---"
echo "$tree"

# 1: the window, the display and the strip, before the count starts.
[[ "$(line_of frame)" == *$'\tframe\tTickaro\t'* ]] || fail "no frame named 'Tickaro': $(line_of frame)"
display=$(line_of label)
[[ "$display" == *$'\tlabel\tTime 00:00:10.00, stopped\t-\tfocused' ]] ||
    fail "the display at start-up is not the loaded countdown, stopped and focused: $display"
strip=$(line_of 'progress bar')
[[ "$strip" == *$'\tprogress bar\tTime left\t100\t'* ]] || fail "no progress bar 'Time left' at 100: $strip"
echo "frame, focused display and progress bar as shown"

# 2: counting, the name follows the shown time; announced at start and at the warning only,
# where the alarm of the same moment makes no second announcement.
probe listen "$app_pid" 7 >"$work/heard" 2>"$work/listen.log" &
listen_pid=$!
wait_until 10 grep -q '^ready$' "$work/heard" || fail "the listener did not start: $(cat "$work/listen.log")"
xdotool key space
sleep 1.5
read_tree
display=$(line_of label)
matches "$display" $'\tlabel\tTime 00:00:0[5-9]\\.[0-9]{2}, counting\t' ||
    fail "the display's name is not the time counting down: $display"
strip=$(line_of 'progress bar')
# Read together, the value and the name agree: the part of the 10 s left, in per cent.
"$python" - "$display" "$strip" <<'PY' || fail "the progress bar's value is not the part left: $strip, $display"
import re, sys
left = float(re.search(r"Time 00:00:(\d\d\.\d\d)", sys.argv[1]).group(1))
value = float(sys.argv[2].split("\t")[3])
sys.exit(0 if abs(value - left * 10) <= 2 else 1)
PY
echo "counting: $display; $strip"
in_warning() { read_tree && matches "$(line_of label)" $'\tlabel\tTime 00:00:0[0-5]\\.[0-9]{2}, warning\t'; }
wait_until 8 in_warning || fail "no warning in the name: $(line_of label)"
echo "in the warning: $(line_of label)"
wait "$listen_pid" || fail "the listener failed: $(cat "$work/listen.log")"
echo "--- announced in 7 s of counting in hundredths ---"
cat "$work/heard"
announced=$(grep -c $'^label\t' "$work/heard" || true)
((announced == 2)) || fail "$announced announcements of the display, not 2 (start, warning)"
grep -q $'^label\tTime .*, counting$' "$work/heard" || fail "the start was not announced"
grep -q $'^label\tTime .*, warning$' "$work/heard" || fail "the warning was not announced"

xdotool key space
sleep 0.3
read_tree
display=$(line_of label)
matches "$display" $'\tlabel\tTime 00:00:0[0-4]\\.[0-9]{2}, stopped\t' || fail "not stopped in the name: $display"
echo "stopped: $display"

# 3: the menu from the keyboard alone: the menu key, and Shift+F10 where there is none.
# A popup is not part of the tree until an item is chosen, so its window is counted.
windows() { xdotool search --onlyvisible --class tickaro 2>/dev/null | wc -l; }
menu_open() { (($(windows) == 2)); }
menu_closed() { (($(windows) == 1)); }
for key in Menu shift+F10; do
    xdotool key "$key"
    wait_until 5 menu_open || fail "$key did not open the menu"
    xdotool key Escape
    wait_until 5 menu_closed || fail "Esc did not close the menu opened by $key"
done
echo "the menu opens by the menu key and by Shift+F10"

tickaro quit
wait_until 10 app_ended || fail "the program was still running 10 s after 'quit'"
app_pid=
