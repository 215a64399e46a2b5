#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target with libFuzzer under ASan and UBSan for SECONDS each (default 60), starting
# from the seeds and the recorded findings. Needs clang-14; without it says so and stops (the seeds
# and findings are still replayed by the test suite). A finding fails the run and is left in
# build-fuzz/findings/: add it to fuzz/regressions/<target>/ once it is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
targets=(fuzz_pattern fuzz_general_read fuzz_castle_stage)
if ! command -v clang++-14 >/dev/null; then
    echo "fuzz.sh: clang++-14 is not installed; skipping the fuzz runs (the replay tests still ran)."
    exit 0
fi
build="$root/build-fuzz"
# Ninja for a new build tree (it keeps both cores busy across targets); a tree keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_WITH_QT=OFF \
    -DTV_SANITIZE=ON -DTV_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target make-fuzz-seeds "${targets[@]}"
"$build/bin/make-fuzz-seeds" "$build/seeds" >/dev/null
mkdir -p "$build/findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in "${targets[@]}"; do
    # A scratch corpus per run: what the fuzzer adds is not kept in the repository.
    corpus="$build/corpus/$t"
    mkdir -p "$corpus"
    log="$build/findings/$t.log"
    if "$build/bin/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        "$corpus" "$build/seeds/$t" "$root/fuzz/regressions/$t" >"$log" 2>&1; then
        echo "$t: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') executions, no finding"
    else
        echo "$t: FINDING; see $log"
        grep -E 'fuzz fault|ERROR:|SUMMARY:|Test unit written' "$log" || true
        status=1
    fi
done
exit "$status"
