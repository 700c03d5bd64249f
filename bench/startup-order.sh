#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes src/startup.order: the program's own functions that run while it starts and shows
# its window, without a session bus and on one (its name, the media controls), then those a
# count adds (Space, a few seconds of counting, Space), each list in the order the program
# lays them out now. The release link places them first and
# together (lld's --symbol-ordering-file), so that start-up maps a few pages of the
# program's code instead of nearly all of it: the kernel maps the cached pages around each
# one touched, 64 KiB at a time, and start-up touches code in nearly every source file.
# A function the list does not name is linked after them as before; a name the code no
# longer has is ignored. Run again after changes to what start-up does (bench/README.md,
# "The program's own pages"), then bench/run.sh.
#
# Usage: bench/startup-order.sh
# Environment: BUILD_DIR  build tree holding src/tickaro (default build/release)
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
die() { printf 'startup-order.sh: %s\n' "$*" >&2; exit 1; }
for tool in valgrind callgrind_annotate Xvfb openbox xdotool xprop dbus-daemon; do
    command -v "$tool" >/dev/null || die "'$tool' is not installed (Debian: valgrind xvfb openbox xdotool x11-utils dbus)"
done
build=${BUILD_DIR:-build/release}
[[ -f $build/CMakeCache.txt ]] || die "'$build' is not a configured build tree (cmake --preset release)"
cmake --build "$build" --target tickaro -j 4 >/dev/null || die "the build failed"
program=$(readlink -f "$build/src/tickaro")

source tests/x_session.sh
work=$(mktemp -d)
xvfb_pid= wm_pid= app_pid= bus_pid=
cleanup() {
    stop_pids "$app_pid" "$bus_pid" "$wm_pid" "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
start_x_session "$work" || die "no X session"
# As bench/run.sh runs it: fresh settings, no sound server, no session bus.
mkdir "$work/config"
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

# profile NAME [count|bus]: the program under callgrind until its window has settled (with
# "count", then a count of a few seconds; with "bus", on a private session bus of the tests'
# configuration); the functions it ran go to $work/NAME.functions.
profile() {
    local name=$1 how=${2:-} win bus=
    if [[ $how == bus ]]; then
        dbus-daemon --config-file=tests/session-bus.conf --nofork --print-address=3 3>"$work/bus" &
        bus_pid=$!
        wait_until 10 grep -q . "$work/bus" || die "the private session bus did not start"
        bus=$(head -n 1 "$work/bus")
    fi
    local environment=(env -u DBUS_SESSION_BUS_ADDRESS)
    [[ -n $bus ]] && environment=(env DBUS_SESSION_BUS_ADDRESS="$bus")
    "${environment[@]}" valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$name.out" "$program" \
        >"$work/$name.log" 2>&1 &
    app_pid=$!
    win=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tickaro$' 2>/dev/null | head -n 1) || true
    [[ -n $win ]] || die "no window under callgrind within 120 s: $(tail -n 5 "$work/$name.log")"
    timeout 30 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || die "the window could not be activated"
    sleep 3
    if [[ $how == count ]]; then
        xdotool key --clearmodifiers space
        sleep 5
        xdotool key --clearmodifiers space
        sleep 2
    fi
    kill "$app_pid"
    wait "$app_pid" || true
    app_pid=
    stop_pids "$bus_pid"
    bus_pid=
    [[ -s $work/$name.out ]] || die "callgrind wrote no profile: $(tail -n 5 "$work/$name.log")"
    # "  1,234 (0.1%)  FILE:FUNCTION [OBJECT]" for every function that ran; only named ones.
    callgrind_annotate --inclusive=no --threshold=100 "$work/$name.out" \
        | awk -v object="[$program]" '
            index($0, object) { line = substr($0, 1, index($0, object) - 2); sub(/.*:/, "", line)
                                if (line !~ /^0x/ && line != "") print line }' >"$work/$name.functions"
    [[ -s $work/$name.functions ]] || die "the profile names none of the program's functions"
}
profile startup
profile bus bus
profile count count

# Each list in the present layout's order (by address), the start-up's first.
nm --defined-only "$program" | awk '{ print $1, $3 }' | sort >"$work/addresses"
in_layout_order() { awk 'NR == FNR { want[$0] = 1; next } ($2 in want) && !seen[$2]++ { print $2 }' "$1" "$work/addresses"; }
cat "$work/startup.functions" "$work/bus.functions" >"$work/start.functions"
in_layout_order "$work/start.functions" >"$work/start.ordered"
{
    printf '# The functions start-up runs (with and without a session bus), then those a count adds\n'
    printf '# (bench/startup-order.sh).\n'
    cat "$work/start.ordered"
    in_layout_order "$work/count.functions" | grep -vxF -f "$work/start.functions"
} >src/startup.order
printf 'src/startup.order: %d functions at start-up, %d more for a count\n' "$(wc -l <"$work/start.ordered")" \
    "$(($(grep -vc '^#' src/startup.order) - $(wc -l <"$work/start.ordered")))"
