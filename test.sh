#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need, then runs every test:
#   asan     the unit and GUI tests under AddressSanitizer + UndefinedBehaviorSanitizer
#   tsan     the THREADS-labelled tests under ThreadSanitizer
#   release  the end-to-end test (E2E) against the release binary on Xvfb + openbox
#   fuzz     every libFuzzer target (tests/fuzz) for a fixed number of inputs, ASan + UBSan
# A failing build stops at once; a failing test stage lets the later stages run, and the
# script exits non-zero at the end.
set -euo pipefail

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

say() { printf '\n==> %s\n' "$*" >&2; }

# shellcheck source=scripts/ensure-packages.sh
source scripts/ensure-packages.sh
# shellcheck source=scripts/test-packages.sh
source scripts/test-packages.sh
ensure_packages test.sh "${test_packages[@]}"

jobs=$(nproc)
logdir=$(mktemp -d)
trap 'rm -rf "$logdir"' EXIT

build() {
    local preset=$1 started=$SECONDS
    say "Configuring the $preset preset"
    cmake --preset "$preset"
    say "Building the $preset preset with $jobs jobs"
    cmake --build --preset "$preset" -j "$jobs"
    say "Built $preset in $((SECONDS - started)) s"
}

total_passed=0
total_failed=0
failed_stages=()

# run_tests STAGE COMMAND...: runs one ctest command, keeps its summary for the total.
run_tests() {
    local stage=$1 status=0 started=$SECONDS line
    shift
    say "Testing $stage: $*"
    "$@" 2>&1 | tee "$logdir/$stage.log" || status=$?
    line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$logdir/$stage.log" | tail -n 1 || true)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        total_failed=$((total_failed + BASH_REMATCH[1]))
        total_passed=$((total_passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    elif ((status == 0)); then
        status=1 # no summary means ctest ran nothing it could count
    fi
    if ((status != 0)); then
        failed_stages+=("$stage")
        say "Stage $stage FAILED (exit status $status) after $((SECONDS - started)) s"
    else
        say "Stage $stage passed in $((SECONDS - started)) s"
    fi
}

ctest_args=(--output-on-failure --no-tests=error --timeout 600)

build asan
# LeakSanitizer on: tests/lsan.supp names only what system libraries keep until exit.
run_tests asan env ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build/asan -LE 'THREADS|E2E' "${ctest_args[@]}"

build tsan
# Qt is not instrumented: its mutexes and event queue synchronise out of TSan's sight, so
# what its own libraries do through TSan's interceptors (allocating a queued call, ending
# QtTest's watchdog thread) would be reported as races. ignore_noninstrumented_modules
# drops only those; every access made by the project's code is still checked.
tsan_options='halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1'
run_tests tsan env TSAN_OPTIONS="$tsan_options" \
    ctest --test-dir build/tsan -L THREADS "${ctest_args[@]}"

build release
run_tests e2e ctest --test-dir build/release -L E2E "${ctest_args[@]}"

build fuzz
# Every fuzz target for a fixed number of inputs after its seeds, under ASan + UBSan;
# tests/fuzz/run.sh SECONDS runs them for longer (tests/fuzz/README.md).
run_fuzz() {
    local status=0 started=$SECONDS passed failed
    say "Fuzzing: every target for $1 inputs"
    tests/fuzz/run.sh --no-build --runs "$1" 2>&1 | tee "$logdir/fuzz.log" || status=$?
    passed=$(grep -cE '^fuzz_[a-z]+: passed' "$logdir/fuzz.log" || true)
    failed=$(grep -cE '^fuzz_[a-z]+: FAILED' "$logdir/fuzz.log" || true)
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    if ((status != 0 || passed == 0)); then
        failed_stages+=(fuzz)
        say "Stage fuzz FAILED (exit status $status) after $((SECONDS - started)) s"
    else
        say "Stage fuzz passed in $((SECONDS - started)) s"
    fi
}
run_fuzz 2000

echo
if ((${#failed_stages[@]} > 0)); then
    echo "FAILED stages: ${failed_stages[*]}"
fi
echo "Total: $total_passed passed, $total_failed failed"
((${#failed_stages[@]} == 0))
