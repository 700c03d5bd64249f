#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# GNOME's custom shortcuts from the real program, as in GNOME's Wayland session without the
# portal (XDG_CURRENT_DESKTOP=GNOME, XDG_SESSION_TYPE=wayland; Xvfb stands in for XWayland):
# the dialog offers them, Alt+A takes the offer, the entry lands in dconf (a service of the
# script's own on its private bus), and the command GNOME would run, read as GNOME reads it,
# starts the count of the program installed under a path with a blank and a quote.
# Usage: dbus-run-session -- e2e_gnomekeys.sh PATH_TO_TICKARO
set -euo pipefail

built=${1:?usage: dbus-run-session -- e2e_gnomekeys.sh PATH_TO_TICKARO}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

source "$here/x_session.sh"

[[ -x "$built" ]] || fail "program '$built' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool gsettings /usr/bin/python3 /usr/libexec/dconf-service

start_e2e_session
dconf_pid=
trap 'stop_pids "$app_pid" "$dconf_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
echo "Xvfb is on display $DISPLAY"

# The program where a user may have put it: GNOME must be given the path quoted.
program="$work/my timers/o'neil/tickaro"
mkdir -p "$(dirname "$program")"
cp "$built" "$program"

mkdir -p "$work/config" && mkdir -p -m 700 "$work/runtime"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland GSETTINGS_BACKEND=dconf
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" /usr/libexec/dconf-service &
dconf_pid=$!
settings() { XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" gsettings "$@"; }
listed() { settings get $list_schema custom-keybindings | grep -q "$1"; }
list_schema=org.gnome.settings-daemon.plugins.media-keys
entry=org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/tickaro-startstop/
wait_until 10 settings get $list_schema custom-keybindings >/dev/null || fail "no dconf on the bus"

printf '[Extras]\nKeyStartStop=Ctrl+Alt+S\n' >"$work/config/Tickaro.ini"
start_tickaro "$program"
[[ "$(settings get $list_schema custom-keybindings)" == "@as []" ]] || fail "entries made before the offer was taken"

# Another window of the program than the timer's: the dialog, once it is mapped.
other_window() {
    local found
    found=$(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | grep -vx "$win" | head -n 1) || true
    [[ -n $found ]] && echo "$found"
}
xdotool windowactivate --sync "$win" key ctrl+s
wait_until 10 other_window >/dev/null || fail "the settings dialog did not open"
dialog=$(other_window)
xdotool windowactivate --sync "$dialog" key alt+a
wait_until 10 listed tickaro-startstop ||
    fail "Alt+A made no entry: $(settings get $list_schema custom-keybindings)"
[[ "$(settings get "$entry" binding)" == "'<Control><Alt>s'" ]] || fail "binding $(settings get "$entry" binding)"
echo "entry: $(settings get "$entry" name), $(settings get "$entry" command), $(settings get "$entry" binding)"
xdotool key Escape # the bus's commands wait for the dialog to close
dialog_closed() { ! other_window >/dev/null; }
wait_until 10 dialog_closed || fail "the dialog did not close"

# As GNOME runs it: the text read by GLib's shell parser, then run.
command=$(settings get "$entry" command)
mapfile -d '' words < <(/usr/bin/python3 -c '
import sys
from gi.repository import GLib
text = GLib.Variant.parse(GLib.VariantType("s"), sys.argv[1]).get_string()
ok, argv = GLib.shell_parse_argv(text)
sys.stdout.write("\0".join(argv))' "$command")
[[ "${words[0]}" == "$program" && "${words[1]}" == toggle && ${#words[@]} -eq 2 ]] ||
    fail "GNOME would run: ${words[*]}"
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" "${words[@]}" || fail "the command failed"
running() { tickaro status | grep -q running; }
wait_until 5 running || fail "the command did not start the count: $(tickaro status)"
echo "GNOME's command started the count: $(tickaro status)"
echo "PASS"
