#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a fresh X session: Xvfb on a display it picks itself, with
# openbox managing the windows, and Qt on its X11 platform.
# Usage: with_x_session.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d)
xvfb_pid= wm_pid=
cleanup() {
    local pid
    for pid in "$wm_pid" "$xvfb_pid"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 15 grep -q '[0-9]' "$work/display" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_until 15 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { echo "FAIL: openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
