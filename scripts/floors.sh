#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the house, lowest first: engine/ -> session/ -> form/ -> qt/ -> app/; the companion
# (cli/) stands on engine/ and session/, the Windows window (win32/) on form/ beside qt/. A file may include from its own floor and the floors below,
# never from one above; and the files of session/, form/, qt/, app/ and cli/ never include each other
# in a loop (a file's .h and .cpp count as one). Tests, benchmarks and fuzz targets stand on top and
# may include anything.
#   scripts/floors.sh          checks, printing what breaks the rules
#   scripts/floors.sh --graph  prints the arrows between folders, with how many includes each carries
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include from, besides itself.
declare -A below=(
    [engine]=""
    [session]="engine"
    [form]="engine session"
    [resources]="engine"
    [qt]="engine session form resources"
    [app]="engine session form qt resources"
    [win32]="engine session form"
    [cli]="engine session"
    [testing]="engine"
    [tools]="engine testing"
)

# Every quoted include of the project as "FROM_FILE INCLUDED_FILE"; a bare name is its own folder's.
includes() {
    git ls-files '*.h' '*.cpp' | while read -r f; do
        sed -n 's|^#include "\([^"]*\)".*|\1|p' "$f" | while read -r inc; do
            if [[ "$inc" != */* ]]; then inc="$(dirname "$f")/$inc"; fi
            echo "$f $inc"
        done
    done
}

if [ "${1:-}" = "--graph" ]; then
    includes | awk '{ split($1, a, "/"); split($2, b, "/"); if (a[1] != b[1]) print a[1] " -> " b[1] }' |
        sort | uniq -c | awk '{ printf "%-12s -> %-10s %4d\n", $2, $4, $1 }'
    exit 0
fi

status=0
all=$(includes)
while read -r file inc; do
    from=${file%%/*}
    to=${inc%%/*}
    [ "$from" = "$to" ] && continue
    [ -v "below[$from]" ] || continue
    if [[ " ${below[$from]} " != *" $to "* ]]; then
        echo "$file includes $inc: $from/ may include only from ${below[$from]:-nothing but itself}."
        status=1
    fi
done <<<"$all"

for folder in session form qt app cli win32; do
    pairs=$(awk -v d="$folder/" 'index($1, d) == 1 && index($2, d) == 1 {
        n = split($1, a, "/"); m = split($2, b, "/");
        sub(/\.[a-z]+$/, "", a[n]); sub(/\.[a-z]+$/, "", b[m]);
        if (n == 2 && m == 2 && a[n] != b[m]) print a[n], b[m] }' <<<"$all")
    [ -z "$pairs" ] && continue
    if ! loops=$(tsort 2>&1 >/dev/null <<<"$pairs") || [ -n "$loops" ]; then
        echo "$loops"
        echo "files of $folder/ include each other (the loop above)."
        status=1
    fi
done
exit "$status"
