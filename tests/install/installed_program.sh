#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks it as a desktop would: the files in their
# places, the .desktop entry and the metainfo valid, and the installed program, started through its
# link in bin/ on a private display, finding its Portrait folder beside its real path.
# Usage: installed_program.sh BUILD_DIR APP_ID
set -u
build=$1
app_id=$2
source "$(dirname "$0")/../qt/desktop_helpers.sh"
need desktop-file-validate appstreamcli import compare identify

start_desktop
prefix=$session_dir/prefix
step "install into $prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed."

for f in bin/tavrin-velmor bin/tavrin-velmor-cli lib/tavrin-velmor/tavrin-velmor \
    lib/tavrin-velmor/Portrait/Default.jpg lib/tavrin-velmor/Portrait/8_12.JPG \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/{16x16,32x32,48x48}/apps/$app_id.png; do
    [ -e "$prefix/$f" ] || fail "Not installed: $f"
done
[ -L "$prefix/bin/tavrin-velmor" ] || fail "bin/tavrin-velmor is not a link to the program."
for size in 16 32 48; do
    identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -qx "${size}x${size}" ||
        fail "The ${size}x${size} icon has another size."
done

step "validate the .desktop entry and the metainfo"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "The .desktop entry is not valid."
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$session_dir/appstream.log" 2>&1 ||
    fail "The metainfo is not valid: $(cat "$session_dir/appstream.log")"
# Infos are allowed; a warning is not.
! grep -q '^W: ' "$session_dir/appstream.log" || fail "The metainfo draws warnings: $(cat "$session_dir/appstream.log")"

# Client-area rectangles (twips / 15) of the path label and the portrait box.
label1=185x41+56+8
image3=57x49+240+96

# snap NAME RECT: that part of the window as it shows on screen now.
snap() {
    timeout 5 import -window "$window" -crop "$2" +repage "$session_dir/$1.png"
}

# changed NAME RECT: the part looks different from its snap NAME.
changed() {
    snap now "$2" && [ "$(compare -metric AE "$session_dir/$1.png" "$session_dir/now.png" null: 2>&1)" != 0 ]
}

# A message box has the program's bare title; the main window's names the open save.
message_shown() {
    [ "$(timeout 5 xdotool search --onlyvisible --name '^tavrin velmor V2\.0$' | grep -vc "^$window\$")" -ge 1 ]
}

# Opens a save and checks "Other", which shows Portrait/Default.jpg in the portrait box, or a
# message when it cannot. Prints "portrait" or "message".
check_other() {
    start_app "$prefix/bin/tavrin-velmor"
    # A window just mapped may not have painted yet: take the snaps once the window holds still.
    wait_until 10 eval 'snap label1 "$label1" && snap image3 "$image3" && sleep 0.3 &&
        ! changed label1 "$label1" && ! changed image3 "$image3"' || fail "The window did not settle."
    : >"$session_dir/empty.sav"
    xdotool mousemove --window "$window" 32 24 click 1  # Command1
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open$' | head -n1)
    [ -n "$dialog" ] || fail "The file dialog did not open."
    xdotool type --delay 5 "$session_dir/empty.sav"
    xdotool key Return
    # An empty file does not look like a save: the open says so, and opens it all the same.
    wait_until 10 message_shown || fail "Opening an empty file gave no warning."
    xdotool key Return
    wait_until 10 eval '! message_shown' || fail "The open's warning did not close."
    # The path shows once the open handler has finished, and with it enabled "Other".
    wait_until 10 changed label1 "$label1" || fail "The chosen path did not show."
    xdotool mousemove --window "$window" 268 72 click 1  # other
    wait_until 10 eval 'message_shown || changed image3 "$image3"' || fail "\"Other\" showed neither a portrait nor a message."
    if message_shown; then
        screenshot installed-message
        echo message
    else
        screenshot installed-portrait
        echo portrait
    fi
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
}

step "start the installed program and show the default portrait"
result=$(check_other)
[ "$result" = portrait ] || fail "The installed program did not find Portrait/Default.jpg beside its real path: $result"
# Without the folder the same steps must report the missing picture, or the check above proves nothing.
mv "$prefix/lib/tavrin-velmor/Portrait" "$prefix/lib/tavrin-velmor/Portrait.away"
step "start it again without its Portrait folder"
result=$(check_other)
[ "$result" = message ] ||
    fail "Without its Portrait folder the program showed no message, so the check above cannot fail: $result"
echo "Installed under $prefix: files in place, entries valid, portraits found through the link."
