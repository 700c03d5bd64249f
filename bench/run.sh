#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the real program on a real X server (Xvfb) with a real window manager (openbox)
# and prints one table: start-up and memory, beside those of a bare Qt window (bench_floor)
# measured in the same run, CPU and wake-ups while stopped and counting, and the drift and
# memory growth over a soak with the other core loaded; below it, the first uses of what
# start-up leaves for later (bench_firstuse) and the cost of a lap up to the 10,000th
# (bench_laps). bench/README.md says what each figure means
# and how it is taken.
#
# Usage: bench/run.sh [--quick] [SOAK_MINUTES]
#   SOAK_MINUTES   length of the soak, decimals allowed (default 10)
#   --quick        a quick look: 10 s phases and, unless SOAK_MINUTES is given, a 1-minute soak
# Environment:
#   BUILD_DIR      build tree holding src/tickaro and bench/bench_{startup,floor,firstuse,laps}
#                  (default build/release, configured with the release preset when it is not yet)
#   PHASE_SECONDS  length of each CPU and wake-up measurement (default 30, 10 with --quick)
#   STARTS         starts of each program for the start-up medians (default 10)
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

die() {
    printf 'run.sh: %s\n' "$*" >&2
    if [[ -n "${work:-}" && -s "$work/tickaro.log" ]]; then
        printf -- '--- program output ---\n' >&2
        cat "$work/tickaro.log" >&2
    fi
    exit 1
}
say() { printf '==> %s\n' "$*" >&2; }

quick=0
soak_minutes=
for arg in "$@"; do
    case $arg in
    --quick) quick=1 ;;
    -h | --help)
        sed -n '10,17p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        [[ $arg =~ ^[0-9]+([.][0-9]+)?$ ]] && [[ ! $arg =~ ^0+([.]0*)?$ ]] \
            || die "the soak length must be a positive number of minutes, not '$arg'"
        soak_minutes=$arg
        ;;
    esac
done
if ((quick)); then
    phase=${PHASE_SECONDS:-10}
    soak_minutes=${soak_minutes:-1}
else
    phase=${PHASE_SECONDS:-30}
    soak_minutes=${soak_minutes:-10}
fi
starts=${STARTS:-10}
[[ $phase =~ ^[1-9][0-9]*$ ]] || die "PHASE_SECONDS must be a whole number of seconds, not '$phase'"
[[ $starts =~ ^[1-9][0-9]*$ ]] || die "STARTS must be a positive whole number, not '$starts'"
soak_seconds=$(awk -v m="$soak_minutes" 'BEGIN { printf "%.0f", m * 60 }')
((soak_seconds >= 10)) || die "the soak must last at least 10 seconds"

for tool in Xvfb openbox xdotool xprop gdb cmake awk; do
    command -v "$tool" >/dev/null || die "'$tool' is not installed (Debian: xvfb openbox xdotool x11-utils gdb cmake)"
done
[[ -r /proc/self/schedstat ]] || die "/proc/PID/schedstat is missing: this kernel lacks CONFIG_SCHED_INFO"

# The binary under test and the start-up helper, built in the chosen tree.
build=${BUILD_DIR:-build/release}
if [[ ! -f $build/CMakeCache.txt ]]; then
    [[ -z ${BUILD_DIR:-} ]] || die "BUILD_DIR '$build' is not a configured build tree"
    say "Configuring the release preset"
    cmake --preset release >/dev/null
fi
say "Building tickaro, bench_startup, bench_floor, bench_firstuse and bench_laps in $build"
cmake --build "$build" --target tickaro bench_startup bench_floor bench_firstuse bench_laps -j "$(nproc)" >/dev/null \
    || die "the build failed (cmake --build $build --target tickaro bench_startup bench_floor bench_firstuse bench_laps)"
