#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every test of every stage many times in a row, to find the tests that fail now and
# then for a reason that is not a fault of the program (the machine's load, its services).
# Outside ./test.sh; run it as root (it installs Debian packages).
#   1. busy:    each stage with the cores its tests do not use kept busy by busy loops
#   2. desktop: each stage again inside a session bus such as a desktop has (the standard
#               configuration, whose service directories hold a notification daemon), with
#               a notification daemon and a PulseAudio server installed and PulseAudio
#               running; the tests' own buses must activate neither
# Usage: tests/stress.sh [--rounds N] [--stages "asan tsan e2e fuzz"] [--phases "busy desktop"]
#                        [--tests REGEX] [--jobs N] [--no-build]
#   --rounds N   runs of each test in a row (default 20); a test stops at its first failure
#   --tests RE   only the tests whose name matches RE (ctest -R), for a quick check
#   --jobs N     tests run N at a time (ctest -j N; default 1), and the busy phase keeps the
#                cores that leaves busy: nproc - N of them, at least one
# Exits non-zero when any test failed even once; says per stage how many runs each had.
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
root=$PWD

usage() {
    sed -n '3,17p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

rounds=20
stages=(asan tsan e2e fuzz)
phases=(busy desktop)
only=
jobs=1
build=1
while (($# > 0)); do
    case $1 in
    --rounds) (($# >= 2)) || usage; rounds=$2; shift 2 ;;
    --stages) (($# >= 2)) || usage; read -ra stages <<<"$2"; shift 2 ;;
    --phases) (($# >= 2)) || usage; read -ra phases <<<"$2"; shift 2 ;;
    --tests) (($# >= 2)) || usage; only=$2; shift 2 ;;
    --jobs) (($# >= 2)) || usage; jobs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    -h | --help) usage ;;
    *) usage ;;
    esac
done
[[ $rounds =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]] || usage

say() { printf '\n==> %s\n' "$*" >&2; }

# shellcheck source=scripts/ensure-packages.sh
source scripts/ensure-packages.sh
# What test.sh needs, plus what a desktop has installed: a notification daemon (dunst: its bus
# service file is in the standard session service directory) and a PulseAudio server.
# shellcheck source=scripts/test-packages.sh
source scripts/test-packages.sh
ensure_packages stress.sh "${test_packages[@]}" dunst pulseaudio pulseaudio-utils

preset_of() {
    case $1 in
    e2e) echo release ;;
    *) echo "$1" ;;
    esac
}

if ((build)); then
    for stage in "${stages[@]}"; do
        preset=$(preset_of "$stage")
        say "Building the $preset preset"
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" -j "$(nproc)"
    done
fi

logdir=$(mktemp -d)
busy_pids=()
bus_pid=
xvfb_pid=
# wait_file FILE: waits up to 5 s for the file to have something in it.
wait_file() {
    local i
    for ((i = 0; i < 50; ++i)); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}
stop_busy() {
    local pid
    for pid in "${busy_pids[@]}"; do
        { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; } || true
    done
    busy_pids=()
}
cleanup() {
    stop_busy
    local pid
    for pid in "$bus_pid" "$xvfb_pid"; do
        if [[ -n $pid ]] && kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$logdir"
}
trap cleanup EXIT

# Every core the tests do not have kept busy: each test that runs has about one core to share
# with whatever it starts (the program, Xvfb, a bus).
start_busy() {
    local n=$(($(nproc) - jobs))
    ((n >= 1)) || n=1
    for ((i = 0; i < n; ++i)); do
        (while :; do :; done) &
        busy_pids+=($!)
    done
}

ctest_args=(--output-on-failure --no-tests=error --timeout 600 --repeat "until-fail:$rounds" -j "$jobs")
[[ -z $only ]] || ctest_args+=(-R "$only")

results=()
failed=0

# run_stage PHASE STAGE: every test of the stage, each `rounds` times in a row.
run_stage() {
    local phase=$1 stage=$2 status=0 log=$logdir/$1-$2.log line tests fails
    say "$phase: stage $stage, each test $rounds times in a row"
    case $stage in
    asan)
        env ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            ctest --test-dir build/asan -LE 'THREADS|E2E' "${ctest_args[@]}" 2>&1 | tee "$log" || status=$?
        ;;
    tsan)
        env TSAN_OPTIONS='halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1' \
            ctest --test-dir build/tsan -L THREADS "${ctest_args[@]}" 2>&1 | tee "$log" || status=$?
        ;;
    e2e)
        ctest --test-dir build/release -L E2E "${ctest_args[@]}" 2>&1 | tee "$log" || status=$?
        ;;
    fuzz)
        # Every target for 2000 inputs, as test.sh does, once per round.
        # The seed is fixed, but the inputs follow the coverage, which is not the same in
        # every process: the rounds try different inputs (seen: round 1 passed, round 2 not).
        local round round_log=$logdir/$phase-fuzz-round.log
        for ((round = 1; round <= rounds; ++round)); do
            tests/fuzz/run.sh --no-build --runs 2000 >"$round_log" 2>&1 || status=$?
            cat "$round_log" >>"$log"
            if ((status != 0)); then
                # What failed and the end of its log, before the logs go with the script.
                sed -n '/: FAILED/,$p' "$round_log"
                grep -E '^fuzz_[a-z]+: FAILED' "$round_log" | sed "s/^/    $phase fuzz, round $round: /" \
                    >>"$logdir/failures" || true
                break
            fi
        done
        tests=$(grep -cE '^fuzz_[a-z]+: passed' "$log" || true)
        fails=$(grep -cE '^fuzz_[a-z]+: FAILED' "$log" || true)
        results+=("$phase $stage: $tests target runs passed, $fails failed (each target $rounds times)")
        ((status == 0 && fails == 0)) || failed=1
        return
        ;;
    *) echo "unknown stage $stage" >&2; exit 2 ;;
    esac
    line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        results+=("$phase $stage: ${BASH_REMATCH[2]} tests, each run up to $rounds times: ${BASH_REMATCH[1]} failed")
    else
        results+=("$phase $stage: no summary (exit status $status)")
        status=1
    fi
    if ((status != 0)); then
        failed=1
        grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Not Run)' "$log" |
            sed "s/^/    $phase $stage: /" >>"$logdir/failures" || true
    fi
}

