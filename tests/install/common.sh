# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# What the install and package tests share; sourced, not run.
# shellcheck shell=bash

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs hardening-check on a program for the Debian architecture given. The linker marks a program
# for control-flow protection (the x86's CET, arm64's BTI and PAC) only when every object in it is
# marked, the C library's start files included, which the compiler named finds. Where they are,
# the program must be too. Debian 12's are not, nor are Debian 13's on x86-64, so no program there
# can carry the mark, and hardening-check is told not to ask for it.
check_hardening() {
    local program=$1 architecture=$2 compiler=$3
    features() {
        readelf -n "$1" | sed -n 's/^ *Properties: *\(.*feature:.*\)$/\1/p'
    }
    local start_files_features own other
    start_files_features=$(features "$("$compiler" -print-file-name=Scrt1.o)")
    case $architecture in
    arm64) own=branchprotection other=cfprotection ;;
    *) own=cfprotection other=branchprotection ;;
    esac
    # Older hardening-check knows only the x86's mark.
    local usage options=()
    usage=$(hardening-check --help 2>&1 || true)
    knows() {
        grep -qe "--no$1" <<<"$usage"
    }
    ! knows "$other" || options+=("--no$other")
    if [ -n "$start_files_features" ]; then
        [ "$(features "$program")" = "$start_files_features" ] ||
            fail "$program is not marked '$start_files_features' as the start files are"
    else
        echo "The C library's start files carry no control-flow protection mark: neither can the program."
        ! knows "$own" || options+=("--no$own")
    fi
    local report
    report=$(hardening-check "${options[@]}" "$program" 2>&1) || fail "hardening-check:
$report"
    echo "$report"
}
