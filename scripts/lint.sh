#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Static checks: clang-format (the repository's .clang-format) over every C++ file, and clang-tidy
# (the repository's .clang-tidy) over every source in build/compile_commands.json. Any finding fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# clang-tidy 22 leaves the code of the system headers out of its checks: half the time of version 14.
"$root/scripts/install-deps.sh" clang-format clang-tidy-22
jobs=$(nproc)

status=0
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "lint.sh: clang-format wants to change the files above (clang-format -i FILE)."
    status=1
fi

# Every source, script and CMake file names its licence in its first lines.
while read -r f; do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "$f: no 'SPDX-License-Identifier: GPL-3.0-or-later' in its first three lines."
        status=1
    fi
done < <(git ls-files '*.cpp' '*.h' '*.sh' '*CMakeLists.txt' '.ci/run')

# No file includes from a floor above its own, and no folder's files include each other in a loop.
if ! "$root/scripts/floors.sh"; then
    echo "lint.sh: an include breaks the floors (scripts/floors.sh says which)."
    status=1
fi

if [ ! -f build/compile_commands.json ]; then
    echo "lint.sh: build/compile_commands.json is missing; run ./scripts/build.sh first."
    exit 1
fi
out=$(mktemp)
tidy=$(mktemp -d)
trap 'rm -rf "$out" "$tidy"' EXIT
# clang-tidy reads each source once, as written: without GCC's precompiled headers (which clang cannot
# load, and which would hide an include a file forgot) and the warnings only GCC knows that go with
# them, and once however many programs compile it.
python3 - build/compile_commands.json "$tidy/compile_commands.json" <<'PY'
import json, re, sys
seen, kept = set(), []
for entry in json.load(open(sys.argv[1])):
    if entry["file"] in seen:
        continue
    seen.add(entry["file"])
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx| -Wno-(restrict|stringop-\w+)", "",
                              entry["command"])
    kept.append(entry)
json.dump(kept, open(sys.argv[2], "w"), indent=1)
PY
run-clang-tidy-22 -clang-tidy-binary clang-tidy-22 -quiet -j "$jobs" -p "$tidy" "^$root/(engine|session|form|qt|cli|app|resources|tools|testing|tests|fuzz|bench)/" \
    >"$out" 2>&1 || true
# run-clang-tidy colours its output; the findings are matched without the colour codes.
# Only the project's own files: an analyzer path may end inside a system header.
if sed 's/\x1b\[[0-9;]*m//g' "$out" | grep -E "^$root/.*: (warning|error):" | sort -u; then
    echo "lint.sh: clang-tidy findings above."
    status=1
fi
if [ "$status" -eq 0 ]; then
    echo "lint.sh: clean."
fi
exit "$status"
