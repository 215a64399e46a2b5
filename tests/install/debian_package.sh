#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with CPack from the same install rules, checks what it holds and has lintian
# judge it: no error and no warning.
# Usage: debian_package.sh BUILD_DIR APP_ID
set -u
build=$1
app_id=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "No $tool here: the package cannot be built and judged (scripts/install-deps.sh installs it)."
        exit 1
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "CPack made no .deb."; cat "$out/cpack.log"; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $6, $7, $8}')
status=0
for f in ./usr/bin/tavrin-velmor ./usr/bin/tavrin-velmor-cli ./usr/lib/tavrin-velmor/tavrin-velmor \
    ./usr/lib/tavrin-velmor/Portrait/Default.jpg ./usr/lib/tavrin-velmor/Portrait/{zh_CN,zh_TW,ja}/Default.jpg \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/$app_id.png \
    ./usr/share/man/man1/tavrin-velmor.1.gz ./usr/share/man/man1/tavrin-velmor-cli.1.gz \
    ./usr/share/bash-completion/completions/tavrin-velmor-cli \
    ./usr/share/doc/tavrin-velmor/changelog.gz ./usr/share/doc/tavrin-velmor/copyright; do
    grep -q "^$f\( \|$\)" <<<"$contents" || { echo "Not in the package: $f"; status=1; }
done
grep -q '^./usr/bin/tavrin-velmor -> ../lib/tavrin-velmor/tavrin-velmor$' <<<"$contents" ||
    { echo "The package's bin/tavrin-velmor is not a link to the program."; status=1; }
portraits=$(grep -c '^./usr/lib/tavrin-velmor/Portrait/[^/]*\.\(jpg\|JPG\)' <<<"$contents")
[ "$portraits" -eq 97 ] || { echo "Expected 97 portraits (Default.jpg and 96 by clan), found $portraits."; status=1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "The package does not depend on Qt's widgets."; status=1; }
dpkg-deb -f "$deb" Depends | grep -q fonts-noto-cjk || { echo "The package does not depend on its font."; status=1; }
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n ||
    { echo "The package does not depend on Qt's translations for its dialogs."; status=1; }
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || { echo "The package's section is not utils."; status=1; }
# Infos are allowed; an error or a warning is not.
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1
if grep -q '^[EW]: ' "$out/lintian.log"; then
    echo "lintian:"
    grep '^[EW]: ' "$out/lintian.log"
    status=1
fi
[ "$status" -eq 0 ] && echo "$(basename "$deb"): program, link, $portraits portraits, .desktop entry, metainfo, 3 icons, manual pages, completion, changelog, copyright; lintian: no error, no warning."
exit $status
