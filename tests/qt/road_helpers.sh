# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window scripts that drive the program through an edit of the demo save.
# start_window_road NAME [with-window-manager] writes the demo save as $session_dir/NAME ($save; a
# copy as $session_dir/before.sav) and starts $app on the test command's display with its backups in
# the session folder; the helpers click at controls given in twips of the client area and check the
# bytes an apply wrote. Needs $app and $make_demo.
source "$(dirname "${BASH_SOURCE[0]}")/desktop_helpers.sh"

start_window_road() {
    use_display
    save="$session_dir/$1"
    "$make_demo" "$save" >/dev/null
    cp "$save" "$session_dir/before.sav"
    # The window backs the save up before its first write: into this run's folder, not the user's.
    export XDG_DATA_HOME="$session_dir/data"
    # A window manager gives the focus back to the window when a dialog or a message closes.
    if [ "${2:-}" = with-window-manager ] && command -v openbox >/dev/null; then
        start_window_manager
    fi
    start_app "$app"
}

# Clicks at a control's centre (15 twips = 1 px).
click_at() {
    xdotool mousemove --window "$window" $(($1 / 15)) $(($2 / 15)) click 1
    sleep 0.4
}

# The modal box or dialog that is open now: the newest visible window other than the main one.
wait_for_dialog() {
    local other
    for _ in $(seq 50); do
        other=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^$window\$" | tail -n 1)
        [ -n "$other" ] && { echo "$other"; return 0; }
        sleep 0.1
    done
    return 1
}

# The open button; the dialog takes the typed path and Return.
open_save() {
    local dialog
    click_at 487 427
    dialog=$(wait_for_dialog '.') || fail "No file dialog appeared."
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool type --delay 10 "$save"
    xdotool key Return
    sleep 0.8
}

# The apply button, then Return on the message it shows.
apply_and_close() {
    local box
    click_at 1147 5947
    box=$(wait_for_dialog '.') || fail "No message after apply."
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    sleep 0.5
}

# Replaces the text of the box at x, y by what is typed.
retype() {
    click_at "$1" "$2"
    xdotool key ctrl+a
    xdotool type "$3"
}

# Picks entry n (0 = the first) of the drop-down list at x, y.
pick_entry() {
    click_at "$1" "$2"
    xdotool key Home
    for _ in $(seq "$3"); do xdotool key Down; done
    xdotool key Return
    sleep 0.8
}

# check_edit CLI BEFORE SAVE WHO... FIELD=VALUE...: the bytes
# SAVE changed since BEFORE must be exactly those the companion plans for the same edit of BEFORE
# (e.g. --general "Tavrin Sadaharu" men=2500). On success BEFORE becomes a copy of SAVE.
check_edit() {
    local cli=$1 before=$2 save=$3
    shift 3
    local expected changed want word pos rest hex i old
    expected=$("$cli" set "$before" "$@" --dry-run) || {
        echo "The companion could not plan $*."
        return 1
    }
    want=""
    while read -r word pos rest; do
        [ "$word" = write ] || continue
        pos=${pos%:}
        old=(${rest%% ->*})
        i=0
        for hex in ${rest#*-> }; do
            # A written byte equal to the one before is no change cmp can see.
            [ "${old[$i]}" = "$hex" ] || want+="$((pos + i)):$(printf '%o' $((16#$hex))) "
            i=$((i + 1))
        done
    done <<<"$expected"
    # cmp -l lists each differing byte as: position, old octal, new octal.
    changed=$(cmp -l "$before" "$save" | awk '{printf "%s:%s ", $1, $3}')
    if [ -z "$want" ] || [ "$changed" != "$want" ]; then
        echo "$*: changed bytes '$changed', expected '$want'."
        return 1
    fi
    echo "$*: wrote exactly $changed"
    cp "$save" "$before"
}
