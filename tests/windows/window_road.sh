#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window under Wine, driven from the keyboard as a player would: started on a save from
# the command line, it has the open button focused; back to the general list, choose the second
# general with the arrow keys, change his soldiers, apply with Space, close the message with Return.
# The save then differs from before in exactly the bytes the companion plans for the same edit, which
# are the bytes the Linux window writes on the same road (tests/qt/keyboard_road_window.sh). With
# TV_SCREENSHOTS set, pictures of the window half and full wide in English and Chinese go there.
# Usage: window_road.sh WINDOWS_EXE LINUX_BIN_DIR WINE_RUNNER
set -u
source "$(dirname "$0")/../qt/road_helpers.sh"
exe=$(realpath "$1")
make_demo=$2/make-demo-save
cli=$2/tavrin-velmor-cli
wine=$(realpath "$3")
title_pattern='^tavrin velmor V2\.0'

windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

keys() {
    xdotool key --delay 80 "$@"
    sleep 0.6
}

# The message box the window shows, by its title, other than the window itself.
close_message() {
    local box=""
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | grep -v "^$window\$" | tail -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "No message after apply."
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
    sleep 0.3
    keys Return
}

focus_window() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.8
}

use_display
save="$session_dir/road.sav"
"$make_demo" "$save" >/dev/null
cp "$save" "$session_dir/before.sav"
command -v openbox >/dev/null && start_window_manager

step "started on the save"
start_app "$wine" "$exe" "$(windows_path "$save")"
wait_until 20 eval "xdotool getwindowname $window | grep -q 'road\.sav'" || fail "The save did not open."
focus_window
step "the second general, chosen with the arrow keys"
keys shift+Tab shift+Tab shift+Tab shift+Tab
keys Home
keys Down
step "his soldiers typed, apply, the message closed"
keys Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 80 2500
sleep 0.5
keys shift+Tab
keys space
close_message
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
close_question() {
    local box=""
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | grep -v "^$window\$" | tail -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "No question about the unapplied edit."
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null
    sleep 0.3
    screenshot windows-question-en
    keys alt+d
}
close_question
wait_until 10 app_ended || fail "The program did not end after Discard."
cmp -s "$save" "$session_dir/before.sav" || fail "Discard wrote into the save."
app_pid=

if [ -n "${TV_SCREENSHOTS:-}" ]; then
    step "the same window in Chinese"
    start_app "$wine" "$exe" --lang zh_CN "$(windows_path "$save")"
    wait_until 20 eval "xdotool getwindowname $window | grep -q 'road\.sav'" || fail "The save did not open."
    focus_window
    keys shift+Tab shift+Tab shift+Tab shift+Tab
    keys Home
    keys Down
    screenshot windows-half-zh_CN
    focus_window
    keys Tab
    keys space
    sleep 1
    screenshot windows-full-zh_CN
fi
echo "window_road.sh: the Windows window wrote exactly the soldiers' word, as the Linux window does."
