# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a real X session: Xvfb on a display it picks itself
# (so parallel runs never race for a number) and openbox managing the windows.
# The sourcing script ends the processes through stop_pids in its own clean-up.

# wait_until SECONDS COMMAND...: polls the command every 0.1 s until it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The window manager's check window on the root window, empty until one manages it. The
# root keeps the id after its manager is gone, and the X server hands a new client the ids
# of an old one, so an id alone proves nothing: a live manager's check window exists and
# names itself.
wm_check() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # *//p'; }
window_exists() { xprop -id "$1" WM_NAME >/dev/null 2>&1; }
wm_ready() {
    local id
    id=$(wm_check)
    [[ -n $id ]] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$"
}
x_answers() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }

# start_wm LOG [OPENBOX_ARGUMENT...]: starts openbox, sets wm_pid and waits until it manages
# the screen. Under load, one start in about a hundred found the display refused although
# the server ran and answered at once (seen with eight sessions starting side by side): an
# openbox that ends without managing is started again, at most three times in all.
start_wm() {
    local log=$1 attempt
    shift
    for attempt in 1 2 3; do
        openbox --sm-disable "$@" >"$log" 2>&1 &
        wm_pid=$!
        wait_until 15 wm_ready_or_gone && wm_ready && return 0
        kill -0 "$wm_pid" 2>/dev/null && return 1 # running, but not managing
        wait "$wm_pid" 2>/dev/null || true
        echo "openbox ended without managing the screen (attempt $attempt): $(cat "$log")" >&2
    done
    return 1
}
wm_ready_or_gone() { wm_ready || ! kill -0 "$wm_pid" 2>/dev/null; }

# start_x_session WORKDIR [WIDTHxHEIGHT]: starts Xvfb and openbox, exports DISPLAY and
# sets xvfb_pid and wm_pid. Says what failed and returns 1 when either does not start.
# TICKARO_X_SECOND_SCREEN=WIDTHxHEIGHT gives the server a second screen (":N.1").
start_x_session() {
    local work=$1 size=${2:-1024x768}
    local screens=(-screen 0 "${size}x24")
    [[ -n ${TICKARO_X_SECOND_SCREEN:-} ]] && screens+=(-screen 1 "${TICKARO_X_SECOND_SCREEN}x24")
    # -noreset: a client that leaves (a probe, a restarted window manager) never resets it.
    Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    if ! wait_until 15 grep -q '[0-9]' "$work/display"; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
    if ! wait_until 15 x_answers; then
        echo "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    if ! start_wm "$work/openbox.log"; then
        echo "openbox did not start: $(cat "$work/openbox.log")" >&2
        return 1
    fi
}

# stop_pids PID...: ends each of the processes that still runs, and waits for it.
stop_pids() {
    local pid
    for pid in "$@"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# What the end-to-end scripts share. They set `work` to their scratch directory first.

# fail MESSAGE: says what failed, with the program's output when there is some, and exits.
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    if [[ -n "${work:-}" && -s "$work/tickaro.log" ]]; then
        printf -- '--- program output ---\n' >&2
        cat "$work/tickaro.log" >&2
    fi
    exit 1
}

# require_tools TOOL...: fails naming the first tool that is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "'$tool' is not installed (./test.sh installs it)"
    done
}

# find_window SECONDS SEARCH_ARGUMENT...: prints the first window that `xdotool search` finds
# with these arguments within the time; status 1 when none comes. Searched again and again
# rather than with --sync: a search walks the whole tree of windows, and a window destroyed
# during the walk (a killed program's, the frame the window manager then takes away) ends
# xdotool at once with BadWindow. e2e_history failed so 8 times in 230 runs, each right
# after a kill and while builds ran beside it.
find_window() {
    local seconds=$1
    shift
    wait_until "$seconds" window_found "$@" || return 1
    echo "$found_window"
}
window_found() {
    found_window=$(xdotool search "$@" 2>/dev/null) || true
    found_window=${found_window%%$'\n'*}
    [[ -n $found_window ]]
}

# start_tickaro PROGRAM: starts the program with its own settings and state directories
# under $work (the history's data too), without sound, and waits for its window; sets app_pid and win.
start_tickaro() {
    mkdir -p "$work/config"
    mkdir -p -m 700 "$work/runtime"
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$1" >>"$work/tickaro.log" 2>&1 &
    app_pid=$!
    win=$(find_window 20 --onlyvisible --name '^Tickaro$') || true
    [[ -n "$win" ]] || fail "no window titled 'Tickaro' was mapped within 20 s"
}

# tickaro ARGS...: the command line of $program against the timer that start_tickaro
# started (its settings and state directories).
tickaro() {
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$program" "$@"
}

# require_session_bus: fails unless the script runs on a session bus (dbus-run-session).
require_session_bus() {
    [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || fail "no session bus: run under dbus-run-session"
}

# start_e2e_session: a scratch directory in $work and an X session, both ended, with the
# program, when the script exits.
start_e2e_session() {
    work=$(mktemp -d)
    xvfb_pid= wm_pid= app_pid=
    trap 'stop_pids "$app_pid" "$wm_pid" "$xvfb_pid"; rm -rf "$work"' EXIT
    start_x_session "$work" || fail "no X session"
}

# An ended child stays a zombie until it is waited for, and kill -0 still finds it.
app_ended() {
    local state
    state=$(ps -o stat= -p "$app_pid" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

# exit_by_ctrl_x: presses the Exit shortcut and fails unless the program ends within 5 s
# with status 0.
exit_by_ctrl_x() {
    local status=0
    xdotool key ctrl+x
    wait_until 5 app_ended || fail "the program was still running 5 s after Ctrl+X"
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status after Ctrl+X"
}

# start_named_tickaro PROGRAM NAME: the timer NAME, started as start_tickaro starts the
# unnamed one, and waits for its window ("NAME - Tickaro"); sets named_pid.
start_named_tickaro() {
    mkdir -p "$work/config"
    mkdir -p -m 700 "$work/runtime"
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$1" --name "$2" \
        >>"$work/tickaro.log" 2>&1 &
    named_pid=$!
    find_window 20 --onlyvisible --name "^$2 - Tickaro\$" >/dev/null ||
        fail "no window titled '$2 - Tickaro' was mapped within 20 s"
}

# start_atspi_bus: the accessibility bus of this session, started here rather than
# activated, so that it needs no service file of the session bus: at-spi2-core's launcher
# owns org.a11y.Bus on the session bus and starts the accessibility bus, whose own
# configuration starts the registry. Sets bus_pid (the script ends it) and has Qt join it,
# as a screen reader would switch it on through org.a11y.Status.
start_atspi_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [[ -x $launcher ]] || fail "'$launcher' is not installed (./test.sh installs at-spi2-core)"
    "$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
    bus_pid=$!
    wait_until 10 atspi_bus_up || fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
# Asked without activating it, which would start a second launcher from the session's services.
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# The StatusNotifierItems a panel's watcher holds, as it lists them.
watcher_items() {
    dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null
}
# The item of the program with process id PID (app_pid, the one started last, if none is
# given) among those the watcher holds: its bus name in `item`.
registered() {
    local entry name pid
    item=
    for entry in $(watcher_items | grep -o '[^ ]*StatusNotifierItem[^ ]*'); do
        name=${entry%%/*}
        pid=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{ print $2 }')
        if [[ $pid == "${1:-$app_pid}" ]]; then
            item=$name
            return 0
        fi
    done
    return 1
}
