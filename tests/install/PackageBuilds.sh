#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package once, into the build's debian-package/, for the tests that check it.
set -euo pipefail
build_dir=$1 cpack=$2

source "$(dirname "$0")/common.sh"
build_package "$cpack" "$build_dir" "$build_dir/debian-package"
echo "built $deb"
