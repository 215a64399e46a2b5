#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine, the window model, the companion, the fuzz replays and every test of them with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (the benchmarks, which no test
# runs, are left out), and runs the tests there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Ninja for a new build tree (it keeps both cores busy across targets); a tree keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# -O1, as the sanitizers' authors advise: a third less compile time than -O2, and whole stack traces.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DTV_WITH_QT=OFF -DTV_SANITIZE=ON -DTV_WERROR=ON -DTV_BENCH=OFF
cmake --build "$root/build-asan" -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$root/build-asan"
ctest --output-on-failure -j "$(nproc)"
