#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The appearance commands on a real X server with a real window manager: the opacity that
# each Ctrl+F1..F10 step writes, the title bar switched off and on in place (no frame, still
# on top, same place, same opacity), "Always on TOP" from the menu, the window widening with
# the display type, dragging the display versus clicking it, the menu from the keyboard
# (Shift+F10), and a countdown's overtime shown whole: its red glyphs clear of the
# window's edges in every display type, with the display font and with a large one.
# Usage: e2e_appearance.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: e2e_appearance.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_tools Xvfb openbox xdotool xprop xwininfo xwd timeout

start_e2e_session

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
echo "window $win is mapped and active"

opacity() { xprop -id "$win" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.*= *//p'; }
extents() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p'; }
above() { xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
not_above() { ! above; }
width() { xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: *\([0-9]*\)x.*/\1/p'; }
# The outer top-left corner, frame included ("X,Y"). xdotool counts the frame twice, so
# take the client's absolute corner from xwininfo and subtract the frame's left and top.
outer_corner() {
    local x y left top
    x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
    IFS=', ' read -r left _ top _ <<<"$(extents)"
    echo "$((x - left)),$((y - top))"
}

# Each step: Qt writes the window opacity alpha/255 scaled to 32 bits, so alpha * 0x01010101.
percent=10
for key in 1 2 3 4 5 6 7 8 9 10; do
    xdotool key "ctrl+F$key"
    alpha=$((percent * 255 / 100))
    want=$((alpha * 0x01010101))
    has_opacity() { [[ "$(opacity)" == "$want" ]]; }
    wait_until 5 has_opacity || fail "Ctrl+F$key: _NET_WM_WINDOW_OPACITY is '$(opacity)', expected $want (alpha $alpha)"
    percent=$((percent + 10))
done
echo "Ctrl+F1..F10 set the opacity of every step"

xdotool key ctrl+F5 # a step below opaque, to see that the title toggles keep it
half=$((127 * 0x01010101))
is_half() { [[ "$(opacity)" == "$half" ]]; }
wait_until 5 is_half || fail "Ctrl+F5 did not set the opacity to $half: '$(opacity)'"

wait_until 5 above || fail "the window does not stay on top at start: $(xprop -id "$win" _NET_WM_STATE 2>&1)"
framed() { [[ "$(extents)" != "0, 0, 0, 0" && -n "$(extents)" ]]; }
frameless() { [[ "$(extents)" == "0, 0, 0, 0" ]]; }
wait_until 5 framed || fail "the window has no title bar at start: extents '$(extents)'"
corner=$(outer_corner)

xdotool key F10
wait_until 5 frameless || fail "F10 left frame extents '$(extents)', expected none"
above || fail "F10 lost stay-on-top"
[[ "$(opacity)" == "$half" ]] || fail "F10 changed the opacity to '$(opacity)'"
[[ "$(outer_corner)" == "$corner" ]] || fail "F10 moved the window from $corner to $(outer_corner)"
echo "F10 removes the title bar and border in place"

xdotool key F10
wait_until 5 framed || fail "F10 did not bring the title bar back"
title=$(xprop -id "$win" _NET_WM_NAME WM_NAME 2>/dev/null)
grep -q '"Tickaro"' <<<"$title" || fail "the title bar does not read Tickaro: $title"

lost=0
for ((i = 1; i <= 50; i++)); do
    xdotool key F10
    sleep 0.05
    above || lost=$((lost + 1))
done
wait_until 5 framed || fail "after 52 toggles the title bar is not shown: extents '$(extents)'"
above || fail "stay-on-top was lost after 52 title bar toggles"
((lost == 0)) || fail "stay-on-top was missing after $lost of 50 title bar toggles"
[[ "$(opacity)" == "$half" ]] || fail "the title bar toggles changed the opacity to '$(opacity)'"
[[ "$(outer_corner)" == "$corner" ]] || fail "the title bar toggles moved the window from $corner to $(outer_corner)"
echo "50 title bar toggles kept stay-on-top, the opacity and the place"

# The popup menu is a window of the program's own: open once one more of them is mapped.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_before=0
menu_shown() { (($(shown_windows) > windows_before)); }

# "Always on TOP" has no shortcut: right-click the display, then the fourth item from the end.
toggle_on_top() {
    local x y
    x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
    windows_before=$(shown_windows)
    xdotool mousemove $((x + 5)) $((y + 5)) click 3
    wait_until 10 menu_shown || fail "a right click did not open the menu"
    xdotool key Up Up Up Up Return
}
toggle_on_top
wait_until 5 not_above || fail "unchecking Always on TOP left _NET_WM_STATE_ABOVE"
[[ "$(opacity)" == "$half" ]] || fail "unchecking Always on TOP changed the opacity to '$(opacity)'"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
toggle_on_top
wait_until 5 above || fail "checking Always on TOP did not bring back _NET_WM_STATE_ABOVE"
[[ "$(opacity)" == "$half" ]] || fail "checking Always on TOP changed the opacity to '$(opacity)'"
echo "Always on TOP switches stacking and keeps the opacity"

# The same item from the keyboard alone: the menu by Shift+F10, off and on again.
for menu_key in shift+F10 shift+F10; do
    timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
    was_above=0
    above && was_above=1
    windows_before=$(shown_windows)
    xdotool key "$menu_key"
    wait_until 10 menu_shown || fail "$menu_key did not open the menu"
    xdotool key Up Up Up Up Return
    if ((was_above)); then
        wait_until 5 not_above || fail "$menu_key did not open the menu (Always on TOP unchanged)"
    else
        wait_until 5 above || fail "$menu_key did not open the menu (Always on TOP unchanged)"
    fi
done
echo "Shift+F10 opens the menu"

timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key ctrl+shift+F1
sleep 0.3
w1=$(width)
xdotool key ctrl+shift+F3
w3_ready() { (($(width) > w1)); }
wait_until 5 w3_ready || fail "display type 3 did not widen the window from $w1 (now $(width))"
w3=$(width)
xdotool key ctrl+shift+F4
w4_ready() { (($(width) > w3)); }
wait_until 5 w4_ready || fail "display type 4 did not widen the window from $w3 (now $(width))"
echo "display types 1, 3, 4: widths $w1, $w3, $(width)"

snap() { xwd -silent -id "$win" >"$work/$1.xwd" || fail "xwd could not capture the window"; }
# Whole seconds: a running count changes the picture within 1.2 s. That it stays still
# (no count) is looked at for that long; that it changes (a count) is waited for.
counting() {
    snap a
    sleep 1.2
    snap b
    ! cmp -s "$work/a.xwd" "$work/b.xwd"
}
changed_since_a() {
    snap b
    ! cmp -s "$work/a.xwd" "$work/b.xwd"
}
client_corner() {
    local x y
    x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
    echo "$x $y"
}
xdotool key ctrl+shift+F1 # whole seconds
sleep 0.3
read -r x y <<<"$(client_corner)"
xdotool mousemove $((x + 10)) $((y + 10)) mousedown 1 sleep 0.1 mousemove $((x + 40)) $((y + 30)) \
    sleep 0.1 mousemove $((x + 70)) $((y + 50)) sleep 0.2 mouseup 1
moved() { [[ "$(client_corner)" == "$((x + 60)) $((y + 40))" ]]; }
wait_until 5 moved || fail "dragging the display by (60, 40) from $x $y left it at $(client_corner)"
counting && fail "a drag started the count"
echo "dragging the display moves the window and does not start the count"

read -r x y <<<"$(client_corner)"
xdotool mousemove $((x + 10)) $((y + 10)) mousedown 1 mousemove $((x + 12)) $((y + 11)) mouseup 1
snap a
wait_until 10 changed_since_a || fail "a click that moved 2 pixels did not start the count"
[[ "$(client_corner)" == "$x $y" ]] || fail "a click moved the window"
echo "a click within the drag distance still starts the count"

exit_by_ctrl_x

# A countdown of a second that goes on past zero: once the "-" is shown (red, running),
# every red pixel keeps clear of the window's edges by the frame and its margin.
red_box() { xwd -silent -id "$win" | python3 "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xwd_colour.py" --red-box; }
# The sign's arrival widens the window, and the window manager may grant the new size a
# moment after the wider text is drawn: shown means red on a window whose size held for
# two captures in a row.
window_size() { read -r _ _ _ _ w h <<<"$1" && echo "${w}x$h"; }
red_shown() {
    local first
    first=$(red_box)
    [[ $first != none ]] || return 1
    sleep 0.2
    box=$(red_box)
    [[ $box != none && $(window_size "$box") == "$(window_size "$first")" ]]
}
check_overtime() { # $1: what the font is, for the messages
    local type box left top right bottom width height
    for type in 1 2 3 4; do
        timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
        xdotool key Escape "ctrl+shift+F$type" space
        # Waited for, not slept for: on a busy machine the keys and the second to zero
        # take their time.
        wait_until 10 red_shown || fail "$1, display type $type: no red overtime on the display in 10 s"
        xdotool key space Escape
        read -r left top right bottom width height <<<"$box"
        ((left >= 2 && top >= 2 && right <= width - 3 && bottom <= height - 3)) ||
            fail "$1, display type $type: red ink $left,$top to $right,$bottom touches the edge of ${width}x$height"
        echo "$1, display type $type: red ink $left,$top to $right,$bottom in ${width}x$height"
    done
}
overtime_settings="[Setting]\nRevCount=1\nRevTime=00000100\nAutoReset=0\n[Extras]\nOvertime=1\n"
printf "[General]\nShowTitle=0\n$overtime_settings" >"$work/config/Tickaro.ini"
start_tickaro "$program"
check_overtime "display font"
exit_by_ctrl_x
printf "[General]\nShowTitle=0\nFontName=Liberation Serif\nFontSize=48\nFontItalic=1\n$overtime_settings" \
    >"$work/config/Tickaro.ini"
start_tickaro "$program"
check_overtime "Liberation Serif 48 italic"
exit_by_ctrl_x
echo "all appearance checks passed"
