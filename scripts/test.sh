#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, builds and runs every test. The window tests run on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Its own time, printed last whatever the outcome.
trap 'echo "test.sh: $((SECONDS / 60))m$(printf %02d $((SECONDS % 60)))s"' EXIT
TV_CMAKE_ARGS="${TV_CMAKE_ARGS:-} -DTV_WERROR=ON" "$root/scripts/build.sh"
cd "$root/build"
# The real-window tests must run here: a tool they miss fails them instead of skipping them.
status=0
TV_REQUIRE_DESKTOP=1 xvfb-run -a -s "-screen 0 1280x800x24" ctest --output-on-failure -j "$(nproc)" || status=$?
# Every test ends what it started: no window of this build (or of an install the tests made) lives on.
left=$(pgrep -af 'tavrin-velmor' | grep -E "^[0-9]+ ($root/build/bin/|/tmp/[^ ]*/prefix/bin/)tavrin-velmor( |$)" || true)
if [ -n "$left" ]; then
    echo "Programs the tests started are still running:"
    echo "$left"
    status=1
fi
exit "$status"
