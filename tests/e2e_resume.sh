#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A count survives an end the user did not choose, on the real program under a real X
# server and a private session bus: counting, SIGKILL, start again: the count shows what
# real time says (within a tick, read with "tickaro status"), also after ten kills in a
# row, after a SIGSTOP, and when every sync of the disk takes half a second (strace delays
# them); no later anchor lies ahead of the clocks. SIGTERM (a logout) keeps it too. A sequence waiting at a
# phase comes back waiting, with its laps and a minute added, and the next lap is appended.
# The user's own Exit (Ctrl+X) ends it: the next start is stopped at zero. The window comes
# back where it was, and a setting changed right before a kill is on disk.
# Usage: dbus-run-session -- e2e_resume.sh PATH_TO_TICKARO
set -euo pipefail

program=${1:?usage: dbus-run-session -- e2e_resume.sh PATH_TO_TICKARO}

source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/x_session.sh"

[[ -x "$program" ]] || fail "program '$program' is not an executable file"
require_session_bus
require_tools Xvfb openbox xdotool xwd timeout python3 strace pgrep

start_e2e_session
echo "Xvfb is on display $DISPLAY"

# Hundredths on the display, so that "tickaro status" reads the count to the tick.
mkdir -p "$work/config"
printf '[General]\nDisplayType=3\n' >"$work/config/Tickaro.ini"

