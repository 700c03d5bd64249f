#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a Wayland user runs it, with no X server of its own: a real compositor
# (weston, drawing into a window of Xvfb through its X11 back end, so that the pointer and
# keys xdotool sends there reach the program as a Wayland user's do), Qt's Wayland platform,
# a private session bus, the accessibility bus, and a real tray host (xfce4-panel, on the X
# server: the tray's item and host meet on the bus, whatever display each draws on).
# The window shows and counts, a click on it stops the count, the popup menu opens by the
# right button and starts the count from the keyboard, L opens the Laps window, the settings
# dialog opens and says which way global keys take, Always on TOP and a transparency say why
# they cannot act, the display types size the window, F10 takes the title bar away and a
# drag of the time moves the window, the commands of the command line act, the tray item
# registers and hides and shows the window, a minimised window comes back, a count killed
# and started again goes on, and the title bar's close button ends the program.
# Exits 77 (skipped) when weston cannot start here.
# Usage: dbus-run-session -- e2e_wayland.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_wayland.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
python=/usr/bin/python3

source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb weston xdotool xwd xwininfo xfce4-panel dbus-send timeout
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    fail "Qt's Wayland platform is not installed (Debian: qt6-wayland; ./test.sh installs it)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (./test.sh installs python3-pyatspi)"
xfconfd=$(compgen -G '/usr/lib/*/xfce4/xfconf/xfconfd' | head -n 1) || true
[[ -x $xfconfd ]] || fail "xfconfd is not installed (Debian: xfconf)"

work=$(mktemp -d)
xvfb_pid= weston_pid= app_pid= bus_pid= conf_pid= panel_pid=
trap 'stop_pids "$panel_pid" "$conf_pid" "$app_pid" "$bus_pid" "$weston_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
mkdir -p -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# --- The compositor ----------------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 15 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
x_display=":$(tr -dc '0-9' <"$work/display")"
# A plain background and no panel of weston's own: whatever is not the background is a window.
background=(32 48 64)
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff203040
panel-position=none
locking=false
INI
DISPLAY=$x_display weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=tickaro-e2e \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
compositor_up() { [[ -S $XDG_RUNTIME_DIR/tickaro-e2e ]] && [[ -n $(output_window) ]]; }
output_window() { DISPLAY=$x_display xwininfo -root -children 2>/dev/null | awk '/ 800x600\+/ { print $1; exit }'; }
if ! wait_until 15 compositor_up; then
    echo "SKIP: weston could not start here: $(tail -n 5 "$work/weston.log")"
    exit 77
fi
output=$(output_window)
# Between where the tray's panels will be (at the top and the bottom), so that nothing of the X
# server covers it.
DISPLAY=$x_display xdotool windowmove "$output" 0 200
DISPLAY=$x_display xdotool mousemove --window "$output" 0 0
echo "weston on Wayland socket tickaro-e2e, drawing into X window $output on $x_display"

# screen: what weston shows, as "LEFT TOP RIGHT BOTTOM COUNT" of the pixels that are not the
# background, in the output's coordinates; "none" when nothing is shown. The pointer, which
# weston draws too, is parked in the top left corner, left out.
screen() { DISPLAY=$x_display xwd -silent -id "$output" | "$python" "$here/screen_box.py" "${background[@]}" 31 31; }
# click X Y [BUTTON] and key KEY...: the pointer and the keys, into the compositor.
click() {
    DISPLAY=$x_display xdotool mousemove --window "$output" "$1" "$2" click "${3:-1}"
    # Parked again, after the compositor has had the click where it was.
    sleep 0.2
    DISPLAY=$x_display xdotool mousemove --window "$output" 0 0
}
key() { DISPLAY=$x_display xdotool key "$@"; }

empty() { [[ $(screen) == none ]]; }
wait_until 15 empty || fail "weston's output is not its plain background: $(screen)"

# --- The accessibility bus, to read what the dialogs say --------------------------------------
start_atspi_bus
probe() { timeout 20 "$python" "$here/atspi_probe.py" "$@"; }

# --- The program, natively on Wayland -----------------------------------------------------------
mkdir -p "$work/config"
# Natively: no X server to be seen, Qt's Wayland platform asked for, as a user's own choice.
on_wayland=(env -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=tickaro-e2e QT_QPA_PLATFORM=wayland
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
    XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy)
tickaro() { "${on_wayland[@]}" "$program" "$@"; }
# exec: the process id is the program's own, as the accessibility bus and the bus report it.
(exec "${on_wayland[@]}" "$program") >>"$work/tickaro.log" 2>&1 &
app_pid=$!
shown() { box=$(screen) && [[ $box != none ]]; }
wait_until 20 shown || fail "no window was shown on the compositor within 20 s"
read -r left top right bottom count <<<"$box"
echo "the window is shown at $left,$top-$right,$bottom ($count pixels)"
window_box=$box
[[ $(tickaro status) == $'00:00:00\tstopped' ]] || fail "status at start: $(tickaro status)"

