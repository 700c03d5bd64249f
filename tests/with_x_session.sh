#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a fresh X session (Xvfb with openbox), with Qt on its X11
# platform. The screen is large enough for the settings dialog at 200 %, unless
# TICKARO_X_SCREEN gives another size (WIDTHxHEIGHT).
# Usage: with_x_session.sh COMMAND [ARGS...]
set -euo pipefail

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

work=$(mktemp -d)
xvfb_pid= wm_pid=
cleanup() {
    stop_pids "$wm_pid" "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work" "${TICKARO_X_SCREEN:-1600x1200}" || { echo "FAIL: no X session" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
"$@"
