#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game saves again while the editor is open, with bytes inserted in front of the castle section.
# In the real window: a castle looked up before that re-save, a general chosen after it, a new owner
# applied: the owner byte lands where the castle lies now. Then a stage write after another re-save
# lands where the stage record lies now. Nothing else in the save changes. A stored stage the list
# has no entry for (12) leaves every general readable and an apply writes only what was typed; typed
# horses stay an edit when another program writes the save, and the exit button asks about them.
# Usage: resave_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
start_window_road resaved.sav

# Another program rewrites the save with 64 bytes more in front of the first castle marker.
resave() {
    local at
    at=$(grep -obUa CCastle "$save" | head -n 1 | cut -d: -f1)
    { head -c "$at" "$save"; printf 'q%.0s' $(seq 64); tail -c +"$((at + 1))" "$save"; } >"$session_dir/grown"
    cat "$session_dir/grown" >"$save"
    cp "$save" "$session_dir/before.sav"
}
# The positions of the bytes that differ from before.sav, e.g. "43389 43390".
changed() {
    cmp -l "$session_dir/before.sav" "$save" | awk '{printf "%s%s", sep, $1; sep=" "}'
}

# Open the demo save, widen the window, look Kyoto up (the 17th castle of the list).
open_save
click_at 4027 427
pick_entry $((5160 + 907)) $((4080 + 165)) 16

resave
owner_pos=$("$cli" castle "$save" Kyoto | awk -F': ' '$1 == "ownerPos" {print $2}')
# The second Tavrin general, then "1 Tavrin" as Kyoto's new owner.
pick_entry 2467 990 1
pick_entry $((6960 + 667)) $((4080 + 165)) 0
apply_and_close
[ "$(changed)" = "$owner_pos" ] || fail "The castle apply changed '$(changed)', expected the owner byte $owner_pos."
owner=$("$cli" castle "$save" Kyoto | awk -F': ' '$1 == "owner" {print $2}')
[ "$owner" = 1 ] || fail "Kyoto's owner is '$owner' after the apply, expected 1."
echo "castle: wrote exactly $owner_pos"

# A stage write learns the stage record; after the next re-save a write lands where it lies now.
retype $((480 + 547)) $((4440 + 240 + 187)) 7
apply_and_close
resave
stage_pos=$("$cli" stage "$save" | awk -F': ' '$1 == "stagePos" {print $2}')
pick_entry 2467 990 1
retype $((480 + 547)) $((4440 + 240 + 187)) 300
apply_and_close
# 300 = 0x012C: both bytes of the time word change.
[ "$(changed)" = "$stage_pos $((stage_pos + 1))" ] ||
    fail "The stage apply changed '$(changed)', expected the time word at $stage_pos."
time=$("$cli" stage "$save" | awk -F': ' '$1 == "time" {print $2}')
[ "$time" = 300 ] || fail "The game time is '$time' after the apply, expected 300."
echo "stage: wrote exactly $(changed)"

# Another program stores stage 12, which the list has no entry for.
printf '\x0c' | dd of="$save" bs=1 seek=$((stage_pos + 11)) conv=notrunc status=none
cp "$save" "$session_dir/before.sav"
pick_entry 2467 990 1
retype 2047 1507 2500
apply_and_close
check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 ||
    fail "With stored stage 12 the apply did not write the soldiers alone."

# Typed horses, then the companion writes the save: the exit button asks; Escape keeps the window.
retype 2047 1987 333
"$cli" set "$save" --general "Tavrin Kagetomo" leadership=50 --no-backup >/dev/null ||
    fail "The companion could not write the save."
sleep 1
click_at $((2760 + 667)) $((5760 + 187))
question=$(wait_for_dialog '.') || fail "The exit button quit with typed horses after the save changed on disk."
import -window root "$session_dir/exit-question.png" 2>/dev/null
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key Escape
sleep 0.6
! app_ended || fail "The program ended."
echo "stage 12: read and written around; the exit button asked about the typed horses"
