#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Runs lintian on the Debian package, as a distribution's packager would: any error
# or warning tag fails, so does any tag lintian learns later. The package's own overrides count.
set -euo pipefail
build_dir=$1
scratch=$build_dir/lintian-test

source "$(dirname "$0")/common.sh"
packaged "$build_dir" "$scratch"

# lintian warns on stderr that it runs as root, which is no finding about the package.
status=0
report=$(lintian --fail-on error,warning "$deb" 2>"$scratch/lintian.log") || status=$?
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    hint=
    [[ $maintainer != *@localhost* ]] ||
        hint="No maintainer is set: configure with -DQUANDREL_PACKAGE_MAINTAINER=\"Name <address>\"."
    fail "lintian (status $status):
$report
$(cat "$scratch/lintian.log")
$hint"
fi
