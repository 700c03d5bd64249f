#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on Xvfb + openbox and a private session bus: how long from running
# `tickaro toggle` to the count starting and stopping, and the running program's wake-ups
# per thread while stopped and counting with its bus interface in place.
#
# Usage: bench/remote.sh [RUNS] [PHASE_SECONDS]     (defaults: 20 toggles each way, 10 s)
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

if [[ -z "${TICKARO_BENCH_BUS:-}" ]]; then
    command -v dbus-run-session >/dev/null || { echo "remote.sh: dbus-run-session is missing (Debian: dbus)" >&2; exit 1; }
    # The tests' bus configuration: no service of the machine's is activated on it.
    TICKARO_BENCH_BUS=1 exec dbus-run-session --config-file=tests/session-bus.conf -- "$0" "$@"
fi

build=${BUILD_DIR:-build/release}
[[ -f $build/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build "$build" --target tickaro bench_remote -j "$(nproc)" >/dev/null

source tests/x_session.sh
work=$(mktemp -d)
xvfb_pid= wm_pid=
trap 'stop_pids "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
start_x_session "$work" || { echo "remote.sh: no X session" >&2; exit 1; }
mkdir -p -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/bench_remote" "$(readlink -f "$build/src/tickaro")" "${1:-20}" "${2:-10}"
