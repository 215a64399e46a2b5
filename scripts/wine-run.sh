#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine without a display or a console window, quietly: the cross
# build's tests start their programs through this. WINEPREFIX names the Wine folder to use
# (scripts/test-windows.sh makes a fresh one).
set -euo pipefail
wine=${TV_WINE:-/usr/lib/wine/wine64}
if [ ! -x "$wine" ]; then
    echo "wine-run.sh: no Wine loader at $wine (Debian package wine64)." >&2
    exit 127
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec "$wine" "$@"
