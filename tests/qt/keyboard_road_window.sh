#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole edit from the keyboard alone, in the window's tab order: open the save (Space on the open
# button, the dialog by typing), choose a general with the arrow keys, change his soldiers, apply
# with Space, close the message with Return; then widen the window, search a name, press "top base"
# and apply. After each apply the save holds exactly the bytes the companion plans for the same edit.
# Usage: keyboard_road_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
start_window_road keyboard.sav with-window-manager

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.5
}

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5

# The open button has the focus first.
keys space
sleep 0.5
xdotool type --delay 10 "$save"
keys Return
# Back from the general list's neighbours to the list: other, army type, about, the list.
keys shift+Tab shift+Tab shift+Tab shift+Tab
# The list's first entry, then the one below it: each is read as it is chosen.
keys Home
keys Down
# On through about, army type, other, bio, open and apply to the soldiers, whose text is selected.
keys Tab Tab Tab Tab Tab Tab Tab
xdotool type 2500
# Back to apply, press it, close the message.
keys shift+Tab
keys space
keys Return

check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 || fail

# From apply back to about (open, then round to bio, other, army type, about) and widen the window.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
keys space
# On to the search box: army type, other, bio, the guide, 16 grid boxes, morale, FB01, FB02, five
# "top" buttons, top build, top base, castle, clan, and the one captain Tavrin Sadaharu has (the
# buttons of captains he lacks are off, and Tab passes them by).
for _ in $(seq 34); do xdotool key Tab; done
xdotool type "Tavrin Kage*omo"
keys Tab
keys space
# Back to "top base": search box, the three captains of Tavrin Kagetomo, clan, castle, top base.
for _ in $(seq 7); do xdotool key shift+Tab; done
keys space
# Forward to apply: castle, clan, the captains, the search box and button, the exact-case check,
# open, apply.
for _ in $(seq 10); do xdotool key Tab; done
keys space
keys Return
check_edit "$cli" "$session_dir/before.sav" "$save" --search "Tavrin Kage*omo" outlook0=100 outlook1=100 realhold0=100 realhold1=100 fb01=100 \
    fb02=100 morale=100 outlook2=90 realhold2=90 || fail
! app_ended || fail "The program ended."
