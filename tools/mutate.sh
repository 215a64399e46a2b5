#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Breaks each guard listed in tools/mutations.list, one at a time: replaces the line's old text with
# the new, rebuilds only the test programs the entry names (Ninja recompiles the one file and relinks
# what uses it), runs them, reports whether a test caught the break, and puts the file back. A guard
# whose break survives is a guard no test holds. Takes long, so it is not part of CI: run it whenever
# code that guards saves changes, and keep its table (--record) beside the list.
#
# Usage: tools/mutate.sh [--record] [--build DIR] [GUARD-WORDS...]
#   --record      also write the table and the run time to tools/mutations-last-run.md
#   --build DIR   the build tree to use (default: build-mutate, a tree of its own, configured once)
#   GUARD-WORDS   run only the entries whose guard line contains these words
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
list=$root/tools/mutations.list
build=$root/build-mutate
record=false
only=
while [ $# -gt 0 ]; do
    case $1 in
        --record) record=true ;;
        --build) build=$(realpath -m "$2"); shift ;;
        -h | --help) sed -n '3,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) only="${only:+$only }$1" ;;
    esac
    shift
done
started=$SECONDS
# The window's tests need no display here.
export QT_QPA_PLATFORM=offscreen

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_BENCH=OFF >/dev/null
fi

# The file being broken, and its untouched copy: put back on any exit, also Ctrl+C.
broken=
untouched=$(mktemp)
restore() {
    if [ -n "$broken" ]; then
        cp "$untouched" "$broken"
        broken=
    fi
}
trap 'restore; rm -f "$untouched"' EXIT
trap 'exit 130' INT TERM

rows=()
caught=0
survived=0
invalid=0
log=$build/mutate.log
: >"$log"

# One entry: its fields from the list, then the run.
run_entry() {
    local guard=$1 file=$2 old=$3 new=$4 tests=$5 filter=$6
    local path=$root/$file
    local count
    count=$(grep -cF -- "$old" "$path" || true)
    if [ "$count" != 1 ]; then
        rows+=("| $guard | \`$file\` | list out of date: the old text occurs $count times |")
        invalid=$((invalid + 1))
        return
    fi
    cp "$path" "$untouched"
    broken=$path
    OLD=$old NEW=$new perl -0pi -e 's/\Q$ENV{OLD}\E/$ENV{NEW}/' "$path"
    local outcome
    # shellcheck disable=SC2086
    if ! cmake --build "$build" -j "$(nproc)" --target $tests >>"$log" 2>&1; then
        outcome="caught (does not build)"
    else
        outcome=survived
        local program
        for program in $tests; do
            echo "--- $guard: $program" >>"$log"
            if ! timeout 600 "$build/bin/$program" --gtest_brief=1 ${filter:+--gtest_filter="$filter"} \
                >>"$log" 2>&1; then
                local failed
                failed=$(grep -m1 -oE '^\[  FAILED  \] [A-Za-z0-9_/.]+' "$log" | tail -1 | cut -c14- || true)
                outcome="caught by $program${failed:+ ($failed)}"
                break
            fi
        done
    fi
    restore
    if [ "$outcome" = survived ]; then
        survived=$((survived + 1))
        rows+=("| $guard | \`$file\` | **survived** |")
    else
        caught=$((caught + 1))
        rows+=("| $guard | \`$file\` | $outcome |")
    fi
    printf '%s: %s\n' "$guard" "$outcome"
    # The log keeps the last run of each program only as long as it is useful.
    : >"$log"
}

# The list: blocks of "key: value" lines, a blank line between entries, # for comments.
guard= file= old= new= tests= filter=
flush() {
    if [ -n "$guard" ]; then
        if [ -z "$only" ] || grep -qiF -- "$only" <<<"$guard"; then
            run_entry "$guard" "$file" "$old" "$new" "$tests" "$filter"
        fi
    fi
    guard= file= old= new= tests= filter=
}
while IFS= read -r line || [ -n "$line" ]; do
    case $line in
        '#'*) ;;
        '') flush ;;
        guard:*) guard=${line#guard: } ;;
        file:*) file=${line#file: } ;;
        old:*) old=${line#old: } ;;
        new:*) new=${line#new: } ;;
        tests:*) tests=${line#tests: } ;;
        filter:*) filter=${line#filter: } ;;
        *) echo "mutate.sh: cannot read this line of the list: $line" >&2; exit 2 ;;
    esac
done <"$list"
flush

elapsed=$((SECONDS - started))
summary="$caught caught, $survived survived, $invalid out of date; $((elapsed / 60)) min $((elapsed % 60)) s"
table=$(printf '| Guard | File | Outcome |\n|---|---|---|\n'; printf '%s\n' "${rows[@]}")
printf '\n%s\n\n%s\n' "$table" "$summary"
if $record && [ -z "$only" ]; then
    {
        echo "# The last run of tools/mutate.sh"
        echo
        echo "$(date -u +%F), commit $(git -C "$root" rev-parse --short HEAD), $(nproc) cores: $summary."
        echo
        echo "$table"
    } >"$root/tools/mutations-last-run.md"
fi
[ "$survived" -eq 0 ] && [ "$invalid" -eq 0 ]
