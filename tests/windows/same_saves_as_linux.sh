#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same companion commands on the same builder save leave byte-identical saves on Linux and on
# Windows (under Wine). Each case runs its commands on a fresh copy of the demo save on both sides;
# the exit statuses, the standard output and the save's bytes must be equal.
# Usage: same_saves_as_linux.sh LINUX_BIN_DIR WINDOWS_CLI_EXE WINE_RUNNER
set -euo pipefail
linux_cli=$1/tavrin-velmor-cli
make_save=$1/make-demo-save
windows_cli=$2
wine=$3
for program in "$linux_cli" "$make_save" "$windows_cli" "$wine"; do
    if [ ! -x "$program" ] && [ ! -f "$program" ]; then
        echo "same_saves_as_linux.sh: $program is missing." >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each side keeps its backups and journal in a data folder of its own (Wine's is in its prefix).
export XDG_DATA_HOME=$work/linux-data
"$make_save" "$work/demo.sav" >/dev/null

# Import tables: an export with two values changed, and a hand-made CSV with CR LF line ends.
"$linux_cli" export "$work/demo.sav" >"$work/export.json"
sed -e '0,/"men": 800,/s//"men": 999,/' -e '0,/"leadership": 40,/s//"leadership": 88,/' \
    "$work/export.json" >"$work/roster.json"
cmp -s "$work/export.json" "$work/roster.json" && { echo "the JSON table was not edited" >&2; exit 1; }
printf 'name,men,leadership,outlook3,joined\r\nTavrin Kagetomo,999,88,7,\r\nKakizaki Kageie,,,100,1\r\n' \
    >"$work/roster.csv"

# Wine's drive Z: is the Linux root.
windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

cases=0
different=0
# same written|unchanged LABEL COMMAND... [";;" COMMAND...]: whether the save is to change, then the
# commands; SAVE, JSON and CSV stand for the save's copy and the import tables.
same() {
    local expected=$1 label=$2
    shift 2
    cases=$((cases + 1))
    local side
    for side in linux windows; do
        cp "$work/demo.sav" "$work/$side.sav"
        : >"$work/$side.out"
        : >"$work/$side.status"
        local -a command=()
        local arg
        for arg in "$@" ";;"; do
            if [ "$arg" != ";;" ]; then
                case $arg in
                    SAVE) arg=$work/$side.sav ;;
                    JSON) arg=$work/roster.json ;;
                    CSV) arg=$work/roster.csv ;;
                    *) command+=("$arg"); continue ;;
                esac
                [ "$side" = windows ] && arg=$(windows_path "$arg")
                command+=("$arg")
                continue
            fi
            local status=0
            if [ "$side" = linux ]; then
                "$linux_cli" "${command[@]}" >>"$work/$side.out" 2>"$work/$side.err" || status=$?
            else
                "$wine" "$windows_cli" "${command[@]}" >>"$work/$side.out" 2>"$work/$side.err" || status=$?
            fi
            echo "$status" >>"$work/$side.status"
            command=()
        done
    done
    local what=()
    cmp -s "$work/linux.status" "$work/windows.status" ||
        what+=("exit statuses $(paste -sd, "$work/linux.status") / $(paste -sd, "$work/windows.status")")
    cmp -s "$work/linux.out" "$work/windows.out" || what+=("standard output")
    cmp -s "$work/linux.sav" "$work/windows.sav" || what+=("save bytes")
    local outcome=written
    cmp -s "$work/demo.sav" "$work/linux.sav" && outcome=unchanged
    [ "$outcome" = "$expected" ] || what+=("the save is $outcome on Linux, not $expected")
    if [ ${#what[@]} -eq 0 ]; then
        printf 'same:      %s (exit %s, %s)\n' "$label" "$(paste -sd, "$work/linux.status")" "$outcome"
    else
        different=$((different + 1))
        printf 'DIFFERENT: %s: %s\n' "$label" "$(IFS=';'; echo "${what[*]}")"
        diff "$work/linux.out" "$work/windows.out" | head -20 || true
        cmp -l "$work/linux.sav" "$work/windows.sav" | head -5 || true
    fi
}

# Edits.
same written "troops and army type" set SAVE --general "Tavrin Sadaharu" men=2500 horses=0 muskets=32767 armyType=4
same written "abilities, leadership, birth year, life" set SAVE --general "Tavrin Kagetomo" outlook0=1 outlook7=200 \
    realhold3=255 fb01=9 fb02=10 morale=0 leadership=99 birthYear=-2 alive=0
same written "another clan's general joins" set SAVE --general "Kakizaki Kageie" --join men=1
same written "a search, then a captain" set SAVE --search "tavrin kage*" --captain 1 leadership=77
same written "castle, game time and stage" set SAVE --general "Tavrin Sadaharu" --castle Odawara --clan 1 --time 20 \
    --stage 5
same unchanged "dry run" set SAVE --general "Tavrin Sadaharu" men=2500 --castle Sunpu --clan 2 --dry-run
same unchanged "a value out of range" set SAVE --general "Tavrin Sadaharu" leadership=300
same written "two edits in a row" set SAVE --general "Tokugawa Ieyasu" men=4000 ";;" set SAVE --general \
    "Tokugawa Ieyasu" men=4100 morale=1
# Imports.
same written "import of an edited JSON export" import SAVE JSON
same written "import of a hand-made CSV" import SAVE CSV
same unchanged "import, dry run" import SAVE CSV --dry-run
# Reads print the same.
same unchanged "show as JSON" show SAVE --general "Tavrin Kagetomo" --captain 1 --json ";;" stage SAVE ";;" castle SAVE Odawara
# Undo: once the companion has `undo`, its case goes here, e.g.
#   same unchanged "undo of the last change" set SAVE --general "Tavrin Sadaharu" men=2500 ";;" undo SAVE

echo "$cases cases, $different with different results on Linux and Windows (or not as expected)"
[ "$different" -eq 0 ]
