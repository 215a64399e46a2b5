#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table window's castles tab in the real window, by the keyboard: Ctrl+Shift+T opens it on the
# castles, Odawara's and Sunpu's owners are typed, the review's Apply writes them. The save then holds
# those two owners and nothing else changed (the companion's diff). Assistive tools hear an owner
# cell by its castle, with its edit.
# Usage: castles_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
reader="$(dirname "$0")/accessible.py"
on_assistive_bus "$@"
start_window_road castles.sav with-window-manager

# A clan other than the castle's owner now, and how the clan list names both.
owner_of() { "$cli" castle "$save" "$1" | awk -F': ' '$1 == "owner" {print $2}'; }
clan_of() { "$cli" castle "$save" "$1" | awk -F': ' '$1 == "clan" {print $2}'; }
odawara_was=$(clan_of Odawara) sunpu_was=$(clan_of Sunpu)
odawara_new=$(($(owner_of Odawara) % 8 + 1)) sunpu_new=$(($(owner_of Sunpu) % 8 + 1))

step "open the save, then the castles with Ctrl+Shift+T"
open_save
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+shift+t
castles=$(wait_for_dialog 'roster') || fail "No table window after Ctrl+Shift+T."
xdotool windowactivate --sync "$castles" 2>/dev/null
sleep 1
heard=$(/usr/bin/python3 "$reader" named-cell castles 7 1) || fail "Assistive tools found no castles table."
[ "$heard" = "Odawara, owner: $odawara_was" ] || fail "Odawara's owner is heard as '$heard'."

step "Odawara (the eighth row) and Sunpu (the ninth): their owners typed"
xdotool key ctrl+Home
for _ in $(seq 7); do xdotool key Down; done
xdotool key Right
xdotool type --delay 50 "$odawara_new"
xdotool key Return
sleep 0.5
xdotool key Down
xdotool type --delay 50 "$sunpu_new"
xdotool key Return
sleep 0.5
screenshot castles-typed
heard=$(/usr/bin/python3 "$reader" named-cell castles 7 1)
case "$heard" in
    "Odawara, owner: $odawara_new "*", edited, was $odawara_was") ;;
    *) fail "The typed owner of Odawara is heard as '$heard'." ;;
esac
echo "heard: $heard"
cmp -s "$session_dir/before.sav" "$save" || fail "Typing wrote to the save."

step "review and apply"
xdotool key alt+r
review=$(wait_for_dialog 'review') || fail "No review after Alt+R."
xdotool windowactivate --sync "$review" 2>/dev/null
screenshot castles-review
xdotool key alt+a
sleep 1.5
screenshot castles-applied

odawara_clan=$(clan_of Odawara) sunpu_clan=$(clan_of Sunpu)
expected=$(printf 'kind,name,field,save,other\ncastle,Odawara,owner,%s,%s\ncastle,Sunpu,owner,%s,%s' \
    "$odawara_was" "$odawara_clan" "$sunpu_was" "$sunpu_clan")
got=$("$cli" diff "$session_dir/before.sav" "$save" --csv)
[ "$got" = "$expected" ] || fail "The save changed otherwise than the two owners:
$got
expected:
$expected"
case "$odawara_clan" in "$odawara_new "*) ;; *) fail "Odawara holds '$odawara_clan', not clan $odawara_new." ;; esac
case "$sunpu_clan" in "$sunpu_new "*) ;; *) fail "Sunpu holds '$sunpu_clan', not clan $sunpu_new." ;; esac
echo "$got"
! app_ended || fail "The program ended."
