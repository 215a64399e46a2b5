#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# man_page.sh PROGRAM DESCRIPTION OUT.1.gz: the program's manual page from its own --help and
# --version (help2man), with the --help of each subcommand its help lists as a section of its own.
set -euo pipefail
program=$1 description=$2 out=$3
mapfile -t commands < <("$program" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Text as roff shows it: backslashes doubled, no line taken for a request.
roff_text() {
    sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
}

{
    if [ ${#commands[@]} -gt 0 ]; then
        echo "[COMMANDS]"
        for command in "${commands[@]}"; do
            echo ".SS $command"
            echo ".nf"
            "$program" "$command" --help | roff_text
            echo ".fi"
        done
    fi
    echo "[SEE ALSO]"
    echo "The README and docs/cli.md of the source tree tell the save's fields, the backups and the exit statuses."
} >"$work/include"

# help2man dates the page by SOURCE_DATE_EPOCH when it is set, for a reproducible package.
help2man --no-info --no-discard-stderr --name="$description" \
    --section=1 --include="$work/include" --output="$work/page.1" "$program"
gzip -9n <"$work/page.1" >"$out"
