#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a desktop starts it: --help and --version answer without a display; a save named
# on the command line (its name holding a blank) opens at start, in the title and among the saves
# opened last; the window class is the one the .desktop entry names; at scale 2 the window is twice
# as large. Screenshots, half and full width at scale 1 and 2, go to $TV_SCREENSHOTS when it is set.
# Usage: arguments_window.sh APP MAKE_DEMO_SAVE
set -u
app=$1 make_demo=$2
source "$(dirname "$0")/desktop_helpers.sh"

step "--help and --version without a display"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" --help) || fail "--help ended with status $?."
grep -q '^Usage: tavrin-velmor .*SAVE' <<<"$help" || fail "--help printed: $help"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" --version) || fail "--version ended with status $?."
[ "$version" = "tavrin-velmor 2.0" ] || fail "--version printed: $version"

use_display
step "an unknown option is refused"
"$app" --frobnicate >"$session_dir/refused.log" 2>&1
status=$?
[ "$status" -eq 2 ] && grep -q "unknown option '--frobnicate'" "$session_dir/refused.log" ||
    fail "--frobnicate: status $status, $(cat "$session_dir/refused.log")"

step "a save named on the command line"
save="$session_dir/given save.sav"
"$make_demo" "$save" >/dev/null
title_pattern='^tavrin velmor V2\.0 — given save\.sav$' start_app "$app" "$save"
class=$(timeout 5 xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "tavrin-velmor", "tavrin-velmor"' ] || fail "Window class: $class"
grep -qF "$save" "$XDG_CONFIG_HOME/tavrin-velmor/tavrin-velmor.conf" ||
    fail "The save is not among the saves opened last."
screenshot arguments-half-scale1
xdotool mousemove --window "$window" $((4027 / 15)) $((427 / 15)) click 1  # about: full width
sleep 0.5
screenshot arguments-full-scale1
kill "$app_pid"
wait "$app_pid" 2>/dev/null

step "twice as large at scale 2"
QT_SCALE_FACTOR=2 title_pattern='^tavrin velmor V2\.0 — given save\.sav$' start_app "$app" "$save"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 602 ] && [ "$HEIGHT" -eq 830 ] || fail "At scale 2 the window is $WIDTH x $HEIGHT, not 602 x 830."
screenshot arguments-half-scale2
xdotool mousemove --window "$window" $((4027 * 2 / 15)) $((427 * 2 / 15)) click 1
sleep 0.5
screenshot arguments-full-scale2
echo "help, version and refusal without a window; '$save' open at start; class tavrin-velmor; scale 2 doubles"
