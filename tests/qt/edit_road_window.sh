#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program as a user would, with the mouse and the keyboard: open the demo save through
# the file dialog, pick a Tavrin general, type a new soldier count, apply, close the message; pick a
# general of another clan; widen the window, search a name with a wildcard, follow a captain. After
# each apply the save holds exactly the bytes the companion plans for the same edit.
# Usage: edit_road_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
start_window_road "my save.sav"

open_save

# A Tavrin general: the second of the list.
pick_entry 2467 990 1

# Soldiers: replace the shown count and apply.
retype 2047 1507 2500
apply_and_close

check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 || fail

# Another clan: Other, the Oda button, the first Oda general; his muskets are written where he lies.
click_at 4027 1087
click_at $((2640 + 50 + 427)) $((1200 + 960 + 90))
pick_entry 2467 990 0
retype 2047 2467 77
apply_and_close
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Oda Nobunaga" muskets=77 || fail

# The right half: about, a wildcard name in the search box, search, new horses, apply.
click_at 4027 1087
click_at 4027 427
retype $((5160 + 967)) $((3000 + 187)) "Tavrin Kage*omo"
click_at $((7440 + 427)) $((3000 + 187))
sleep 0.8
retype 2047 1987 333
apply_and_close
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Kagetomo" horses=333 || fail

# His first captain, then a new leadership for the captain.
click_at $((6720 + 247)) $((3480 + 127))
sleep 0.8
retype 2047 3547 99
apply_and_close
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" leadership=99 || fail
import -window "$window" /tmp/edit_road_full_width.png 2>/dev/null
! app_ended || fail "The program ended."
