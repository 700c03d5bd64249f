#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz preset and runs every fuzz target (or those named), one after another.
#   tests/fuzz/run.sh SECONDS [TARGET...]     each target for SECONDS; new inputs are kept in
#                                             build/fuzz/corpus/<target> for the next run
#   tests/fuzz/run.sh --runs N [TARGET...]    each target for N inputs after its seeds, with a
#                                             throwaway corpus and a fixed seed (what test.sh does)
#   --no-build                                use the binaries in build/fuzz as they are
# A crash, a sanitizer report, a hang (-timeout) or too much memory (-rss_limit_mb) fails
# the target; the input that did it is saved in build/fuzz/artifacts/<target>/. Exits
# non-zero when any target failed.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)
cd "$root"

usage() {
    sed -n '3,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

all_targets=(fuzz_strtoint fuzz_parsetime fuzz_duration fuzz_presets fuzz_inifile fuzz_resume fuzz_sequence fuzz_countengine fuzz_loadsettings fuzz_mediaplayer)
mode=
amount=
build=1
targets=()
while (($# > 0)); do
    case $1 in
    --runs) (($# >= 2)) || usage; mode=runs amount=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    -h | --help) usage ;;
    [0-9]*) [[ -z $mode ]] || usage; mode=time amount=$1; shift ;;
    fuzz_*) targets+=("$1"); shift ;;
    *) usage ;;
    esac
done
[[ -n $mode && $amount =~ ^[1-9][0-9]*$ ]] || usage
((${#targets[@]} > 0)) || targets=("${all_targets[@]}")

if ((build)); then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$(nproc)"
fi

# Inputs up to this size; the INI readers need room for a value past the 2047-byte cut.
max_len() {
    case $1 in
    fuzz_strtoint | fuzz_parsetime) echo 64 ;;
    fuzz_inifile | fuzz_loadsettings) echo 8192 ;;
    *) echo 4096 ;;
    esac
}

# Scratch files and logs on a memory file system where there is one: saves fsync their
# files, and there that costs nothing. Removed at exit, also what a crashed target left.
base=${TMPDIR:-/tmp}
if [[ -d /dev/shm && -w /dev/shm ]]; then
    base=/dev/shm
fi
logdir=$(mktemp -d "$base/tickaro-fuzz-run.XXXXXX")
trap 'rm -rf "$logdir"' EXIT
mkdir "$logdir/tmp"
export TMPDIR=$logdir/tmp

# A smaller quarantine than ASan's 256 MB keeps the peak RSS close to what the targets use.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0}

failed=()
for target in "${targets[@]}"; do
    binary=build/fuzz/tests/fuzz/$target
    seeds=tests/fuzz/corpus/${target#fuzz_}
    artifacts=build/fuzz/artifacts/$target
    mkdir -p "$artifacts"
    if [[ ! -x $binary ]]; then
        echo "$target: FAILED, $binary is not built" >&2
        failed+=("$target")
        continue
    fi
    if [[ $mode == runs ]]; then
        # A fixed seed: mostly the same inputs at every run. Where the coverage differs from
        # one process to the next the inputs drift, so a failure's input is kept below.
        corpus=$logdir/corpus-$target
        limit=(-runs="$amount" -seed=1)
    else
        corpus=build/fuzz/corpus/$target
        limit=(-max_total_time="$amount")
    fi
    mkdir -p "$corpus"
    log=$logdir/$target.log
    started=$(date +%s%N)
    status=0
    # New inputs go to the first directory only, so the committed seeds stay as they are.
    "$binary" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")" \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    ms=$((($(date +%s%N) - started) / 1000000))
    cp "$log" "$artifacts/last-run.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
    if ((status == 0)) && [[ -n $runs ]]; then
        printf '%s: passed, %d inputs in %d.%d s (%d exec/s, peak RSS %s MB)\n' "$target" "$runs" \
            $((ms / 1000)) $((ms % 1000 / 100)) $((runs * 1000 / (ms > 0 ? ms : 1))) "$rss" >&2
    else
        echo "$target: FAILED (exit status $status) after $((ms / 1000)) s; the end of its log:" >&2
        tail -n 60 "$log" >&2
        echo "$target: whole log in $artifacts/last-run.log" >&2
        failed+=("$target")
    fi
done

if ((${#failed[@]} > 0)); then
    echo "Fuzz targets FAILED: ${failed[*]}" >&2
    exit 1
fi
