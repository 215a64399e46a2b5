#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and redo in the real window: a soldier count applied, Ctrl+Z takes the save's bytes and the box
# back to the old count (an apply right after writes nothing new), Ctrl+Shift+Z puts the new ones back.
# Usage: undo_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
start_window_road undo.sav with-window-manager

men() {
    "$cli" show "$save" --general "Tavrin Sadaharu" | awk -F': ' '$1 == "men" {print $2}'
}
# Keys to the window itself, then Return on the message they bring up.
keys_and_close() {
    local box
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool key "$1"
    box=$(wait_for_dialog '.') || fail "No message after $1."
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
}

step "apply a soldier count"
open_save
pick_entry 2467 990 1
old=$(men)
retype 2047 1507 2500
apply_and_close
[ "$(men)" = 2500 ] || fail "The apply wrote men '$(men)', expected 2500."
cp "$save" "$session_dir/applied.sav"

step "Ctrl+Z"
keys_and_close ctrl+z
cmp -s "$save" "$session_dir/before.sav" || fail "After Ctrl+Z the save differs from before the apply."
screenshot undone
# The box shows the old count again: an apply now writes what the save holds.
apply_and_close
cmp -s "$save" "$session_dir/before.sav" || fail "The apply after Ctrl+Z wrote men '$(men)', expected $old."

step "Ctrl+Shift+Z"
keys_and_close ctrl+shift+z
cmp -s "$save" "$session_dir/applied.sav" || fail "After Ctrl+Shift+Z the save is not as applied: men '$(men)'."
screenshot redone
echo "undo and redo: men $old -> 2500 -> $old -> 2500"
! app_ended || fail "The program ended."
