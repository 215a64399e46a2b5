# Sourced by the real-window scripts that drive the program with the mouse. start_window_road NAME
# writes the demo save as $work/NAME (a copy as $work/before.sav), starts $app with its backups in
# $work and finds its window ($win); the helpers click at controls given in twips of the client area.
# Needs $app and $make_demo.

fail() {
    local shot
    shot="/tmp/$(basename "$0" .sh)_failure.png"
    echo "$*"
    import -window root "$shot" 2>/dev/null && echo "Screenshot: $shot"
    exit 1
}

start_window_road() {
    if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
        echo "No display or no xdotool: the real window cannot be driven here."
        exit 77
    fi
    work=$(mktemp -d)
    save="$work/$1"
    "$make_demo" "$save" >/dev/null
    cp "$save" "$work/before.sav"
    # The window backs the save up before its first write: into this run's folder, not the user's.
    export XDG_DATA_HOME="$work/data"
    "$app" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^tavrin velmor V2\.0$' | head -n 1)
    [ -n "$win" ] || fail "The window did not appear."
}

# Clicks at a control's centre (15 twips = 1 px).
click_at() {
    xdotool mousemove --window "$win" $(($1 / 15)) $(($2 / 15)) click 1
    sleep 0.4
}

# The modal box or dialog that is open now: the newest visible window other than the main one.
wait_for_dialog() {
    local other
    for _ in $(seq 50); do
        other=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^$win\$" | tail -n 1)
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
