# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every real-window test: the display (a private one with its own window manager and,
# when asked, a notification area, or the one the test command provides), the program on it, and
# the session's end, which stops whatever was started. Exits 77 (skip) with a message where a tool
# or the display is missing, or 1 (a failure) when the test command requires the real desktop
# (TV_REQUIRE_DESKTOP=1), so that a missing tool never hides behind a skip.

skip_or_fail() {
    echo "$1"
    if [ "${TV_REQUIRE_DESKTOP:-0}" = 1 ]; then
        echo "The test command requires the real desktop: this is a failure, not a skip."
        exit 1
    fi
    exit 77
}

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            skip_or_fail "No $tool here: the real desktop cannot be built (scripts/install-deps.sh installs it)."
        fi
    done
}

# on_assistive_bus "$@", first in a script: runs the script again on a session bus of its own, with
# the AT-SPI bus started on it and the programs it starts speaking to it, so that accessible.py can
# read them as assistive tools do.
on_assistive_bus() {
    if [ -z "${TV_SESSION_BUS:-}" ]; then
        need dbus-run-session
        TV_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
    fi
    [ -x /usr/libexec/at-spi-bus-launcher ] ||
        skip_or_fail "No AT-SPI bus here: assistive tools cannot be asked (scripts/install-deps.sh installs at-spi2-core)."
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        skip_or_fail "No AT-SPI binding for Python here (scripts/install-deps.sh installs python3-gi and gir1.2-atspi-2.0)."
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # Asking the session bus for the AT-SPI bus starts it.
    wait_until 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
        fail "The AT-SPI bus did not start."
}

# The real window is an X client, whatever platform the caller's environment names for Qt.
export QT_QPA_PLATFORM=xcb

session_pids=()
app_pid=

end_session() {
    local pid started=()
    # Programs started in a subshell (a $(...) step) are ended as well: each wrote its id down.
    [ -f "${session_dir:-}/started" ] && mapfile -t started <"$session_dir/started"
    for pid in $app_pid "${started[@]}" "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    # A process that ignores the request is not allowed to hold the test up.
    for pid in $app_pid "${started[@]}" "${session_pids[@]}"; do
        wait_until 5 eval "! kill -0 $pid 2>/dev/null || ps -o stat= -p $pid | grep -q '^Z'" ||
            kill -9 "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    [ -n "${session_dir:-}" ] && rm -rf "$session_dir"
}
trap end_session EXIT

# wait_until SECONDS COMMAND...: polls until COMMAND succeeds; fails after SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# start_desktop [with-tray]: Xvfb, openbox and, with "with-tray", trayer as the notification area.
start_desktop() {
    need Xvfb xdotool xprop xwininfo openbox
    [ "${1:-}" = with-tray ] && need trayer
    new_session_dir
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session_dir/display" >/dev/null 2>&1 &
    session_pids+=($!)
    wait_until 10 test -s "$session_dir/display" || { echo "Xvfb did not start."; exit 1; }
    export DISPLAY=":$(head -n1 "$session_dir/display")"
    start_window_manager
    if [ "${1:-}" = with-tray ]; then
        trayer --edge top --align right --widthtype request --height 24 >"$session_dir/trayer.log" 2>&1 &
        session_pids+=($!)
        wait_until 10 tray_panel || { echo "trayer did not start:"; cat "$session_dir/trayer.log"; exit 1; }
    fi
}

# use_display: the display the test command provides (a skip without one); a session folder.
use_display() {
    if [ -z "${DISPLAY:-}" ]; then
        skip_or_fail "No display: the real window cannot be shown here."
    fi
    need xdotool
    new_session_dir
}

# new_session_dir: this run's folder, also for the program's settings (the saves opened last).
new_session_dir() {
    session_dir=$(mktemp -d)
    export XDG_CONFIG_HOME="$session_dir/config"
}

# start_window_manager: openbox on the session's display.
start_window_manager() {
    need openbox xprop
    # Without the iconify animation a restored window is whole as soon as it is mapped.
    sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
        /etc/xdg/openbox/rc.xml >"$session_dir/openbox.xml"
    openbox --sm-disable --config-file "$session_dir/openbox.xml" >/dev/null 2>&1 &
    session_pids+=($!)
    wait_until 10 wm_running || { echo "openbox did not start."; exit 1; }
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

tray_panel() {
    timeout 5 xdotool search --name '^panel$' 2>/dev/null | head -n1 | grep .
}

# start_app PROGRAM [ARGUMENT...]: starts it, sets app_pid and window (its main window's id, found
# by $title_pattern, the title without a save by default).
start_app() {
    "$@" >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    echo "$app_pid" >>"$session_dir/started"
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "${title_pattern:-^tavrin velmor V2\.0\$}" |
        head -n1)
    [ -n "$window" ] || fail "The window did not show."
}

# The program's icons embedded in the notification area.
icon_count() {
    timeout 5 xwininfo -tree -id "$(tray_panel)" | grep -c '("tavrin-velmor"'
}

# Every query has a time limit: a stuck X server fails the test instead of holding it up.
viewable() { timeout 5 xwininfo -id "$window" | grep -q 'IsViewable'; }
in_task_bar() { timeout 5 xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$window")\b"; }
iconic() { timeout 5 xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Iconic'; }
active() { [ "$(timeout 5 xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
hidden() { ! viewable && ! in_task_bar; }
shown() { viewable && in_task_bar; }

# Gone, or a zombie waiting for its status.
app_ended() {
    ! kill -0 "$app_pid" 2>/dev/null || ps -o stat= -p "$app_pid" | grep -q '^Z'
}

# expect_exit STATUS: the program ends by itself within 10 s with that status.
expect_exit() {
    wait_until 10 app_ended || { echo "The program did not end."; exit 1; }
    wait "$app_pid"
    local status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "The program ended with status $status, expected $1."
}

# Screenshots for a person to look at, when TV_SCREENSHOTS names a folder.
screenshot() {
    if [ -n "${TV_SCREENSHOTS:-}" ] && command -v import >/dev/null; then
        mkdir -p "$TV_SCREENSHOTS"
        import -window root "$TV_SCREENSHOTS/$1.png"
    fi
}

# One line per step, so that a test that hangs shows where.
step() {
    echo "- $*"
}

# fail MESSAGE: the message, what the program wrote and a picture of the screen in /tmp.
fail() {
    local shot
    echo "$*"
    [ -s "${session_dir:-}/app.log" ] && cat "$session_dir/app.log"
    shot="/tmp/$(basename "$0" .sh)_failure.png"
    [ -n "${DISPLAY:-}" ] && timeout 5 import -window root "$shot" 2>/dev/null && echo "Screenshot: $shot"
    exit 1
}
