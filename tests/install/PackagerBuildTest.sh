#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Checks a build tree configured as README.md tells users, with no build type: every file must be
# compiled optimised and hardened, and the program built there (app/quandrel, or the one named;
# none if the name is empty) must show the hardening that hardening-check can see.
#   PackagerBuildTest.sh BUILD-DIR [PROGRAM]
set -euo pipefail
build_dir=$1
program=${2-$build_dir/app/quandrel}

source "$(dirname "$0")/common.sh"

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
build_type=$(cache_value CMAKE_BUILD_TYPE)
[ "$build_type" = Release ] || fail "a configure with no build type gave '$build_type', not Release"

# One "command" line per file compiled; each must carry every flag, and none may be undone later
# on the line. The test programs, which README's build leaves out, are compiled to build quickly
# (tests/CMakeLists.txt), not as what is installed.
commands=$(grep '"command":' "$build_dir/compile_commands.json" | grep -v ' -o tests/') ||
    fail "no compile commands in $build_dir/compile_commands.json"
compiler=$(sed -n '1s/^ *"command": "\([^ ]*\) .*/\1/p' <<<"$commands")
case $compiler in
*aarch64*) architecture=arm64 ;;
*) architecture=amd64 ;;
esac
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

[ -z "$program" ] || check_hardening "$program" "$architecture" "$compiler"
