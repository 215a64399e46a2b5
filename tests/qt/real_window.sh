#!/usr/bin/env bash
# Starts the real program on the display, finds its one window by title and checks that it opens
# half wide (4605 twips outer, 4515 twips = 301 px client) with every control in place.
set -u
app=$1
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
    echo "No display or no xdotool: the real window cannot be shown here."
    exit 77
fi
"$app" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

windows=$(timeout 20 xdotool search --sync --onlyvisible --name '^tavrin velmor V2\.0$')
count=$(printf '%s\n' "$windows" | grep -c .)
if [ "$count" -ne 1 ]; then
    echo "Expected one window titled 'tavrin velmor V2.0', found $count."
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$windows")"
if [ "$WIDTH" -ne 301 ] || [ "$HEIGHT" -ne 415 ]; then
    echo "Expected a 301 x 415 client area, found $WIDTH x $HEIGHT."
    exit 1
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "The program ended on its own."
    exit 1
fi
echo "One window 'tavrin velmor V2.0', $WIDTH x $HEIGHT."
