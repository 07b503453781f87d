#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# What test.sh needs root for, in one process that it starts before building anything, so that
# sudo asks at most once: installing the packages in batches (install-packages.sh, with the
# arguments given), then installing the Debian package test.sh builds and running its
# autopkgtests. It talks with test.sh through files in STEPS:
#   batch-N.log, batch-N.status     each batch's output and, once it ends, its exit status
#   package                         written by test.sh: the .deb and the .dsc to test
#   stop                            written by test.sh: no package is coming
#   autopkgtest/, autopkgtest.log, autopkgtest.status
#   finished                        this process has ended
#
#   root-steps.sh STEPS INSTALL-PACKAGES-ARGUMENT...
set -uo pipefail
steps=$1
shift
cd "$(dirname "$0")/.."
# What is left in STEPS belongs to whoever ran sudo, who removes it.
trap '[ -z "${SUDO_UID:-}" ] || chown -R "$SUDO_UID:$SUDO_GID" "$steps"; touch "$steps/finished"' EXIT

scripts/install-packages.sh --status-dir "$steps" "$@" || exit

until [ -e "$steps/package" ] || [ -e "$steps/stop" ]; do
    sleep 1
done
[ -e "$steps/package" ] || exit 0
read -r deb dsc <"$steps/package"
status=0
autopkgtest --output-dir "$steps/autopkgtest" "$deb" "$dsc" -- null >"$steps/autopkgtest.log" 2>&1 ||
    status=$?
echo "$status" >"$steps/autopkgtest.status"
