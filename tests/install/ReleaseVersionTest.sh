#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Holds every place a release names its version to the one CMakeLists.txt gives: the changelog
# the package is built from, the newest release of the AppStream entry, the manual page's title
# line, and any package file name or "Quandrel X.Y.Z" that README or HACKING writes out. It reads
# the repository: a binNMU or a non-maintainer upload changes the changelog's version alone.
#   ReleaseVersionTest.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1 version=$2

failures=()
# expect PLACE FOUND: one place's version.
expect() {
    [ "$2" = "$version" ] || failures+=("$1 names '$2', not $version")
}
expect debian/changelog \
    "$(dpkg-parsechangelog --file "$source_dir/debian/changelog" --show-field Version)"
expect "the newest <release> of app/quandrel.metainfo.xml.in" \
    "$(grep -m1 -o '<release version="[^"]*"' "$source_dir/app/quandrel.metainfo.xml.in" |
        cut -d'"' -f2)"
expect "app/quandrel.1's .TH line" \
    "$(sed -n 's/^\.TH .*"Quandrel \([^"]*\)".*/\1/p' "$source_dir/app/quandrel.1")"
for document in README.md docs/HACKING.md; do
    while read -r named; do
        expect "$document ($named)" "$(grep -oE '[0-9]+\.[0-9]+\.[0-9]+' <<<"$named")"
    done < <(grep -oiE 'quandrel[_ ][0-9]+\.[0-9]+\.[0-9]+' "$source_dir/$document" || true)
done

if [ "${#failures[@]}" -gt 0 ]; then
    printf 'FAIL: %s\n' "${failures[@]}" >&2
    exit 1
fi
