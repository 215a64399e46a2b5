#!/usr/bin/env bash
# Installs, builds and runs every test. The window tests run on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
TV_CMAKE_ARGS="${TV_CMAKE_ARGS:-} -DTV_WERROR=ON" "$root/scripts/build.sh"
cd "$root/build"
# The real-window tests must run here: a tool they miss fails them instead of skipping them.
TV_REQUIRE_DESKTOP=1 xvfb-run -a -s "-screen 0 1280x800x24" ctest --output-on-failure -j "$(nproc)"
