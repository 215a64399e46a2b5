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
    if [ ! -f "$program" ]; then
        echo "same_saves_as_linux.sh: $program is missing." >&2
        exit 1
    fi
done
# The commands run in folders of their own.
linux_cli=$(realpath "$linux_cli")
windows_cli=$(realpath "$windows_cli")
wine=$(realpath "$wine")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each side keeps its backups and journal in a data folder of its own (Wine's is in its prefix).
export XDG_DATA_HOME=$work/linux-data
"$make_save" "$work/demo.sav" >/dev/null

# Import tables: an export with two values changed, and a hand-made CSV with CR LF line ends; a save
# with other values to restore from.
"$linux_cli" export "$work/demo.sav" >"$work/export.json"
sed -e '0,/"men": 800,/s//"men": 999,/' -e '0,/"leadership": 40,/s//"leadership": 88,/' \
    "$work/export.json" >"$work/roster.json"
cmp -s "$work/export.json" "$work/roster.json" && { echo "the JSON table was not edited" >&2; exit 1; }
printf 'name,men,leadership,outlook3,joined\r\nTavrin Kagetomo,999,88,7,\r\nKakizaki Kageie,,,100,1\r\n' \
    >"$work/roster.csv"
cp "$work/demo.sav" "$work/other.sav"
"$linux_cli" set "$work/other.sav" --general "Tavrin Sadaharu" men=2500 morale=3 --castle Sunpu --clan 4 \
    --no-backup >/dev/null

# Wine's drive Z: is the Linux root.
windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

cases=0
different=0
# same written|unchanged LABEL COMMAND... [";;" COMMAND...]: whether the save is to change, then the
# commands, run in a folder of the case's own (the journal keeps each save's changes apart). SAVE
# stands for the save's copy (an absolute path, on drive Z: for Windows), JSON and CSV for the import
# tables and OTHER for the other save (relative paths: `restore` prints the name it is given).
same() {
    local expected=$1 label=$2
    shift 2
    cases=$((cases + 1))
    local dir=$work/case$cases
    mkdir "$dir"
    cp "$work/other.sav" "$dir/other.sav"
    local side
    for side in linux windows; do
        cp "$work/demo.sav" "$dir/$side.sav"
        : >"$dir/$side.out"
        : >"$dir/$side.status"
        local -a command=()
        local arg
        for arg in "$@" ";;"; do
            if [ "$arg" != ";;" ]; then
                case $arg in
                    SAVE) arg=$dir/$side.sav ;;
                    JSON) arg=$work/roster.json ;;
                    CSV) arg=$work/roster.csv ;;
                    OTHER) command+=(other.sav); continue ;;
                    *) command+=("$arg"); continue ;;
                esac
                [ "$side" = windows ] && arg=$(windows_path "$arg")
                command+=("$arg")
                continue
            fi
            local status=0
            if [ "$side" = linux ]; then
                (cd "$dir" && "$linux_cli" "${command[@]}") >>"$dir/$side.out" 2>"$dir/$side.err" || status=$?
            else
                (cd "$dir" && "$wine" "$windows_cli" "${command[@]}") >>"$dir/$side.out" 2>"$dir/$side.err" ||
                    status=$?
            fi
            echo "$status" >>"$dir/$side.status"
            command=()
        done
    done
    local what=()
    cmp -s "$dir/linux.status" "$dir/windows.status" ||
        what+=("exit statuses $(paste -sd, "$dir/linux.status") / $(paste -sd, "$dir/windows.status")")
    cmp -s "$dir/linux.out" "$dir/windows.out" || what+=("standard output")
    cmp -s "$dir/linux.sav" "$dir/windows.sav" || what+=("save bytes")
    local outcome=written
    cmp -s "$work/demo.sav" "$dir/linux.sav" && outcome=unchanged
    [ "$outcome" = "$expected" ] || what+=("the save is $outcome on Linux, not $expected")
    if grep -qvE '^[0-3]$' "$dir/linux.status"; then
        what+=("the Linux companion ended with $(paste -sd, "$dir/linux.status"): $(head -c 300 "$dir/linux.err")")
    fi
    if [ ${#what[@]} -eq 0 ]; then
        printf 'same:      %s (exit %s, %s)\n' "$label" "$(paste -sd, "$dir/linux.status")" "$outcome"
    else
        different=$((different + 1))
        printf 'DIFFERENT: %s: %s\n' "$label" "$(IFS=';'; echo "${what[*]}")"
        diff "$dir/linux.out" "$dir/windows.out" | head -20 || true
        cmp -l "$dir/linux.sav" "$dir/windows.sav" | head -5 || true
    fi
}

# Edits.
same written "troops and army type" set SAVE --general "Tavrin Sadaharu" men=2500 horses=0 muskets=32767 armyType=4
same written "abilities, leadership, birth year, life" set SAVE --general "Tavrin Kagetomo" outlook0=1 outlook7=200 \
    realhold3=255 fb01=9 fb02=10 morale=0 leadership=99 birthYear=1 alive=0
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
# Undo, redo and restore.
same unchanged "undo of the last change" set SAVE --general "Tavrin Sadaharu" men=2500 armyType=4 ";;" undo SAVE
same written "undo of one change of two" set SAVE --general "Tavrin Sadaharu" men=2500 ";;" set SAVE --general \
    "Tavrin Kagetomo" --castle Odawara --clan 1 --time 20 --stage 5 ";;" undo SAVE
same unchanged "undo of an import, two steps" import SAVE CSV ";;" set SAVE --general "Tavrin Sadaharu" \
    morale=1 ";;" undo SAVE --steps 2
same written "undo, then redo" set SAVE --general "Tavrin Sadaharu" men=2500 ";;" undo SAVE ";;" redo SAVE
same unchanged "undo, dry run" set SAVE --general "Tavrin Sadaharu" men=2500 ";;" undo SAVE --dry-run ";;" \
    undo SAVE
same written "restore from another save" restore SAVE OTHER
same unchanged "restore, then undo" restore SAVE OTHER ";;" undo SAVE

echo "$cases cases, $different with different results on Linux and Windows (or not as expected)"
[ "$different" -eq 0 ]
