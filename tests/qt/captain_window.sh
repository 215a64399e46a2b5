#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the window shows is what gets written, in the real window: a captain's record shows under
# the captain's name, an apply writes the captain's bytes (not his general's) and the window still
# names him; a typed value is not dropped by picking another general without a question: Escape
# keeps it, Return applies it first. Screenshots of each state go to $TV_SHOTS when it is set.
# Usage: captain_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
start_window_road captain.sav with-window-manager

shot() {
    [ -n "${TV_SHOTS:-}" ] && import -window root "$TV_SHOTS/$1.png" 2>/dev/null
    return 0
}
unchanged() {
    cmp -s "$session_dir/before.sav" "$save" || fail "The save changed: $1"
}
# The roster name of the first captain of Tavrin Sadaharu, as the companion reads him.
captain_key=$("$cli" show "$save" --general "Tavrin Sadaharu" | awk -F': ' '$1 == "captainKeys" {split($2, k, " "); print k[1]}')
captain=$("$cli" generals | awk -v n="$captain_key" 'NR > 1 && $3 == n {$1 = $2 = $3 = ""; sub(/^ +/, ""); print}')
[ -n "$captain" ] || fail "The demo save's Tavrin Sadaharu has no captain in the roster (key '$captain_key')."

open_save
click_at 4027 427   # about: the right half with the captain buttons
pick_entry 2467 990 1
shot 1-general
click_at 6967 3607  # captain 1
shot 2-captain
retype 2047 3547 77 # his leadership
apply_and_close
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" --captain 1 leadership=77 ||
    fail "The apply did not write the captain's leadership alone."
shot 3-captain-applied

# A typed value, then another general: the question comes before anything is dropped.
retype 2047 1507 2500
pick_entry 2467 990 2
question=$(wait_for_dialog '.') || fail "Picking another general dropped the typed value without a question."
shot 4-question
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key Escape
sleep 0.6
unchanged "the question was cancelled"
! app_ended || fail "The program ended."

pick_entry 2467 990 2
question=$(wait_for_dialog '.') || fail "No question the second time."
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key Return  # Apply
box=$(wait_for_dialog '.') || fail "No message after the apply the question asked for."
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
sleep 0.8
shot 5-next-general
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" --captain 1 men=2500 ||
    fail "Apply in the question did not write the typed value."
! app_ended || fail "The program ended."
echo "captain $captain: written alone; the question kept the typed value, then applied it"
