#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the tray icon costs the running program: the real program on Xvfb + openbox and a
# private session bus, its icon shown in a real panel (xfce4-panel, whose notification area
# hosts StatusNotifierItems and X11 tray icons), every thread's wake-ups while stopped,
# counting as a stopwatch with display type 1, counting down 25, 5 and 1 minutes, a
# sequence of 30-s and 20-s phases, past zero, and stopped after the count; then, in a start
# of its own with the alarm on, past zero with the alarm ringing (and of those the threads'
# own sleeps, which a busy machine does not add to), and the CPU all threads used; then the
# same with the icon turned off ([Extras] TrayIcon=0).
# Beside each phase, the signals the icon sent the panel (NewIcon, NewToolTip). First, the
# start-up to the window mapped (bench_startup) with the icon and without, in turn.
#
# Usage: bench/tray.sh [PHASE_SECONDS]     (default 20)
# Environment: BUILD_DIR (default build/release), PROGRAM (default BUILD_DIR/src/tickaro),
#              STARTS (default 10 of each), ONLY=sequence (the sequence's phase alone, after
#              the start-ups: with PHASE_SECONDS of 60, two of its phase ends in a few minutes)
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

die() {
    printf 'tray.sh: %s\n' "$*" >&2
    exit 1
}

if [[ -z "${TICKARO_BENCH_BUS:-}" ]]; then
    command -v dbus-run-session >/dev/null || die "dbus-run-session is missing (Debian: dbus)"
    # The tests' bus configuration: no service of the machine's is activated on it.
    TICKARO_BENCH_BUS=1 exec dbus-run-session --config-file=tests/session-bus.conf -- "$0" "$@"
fi

phase=${1:-20}
[[ $phase =~ ^[1-9][0-9]*$ ]] || die "PHASE_SECONDS must be a whole number of seconds, not '$phase'"
alarm=/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga
[[ -f $alarm ]] || die "$alarm is missing (Debian: sound-theme-freedesktop)"
for tool in Xvfb openbox xdotool xprop xfce4-panel dbus-send dbus-monitor; do
    command -v "$tool" >/dev/null || die "'$tool' is not installed (Debian: xvfb openbox xdotool x11-utils xfce4-panel dbus)"
done
xfconfd=$(compgen -G '/usr/lib/*/xfce4/xfconf/xfconfd' | head -n 1) || true
[[ -x $xfconfd ]] || die "xfconfd is missing (Debian: xfconf, which xfce4-panel depends on)"