program=$(readlink -f "$build/src/tickaro")
startup=$(readlink -f "$build/bench/bench_startup")
floor=$(readlink -f "$build/bench/bench_floor")
firstuse=$(readlink -f "$build/bench/bench_firstuse")
laps=$(readlink -f "$build/bench/bench_laps")
[[ -x $program && -x $startup && -x $floor && -x $firstuse && -x $laps ]] \
    || die "the build did not produce $program, $startup, $floor, $firstuse and $laps"

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../tests/x_session.sh"

work=$(mktemp -d)
xvfb_pid= wm_pid= app_pid= load_pid=
cleanup() {
    stop_pids "$load_pid" "$app_pid" "$wm_pid" "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# sleep_until EPOCH: sleeps until that wall-clock instant ($EPOCHREALTIME scale).
sleep_until() {
    local left
    left=$(awk -v t="$1" -v now="$EPOCHREALTIME" 'BEGIN { d = t - now; printf "%.3f", (d > 0 ? d : 0) }')
    sleep "$left"
}

start_x_session "$work" || die "no X session"

# The program's environment: its own settings directory, no sound server, no session bus
# (a desktop's bus would add Qt's D-Bus thread; see bench/README.md).
mkdir "$work/config"
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

load_start=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Start-up: spawn to mapped window, median of several starts ---------------------------
# The floor and the program start in turn, one start each, so that both meet the same load.
say "Start-up: $starts starts of the floor and of the program, in turn"
for ((i = 1; i <= starts; i++)); do
    "$startup" -n 1 "$floor" 2>>"$work/tickaro.log" | sed -n "s/^start 1:/floor $i:/p" >>"$work/startup.txt" \
        || die "the start-up measurement of the floor failed"
    "$startup" -n 1 "$program" 2>>"$work/tickaro.log" | sed -n "s/^start 1:/start $i:/p" >>"$work/startup.txt" \
        || die "the start-up measurement failed"
done
# startup_stats WORD: median, min and max of the starts' times and the median of their CPU.
startup_stats() {
    awk -v w="$1" '$1 == w { t[++n] = $3; c[n] = $6 + 0 }
        function median(a, n,   i, j, x) {
            for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        END {
            if (n == 0) exit 1
            min = max = t[1]; for (i = 2; i <= n; i++) { if (t[i] < min) min = t[i]; if (t[i] > max) max = t[i] }
            printf "%.1f %.1f %.1f %.1f\n", median(t, n), min, max, median(c, n)
        }' "$work/startup.txt"
}
read -r startup_median startup_min startup_max startup_cpu < <(startup_stats start) || die "no start-up was measured"
read -r floor_median floor_min floor_max floor_cpu < <(startup_stats floor) || die "no start-up of the floor was measured"

# kB of a /proc/PID/status field.
status_kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

# The floor's memory, taken as the program's is below.
"$floor" >>"$work/tickaro.log" 2>&1 &
app_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Tickaro$' >/dev/null 2>&1 || die "the floor's window was not mapped within 20 s"
sleep 2
rss_floor=$(status_kb "$app_pid" VmRSS)
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=

# --- What start-up leaves for later: the first dialogs and the first alarm ---------------
say "First uses: $starts processes a case"
firstuse_status=0
"$firstuse" "$starts" >"$work/firstuse.txt" 2>>"$work/tickaro.log" || firstuse_status=$?
((firstuse_status != 1)) || die "the first uses could not be measured"

# --- The cost of a lap, from the first to the 10,000th -----------------------------------
say "Laps: 10,000 in a row"
"$laps" >"$work/laps.txt" 2>>"$work/tickaro.log" || die "the cost of a lap could not be measured"

# --- One long-lived instance for everything else ------------------------------------------
"$program" >>"$work/tickaro.log" 2>&1 &
app_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tickaro$' 2>/dev/null | head -n 1) || true
[[ -n $win ]] || die "no window titled 'Tickaro' was mapped within 20 s"
activate() { timeout 10 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || die "the window could not be activated"; }
activate
sleep 2 # the first paint and the window manager's settling are start-up, not idle

rss_startup=$(status_kb "$app_pid" VmRSS)

# One line per thread: tid, name, CPU time in ns, context switches (voluntary + involuntary).
task_sample() {
    local t run comm
    for t in /proc/"$1"/task/*; do
        read -r run _ <"$t/schedstat" 2>/dev/null || continue
        comm=$(<"$t/comm") || continue
        printf '%s %s %s %s\n' "${t##*/}" "${comm// /_}" "$run" \
            "$(awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }' "$t/status")"
    done
}
# Busy and total jiffies of the whole machine.
machine_sample() { awk '/^cpu / { t = 0; for (i = 2; i <= NF; i++) t += $i; print t - $5 - $6, t }' /proc/stat; }

# measure NAME: samples the program, the X server and the machine over $phase seconds and
# sets cpu (% of one core), wakes (per second), wake_count, threads, xcpu (X server, % of
# one core) and busy (machine, % of all cores). Per-thread figures go to details.txt.
measure() {
    local name=$1 t0 t1 m0 m1
    task_sample "$app_pid" >"$work/a0"
    task_sample "$xvfb_pid" >"$work/x0"
    m0=$(machine_sample)
    t0=$EPOCHREALTIME
    sleep "$phase"
    task_sample "$app_pid" >"$work/a1"
    task_sample "$xvfb_pid" >"$work/x1"
    m1=$(machine_sample)
    t1=$EPOCHREALTIME
    read -r cpu wakes wake_count threads < <(awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" \
        -v name="$name" -v details="$work/details.txt" '
        FNR == NR { run[$1] = $3; sw[$1] = $4; comm0[$1] = $2; next }
        {
            n++
            if (!($1 in run)) { printf "  %-24s thread %s (%s) started during the phase\n", name, $1, $2 >> details; next }
            c = ($3 - run[$1]) / 1e9 / dt * 100; w = ($4 - sw[$1])
            cpu += c; wakes += w; seen[$1] = 1
            printf "  %-24s %-16s %6.2f %% CPU %8.1f wake-ups/s (%d)\n", name, $2, c, w / dt, w >> details
        }
        END {
            for (t in run) if (!(t in seen)) printf "  %-24s thread %s (%s) ended during the phase\n", name, t, comm0[t] >> details
            printf "%.2f %.1f %d %d\n", cpu, wakes / dt, wakes, n
        }' "$work/a0" "$work/a1")
    xcpu=$(awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" \
        'FNR == NR { r[$1] = $3; next } ($1 in r) { c += $3 - r[$1] } END { printf "%.2f", c / 1e9 / dt * 100 }' \
        "$work/x0" "$work/x1")
    busy=$(awk -v a="$m0" -v b="$m1" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.0f", (y[1] - x[1]) / (y[2] - x[2]) * 100 }')
    printf '  %-24s %d threads, X server %s %% CPU, machine %s %% busy\n' "$name" "$threads" "$xcpu" "$busy" >>"$work/details.txt"
}

key() { xdotool key --clearmodifiers "$@"; }

say "Stopped: $phase s"
measure "stopped after start-up"
cpu_stopped=$cpu wakes_stopped=$wakes count_stopped=$wake_count threads_stopped=$threads busy_stopped=$busy

say "Counting with display type 1: $phase s"
key ctrl+shift+F1 space
sleep 1
measure "counting, type 1"
cpu_type1=$cpu wakes_type1=$wakes threads_counting=$threads busy_type1=$busy xcpu_type1=$xcpu

say "Counting with display type 3: $phase s"
key ctrl+shift+F3
sleep 1
measure "counting, type 3"
cpu_type3=$cpu wakes_type3=$wakes busy_type3=$busy xcpu_type3=$xcpu

say "Stopped again after the count: $phase s"
key space
sleep 1
measure "stopped after a count"
cpu_stopped2=$cpu wakes_stopped2=$wakes count_stopped2=$wake_count threads_stopped2=$threads

# --- Soak: count from zero with the other core loaded --------------------------------------
# The count starts and stops with Space. One xdotool process sends both presses with its
# own sleep between them, so the interval between the presses is the soak length (plus
# the microseconds it takes to send a key) and not the start-up time of a tool on a busy
# machine; the key's way into the program is the same both times and cancels out. The
# script's own clock brackets the interval as a check. The count shown after the stop is
# read from the stopped process with gdb (the release build has its symbols): it is the
# value the label was drawn from at the last tick.
say "Soak: $soak_minutes min with the other core loaded"
key Escape
(while :; do :; done) &
load_pid=$!
sleep 1
activate
presses=(key --delay 0 space)
for ((left = soak_seconds; left > 0; left -= 1000)); do
    presses+=(sleep $((left > 1000 ? 1000 : left))) # xdotool sleeps with usleep: keep each under 2^32 us
done
presses+=(key --delay 0 space)
t_start=$EPOCHREALTIME
xdotool "${presses[@]}" &
xdo_pid=$!
sleep_until "$(awk -v t="$t_start" 'BEGIN { printf "%.6f", t + 5 }')"
rss_soak_start=$(status_kb "$app_pid" VmRSS)
anon_soak_start=$(status_kb "$app_pid" RssAnon)
printf '  soak: RSS %s kB (anonymous %s kB) after 5 s\n' "$rss_soak_start" "$anon_soak_start" >>"$work/details.txt"
for ((m = 60; m < soak_seconds; m += 60)); do
    sleep_until "$(awk -v t="$t_start" -v m="$m" 'BEGIN { printf "%.6f", t + m }')"
    printf '  soak: RSS %s kB (anonymous %s kB) after %d min\n' "$(status_kb "$app_pid" VmRSS)" \
        "$(status_kb "$app_pid" RssAnon)" $((m / 60)) >>"$work/details.txt"
done
sleep_until "$(awk -v t="$t_start" -v s="$soak_seconds" 'BEGIN { printf "%.6f", t + s - 0.5 }')"
rss_soak_end=$(status_kb "$app_pid" VmRSS)
anon_soak_end=$(status_kb "$app_pid" RssAnon)
wait "$xdo_pid" || die "xdotool could not send the soak's key presses"
t_end=$EPOCHREALTIME
kill "$load_pid" 2>/dev/null || true
wait "$load_pid" 2>/dev/null || true
load_pid=
sleep 0.5
shown=$(gdb -p "$app_pid" -batch -nx -ex 'print Form1->CurTime' 2>/dev/null | sed -n 's/^\$1 = //p')
[[ $shown =~ Hours\ =\ ([0-9]+),\ Minutes\ =\ ([0-9]+),\ Seconds\ =\ ([0-9]+),\ Hundredths\ =\ ([0-9]+) ]] \
    || die "gdb could not read the count (Form1->CurTime) from the program: '$shown'"
shown_h=$(((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}) * 100 + 10#${BASH_REMATCH[4]}))
shown_text=$(printf '%02d:%02d:%02d.%02d' "${BASH_REMATCH[@]:1:4}")
drift=$(printf '%+d' $((shown_h - soak_seconds * 100)))
bracket=$(awk -v a="$t_start" -v b="$t_end" 'BEGIN { printf "%.3f", b - a }')

kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=

# --- The table ------------------------------------------------------------------------------
verdict() { awk -v v="$1" -v lim="$2" -v op="$3" 'BEGIN {
    ok = (op == "<") ? v < lim : (op == "<=") ? v <= lim : (op == "abs<=") ? (v < 0 ? -v : v) <= lim : v == lim
    print ok ? "met" : "MISSED" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
growth=$((rss_soak_end - rss_soak_start))
anon_growth=$((anon_soak_end - anon_soak_start))

printf '\nTickaro on Xvfb + openbox, %s, %s phases, %s-minute soak\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "${phase} s" "$soak_minutes"
printf 'machine: %s cores, load average %s at the start; busy %s %% / %s %% / %s %% of all cores while stopped / type 1 / type 3\n\n' \
    "$(nproc)" "$load_start" "$busy_stopped" "$busy_type1" "$busy_type3"
printf '| measure | value | target | |\n|---|---|---|---|\n'
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
startup_ratio=$(ratio "$startup_median" "$floor_median")
rss_ratio=$(ratio "$rss_startup" "$rss_floor")
printf '| start-up to the window mapped (median of %d) | %.1f ms (min %.1f, max %.1f); CPU used by then %.1f ms | < 150 ms | %s |\n' \
    "$starts" "$startup_median" "$startup_min" "$startup_max" "$startup_cpu" "$(verdict "$startup_median" 150 '<')"
printf '| the floor'"'"'s start-up (bench_floor, median of %d) | %.1f ms (min %.1f, max %.1f); CPU used by then %.1f ms | - | |\n' \
    "$starts" "$floor_median" "$floor_min" "$floor_max" "$floor_cpu"
printf '| start-up, ratio to the floor | %s (CPU %s) | at most 1.15 | %s |\n' "$startup_ratio" \
    "$(ratio "$startup_cpu" "$floor_cpu")" "$(verdict "$startup_ratio" 1.15 '<=')"
printf '| resident memory after start-up | %s MiB | < 40 MB | %s |\n' "$(mib "$rss_startup")" \
    "$(verdict "$((rss_startup * 1024))" 40000000 '<')"
printf '| the floor'"'"'s resident memory | %s MiB | - | |\n' "$(mib "$rss_floor")"
printf '| resident memory, ratio to the floor | %s | at most 1.05 | %s |\n' "$rss_ratio" "$(verdict "$rss_ratio" 1.05 '<=')"
printf '| CPU while stopped | %s %% | - | |\n' "$cpu_stopped"
printf '| CPU while counting, display type 1 | %s %% | < 1 %% | %s |\n' "$cpu_type1" "$(verdict "$cpu_type1" 1 '<')"
printf '| CPU while counting, display type 3 | %s %% | < 1.5 %% | %s |\n' "$cpu_type3" "$(verdict "$cpu_type3" 1.5 '<')"
printf '| wake-ups while stopped (%d threads) | %s/s (%d in %d s) | 0 | %s |\n' "$threads_stopped" "$wakes_stopped" \
    "$count_stopped" "$phase" "$(verdict "$count_stopped" 0 '==')"
printf '| wake-ups while stopped after a count (%d threads) | %s/s (%d in %d s), CPU %s %% | 0 | %s |\n' \
    "$threads_stopped2" "$wakes_stopped2" "$count_stopped2" "$phase" "$cpu_stopped2" "$(verdict "$count_stopped2" 0 '==')"
printf '| wake-ups while counting, type 1 (%d threads) | %s/s | at most 2/s | %s |\n' "$threads_counting" \
    "$wakes_type1" "$(verdict "$wakes_type1" 2 '<=')"
printf '| wake-ups while counting, type 3 | %s/s | at most 205/s | %s |\n' "$wakes_type3" "$(verdict "$wakes_type3" 205 '<=')"
printf '| X server CPU while counting, type 1 / type 3 | %s %% / %s %% | - | |\n' "$xcpu_type1" "$xcpu_type3"
printf '| drift over the soak (%s min, other core loaded) | %s hundredths (shown %s after %d s; xdotool ran %s s) | at most 1 | %s |\n' \
    "$soak_minutes" "$drift" "$shown_text" "$soak_seconds" "$bracket" "$(verdict "$drift" 1 'abs<=')"
printf '| memory growth over the soak | %+d kB RSS (%s -> %s kB), %+d kB anonymous | 0 | %s |\n' "$growth" \
    "$rss_soak_start" "$rss_soak_end" "$anon_growth" "$(verdict "$growth" 0 '<=')"
printf '\nFirst uses, each in a process of its own started as the program starts (bench_firstuse):\n\n'
cat "$work/firstuse.txt"
printf '\nThe cost of a lap on the UI thread (bench_laps; target: the same at every lap, under 1 ms):\n\n'
cat "$work/laps.txt"
printf '\nStart-up, each start (the floor'"'"'s and the program'"'"'s in turn):\n'
sed 's/^/  /' "$work/startup.txt"
printf '\nPer thread and per phase:\n'
cat "$work/details.txt"
