#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, builds, writes a demo save and starts the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
mkdir -p "$root/demo"
"$root/build/bin/make-demo-save" "$root/demo/demo.sav"
echo "Starting the editor on the demo save: $root/demo/demo.sav"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; starting on a virtual one (:99)."
    Xvfb :99 -screen 0 1280x800x24 >/dev/null 2>&1 &
    export DISPLAY=:99
    sleep 1
fi
exec "$root/build/bin/tavrin-velmor" "$root/demo/demo.sav"
