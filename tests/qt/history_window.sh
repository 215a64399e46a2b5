#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The history window in the real window, by the keyboard: a soldier count applied, Ctrl+H shows the
# change and the original backup; picking the backup compares it with the save (assistive tools hear
# the applied change as a line of the comparison); Restore shows the review, Apply writes it. The
# save then holds the backup's values: it is byte for byte the save from before the apply.
# Usage: history_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
reader="$(dirname "$0")/accessible.py"
on_assistive_bus "$@"
start_window_road history.sav with-window-manager

men() {
    "$cli" show "$save" --general "Tavrin Sadaharu" | awk -F': ' '$1 == "men" {print $2}'
}

step "apply a soldier count"
open_save
pick_entry 2467 990 1
old=$(men)
retype 2047 1507 2500
apply_and_close
[ "$(men)" = 2500 ] || fail "The apply wrote men '$(men)', expected 2500."

step "Ctrl+H, the original backup"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+h
history=$(wait_for_dialog 'history') || fail "No history window after Ctrl+H."
xdotool windowactivate --sync "$history" 2>/dev/null
sleep 0.5
rows=$(/usr/bin/python3 "$reader" rows "changes, backups and snapshots") || fail "Assistive tools found no history rows."
echo "$rows"
[ "$(echo "$rows" | wc -l)" = 2 ] || fail "The history lists '$rows', expected the apply and the original backup."
echo "$rows" | head -n1 | grep -q 'change: Tavrin Sadaharu: soldiers; can be undone' || fail "The first row is not the apply."
echo "$rows" | tail -n1 | grep -q "backup: before the editor's first write, kept" || fail "The last row is not the original."
# The list has the keys: the last row is the original backup.
xdotool key End
sleep 0.8
compared=$(/usr/bin/python3 "$reader" rows comparison) || fail "Assistive tools found no comparison."
echo "$compared"
[ "$compared" = "Tavrin Sadaharu, soldiers: 2500, then $old" ] ||
    fail "The comparison reads '$compared', expected the applied soldier count."
screenshot history-compared

step "restore, review, apply"
xdotool key alt+r
review=$(wait_for_dialog 'review the restore') || fail "No review after Alt+R."
xdotool windowactivate --sync "$review" 2>/dev/null
sleep 0.5
screenshot history-review
xdotool key alt+a
sleep 1.5
screenshot history-restored
cmp -s "$save" "$session_dir/before.sav" || fail "After the restore the save is not the backup's: men '$(men)'."
"$cli" history "$save" | head -n1 | grep -q '  apply  #2  complete, can undo  restore from history\.' ||
    fail "The restore is not the newest change: $("$cli" history "$save")"
echo "restored: men 2500 -> $(men)"
! app_ended || fail "The program ended."
