#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private desktop (Xvfb, openbox, trayer as the notification area), driven
# with xdotool: minimising to the notification area and back, and the ways of quitting.
# Usage: tray_window.sh PROGRAM SCENARIO
set -u
app=$1
scenario=$2
source "$(dirname "$0")/desktop_helpers.sh"

# Client-area points of the window's controls (twips / 15).
exit_button=(228 396)  # Command3

minimise() {
    xdotool windowminimize "$window"
}

# Left double-click, or right click, on the program's icon in the notification area.
click_icon() {
    local icon
    icon=$(xwininfo -tree -id "$(tray_panel)" | awk '/\("tavrin-velmor"/ {print $1; exit}')
    [ -n "$icon" ] || fail "No icon to click."
    if [ "$1" = double ]; then
        xdotool mousemove --window "$icon" 10 10 click --repeat 2 --delay 80 1
    else
        xdotool mousemove --window "$icon" 10 10 click 3
    fi
}

# The pop-up menu: the program's one viewable window that is neither the main window nor the icon.
menu_window() {
    local icon w
    icon=$(($(xwininfo -tree -id "$(tray_panel)" | awk '/\("tavrin-velmor"/ {print $1; exit}')))
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        if [ "$w" != "$window" ] && [ "$w" != "$icon" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# The icon's pop-up menu: "call up", "roster table", "history", "good luck".
menu_items=4
# Picks an item of the icon's pop-up menu by its line (1 "call up", 4 "good luck").
pick_menu_item() {
    wait_until 10 menu_window || fail "The icon's menu did not open."
    eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * $1 - 1) / (2 * menu_items))) click 1
}

one_icon() { [ "$(icon_count)" -eq 1 ]; }
no_icon() { [ "$(icon_count)" -eq 0 ]; }

case $scenario in
tray-round-trip)
    start_desktop with-tray
    step "start the program"
    start_app "$app"
    no_icon || fail "An icon shows before the first minimise."
    step "minimise"
    minimise
    wait_until 10 hidden || fail "Minimised, the window is not hidden (still viewable or in the task bar)."
    wait_until 10 one_icon || fail "Minimised: expected one icon, found $(icon_count)."
    screenshot tray-minimised
    step "double-click the icon"
    click_icon double
    wait_until 10 shown || fail "A double-click on the icon did not bring the window back."
    one_icon || fail "Restored: expected the icon to stay, found $(icon_count)."
    screenshot tray-restored
    step "minimise"
    minimise
    wait_until 10 hidden || fail "Minimised again, the window is not hidden."
    wait_until 10 one_icon || fail "Minimised again: expected one icon, found $(icon_count)."
    step "right-click the icon"
    click_icon right
    screenshot tray-menu
    step 'pick "call up"'
    pick_menu_item 1
    wait_until 10 shown || fail "\"call up\" did not bring the window back."
    step "minimise"
    minimise
    wait_until 10 hidden || fail "Minimised a third time, the window is not hidden."
    step "right-click the icon"
    click_icon right
    step 'pick "good luck"'
    pick_menu_item "$menu_items"
    expect_exit 0
    no_icon || fail "\"good luck\" left $(icon_count) icon(s) behind."
    echo "Minimise hides with one icon, double-click and \"call up\" restore, \"good luck\" exits 0."
    ;;
exit-button)
    start_desktop with-tray
    step "start the program"
    start_app "$app"
    step "minimise"
    minimise
    wait_until 10 one_icon || fail "Minimised: expected one icon."
    step "double-click the icon"
    click_icon double
    wait_until 10 shown || fail "The window did not come back."
    step "click the exit button"
    xdotool mousemove --window "$window" "${exit_button[@]}" click 1
    expect_exit 0
    no_icon || fail "The exit button left an icon behind."
    echo "The exit button ends the program with status 0 and no icon left."
    ;;
close-box | alt-f4)
    start_desktop with-tray
    step "start the program"
    start_app "$app"
    step "minimise"
    minimise
    wait_until 10 one_icon || fail "Minimised: expected one icon."
    step "double-click the icon"
    click_icon double
    wait_until 10 shown || fail "The window did not come back."
    step "close request ($scenario)"
    if [ "$scenario" = close-box ]; then
        # openbox draws the close box at the right end of the title bar, above the client area.
        local_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
        local_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
        xdotool mousemove $((local_x + 301 - 10)) $((local_y - 11)) click 1
    else
        xdotool windowactivate "$window" 2>/dev/null
        wait_until 10 active || fail "The window did not become active."
        xdotool key alt+F4
    fi
    expect_exit 0
    no_icon || fail "The close request left an icon behind."
    echo "The close request ($scenario) ends the program with status 0 and no icon left."
    ;;
no-tray)
    start_desktop
    step "start the program"
    start_app "$app"
    step "minimise"
    minimise
    wait_until 10 iconic || fail "Without a notification area the window did not minimise."
    in_task_bar || fail "Without a notification area the minimised window left the task bar."
    step "activate the window"
    xdotool windowactivate "$window" 2>/dev/null
    wait_until 10 shown || fail "The minimised window could not be brought back."
    screenshot no-tray-back
    step "click the exit button"
    xdotool mousemove --window "$window" "${exit_button[@]}" click 1
    expect_exit 0
    echo "Without a notification area the window minimises into the task bar and comes back."
    ;;
*)
    fail "Unknown scenario $scenario."
    ;;
esac
