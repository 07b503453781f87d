#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Builds the Debian package and runs lintian on it, as a distribution's packager would: any error
# or warning tag fails, so does any tag lintian learns later. The package's own overrides count.
set -euo pipefail
build_dir=$1 cpack=$2
scratch=$build_dir/lintian-test

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/quandrel_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single package: ${debs[*]}"
fi

# lintian warns on stderr that it runs as root, which is no finding about the package.
status=0
report=$(lintian --fail-on error,warning "${debs[0]}" 2>"$scratch/lintian.log") || status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    maintainer=$(dpkg-deb -f "${debs[0]}" Maintainer)
    hint=
    [[ $maintainer != *@localhost* ]] ||
        hint="No maintainer is set: configure with -DQUANDREL_PACKAGE_MAINTAINER=\"Name <address>\"."
    fail "lintian (status $status):
$report
$(cat "$scratch/lintian.log")
$hint"
fi
