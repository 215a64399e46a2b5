#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows release archive (cpack -G ZIP): one folder with the companion's .exe, its README
# section, its manual and the licence, and the window's .exe with its Portrait folder; each .exe
# unpacked from it runs (under Wine) and tells its version, and the companion how to use it.
# Usage: release_archive.sh WINDOWS_BUILD_DIR WINE_RUNNER
set -euo pipefail
build=$1
wine=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "release_archive.sh: $*" >&2
    exit 1
}

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
archives=("$work"/out/tavrin-velmor-cli-*-windows-x86_64.zip)
[ -f "${archives[0]}" ] || fail "no archive in $(ls "$work/out")"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "${archives[0]}")
folder=$(basename "${archives[0]}" .zip)
listing=$(cd "$work/unpacked" && find . -type f -not -path "./$folder/Portrait/*" | sort)
expected=$(printf '%s\n' "./$folder/LICENSE.txt" "./$folder/README.md" "./$folder/cli.md" \
    "./$folder/journal.md" "./$folder/tavrin-velmor-cli.exe" "./$folder/tavrin-velmor.exe")
[ "$listing" = "$expected" ] || fail "the archive holds"$'\n'"$listing"$'\n'"instead of"$'\n'"$expected"

# The portraits of the seven other clans and the default one, in each language that has its own.
portraits=$(cd "$work/unpacked/$folder/Portrait" && find . -type f | sort)
for portrait in ./Default.jpg ./2_0.JPG ./8_12.JPG ./zh_CN/Default.jpg ./zh_TW/Default.jpg ./ja/Default.jpg; do
    grep -qx "$portrait" <<<"$portraits" || fail "the archive's Portrait folder lacks $portrait"
done

readme=$work/unpacked/$folder/README.md
grep -q '^# tavrin-velmor-cli .* for Windows' "$readme" || fail "README.md has no title"
grep -q 'tavrin-velmor-cli.exe' "$readme" || fail "README.md does not say how to run the .exe"
grep -q '](cli.md)' "$readme" || fail "README.md does not link the manual beside it"
# Every link to a file leads to one in the archive.
for page in README.md cli.md; do
    while read -r target; do
        [ -f "$work/unpacked/$folder/$target" ] || fail "$page links $target, which the archive does not hold"
    done < <(grep -o '](\([^)#:]*\))' "$work/unpacked/$folder/$page" | sed 's/^](\(.*\))$/\1/' | sort -u)
done

window=$work/unpacked/$folder/tavrin-velmor.exe
version=$("$wine" "$window" --version)
[[ $version == "tavrin-velmor "* ]] || fail "the unpacked window says \"$version\" to --version"
grep -q 'tavrin-velmor.exe' "$readme" || fail "README.md does not name the window's .exe"

exe=$work/unpacked/$folder/tavrin-velmor-cli.exe
version=$("$wine" "$exe" --version)
[[ $version == "tavrin-velmor-cli "* ]] || fail "the unpacked .exe says \"$version\" to --version"
"$wine" "$exe" --help | grep -q "Usage:" || fail "the unpacked .exe prints no usage"
echo "release_archive.sh: $folder.zip holds the companion, its README section, its manual, the licence and the window."