count_file="$work/state/Tickaro/count.ini"
key() { sed -n "s/^$1=//p" "$count_file"; }
# The anchor's value in hundredths (fields "h,m,s,c").
anchor_value() { key Value | awk -F, '{ print ((($1 * 60 + $2) * 60 + $3) * 100 + $4) }'; }
# How far the anchor's value is behind real time since the first anchor, in hundredths
# (negative: ahead), from the anchors' values and boot clocks.
behind() {
    awk -v v1="$first_value" -v v2="$(anchor_value)" -v b1="$first_boot" -v b2="$(key BootClock)" \
        'BEGIN { printf "%.2f", (b2 - b1) / 1e7 - (v2 - v1) }'
}
# off_real_time DIRECTION: how far the count shown is from real time since the first
# anchor, in hundredths (0: within a tick), with the interval "tickaro status" took.
off_real_time() {
    python3 - "$program" "$work" "$first_value" "$first_boot" "$1" <<'PY'
import os, subprocess, sys, time
program, work, value, boot, direction = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
env = dict(os.environ, XDG_CONFIG_HOME=work + "/config", XDG_STATE_HOME=work + "/state",
           XDG_RUNTIME_DIR=work + "/runtime", SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
before = time.clock_gettime_ns(time.CLOCK_BOOTTIME)
shown = subprocess.run([program, "status"], env=env, capture_output=True, text=True, check=True).stdout
after = time.clock_gettime_ns(time.CLOCK_BOOTTIME)
h, m, s = shown.split("\t")[0].split(":")
shown = (int(h) * 60 + int(m)) * 6000 + round(float(s) * 100)
sign = 1 if direction == "up" else -1
# The count at the two instants: the status was read between them.
low, high = sorted(value + sign * (t - boot) / 1e7 for t in (before, after))
off = 0 if low - 1 <= shown <= high + 1 else shown - (high if shown > high else low)
print("%.2f %d %.1f %.1f" % (off, shown, low, high))
PY
}
# check_real_time WHEN DIRECTION: fails unless the count shown is within a tick of real time.
check_real_time() {
    local off shown low high
    read -r off shown low high <<<"$(off_real_time "$2")"
    echo "$1: the count shows $shown hundredths, real time says $low to $high"
    awk -v d="$off" 'BEGIN { exit !(d == 0) }' || fail "$1 the count is $off hundredths off real time"
}
# The clocks now: the boot clock in nanoseconds.
boot_now() { python3 -c 'import time; print(time.clock_gettime_ns(time.CLOCK_BOOTTIME))'; }
# check_anchor_not_ahead WHEN: the anchor kept lies no later than the clocks.
check_anchor_not_ahead() {
    local now
    now=$(boot_now)
    (($(key BootClock) <= now)) || fail "$1 the count file's anchor lies $((($(key BootClock) - now) / 10000000)) hundredths ahead of the clock"
}
# start_with_slow_syncs: starts the program as start_tickaro does, every fsync and fdatasync
# of it delayed by half a second; app_pid is the program's own (ending strace would leave
# it running), strace_pid strace's.
start_with_slow_syncs() {
    mkdir -p -m 700 "$work/runtime"
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb strace -f -qq --seccomp-bpf -o "$work/strace.log" \
        -e trace=fsync,fdatasync -e inject=fsync,fdatasync:delay_exit=500000 "$1" >>"$work/tickaro.log" 2>&1 &
    strace_pid=$!
    win=$(find_window 30 --onlyvisible --name '^Tickaro$') || true
    [[ -n "$win" ]] || fail "no window titled 'Tickaro' was mapped within 30 s under strace"
    app_pid=$(pgrep -P "$strace_pid" | head -n 1)
    [[ -n "$app_pid" ]] || fail "strace runs no program"
}
# kill_traced: SIGKILL to the traced program; strace ends with it.
kill_traced() {
    kill -KILL "$app_pid"
    wait "$strace_pid" 2>/dev/null || true
    app_pid= strace_pid=
}

# kill_and_resume: SIGKILL, a pause of its own length, and a start that continues the count.
kill_and_resume() {
    local before
    before=$(key BootClock)
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    [[ -s "$count_file" ]] || fail "the count was lost with the process"
    sleep "$1"
    start_tickaro "$program"
    wait_until 5 test "$(key BootClock)" != "$before" || fail "the restarted program did not continue the count"
}

snap() { xwd -silent -id "$win" >"$work/$1.xwd" || fail "xwd could not capture the window"; }
counting() {
    snap a
    sleep 1.5
    snap b
    ! cmp -s "$work/a.xwd" "$work/b.xwd"
}

start_tickaro "$program"
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
[[ ! -e "$count_file" ]] || fail "a count was kept before any count ran"

xdotool key space
wait_until 5 test -s "$count_file" || fail "no count was kept in $count_file while counting"
first_value=$(anchor_value)
first_boot=$(key BootClock)
echo "the count started at $first_value hundredths, kept in the state directory"

# Move the window, so its place has something to come back to.
position() { xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'; }
before_move=$(position)
# The window manager may place it a moment after the move returns, and may pass over a move
# that comes while it is still settling the new window: moved again until it has moved.
moved() {
    xdotool windowmove --sync "$win" 300 200
    wait_until 2 test "$(position)" != "$before_move"
}
wait_until 10 moved || fail "the window did not move from $before_move"
sleep 1.5 # a move is written within a second
moved_to=$(position)

kill_and_resume 1.2
off=$(behind)
echo "after SIGKILL the count went on at $(anchor_value) hundredths, $off hundredths behind real time"
awk -v d="$off" 'BEGIN { exit !(d <= 1 && d >= -1) }' || fail "the resumed count is $off hundredths off real time"
counting || fail "the resumed count does not run"
check_real_time "after SIGKILL" up
echo "the resumed count runs"

[[ "$(position)" == "$moved_to" ]] || fail "the window came back at $(position), not at $moved_to"
echo "the window came back at $moved_to"

# Ten kills in a row, at pauses that fall anywhere in a tick: no resume loses the part of a
# tick it has not counted, so together they lose no more than one.
offsets=()
for pause in 0.31 0.47 0.52 0.68 0.73 0.85 0.94 1.06 1.19 1.23; do
    kill_and_resume "$pause"
    offsets+=("$(behind)")
done
echo "after ten more kills, hundredths behind real time after each: ${offsets[*]}"
awk -v d="${offsets[9]}" 'BEGIN { exit !(d <= 1 && d >= -1) }' ||
    fail "ten kills in a row left the count ${offsets[9]} hundredths off real time (at most 1)"
counting || fail "the count does not run after ten kills"
check_real_time "after ten kills" up
# A process stopped for two seconds gets the ticks of them in one burst; a kill after it
# resumes on the same line.
kill -STOP "$app_pid"
sleep 2
kill -CONT "$app_pid"
sleep 0.2
check_real_time "after SIGSTOP for 2 s" up
kill_and_resume 0.4
check_real_time "after SIGSTOP, SIGKILL and a resume" up

# A disk whose every sync takes half a second: the start's writes shift nothing.
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
start_with_slow_syncs "$program"
wait_until 10 grep -q fsync "$work/strace.log" || fail "strace saw no sync of the resume's writes"
sleep 2 # the start's delayed syncs are over
check_real_time "resumed with syncs of 0.5 s" up
check_anchor_not_ahead "resumed with syncs of 0.5 s:"
kill_traced
start_tickaro "$program"
check_real_time "killed after the slow start and resumed" up
tickaro stop || fail "stop failed"
stopped_at=$(tickaro status | cut -f1)
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
start_tickaro "$program"
[[ "$(tickaro status)" == "$stopped_at"$'\tstopped' ]] ||
    fail "a count stopped at $stopped_at came back as $(tickaro status)"
echo "a count stopped part-way came back stopped at $stopped_at"
tickaro start || fail "start failed"

kill -TERM "$app_pid"
wait_until 5 app_ended || fail "the program was still running 5 s after SIGTERM"
wait "$app_pid" 2>/dev/null || true
app_pid=
[[ -s "$count_file" ]] || fail "SIGTERM (a logout) ended the count"
start_tickaro "$program"
counting || fail "the count did not go on after SIGTERM"
echo "after SIGTERM the count goes on"

# A countdown with syncs of half a second: its anchor, written anew by Add a Minute, is
# never ahead of the clocks, and it shows real time.
tickaro countdown 1h || fail "countdown failed"
tickaro start || fail "start failed"
wait_until 5 grep -q '^Direction=down' "$count_file" || fail "the countdown was not kept"
first_value=$(anchor_value)
first_boot=$(key BootClock)
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
start_with_slow_syncs "$program"
sleep 2
check_real_time "a countdown resumed with syncs of 0.5 s" down
tickaro add 1m || fail "add failed"
check_anchor_not_ahead "a minute added after a slow start:"
first_value=$((first_value + 6000))
check_real_time "a countdown with a minute added after a slow start" down
kill_traced

# Waiting is a state that is kept: a sequence at a phase that waits, its laps and an added
# minute come back after a kill, and the next lap is appended.
laps_file="$work/state/Tickaro/laps.txt"
start_tickaro "$program"
tickaro sequence 'W: A 3s wait, B 10s' || fail "sequence failed"
sleep 0.2
tickaro lap || fail "lap failed"
sleep 0.2
tickaro lap || fail "lap failed"
waits() { [[ "$(tickaro status)" == $'00:00:10.00\tstopped\tB' ]]; }
wait_until 10 waits || fail "B does not wait: $(tickaro status)"
tickaro add 1m || fail "add failed"
laps_before=$(cat "$laps_file")
(($(wc -l <"$laps_file") == 2)) || fail "two laps are not in the journal: $laps_before"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" >>"$work/tickaro.log" 2>&1 &
app_pid=$!
wait_until 20 tickaro status >/dev/null 2>&1 || fail "the timer did not come back after the kill"
[[ "$(tickaro status)" == $'00:01:10.00\tstopped\tB' ]] ||
    fail "the waiting phase came back as $(tickaro status), not B waiting with 00:01:10.00"
[[ "$(cat "$laps_file")" == "$laps_before" ]] || fail "the laps were not kept: $(cat "$laps_file")"
tickaro start || fail "start failed"
sleep 0.3
tickaro lap || fail "lap failed"
(($(wc -l <"$laps_file") == 3)) && [[ "$(head -n 2 "$laps_file")" == "$laps_before" ]] ||
    fail "the next lap did not go after the two kept: $(cat "$laps_file")"
echo "a waiting phase came back waiting with 00:01:10.00 and its two laps; the next lap was appended"
tickaro reset || fail "reset failed"
tickaro countdown 10s || fail "countdown failed"
win=$(find_window 10 --onlyvisible --name '^Tickaro$') || true
[[ -n "$win" ]] || fail "the window is not titled 'Tickaro' once the sequence has ended"

timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
exit_by_ctrl_x
[[ ! -e "$count_file" ]] || fail "the user's Exit left the count to be continued"
start_tickaro "$program"
counting && fail "the count went on after the user's Exit"
echo "after Ctrl+X the next start is stopped"

# A changed setting is on disk at once: a kill right after it loses nothing.
timeout 10 xdotool windowactivate --sync "$win" || fail "the window could not be activated"
xdotool key ctrl+F5
sleep 0.3
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
grep -qx 'Transparency=50' "$work/config/Tickaro.ini" ||
    fail "the opacity chosen 0.3 s before a kill was lost: $(grep Transparency "$work/config/Tickaro.ini")"
echo "a setting changed 0.3 s before a kill was kept"
