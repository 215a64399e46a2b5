#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything into build/ (after installing what is missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The package check runs again only when the list of packages changed.
stamp="$root/build/.install-deps.$(sha256sum "$root/scripts/install-deps.sh" | cut -c1-16)"
if [ ! -e "$stamp" ]; then
    "$root/scripts/install-deps.sh"
    mkdir -p "$root/build"
    rm -f "$root"/build/.install-deps.*
    touch "$stamp"
fi
# Ninja for a new build tree (it keeps both cores busy across targets); a tree keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TV_CMAKE_ARGS:-}
cmake --build "$root/build" -j "$(nproc)"
