#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window under Wine, driven from the keyboard as a player would: started on a save from
# the command line, it has the open button focused; back to the general list, choose the second
# general with the arrow keys, change his soldiers, apply with Space, close the message with Return.
# The save then differs from before in exactly the bytes the companion plans for the same edit; and
# when the Linux window is given, it takes the same keys on a copy of the same save, and the two saves
# must be byte for byte the same. Then a typed game time and the exit button: the question about the
# unapplied edit, Discard, and the program ends with the save as it was; started again without a
# save, the window opens it from the saves opened last, and another through the file dialog. With TV_SCREENSHOTS set,
# pictures of the window half and full wide in English and Chinese go there.
# Usage: window_road.sh WINDOWS_EXE LINUX_BIN_DIR WINE_RUNNER [LINUX_WINDOW]
set -u
source "$(dirname "$0")/../qt/road_helpers.sh"
exe=$(realpath "$1")
make_demo=$2/make-demo-save
cli=$2/tavrin-velmor-cli
wine=$(realpath "$3")
linux_window=${4:-}
title_pattern='^tavrin velmor V2\.0'

windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

keys() {
    xdotool key --delay 80 "$@"
    sleep 0.6
}

# The box the window shows now, by its title, other than the window itself, in front.
focus_box() {
    local box=""
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | grep -v "^$window\$" | tail -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$1"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
    sleep 0.3
}

focus_window() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.8
}

# start_on SAVE PROGRAM...: the program started on the save, which it shows in its title.
start_on() {
    local save=$1
    shift
    start_app "$@"
    wait_until 20 eval "xdotool getwindowname $window | grep -q '$(basename "$save")'" || fail "The save did not open."
    focus_window
}

# The edit itself, the same keys for either window.
soldiers_road() {
    keys shift+Tab shift+Tab shift+Tab shift+Tab
    keys Home
    keys Down
    keys Tab Tab Tab Tab Tab Tab Tab
    xdotool type --delay 80 2500
    sleep 0.5
    keys shift+Tab
    keys space
    focus_box "No message after apply."
    keys Return
}

end_app() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

use_display
save="$session_dir/road.sav"
"$make_demo" "$save" >/dev/null
cp "$save" "$session_dir/before.sav"
cp "$save" "$session_dir/linux.sav"
command -v openbox >/dev/null && start_window_manager

step "the Windows window: the second general chosen with the arrow keys, his soldiers typed, apply"
start_on "$save" "$wine" "$exe" "$(windows_path "$save")"
soldiers_road
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 || fail
screenshot windows-half-en

step "the window widened by the about button"
focus_window
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
keys space
sleep 1
screenshot windows-full-en
! app_ended || fail "The program ended."

step "a new game time typed, then exit: the question, and Discard"
keys shift+Tab shift+Tab shift+Tab
xdotool type --delay 80 13
sleep 0.5
keys shift+Tab
keys space
focus_box "No question about the unapplied edit."
screenshot windows-question-en
keys alt+d
wait_until 10 app_ended || fail "The program did not end after Discard."
cmp -s "$save" "$session_dir/before.sav" || fail "Discard wrote into the save."
app_pid=

step "the saves opened last, kept under %APPDATA%: Ctrl+Shift+O in a window started without one"
start_app "$wine" "$exe"
focus_window
keys ctrl+shift+o
keys Down Return
wait_until 10 eval "xdotool getwindowname $window | grep -q 'road\.sav'" || fail "The recent save did not open."
step "another save through the file dialog (Ctrl+O), its name typed"
keys ctrl+o
title_pattern='^Open$' focus_box "No file dialog."
xdotool type --delay 20 "$(windows_path "$session_dir/before.sav")"
keys Return
wait_until 10 eval "xdotool getwindowname $window | grep -q 'before\.sav'" || fail "The dialog's save did not open."
end_app

if [ -n "$linux_window" ]; then
    [ -x "$linux_window" ] || fail "No Linux window at $linux_window."
    step "the Linux window on the same keys"
    export XDG_DATA_HOME="$session_dir/linux-data"
    start_on "$session_dir/linux.sav" "$linux_window" "$session_dir/linux.sav"
    soldiers_road
    end_app
    cmp "$session_dir/linux.sav" "$save" || fail "The Linux and the Windows window wrote different saves."
    echo "window_road.sh: the Linux window wrote the same bytes."
fi

if [ -n "${TV_SCREENSHOTS:-}" ]; then
    step "the Windows window in Chinese"
    start_on "$save" "$wine" "$exe" --lang zh_CN "$(windows_path "$save")"
    keys shift+Tab shift+Tab shift+Tab shift+Tab
    keys Home
    keys Down
    screenshot windows-half-zh_CN
    focus_window
    keys Tab
    keys space
    sleep 1
    screenshot windows-full-zh_CN
    end_app
fi
echo "window_road.sh: the Windows window wrote exactly the soldiers' word."
