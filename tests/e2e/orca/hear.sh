#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Prints what the Orca screen reader says while the program is used from the keyboard, for the
# cases hear.py names (default: all). Run it as root from anywhere in the checkout, on Debian 12
# or 13: it installs what it needs, builds the program into build-orca unless QUANDREL_PROGRAM
# names one, and runs Orca as a user of its own, since Orca will not start beside another
# process named orca of the same user. Logs, Orca's debug log among them, go to build-orca/heard.
#
#   tests/e2e/orca/hear.sh [CASE...]
set -euo pipefail
cd "$(dirname "$0")/../../.."
source scripts/packages.sh
# Of the end-to-end test's packages, those of its X desktop and accessibility bus.
scripts/install-packages.sh build-deps "${screen_reader_packages[@]}" xvfb openbox \
    xdotool x11-utils dbus-daemon at-spi2-core python3 python3-pyatspi

program=${QUANDREL_PROGRAM:-}
if [ -z "$program" ]; then
    cmake -S . -B build-orca -DQUANDREL_BUILD_TESTS=OFF >/dev/null
    cmake --build build-orca --target quandrel --parallel "$(nproc)" >/dev/null
    program=$PWD/build-orca/app/quandrel
fi

listener=quandrel-listener
home=/var/lib/$listener
id -u "$listener" >/dev/null 2>&1 ||
    useradd --system --create-home --home-dir "$home" --shell /usr/sbin/nologin "$listener"
output=$PWD/build-orca/heard
mkdir -p "$output"
chown -R "$listener" "$output"
runtime=$(mktemp -d)
chown "$listener" "$runtime"
trap 'rm -rf "$runtime"' EXIT
runuser -u "$listener" -- env -i HOME="$home" PATH="$PATH" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- /usr/bin/python3 tests/e2e/orca/hear.py \
    "$program" "$output" "$@"
