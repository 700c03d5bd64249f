#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tray icon with real trays that start after the program, on a real X server and a
# private session bus: an X11 tray (trayer) docks the icon, a middle click on it starts the
# count and a left click hides and shows the window, and a tray started again docks it
# again; closing the window still ends the program; a tray there before the program docks it;
# trayer with a watcher whose host comes 1.5 s late gets it over the bus; a panel with a
# StatusNotifierWatcher (xfce4-panel) gets the icon over the bus,
# and gets it again when the panel restarts; a second timer, named, gets an item of its own,
# named after it, beside the first's.
# Usage: dbus-run-session -- e2e_tray.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_tray.sh PATH_TO_TICKARO}

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
source "$here/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xwininfo xprop wmctrl trayer xfce4-panel dbus-send timeout
xfconfd=$(compgen -G '/usr/lib/*/xfce4/xfconf/xfconfd' | head -n 1) || true
[[ -x $xfconfd ]] || fail "xfconfd is not installed (Debian: xfconf)"

start_e2e_session
tray_pid= conf_pid= panel_pid= tea_pid= watcher_pid=
trap 'stop_pids "$tray_pid" "$watcher_pid" "$panel_pid" "$conf_pid" "$tea_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
echo "Xvfb is on display $DISPLAY"

# The window manager's key and the program's own go to the window with the focus: the
# tray's windows, mapped meanwhile, may hold it for a moment on a busy machine.
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$win" ]]; }
activate_window() {
    timeout 10 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || fail "the window could not be activated"
    wait_until 5 active_is || fail "the window did not become active"
}
viewable() { xwininfo -id "$win" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable; }
running() { [[ $(tickaro status 2>/dev/null) == *running* ]]; }

# --- An X11 tray -----------------------------------------------------------------------------
start_trayer() {
    trayer --edge top --align right --widthtype request --height 24 >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
}
# The program's window inside the tray's, if there is one: set to `icon`.
docked() {
    local tray ours
    icon=
    for tray in $(xdotool search --pid "$tray_pid" 2>/dev/null); do
        for ours in $(xdotool search --pid "$app_pid" 2>/dev/null); do
            # xdotool names windows in decimal, xwininfo in hexadecimal.
            if xwininfo -id "$tray" -tree 2>/dev/null | grep -q "^ *$(printf '0x%x' "$ours") "; then
                icon=$ours
                return 0
            fi
        done
    done
    return 1
}

start_tickaro "$program"
sleep 1 # past the first paint: the icon had its chance to be made
start_trayer
wait_until 15 docked || fail "the icon was not docked in an X11 tray started after the program"
echo "an X11 tray started after the program docks the icon ($icon)"

xdotool mousemove --window "$icon" 8 8 click 2
wait_until 5 running || fail "a middle click on the icon did not start the count"
xdotool mousemove --window "$icon" 8 8 click 1
wait_until 5 hidden || fail "a left click on the icon did not hide the window"
running || fail "the count stopped when the window was hidden"
xdotool mousemove --window "$icon" 8 8 click 1
wait_until 5 viewable || fail "a second left click did not show the window again"
echo "a middle click starts the count, a left click hides the window and the next shows it"
# A minimised window is brought back by one click, not hidden.
xdotool windowminimize "$win"
wait_until 5 hidden || fail "the window could not be minimised"
xdotool mousemove --window "$icon" 8 8 click 1
wait_until 5 viewable || fail "a click on the icon did not bring back the minimised window"
echo "a click brings back a minimised window"

stop_pids "$tray_pid"
start_trayer
wait_until 15 docked || fail "the icon was not docked again in a tray started again"
echo "a tray started again docks it again"
stop_pids "$tray_pid"
tray_pid=
# Closing the window ends the program, the icon shown or not: only the tray hides it. Closed
# as a task bar's close button does it, through the window manager (_NET_CLOSE_WINDOW): a key
# for the window manager's close was once lost on a busy machine, the window active.
wmctrl -i -c "$win"
wait_until 10 app_ended || fail "closing the window with the icon docked did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status when its window was closed"
echo "closing the window ends the program"

# --- An X11 tray there before the program -----------------------------------------------------
# With a bus where no watcher answers, the X11 tray is taken once the bus has said so.
tray_up() { [[ -n $(xdotool search --pid "$tray_pid" 2>/dev/null) ]]; }
start_trayer
wait_until 10 tray_up || fail "trayer did not start: $(cat "$work/trayer.log")"
start_tickaro "$program"
wait_until 10 docked || fail "the icon was not docked in the X11 tray that was there before the program"
echo "an X11 tray there before the program docks the icon"
activate_window
exit_by_ctrl_x
stop_pids "$tray_pid"
tray_pid=

# --- A panel that offers both, its bus host a moment after its X11 tray ---------------------
# The toolkit chooses between the bus and the X11 tray once, at the icon: the bus's item is
# the panel's own (its menu, its pictures at every size), so it is waited for.
start_tickaro "$program"
sleep 1
/usr/bin/python3 "$here/sni_watcher.py" 1.5 >"$work/watcher.out" 2>"$work/watcher.log" &
watcher_pid=$!
start_trayer
wait_until 5 grep -q '^ready$' "$work/watcher.out" || fail "the test's watcher did not start: $(cat "$work/watcher.log")"
wait_until 15 grep -q '^item ' "$work/watcher.out" ||
    fail "the icon did not go to the bus's host that came 1.5 s after the X11 tray (docked there: $(docked && echo yes || echo no))"
