#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The companion and the window on Windows: installs what is missing (the MinGW-w64 cross compiler,
# Wine, GoogleTest's sources, Xvfb and xdotool), cross-builds the companion, the window and the engine
# and companion tests into build-windows/, checks that each .exe needs only Windows' own DLLs, and
# runs the tests under Wine in a fresh Wine folder, together with the release archive's test, the
# comparison of saves written on Linux and on Windows and the window's keyboard road on Xvfb. Leaves
# build-windows/tavrin-velmor-cli-VERSION-windows-x86_64.zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
jobs=$(nproc)

packages=(
    cmake ninja-build ccache g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64
    googletest libcli11-dev nlohmann-json3-dev
    qt6-base-dev qt6-tools-dev qt6-l10n-tools xvfb xauth xdotool openbox imagemagick python3
)
"$root/scripts/install-deps.sh" "${packages[@]}"
# A tool still missing fails this step: nothing here is skipped.
for tool in cmake ctest cpack g++ x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump x86_64-w64-mingw32-windres \
    /usr/lib/wine/wine64 /usr/src/googletest/CMakeLists.txt xvfb-run xdotool python3; do
    if ! command -v "$tool" >/dev/null && [ ! -e "$tool" ]; then
        echo "test-windows.sh: $tool is missing after the installation." >&2
        exit 1
    fi
done

# Ninja for a new build tree (it keeps both cores busy across targets); a tree keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# The Linux companion, window and save maker the Windows ones are compared with, and the pictures the
# Linux build draws with Qt (which the cross build lacks), linked into the window's .exe: the test command's
# build when there is one (CI runs it first), else a small build of just these.
if [ -f "$root/build/CMakeCache.txt" ] && grep -q '^TV_WITH_QT:BOOL=ON' "$root/build/CMakeCache.txt"; then
    reference=$root/build
else
    reference=$build/linux-reference
    cmake -S "$root" -B "$reference" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_TESTS=OFF -DTV_BENCH=OFF >/dev/null
fi
cmake --build "$reference" -j "$jobs" --target tavrin-velmor-cli make-demo-save tv_pictures_generate tavrin-velmor

# -O2 without debug information: the archive's program is stripped anyway, and the build takes a third
# less time (not -O3, whose inlining brings GCC 12's false warnings about string copies).
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTV_WITH_QT=OFF -DTV_WERROR=ON -DTV_LINUX_REFERENCE="$reference/bin"
cmake --build "$build" -j "$jobs" --target tavrin-velmor-cli tavrin-velmor engine_tests cli_tests win32_tests

# Only DLLs every Windows has: no MinGW runtime to ship beside either .exe.
for exe in "$build/bin/tavrin-velmor-cli.exe" "$build/bin/tavrin-velmor.exe"; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
    echo "$(basename "$exe") imports: $(echo "$dlls" | paste -sd' ')"
    foreign=$(echo "$dlls" |
        grep -viE '^(kernel32|msvcrt|shell32|user32|gdi32|comctl32|comdlg32|ole32|uxtheme|advapi32|ws2_32|bcrypt|ntdll)\.dll$' ||
        true)
    if [ -n "$foreign" ]; then
        echo "test-windows.sh: $(basename "$exe") needs DLLs Windows does not have: $foreign" >&2
        exit 1
    fi
done
exe=$build/bin/tavrin-velmor-cli.exe

# A fresh Wine folder, gone afterwards with the Wine server that served it, and a display of its own
# for the window's road: Wine's desktop stays on the display its first program found, so the display
# is there before that program starts.
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true
      rm -rf "$WINEPREFIX" "$display_file"' EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "test-windows.sh: Xvfb did not start." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"
# Here the road is a test like any other: a missing tool fails it.
export TV_REQUIRE_DESKTOP=1
# The first start sets the folder up (a few seconds); every later one takes well under a second.
"$root/scripts/wine-run.sh" "$exe" --version

# Verbose: each test program's summary and the comparison with Linux case by case stay in the log.
ctest --test-dir "$build" --output-on-failure --verbose -j "$jobs"
(cd "$build" && cpack -G ZIP >/dev/null)
ls "$build"/tavrin-velmor-cli-*-windows-x86_64.zip