starts=${STARTS:-10}
only=${ONLY:-}
[[ -z $only || $only == sequence ]] || die "ONLY may be 'sequence' only, not '$only'"
[[ $starts =~ ^[1-9][0-9]*$ ]] || die "STARTS must be a positive whole number, not '$starts'"
build=${BUILD_DIR:-build/release}
[[ -f $build/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build "$build" --target tickaro bench_startup -j 4 >/dev/null || die "the build failed"
program=$(readlink -f "${PROGRAM:-$build/src/tickaro}")
startup=$(readlink -f "$build/bench/bench_startup")
[[ -x $program && -x $startup ]] || die "no program at $program, or no $startup"

source tests/x_session.sh
work=$(mktemp -d)
xvfb_pid= wm_pid= conf_pid= panel_pid= app_pid= monitor_pid=
trap 'stop_pids "$monitor_pid" "$app_pid" "$panel_pid" "$conf_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
start_x_session "$work" || die "no X session"

# The panel with its default layout, its settings daemon started by hand: this bus
# activates nothing.
mkdir -p -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
XDG_CONFIG_HOME="$work/panel" "$xfconfd" >"$work/xfconfd.log" 2>&1 &
conf_pid=$!
XDG_CONFIG_HOME="$work/panel" xfce4-panel >"$work/panel.log" 2>&1 &
panel_pid=$!

watcher_property() {
    dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}
host_ready() { watcher_property IsStatusNotifierHostRegistered | grep -q true; }
item_registered() { watcher_property RegisteredStatusNotifierItems | grep -q StatusNotifierItem; }
wait_until 30 host_ready || die "the panel registered no tray host within 30 s: $(cat "$work/panel.log")"

# Each thread by tid, with its name, its voluntary + involuntary context switches, its CPU
# time in ns and its voluntary switches alone (its own sleeps; a busy machine adds the others).
task_sample() {
    local t run
    for t in /proc/"$1"/task/*; do
        read -r run _ <"$t/schedstat" 2>/dev/null || continue
        awk -v tid="${t##*/}" -v name="$(tr ' ' _ <"$t/comm")" -v run="$run" '
            /^(non)?voluntary_ctxt_switches:/ { s += $2 } /^voluntary_ctxt_switches:/ { v = $2 }
            END { print tid, name, s + 0, run, v + 0 }' "$t/status" 2>/dev/null
    done
}

# measure CASE PHASE: one row of the table, the threads' share in details.txt.
measure() {
    local t0 t1
    dbus-monitor --session "type='signal',interface='org.kde.StatusNotifierItem'" >"$work/signals" 2>/dev/null &
    monitor_pid=$!
    sleep 0.2
    task_sample "$app_pid" >"$work/s0"
    t0=$EPOCHREALTIME
    sleep "$phase"
    task_sample "$app_pid" >"$work/s1"
    t1=$EPOCHREALTIME
    stop_pids "$monitor_pid"
    monitor_pid=
    awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" -v row="$1 | $2" \
        -v icons="$(grep -c 'member=NewIcon' "$work/signals" || true)" \
        -v tips="$(grep -c 'member=NewToolTip' "$work/signals" || true)" -v details="$work/details.txt" '
        FNR == NR { before[$1] = $3; ran[$1] = $4; slept[$1] = $5; next }
        { w = $3 - before[$1]; total += w; by[$2] += w; threads++; cpu += $4 - ran[$1]; sleeps += $5 - slept[$1]
          if ($2 ~ /^SDLAudio/) sound += w }
        END {
            printf "| %s | %.2f/s (%d in %.0f s) | %.2f/s | %.2f/s | %.3f %% | %d | %d, %d |\n", row, total / dt, total, dt,
                sleeps / dt, sound / dt, cpu / 1e9 / dt * 100, threads, icons, tips
            line = ""; for (n in by) line = line sprintf(" %s %d,", n, by[n])
            printf "  %s:%s\n", row, line >> details
        }' "$work/s0" "$work/s1"
}

# settings CASE TRAY_OPTION [LINE...]: the case's own settings and state, the option as it
# says, the lines given in [Setting], and a countdown counting on past zero.
settings() {
    local dir="$work/$1" option=$2
    shift 2
    mkdir -p "$dir/config"
    {
        printf '[Setting]\n'
        printf '%s\n' "$@"
        printf '[Extras]\nOvertime=1\nRepeatSound=1\n'
        if [[ $option == 0 ]]; then printf 'TrayIcon=0\n'; fi
    } >"$dir/config/Tickaro.ini"
    export XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/state" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
}

# start_program CASE TRAY_OPTION [SETTING_LINE...]: a fresh start of the program with its own
# settings and state, its window mapped and active, its icon with the panel.
start_program() {
    local option=$2
    settings "$@"
    "$program" >>"$work/tickaro.log" 2>&1 &
    app_pid=$!
    local win
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tickaro$' 2>/dev/null | head -n 1) || true
    [[ -n $win ]] || die "no window titled 'Tickaro' was mapped within 20 s: $(cat "$work/tickaro.log")"
    timeout 10 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || die "the window could not be activated"
    if [[ $option == 1 ]]; then
        wait_until 20 item_registered || die "the icon was not registered with the panel within 20 s"
    fi
    sleep 2 # the first paint, the panel's first look at the icon
}

# run_case CASE TRAY_OPTION: the phases, in one start of the program; then past zero with the
# alarm ringing, in a start of its own.
run_case() {
    local name=$1 option=$2
    start_program "$name" "$option"
    if [[ $only == sequence ]]; then
        "$program" sequence "Short: On 30s, Off 20s x9" >/dev/null
        sleep 1
        measure "$name" "sequence of 30-s and 20-s phases"
        stop_pids "$app_pid"
        app_pid=
        return
    fi
    measure "$name" "stopped"
    xdotool key --clearmodifiers ctrl+shift+F1 space
    sleep 1
    measure "$name" "stopwatch, type 1"
    "$program" countdown 25m && "$program" start
    sleep 1
    measure "$name" "countdown of 25 min"
    "$program" countdown 5m && "$program" start
    sleep 1
    measure "$name" "countdown of 5 min"
    "$program" countdown 1m && "$program" start
    sleep 1
    measure "$name" "countdown of 1 min"
    "$program" sequence "Short: On 30s, Off 20s x9" >/dev/null
    sleep 1
    measure "$name" "sequence of 30-s and 20-s phases"
    "$program" countdown 2s && "$program" start
    sleep 3
    measure "$name" "past zero"
    "$program" stop
    sleep 1
    measure "$name" "stopped after a count"
    stop_pids "$app_pid"
    app_pid=
    # The alarm at zero, repeated until stopped; the count goes on past zero meanwhile.
    start_program "$name, ringing" "$option" EnableAlarm=1 AlarmRev=1 StopTimer=0 AutoReset=0 "WaveFile=$alarm"
    "$program" countdown 2s && "$program" start
    sleep 3
    measure "$name" "past zero, the alarm ringing"
    stop_pids "$app_pid"
    app_pid=
}

echo "Tickaro's tray icon in xfce4-panel on Xvfb + openbox, $(date -u '+%Y-%m-%d %H:%M UTC'), ${phase} s phases"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
for ((i = 1; i <= starts; i++)); do
    for option in 1 0; do
        settings "start-up $option" "$option"
        "$startup" -n 1 "$program" 2>>"$work/tickaro.log" | sed -n "s/^start 1: \([0-9.]*\) ms.*/$option \1/p" \
            >>"$work/startup.txt" || die "the start-up measurement failed"
    done
done
median() { awk -v o="$1" '$1 == o { print $2 }' "$work/startup.txt" | sort -n | awk '{ t[NR] = $1 } END {
    printf "%.1f ms (min %.1f, max %.1f)", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2, t[1], t[NR] }'; }
echo "Start-up to the window mapped, median of $starts: icon shown $(median 1), icon off $(median 0)"
echo
echo "| case | phase | wake-ups, all threads | of which sleeps | of which the sound's thread | CPU, all threads | threads | signals to the panel (NewIcon, NewToolTip) |"
echo '|---|---|---|---|---|---|---|---|'
run_case "icon shown" 1
run_case "icon off" 0
echo
echo 'Per thread name (context switches over the phase):'
cat "$work/details.txt"