# Counting: the shown time changes every second.
tickaro start
sleep 1.3
DISPLAY=$x_display xwd -silent -id "$output" >"$work/a.xwd"
sleep 1.1
DISPLAY=$x_display xwd -silent -id "$output" >"$work/b.xwd"
cmp -s "$work/a.xwd" "$work/b.xwd" && fail "the shown time did not change while counting"
[[ $(tickaro status) == 00:00:0[2-3]$'\trunning' ]] || fail "status while counting: $(tickaro status)"
echo "it counts: $(tickaro status)"

# A click on the time (the lower part of the window, below the title bar) stops the count.
time_x=$(((left + right) / 2)) time_y=$((bottom - 8))
click "$time_x" "$time_y"
stopped() { [[ $(tickaro status) == *stopped ]]; }
wait_until 5 stopped || fail "a click on the time did not stop the count: $(tickaro status)"
echo "a click on the time stops it"

# The popup menu: opened by the right button, its first item (Start) chosen by the keyboard.
click "$time_x" "$time_y" 3
grown() {
    local now
    now=$(screen)
    read -r _ _ _ _ now_count <<<"$now"
    [[ $now != none ]] && ((now_count > count + 2000))
}
wait_until 5 grown || fail "the right button opened no menu: $(screen), the window alone $window_box"
echo "the menu opens: $(screen)"
key Down Return
running() { [[ $(tickaro status) == *running ]]; }
wait_until 5 running || fail "Start chosen in the menu did not start the count: $(tickaro status)"
# The window alone again (nothing else of the program shown).
back() {
    local now
    now=$(screen)
    read -r _ _ _ _ now_count <<<"$now"
    [[ $now != none ]] && ((now_count < count + 500))
}
wait_until 5 back || fail "the menu did not close: $(screen)"
echo "the menu's Start starts the count; the menu closes"
# A lap while it counts opens the Laps window (where the compositor puts it); Esc closes it.
key l
wait_until 5 grown || fail "L opened no Laps window: $(screen)"
key Escape
wait_until 5 back || fail "Esc did not close the Laps window: $(screen)"
tickaro stop
echo "L opens the Laps window, Esc closes it"

# The settings dialog, by its key, with the window's focus from the click above.
key ctrl+s
has_dialog() { tree=$(probe tree "$app_pid" 2>&1) && grep -qP '^\d+\tdialog\t' <<<"$tree"; }
wait_until 10 has_dialog || fail "Ctrl+S opened no dialog: $tree"
wait_until 5 grown || fail "the dialog is not shown on the compositor: $(screen)"
keys_line=$(grep -o 'Global keys[^	]*' <<<"$tree" | head -n 1) || true
[[ $keys_line == *"not available in this session"* ]] ||
    fail "the dialog does not say that global keys have no way here: '$keys_line'"
echo "the settings dialog opens; it says: $keys_line"
key Escape
wait_until 10 back || fail "Esc did not close the dialog: $(screen)"
echo "Esc closes it"

# Always on TOP, chosen in the menu by the keyboard: the choice is kept, and a note says why it cannot act.
click "$time_x" "$time_y" 3
wait_until 5 grown || fail "the right button opened no menu the second time"
# From the menu's end: Exit, About..., the title bar's item, Always on TOP.
key Up Up Up Up Return
has_note() { tree=$(probe tree "$app_pid" 2>&1) && grep -q 'does not let programs keep a window on top' <<<"$tree"; }
wait_until 10 has_note || fail "no note said why Always on TOP cannot act: $tree"
wait_until 5 grep -q '^AlwaysOnTOP=0' "$work/config/Tickaro.ini" || fail "the choice was not kept in the settings"
echo "Always on TOP: the choice is kept, and a note says why it cannot act here"
key Return

# Without the title bar (F10) only the time is left to move the window by: a drag of it is
# the compositor's move, and no click. The window takes the keys again by a click on its
# title bar, after the note.
wait_until 5 back || fail "the note did not close: $(screen)"
window_box=$(screen)
read -r left top right bottom count <<<"$window_box"
click $((left + 4)) $((top + 12))
# The display types: the window is as wide as the time it shows, on the compositor too.
key ctrl+shift+F4
wider() { read -r l _ r _ _ <<<"$(screen)" && ((r - l > right - left + 60)); }
wait_until 5 wider || fail "Ctrl+Shift+F4 did not widen the window: $(screen), before $window_box"
key ctrl+shift+F1
narrow_again() { [[ $(screen) == "$window_box" ]]; }
wait_until 5 narrow_again || fail "Ctrl+Shift+F1 did not give the window its width back: $(screen), before $window_box"
echo "a longer display type widens the window, the first gives its width back"