for phase in "${phases[@]}"; do
    case $phase in
    busy)
        start_busy
        for stage in "${stages[@]}"; do run_stage busy "$stage"; done
        stop_busy
        ;;
    desktop)
        # A bus with the standard configuration, as a desktop session has: it would start the
        # notification daemon for anyone asking for one. Each test that needs a bus makes its
        # own (tests/session-bus.conf); the others must not reach this one.
        service=$(grep -lx 'Name=org.freedesktop.Notifications' /usr/share/dbus-1/services/*.service | head -n 1 || true)
        [[ -n $service ]] || { echo "stress.sh: no notification service file is installed" >&2; exit 1; }
        echo "notification service installed: $service" >&2
        mkdir -m 700 "$logdir/runtime"
        export XDG_RUNTIME_DIR=$logdir/runtime
        # The daemon it starts needs a display: one of its own, seen only by the bus.
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$logdir/display" 2>"$logdir/xvfb.log" &
        xvfb_pid=$!
        wait_file "$logdir/display"
        [[ -s $logdir/display ]] || { echo "stress.sh: Xvfb did not start" >&2; exit 1; }
        DISPLAY=":$(tr -dc '0-9' <"$logdir/display")" \
            dbus-daemon --session --nofork --print-address=3 3>"$logdir/bus-address" 2>"$logdir/bus.log" &
        bus_pid=$!
        wait_file "$logdir/bus-address"
        [[ -s $logdir/bus-address ]] || { echo "stress.sh: the session bus did not start" >&2; exit 1; }
        DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$logdir/bus-address")
        export DBUS_SESSION_BUS_ADDRESS
        # PulseAudio running on it, with a sink that plays into nothing (there is no sound card).
        pulseaudio --daemonize=yes --exit-idle-time=-1 --log-target=file:"$logdir/pulse.log" \
            -n --load=module-native-protocol-unix --load=module-null-sink 2>>"$logdir/pulse.log" ||
            { echo "stress.sh: PulseAudio did not start: $(cat "$logdir/pulse.log")" >&2; exit 1; }
        pactl info >/dev/null || { echo "stress.sh: PulseAudio does not answer" >&2; exit 1; }
        echo "PulseAudio runs: $(pactl info | sed -n 's/^Server String: //p')" >&2
        # The notification daemon would start on this bus when asked, as on a desktop.
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.ListActivatableNames | grep -q '"org.freedesktop.Notifications"' ||
            { echo "stress.sh: the notification daemon is not activatable on the session bus" >&2; exit 1; }
        for stage in "${stages[@]}"; do run_stage desktop "$stage"; done
        # A test that reached this bus instead of a private one would have started it.
        activated=$(grep -c "Activating service name='org.freedesktop.Notifications'" "$logdir/bus.log" || true)
        results+=("desktop: the desktop's bus was asked to start the notification daemon $activated times")
        if ((activated > 0)); then
            failed=1
            grep 'Activating service' "$logdir/bus.log" | sed 's/^/    desktop: /' >>"$logdir/failures"
        fi
        pulseaudio --kill || true
        for pid in "$bus_pid" "$xvfb_pid"; do
            { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; } || true
        done
        bus_pid= xvfb_pid=
        ;;
    *) echo "unknown phase $phase" >&2; exit 2 ;;
    esac
done

echo
printf '%s\n' "${results[@]}"
if ((failed)); then
    echo "FAILED:"
    cat "$logdir/failures" 2>/dev/null || true
    exit 1
fi
echo "No test failed."
