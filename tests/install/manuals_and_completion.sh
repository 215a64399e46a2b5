#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and uses what a packager ships besides the programs: both manual
# pages render, and in an interactive bash with bash-completion the companion's completion loads on
# demand and completes its subcommands, castle names, general names (blanks and all) and diff's
# second save.
# Usage: manuals_and_completion.sh BUILD_DIR
set -u
build=$1
fail() {
    echo "$*"
    exit 1
}
for tool in man bash; do
    command -v "$tool" >/dev/null || fail "No $tool here (scripts/install-deps.sh installs it)."
done
[ -r /usr/share/bash-completion/bash_completion ] || fail "No bash-completion here (scripts/install-deps.sh installs it)."
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed."

for page in tavrin-velmor tavrin-velmor-cli; do
    file=$prefix/share/man/man1/$page.1.gz
    [ -f "$file" ] || fail "Not installed: share/man/man1/$page.1.gz"
    text=$(MANWIDTH=80 man -l "$file" 2>&1) || fail "man -l $page failed: $text"
    grep -q '^NAME' <<<"$text" && grep -q "^ *$page  *- " <<<"$text" && grep -q -- '--help' <<<"$text" ||
        fail "The page of $page does not read as one: $text"
done
grep -q '^COMMANDS' <<<"$(MANWIDTH=80 man -l "$prefix/share/man/man1/tavrin-velmor-cli.1.gz")" ||
    fail "The companion's page has no section for its subcommands."
[ -f "$prefix/share/bash-completion/completions/tavrin-velmor-cli" ] ||
    fail "Not installed: share/bash-completion/completions/tavrin-velmor-cli"

grep -q '^ *diff$' <<<"$(MANWIDTH=80 man -l "$prefix/share/man/man1/tavrin-velmor-cli.1.gz")" ||
    fail "The companion's page has no section for diff."
touch "$prefix/backup.sav"

# complete WORD...: what Tab offers for the last word, one entry a line.
answers=$(cd "$prefix" && XDG_DATA_DIRS="$prefix/share:/usr/share" HOME="$prefix" bash --norc --noprofile -i 2>&1 <<'SCRIPT'
source /usr/share/bash-completion/bash_completion
complete -p tavrin-velmor-cli >/dev/null 2>&1 && echo "@early: yes"
_completion_loader tavrin-velmor-cli
complete -p tavrin-velmor-cli
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    local handler
    handler=$(complete -p tavrin-velmor-cli)
    handler=${handler#*-F }
    "${handler%% *}" tavrin-velmor-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}"
}
echo "@se: $(complete_words tavrin-velmor-cli se)"
echo "@castle: $(complete_words tavrin-velmor-cli castle demo.sav Odaw)"
echo "@castle-all: $(complete_words tavrin-velmor-cli castle demo.sav --all Odaw)"
echo "@export-castles: $(complete_words tavrin-velmor-cli export demo.sav --cas)"
echo "@set-castle: $(complete_words tavrin-velmor-cli set demo.sav --castle Kasu)"
echo "@general: $(complete_words tavrin-velmor-cli show demo.sav --general 'Tavrin\ Sad')"
echo "@option: $(complete_words tavrin-velmor-cli stage demo.sav --js)"
echo "@diff-other: $(complete_words tavrin-velmor-cli diff demo.sav back)"
SCRIPT
)
check() {
    grep -qxF -- "$1" <<<"$answers" || fail "Expected the line '$1'; bash answered:
$answers"
}
check "complete -F _tavrin_velmor_cli tavrin-velmor-cli"
check "@se: set"
check "@castle: Odawara"
check "@castle-all: "
check "@export-castles: --castles"
check "@set-castle: Kasugayamajo"
check '@general: Tavrin\ Sadaharu'
check "@option: --json"
check "@diff-other: backup.sav"
! grep -qx "@early: yes" <<<"$answers" || fail "The completion was loaded before it was asked for."
echo "Both manual pages render; bash completes set, Odawara (no name after --all), --castles, Kasugayamajo, Tavrin\\ Sadaharu, --json and diff's second save."