docked && fail "the icon was docked in the X11 tray too"
echo "a tray offered on both, the bus's host 1.5 s late: the icon goes to the bus ($(grep '^item ' "$work/watcher.out"))"
stop_pids "$watcher_pid" "$tray_pid"
watcher_pid= tray_pid=
activate_window
exit_by_ctrl_x

# --- A panel on the bus ----------------------------------------------------------------------
watcher_gone() { ! watcher_items >/dev/null; }
start_panel() {
    XDG_CONFIG_HOME="$work/panel" XDG_CACHE_HOME="$work/cache" xfce4-panel >>"$work/panel.log" 2>&1 &
    panel_pid=$!
}

start_tickaro "$program"
sleep 1
watcher_gone || fail "a StatusNotifierWatcher was on the test's bus before the panel"
mkdir -p -m 700 "$work/runtime"
XDG_CONFIG_HOME="$work/panel" XDG_RUNTIME_DIR="$work/runtime" "$xfconfd" >"$work/xfconfd.log" 2>&1 &
conf_pid=$!
start_panel
wait_until 20 registered || fail "the icon was not registered with a panel started after the program: $(watcher_items)"
echo "a panel started after the program gets the icon over the bus ($item)"
tip=$(dbus-send --session --print-reply=literal --dest="$item" /StatusNotifierItem \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip 2>&1) || true
[[ $tip == *Tickaro* && $tip == *"0 min, stopped"* ]] || fail "the item's tooltip is not the timer's: $tip"

stop_pids "$panel_pid"
wait_until 10 watcher_gone || fail "the panel's watcher stayed on the bus after the panel ended"
start_panel
wait_until 20 registered || fail "the icon was not registered again with the panel started again: $(watcher_items)"
echo "the panel started again gets it again"

# --- Two timers in one panel -------------------------------------------------------------------
# item_property ITEM NAME: a string property of a StatusNotifierItem, as the panel reads it.
item_property() {
    dbus-send --session --print-reply=literal --dest="$1" /StatusNotifierItem org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierItem "string:$2" 2>&1 | sed 's/^ *variant *//'
}
default_item=$item
[[ $(item_property "$default_item" Title) == Tickaro && $(item_property "$default_item" Id) == Tickaro ]] ||
    fail "the default timer's item is not named Tickaro: $(item_property "$default_item" Title)"
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" --name tea >>"$work/tea.log" 2>&1 &
tea_pid=$!
wait_until 20 registered "$tea_pid" || fail "the timer named tea got no item in the panel: $(watcher_items)"
tea_item=$item
title=$(item_property "$tea_item" Title) id=$(item_property "$tea_item" Id)
[[ $title == "tea - Tickaro" && $id == "Tickaro tea" ]] || fail "the item of the timer named tea reads '$title' ($id)"
[[ $(item_property "$default_item" Title) == Tickaro ]] || fail "the default timer's item changed its name"
# The tooltip, the window's title and class are as before.
tip=$(dbus-send --session --print-reply=literal --dest="$tea_item" /StatusNotifierItem \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip 2>&1) || true
[[ $tip == *tea* && $tip == *"min, stopped"* ]] || fail "the item's tooltip is not the timer's: $tip"
tea_win=$(find_window 20 --onlyvisible --pid "$tea_pid" --name '^tea - Tickaro$') ||
    fail "the timer named tea has no window titled 'tea - Tickaro'"
xprop -id "$tea_win" WM_CLASS | grep -q '"Tickaro"$' || fail "the window's class changed: $(xprop -id "$tea_win" WM_CLASS)"
echo "two timers in the panel: 'Tickaro' and '$title' ($id)"
# The panel's own list of the items it has seen (its settings' list, its hidden items) holds
# the two apart.
panel_conf() { XDG_CONFIG_HOME="$work/panel" XDG_RUNTIME_DIR="$work/runtime" xfconf-query -c xfce4-panel "$@"; }
known=
for key in $(panel_conf -l 2>/dev/null | grep 'known-items$'); do
    known+=$(panel_conf -p "$key" 2>/dev/null | tail -n +3)$'\n'
done
grep -qx 'Tickaro tea' <<<"$known" && grep -qx Tickaro <<<"$known" ||
    fail "the panel does not list the two timers apart: ${known//$'\n'/, }"
echo "the panel lists: ${known//$'\n'/, }"
# A panel that restarts gets the named item again, with its name.
stop_pids "$panel_pid"
wait_until 10 watcher_gone || fail "the panel's watcher stayed on the bus after the panel ended"
start_panel
wait_until 20 registered "$tea_pid" || fail "the named timer's item was not registered again: $(watcher_items)"
[[ $(item_property "$item" Title) == "tea - Tickaro" ]] ||
    fail "the named item lost its name when the panel restarted: $(item_property "$item" Title)"
echo "the panel restarted gets the named item again, named"
kill "$tea_pid"
wait "$tea_pid" || true
activate_window
exit_by_ctrl_x
echo "PASS"
