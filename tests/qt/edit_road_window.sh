#!/usr/bin/env bash
# Drives the real program as a user would, with the mouse and the keyboard: open the demo save through
# the file dialog, pick a Tavrin general, type a new soldier count, apply, close the message; pick a
# general of another clan; widen the window, search a name with a wildcard, follow a captain. After
# each apply the save holds exactly the bytes the companion plans for the same edit.
# Usage: edit_road_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/check_edit.sh"
app=$1 make_demo=$2 cli=$3
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
    echo "No display or no xdotool: the real window cannot be driven here."
    exit 77
fi
work=$(mktemp -d)
save="$work/my save.sav"
"$make_demo" "$save" >/dev/null
cp "$save" "$work/before.sav"
# The window backs the save up before its first write: into this run's folder, not the user's.
export XDG_DATA_HOME="$work/data"

"$app" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "$*"
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/edit_road_failure.png &&
        echo "Screenshot: /tmp/edit_road_failure.png"
    exit 1
}

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^tavrin velmor V2\.0$' | head -n 1)
[ -n "$win" ] || fail "The window did not appear."

apply_and_close() {
    click_at 1147 5947
    box=$(wait_for_dialog '.') || fail "No message after apply."
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
}
# Replaces the text of the box at x, y (twips) by what is typed.
retype() {
    click_at "$1" "$2"
    xdotool key ctrl+a
    xdotool type "$3"
}

# Clicks at a control's centre, given in twips of the client area (15 twips = 1 px).
click_at() {
    xdotool mousemove --window "$win" $(($1 / 15)) $(($2 / 15)) click 1
    sleep 0.4
}
# The modal box or dialog that is open now: the newest visible window other than the main one.
wait_for_dialog() {
    for _ in $(seq 50); do
        other=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^$win\$" | tail -n 1)
        [ -n "$other" ] && { echo "$other"; return 0; }
        sleep 0.1
    done
    return 1
}

# Open: the dialog takes a typed path and Return.
click_at 487 427
dialog=$(wait_for_dialog '.') || fail "No file dialog appeared."
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool type --delay 10 "$save"
xdotool key Return
sleep 0.8

# A Tavrin general: open the list, go to its top, one down (the second general), take it.
click_at 2467 990
xdotool key Home Down Return
sleep 0.8

# Soldiers: replace the shown count and apply.
retype 2047 1507 2500
apply_and_close

check_edit "$cli" "$work/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 || fail

# Another clan: Other, the Oda button, the first Oda general; his muskets are written where he lies.
click_at 4027 1087
click_at $((2640 + 50 + 427)) $((1200 + 960 + 90))
click_at 2467 990
xdotool key Home Return
sleep 0.8
retype 2047 2467 77
apply_and_close
check_edit "$cli" "$work/before.sav" "$save" --general "Oda Nobunaga" muskets=77 || fail

# The right half: about, a wildcard name in the search box, search, new horses, apply.
click_at 4027 1087
click_at 4027 427
retype $((5160 + 967)) $((3000 + 187)) "Tavrin Kage*omo"
click_at $((7440 + 427)) $((3000 + 187))
sleep 0.8
retype 2047 1987 333
apply_and_close
check_edit "$cli" "$work/before.sav" "$save" --general "Tavrin Kagetomo" horses=333 || fail

# His first captain, then a new leadership for the captain.
click_at $((6720 + 247)) $((3480 + 127))
sleep 0.8
retype 2047 3547 99
apply_and_close
check_edit "$cli" "$work/before.sav" "$save" --general "Tavrin Sadaharu" leadership=99 || fail
import -window "$win" /tmp/edit_road_full_width.png 2>/dev/null
kill -0 "$pid" 2>/dev/null || fail "The program ended."
