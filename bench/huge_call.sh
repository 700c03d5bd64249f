#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The memory a refused 10-MB bus call leaves behind: the real program (offscreen) on a
# private session bus, its resident size before and after CALLS Sequence calls of 10 MiB.
# Usage: bench/huge_call.sh [PROGRAM] [CALLS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/release/src/tickaro}
calls=${2:-3}
if [[ -z ${TICKARO_BENCH_BUS:-} ]]; then
    TICKARO_BENCH_BUS=1 exec dbus-run-session --config-file="$here/../tests/session-bus.conf" -- "$0" "$program" "$calls"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$program" 2>/dev/null &
pid=$!
/usr/bin/python3 - "$calls" "$pid" <<'PY'
import dbus, sys, time

calls, pid = int(sys.argv[1]), sys.argv[2]
bus = dbus.SessionBus()
for _ in range(100):
    if bus.name_has_owner('io.github.tickaro.Tickaro'):
        break
    time.sleep(0.1)
time.sleep(1)

def memory():
    fields = dict(line.split(':', 1) for line in open(f'/proc/{pid}/status'))
    return int(fields['VmRSS'].split()[0]) // 1024, int(fields['VmHWM'].split()[0]) // 1024

before, _ = memory()
timer = dbus.Interface(bus.get_object('io.github.tickaro.Tickaro', '/io/github/tickaro/Tickaro'),
                       'io.github.tickaro.Timer')
longest = 0
for _ in range(calls):
    try:
        timer.Sequence('x' * (10 * 1024 * 1024))
    except dbus.DBusException as error:
        longest = max(longest, len(error.get_dbus_message()))
time.sleep(1)
after, peak = memory()
print(f'| resident before | {before} MB |')
print(f'| resident after {calls} calls of 10 MiB | {after} MB (peak {peak} MB) |')
print(f'| longest error answer | {longest} characters |')
PY
