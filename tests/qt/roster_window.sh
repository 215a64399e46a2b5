#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The roster table in the real window, by the keyboard: Ctrl+T opens it, the clan filter shows Oda,
# the morale of the first three rows is selected and "=100" typed, Ctrl+Z takes it back (again: the
# table changes nothing and writes nothing), Ctrl+Shift+Z types it again, the review's Apply writes. The
# save then holds morale 100 for those three and no other value changed (the companion's diff).
# Assistive tools hear a cell by its general and field, with its edit.
# Usage: roster_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
reader="$(dirname "$0")/accessible.py"
on_assistive_bus "$@"
start_window_road roster.sav with-window-manager

step "open the save, then the table"
open_save
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+t
roster=$(wait_for_dialog 'roster') || fail "No roster window after Ctrl+T."
xdotool windowactivate --sync "$roster" 2>/dev/null
sleep 1

step "filter Oda, select three rows' morale, type =100"
oda=$("$cli" generals | awk 'NR > 1 {print $1}' | uniq | grep -n '^Oda$' | cut -d: -f1)
xdotool key alt+c Home
for _ in $(seq "$oda"); do xdotool key Down; done
sleep 0.5
# The name box, then the table: its first cell, the row's last column (morale), two rows more.
xdotool key Tab Tab ctrl+Home End shift+Down shift+Down
xdotool type --delay 50 "=100"
xdotool key Return
sleep 0.5
screenshot roster-typed
first=$("$cli" generals | awk '$1 == "Oda" && $2 == 1 {$1 = $2 = $3 = ""; sub(/^ +/, ""); print}')
was=$("$cli" show "$save" --general "$first" | awk -F': ' '$1 == "morale" {print $2}')
heard=$(/usr/bin/python3 "$reader" cell 0 -1) || fail "Assistive tools found no table cell."
[ "$heard" = "$first, morale: 100, edited, was $was" ] || fail "The first typed cell is heard as '$heard'."
echo "heard: $heard"

step "Ctrl+Z takes the typing back, Ctrl+Shift+Z types it again"
xdotool key ctrl+z
sleep 0.5
heard=$(/usr/bin/python3 "$reader" cell 0 -1)
[ "$heard" = "$first, morale: $was" ] || fail "After Ctrl+Z the first cell is heard as '$heard'."
xdotool key ctrl+z
sleep 0.5
screenshot roster-nothing-left-to-undo
cmp -s "$session_dir/before.sav" "$save" || fail "Ctrl+Z in the table with no typing left wrote."
xdotool key ctrl+shift+z
sleep 0.5
heard=$(/usr/bin/python3 "$reader" cell 0 -1)
[ "$heard" = "$first, morale: 100, edited, was $was" ] || fail "After Ctrl+Shift+Z the first cell is heard as '$heard'."

step "review and apply"
xdotool key alt+r
review=$(wait_for_dialog 'review') || fail "No review after Alt+R."
xdotool windowactivate --sync "$review" 2>/dev/null
screenshot roster-review
xdotool key alt+a
sleep 1.5
screenshot roster-applied
heard=$(/usr/bin/python3 "$reader" cell 0 -1)
[ "$heard" = "$first, morale: 100" ] || fail "After the apply the first cell is heard as '$heard'."

expected=$(printf 'kind,name,field,save,other\n'
    "$cli" generals | awk '$1 == "Oda" && $2 <= 3 {$1 = $2 = $3 = ""; sub(/^ +/, ""); print}' |
        while read -r name; do
            old=$("$cli" show "$session_dir/before.sav" --general "$name" | awk -F': ' '$1 == "morale" {print $2}')
            echo "general,$name,morale,$old,100"
        done)
got=$("$cli" diff "$session_dir/before.sav" "$save" --csv)
[ "$got" = "$expected" ] || fail "The save changed otherwise than the three morale values:
$got
expected:
$expected"
echo "$got"
! app_ended || fail "The program ended."
