#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window's roster table under Wine, by the keyboard as tests/qt/roster_window.sh drives
# the Linux one: started on a save, Ctrl+T opens the table; the clan filter shows Oda, the first
# general's morale gets "=1000", which the table refuses in a box, then "=100"; Ctrl+Z takes it back
# and Ctrl+Shift+Z types it again, and the review's Apply writes it. The save then differs in exactly
# the bytes the companion plans for that edit; and when the Linux window is given, the same road
# there (without the refusal) writes the same bytes. With TV_SCREENSHOTS set, pictures of the table
# in English and Chinese go there, three cells typed (in English with one one's tip).
# Usage: roster_road.sh WINDOWS_EXE LINUX_BIN_DIR WINE_RUNNER [LINUX_WINDOW]
set -u
source "$(dirname "$0")/../qt/road_helpers.sh"
exe=$(realpath "$1")
make_demo=$2/make-demo-save
cli=$2/tavrin-velmor-cli
wine=$(realpath "$3")
linux_window=${4:-}
title_pattern='^tavrin velmor V2\.0'

windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

keys() {
    xdotool key --delay 80 "$@"
    sleep 0.5
}

activate() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.5
}

# start_on SAVE PROGRAM...: the program started on the save, which it shows in its title.
start_on() {
    local save=$1
    shift
    start_app "$@"
    wait_until 20 eval "xdotool getwindowname $window | grep -q '$(basename "$save")'" || fail "The save did not open."
    activate "$window"
}

# The table opened, Oda's first general's morale typed, taken back and typed again, then the review.
roster_road() {
    local table review box
    keys ctrl+t
    table=$(wait_for_dialog 'roster') || fail "No roster window after Ctrl+T."
    activate "$table"
    keys alt+c Home
    for _ in $(seq "$oda"); do xdotool key Down; done
    sleep 0.5
    keys Tab Tab ctrl+Home End
    if [ "$1" = windows-roster-en ]; then
        # Out of the field's range: the table refuses it in a box, and the player is back on the cell.
        xdotool type --delay 80 "=1000"
        keys Return
        box=$(wait_for_dialog '^tavrin velmor V2\.0$') || fail "No box for a value out of range."
        activate "$box"
        screenshot windows-roster-refused
        keys Return
        activate "$table"
    fi
    xdotool type --delay 80 "=100"
    keys Return
    screenshot "$1-typed"
    keys ctrl+z
    cmp -s "$session_dir/before.sav" "$save" || fail "Ctrl+Z in the table wrote."
    keys ctrl+shift+z
    keys alt+r
    review=$(wait_for_dialog 'review') || fail "No review after Alt+R."
    activate "$review"
    screenshot "$1-review"
    keys alt+a
    sleep 1
}

end_app() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

use_display
save="$session_dir/roster.sav"
"$make_demo" "$save" >/dev/null
cp "$save" "$session_dir/before.sav"
cp "$save" "$session_dir/linux.sav"
command -v openbox >/dev/null && start_window_manager
oda=$("$cli" generals | awk 'NR > 1 {print $1}' | uniq | grep -n '^Oda$' | cut -d: -f1)
first=$("$cli" generals | awk '$1 == "Oda" && $2 == 1 {$1 = $2 = $3 = ""; sub(/^ +/, ""); print}')

step "the Windows table: Oda's first general's morale =100, taken back, typed again, reviewed, applied"
start_on "$save" "$wine" "$exe" "$(windows_path "$save")"
roster_road windows-roster-en
check_edit "$cli" "$session_dir/before.sav" "$save" --general "$first" morale=100 || fail
cp "$session_dir/linux.sav" "$session_dir/before.sav"
screenshot windows-roster-applied
end_app

if [ -n "$linux_window" ]; then
    [ -x "$linux_window" ] || fail "No Linux window at $linux_window."
    step "the Linux window on the same road"
    export XDG_DATA_HOME="$session_dir/linux-data"
    linux_save=$session_dir/linux.sav
    save_shown=$save
    save=$linux_save
    start_on "$linux_save" "$linux_window" "$linux_save"
    roster_road linux-roster
    end_app
    cmp "$linux_save" "$save_shown" || fail "The Linux and the Windows table wrote different saves."
    echo "roster_road.sh: the Linux window wrote the same bytes."
    save=$save_shown
fi

if [ -n "${TV_SCREENSHOTS:-}" ]; then
    for language in en zh_CN; do
        step "the Windows table in $language: three generals' soldiers +100"
        start_on "$save" "$wine" "$exe" --lang "$language" "$(windows_path "$save")"
        keys ctrl+t
        table=$(wait_for_dialog '(roster|武将一览)') || fail "No roster window in $language."
        activate "$table"
        keys alt+n Tab ctrl+Home Right Right shift+Down shift+Down
        xdotool type --delay 80 "+100"
        keys Return
        # The mouse on a typed cell: its tip says what it was.
        xdotool mousemove 0 0
        sleep 0.3
        xdotool mousemove --window "$table" 280 80
        sleep 2
        screenshot "windows-roster-$language"
        end_app
    done
fi
echo "roster_road.sh: the Windows table wrote exactly the morale's word."
