#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end on a real X server with a real window manager: the program maps its window
# titled "Tickaro", carries the program's own icon, asks to stay on top, counts after
# Space, saves its settings and ends with status 0 on Ctrl+X.
# Usage: e2e_window.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: e2e_window.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_tools Xvfb openbox xdotool xprop xwd python3 timeout

start_e2e_session
echo "Xvfb is on display $DISPLAY"

start_tickaro "$program"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended right after mapping its window"
echo "window $win is mapped"

above() { xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
wait_until 5 above || fail "_NET_WM_STATE lacks _NET_WM_STATE_ABOVE: $(xprop -id "$win" _NET_WM_STATE 2>&1)"
echo "the window stays on top"

# The program's own picture, not the window manager's generic one.
# Waited for: the property may come after the window is mapped.
has_icon() { xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
wait_until 5 has_icon || fail "the window has no icon of its own"
# At each size Qt draws a scalable icon at for the window manager.
sizes=$(xprop -id "$win" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | paste -sd ' ')
[[ $sizes == "16x16 32x32 64x64 128x128" ]] || fail "the window's icon comes in sizes '$sizes', not 16, 32, 64 and 128"
echo "the window carries the program's icon"

# What only rare paths need is loaded when they are first taken: the history's SQLite,
# GNOME's GIO, the SVG engine.
for library in libsqlite3 libgio-2.0 libQt6Svg; do
    ! grep -q "/$library" "/proc/$app_pid/maps" || fail "$library was loaded at start-up"
done
echo "start-up loads neither SQLite, GIO nor the SVG engine"

timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
snap() { xwd -silent -id "$win" >"$work/$1.xwd" || fail "xwd could not capture the window"; }
# shows R G B: the window has more than a few pixels of that colour.
shows() { (($(xwd -silent -id "$win" | python3 "$here/xwd_colour.py" "$@") > 20)); }
# The checks wait for what they look for, not for a time, so that a busy machine (a
# capture can take a second or more) changes nothing.
stopped() { shows 128 128 128 && ! shows 0 0 0; }
wait_until 5 stopped || fail "the time is not grey before Space"
echo "the display stands stopped before Space"

xdotool key space
counting() { shows 0 0 0; }
wait_until 10 counting || fail "the time did not turn black after Space"
snap running1
changed() {
    snap running2
    ! cmp -s "$work/running1.xwd" "$work/running2.xwd"
}
wait_until 10 changed || fail "the display did not change in 10 s after Space"
echo "the display counts after Space"

exit_by_ctrl_x
echo "Ctrl+X ended the program with status 0"

[[ -f "$work/config/Tickaro.ini" ]] || fail "Tickaro.ini was not written on exit"
[[ ! -e "$work/config/Tickaro.tmp" ]] || fail "Tickaro.tmp was left behind on exit"
echo "the settings were saved on exit"