key F10
framed_box=$window_box
frameless() {
    box=$(screen)
    read -r left top right bottom now_count <<<"$box"
    [[ $box != none ]] && ((now_count < count - 500))
}
wait_until 5 frameless || fail "F10 did not take the title bar away: $(screen), with it $framed_box"
echo "F10 takes the title bar away: $box"
from_x=$(((left + right) / 2)) from_y=$(((top + bottom) / 2))
DISPLAY=$x_display xdotool mousemove --window "$output" "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    DISPLAY=$x_display xdotool mousemove --window "$output" $((from_x - 15 * step)) $((from_y - 10 * step))
    sleep 0.05
done
DISPLAY=$x_display xdotool mouseup 1
sleep 0.2
DISPLAY=$x_display xdotool mousemove --window "$output" 0 0
moved() { read -r new_left new_top _ <<<"$(screen)" && ((new_left < left - 100 && new_top < top - 60)); }
wait_until 5 moved || fail "a drag of the time did not move the window: $(screen), before $box"
stopped || fail "the drag started the count"
echo "a drag of the time moves the window: $(screen)"
key F10
wait_until 5 shown || fail "F10 again lost the window"
window_box=$box
read -r left top right bottom count <<<"$window_box"

# --- The tray, over the bus --------------------------------------------------------------------
mkdir -p "$work/panel"
DISPLAY=$x_display XDG_CONFIG_HOME="$work/panel" "$xfconfd" >"$work/xfconfd.log" 2>&1 &
conf_pid=$!
DISPLAY=$x_display XDG_CONFIG_HOME="$work/panel" XDG_CACHE_HOME="$work/cache" xfce4-panel >>"$work/panel.log" 2>&1 &
panel_pid=$!
wait_until 30 registered || fail "the tray item did not register with the panel's host: $(watcher_items)"
item_call() {
    dbus-send --session --print-reply=literal --dest="$item" /StatusNotifierItem "$@" 2>&1
}
title=$(item_call org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Title)
[[ $title == *Tickaro* ]] || fail "the item's title: $title"
echo "the tray item registers with the panel's host ($item)"
item_call org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
hidden() { [[ $(screen) == none ]]; }
wait_until 5 hidden || fail "the tray's click did not hide the window: $(screen)"
tickaro status | grep -q stopped || fail "the timer did not answer while hidden"
item_call org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
wait_until 5 shown || fail "the tray's second click did not show the window again"
echo "the tray's clicks hide and show the window"
# Minimised by the title bar's button (Wayland gives a program no way back out of it, and does
# not say it is minimised): the Show command brings it back; the tray's click, which hides a
# window that is out, hides it first, its second click brings it back.
minimise() {
    read -r left top _ _ _ <<<"$(screen)"
    click $((left + 30)) $((top + 12))
    wait_until 5 hidden || fail "the title bar's minimise button did not minimise the window: $(screen)"
}
minimise
tickaro show
wait_until 5 shown || fail "'tickaro show' did not bring back the minimised window"
minimise
item_call org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
item_call org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
wait_until 5 shown || fail "two clicks on the tray did not bring back the minimised window"
echo "minimised, it comes back by 'tickaro show', and by the tray's second click"

# Killed while it counts, it counts on from where it was when started again.
tickaro reset
tickaro start
sleep 1.2
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
(exec "${on_wayland[@]}" "$program") >>"$work/tickaro.log" 2>&1 &
app_pid=$!
wait_until 20 shown || fail "no window was shown after the restart"
status=$(tickaro status)
[[ $status == 00:00:0[1-9]$'\t'running ]] || fail "the count did not go on after a kill: $status"
tickaro stop
echo "killed and started again, it counts on: $status"

# A transparency (Ctrl+F5, 50 %) is kept, and a note says once why it cannot be seen.
read -r left top right bottom count <<<"$(screen)"
click $((left + 4)) $((top + 12))
key ctrl+F5
has_opacity_note() { tree=$(probe tree "$app_pid" 2>&1) && grep -q 'cannot make its window see-through' <<<"$tree"; }
wait_until 10 has_opacity_note || fail "no note said why the transparency cannot be seen: $tree"
wait_until 5 grep -q '^Transparency=50' "$work/config/Tickaro.ini" || fail "the transparency was not kept"
key Return
wait_until 5 back || fail "the transparency's note did not close: $(screen)"
echo "a transparency: kept, and a note says why it cannot be seen here"

# The close button of the title bar the toolkit draws ends the program, as the window's close does.
click $((left + 4)) $((top + 12))
click $((right - 8)) $((top + 12))
wait_until 10 app_ended || fail "the title bar's close button did not end the program: $(screen)"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status"
echo "--- what the program said ---"
cat "$work/tickaro.log"
echo "PASS"
