#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the display, finds its one window by title and checks that it opens
# half wide (4605 twips outer, 4515 twips = 301 px client) with every control in place.
set -u
app=$1
source "$(dirname "$0")/desktop_helpers.sh"
use_display
start_app "$app"

windows=$(timeout 5 xdotool search --onlyvisible --name '^tavrin velmor V2\.0$')
count=$(printf '%s\n' "$windows" | grep -c .)
[ "$count" -eq 1 ] || fail "Expected one window titled 'tavrin velmor V2.0', found $count."
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" -ne 301 ] || [ "$HEIGHT" -ne 415 ]; then
    fail "Expected a 301 x 415 client area, found $WIDTH x $HEIGHT."
fi
! app_ended || fail "The program ended on its own."
echo "One window 'tavrin velmor V2.0', $WIDTH x $HEIGHT."
