#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks what a desktop reads there: a valid
# desktop entry that starts the installed program, and the icon it names.
set -euo pipefail
build_dir=$1 cmake=$2 find_theme_icon=$3 app_id=$4
prefix=$build_dir/install-test

source "$(dirname "$0")/common.sh"

install_build "$cmake" "$build_dir" "$prefix"

entry=$prefix/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
# Hints count too: each one is something a menu shows wrongly.
report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
[ -z "$report" ] || fail "$report"

key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = Quandrel ] || fail "Name is '$(key Name)'"
program=$(key Exec)
program=${program%% *}
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not an installed program"

# /usr/share holds the index of the hicolor theme, without which no desktop reads it.
XDG_DATA_DIRS=$prefix/share:/usr/share "$find_theme_icon" "$(key Icon)"
