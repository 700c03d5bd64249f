#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The session's window manager restarts while the program runs: once replaced in place
# (openbox --replace) and once killed and started anew. After each, the new window manager
# has to find the window still asking to stay on top, framed, and at the opacity step set
# before (Ctrl+F5). The program itself is not touched in between.
# Usage: e2e_wm_restart.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: e2e_wm_restart.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_tools Xvfb openbox xdotool xprop timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

# While the old manager still runs, the new one's check window has an id of its own.
new_wm_ready() { wm_ready && [[ "$(wm_check)" != "$1" ]]; }
window_gone() { ! window_exists "$1"; }

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
echo "window $win is mapped and active"

opacity() { xprop -id "$win" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.*= *//p'; }
extents() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p'; }
above() { xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
framed() { [[ -n "$(extents)" && "$(extents)" != "0, 0, 0, 0" ]]; }
viewable() { xwininfo -id "$win" 2>/dev/null | grep -q 'IsViewable'; }
half=$((127 * 0x01010101)) # Ctrl+F5: 50 %, alpha 127, scaled to 32 bits
is_half() { [[ "$(opacity)" == "$half" ]]; }

xdotool key ctrl+F5
wait_until 5 is_half || fail "Ctrl+F5 did not set the opacity to $half: '$(opacity)'"
wait_until 5 above || fail "the window does not stay on top at start"
wait_until 5 framed || fail "the window has no frame at start: extents '$(extents)'"
echo "before: on top, framed ($(extents)), opacity $(opacity)"

# check WHEN: what the new window manager must find once it manages the window.
check() {
    wait_until 10 viewable || fail "$1: the window is not mapped"
    wait_until 10 framed || fail "$1: no frame, _NET_FRAME_EXTENTS '$(extents)'"
    wait_until 10 above || fail "$1: stay-on-top lost: $(xprop -id "$win" _NET_WM_STATE 2>&1)"
    is_half || fail "$1: _NET_WM_WINDOW_OPACITY is '$(opacity)', expected $half"
    kill -0 "$app_pid" 2>/dev/null || fail "$1: the program has ended"
    echo "$1: on top, framed ($(extents)), opacity $(opacity)"
}

# 1. Replaced in place: the new openbox takes the selection over from the running one.
old=$(wm_check)
openbox --sm-disable --replace >"$work/openbox2.log" 2>&1 &
new_pid=$!
wait_until 15 new_wm_ready "$old" || fail "openbox --replace did not take over: $(cat "$work/openbox2.log")"
wait "$wm_pid" 2>/dev/null || true # the replaced one ends by itself
wm_pid=$new_pid
check "after openbox --replace"

# 2. Killed, a moment without any window manager, then a new one.
old=$(wm_check)
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
wm_pid=
# A frame is the new manager's own work only if the old one's record of it is gone.
xprop -id "$win" -remove _NET_FRAME_EXTENTS
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended when its window manager was killed"
# Gone with its manager's connection: from then on a live check window is the new one's,
# even where the server gives it the old id again.
wait_until 5 window_gone "$old" || fail "the killed openbox's check window $old is still there"
start_wm "$work/openbox3.log" || fail "the new openbox did not start: $(cat "$work/openbox3.log")"
check "after openbox was killed and started anew"

# The program still answers its keys and ends cleanly.
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated again"
exit_by_ctrl_x
grep -q '^Transparency=50$' "$work/config/Tickaro.ini" || fail "the saved settings lack Transparency=50"
echo "the program ended with status 0 and saved the opacity step"
