#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Checks a build tree configured as README.md tells a packager, with no build type: every file
# must be compiled optimised and hardened, and the program in the Debian package made from that
# tree must show the hardening that hardening-check can see.
set -euo pipefail
build_dir=$1
scratch=$build_dir/packager-build-test

source "$(dirname "$0")/common.sh"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
build_type=$(cache_value CMAKE_BUILD_TYPE)
[ "$build_type" = Release ] || fail "a configure with no build type gave '$build_type', not Release"

# The package the tests in that tree built, when it is newer than the program; otherwise a new one.
built=("$build_dir"/debian-package/quandrel_*.deb)
if [ ${#built[@]} -eq 1 ] && [ "${built[0]}" -nt "$build_dir/app/quandrel" ]; then
    packaged "$build_dir" "$scratch"
else
    build_package cpack "$build_dir" "$scratch"
fi
architecture=$(dpkg-deb -f "$deb" Architecture)

# One "command" line per file compiled; each must carry every flag, and none may be undone later
# on the line.
commands=$(grep '"command":' "$build_dir/compile_commands.json") ||
    fail "no compile commands in $build_dir/compile_commands.json"
expected=('-O[23]' -fstack-protector-strong -fstack-clash-protection '-D_FORTIFY_SOURCE=[23]')
case $architecture in
amd64) expected+=(-fcf-protection) ;;
arm64) expected+=(-mbranch-protection=standard) ;;
esac
for flag in "${expected[@]}"; do
    lacking=$(grep -vE -- " $flag( |\")" <<<"$commands" || true)
    [ -z "$lacking" ] || fail "compiled without $flag:
$lacking"
done
undone=$(grep -E -- ' -O[23] .* -O[01g]( |")| -fno-stack-|-U_FORTIFY_SOURCE' <<<"$commands" || true)
[ -z "$undone" ] || fail "hardening or optimisation undone:
$undone"

dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/bin/quandrel

# The linker marks a program for control-flow protection (the x86's CET, arm64's BTI and PAC) only
# when every object in it is marked, the C library's start files included. Where they are, the
# program must be too. Debian 12's are not, nor are Debian 13's on x86-64, so no program there can
# carry the mark, and hardening-check is told not to ask for it.
features() {
    readelf -n "$1" | sed -n 's/^ *Properties: *\(.*feature:.*\)$/\1/p'
}
compiler=$(sed -n '1s/^ *"command": "\([^ ]*\) .*/\1/p' <<<"$commands")
start_files_features=$(features "$("$compiler" -print-file-name=Scrt1.o)")
case $architecture in
amd64) own=cfprotection other=branchprotection ;;
arm64) own=branchprotection other=cfprotection ;;
*) own=cfprotection other=branchprotection ;;
esac
# Older hardening-check knows only the x86's mark.
usage=$(hardening-check --help 2>&1 || true)
knows() {
    grep -qe "--no$1" <<<"$usage"
}
options=()
! knows "$other" || options+=("--no$other")
if [ -n "$start_files_features" ]; then
    [ "$(features "$program")" = "$start_files_features" ] ||
        fail "the program is not marked '$start_files_features' as the start files are"
else
    echo "The C library's start files carry no control-flow protection mark: neither can the program."
    ! knows "$own" || options+=("--no$own")
fi

report=$(hardening-check "${options[@]}" "$program" 2>&1) || fail "hardening-check:
$report"
echo "$report"
