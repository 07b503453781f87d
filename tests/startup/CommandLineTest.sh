#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# The program's command line, as a terminal user meets it: --help and --version answer and exit 0,
# with a display or without; anything else is named on standard error with exit status 2; and
# Qt's own options still reach Qt.
set -euo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the given environment and arguments; sets status, out and err.
run() {
    local environment=$1
    shift
    status=0
    read -ra settings <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# No display at all, and Qt's offscreen platform: the answers are the same.
for environment in "XDG_RUNTIME_DIR=$scratch" "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch"; do
    where="with $environment"
    run "$environment" --help
    [ "$status" -eq 0 ] || fail "--help $where: exit status $status; stderr: $err"
    grep -q "^Usage: .*quandrel \[options\]" <<<"$out" || fail "--help $where: no usage line: $out"
    grep -q -- "--version" <<<"$out" || fail "--help $where: --version not listed: $out"

    run "$environment" --version
    [ "$status" -eq 0 ] || fail "--version $where: exit status $status; stderr: $err"
    [ "$out" = "quandrel $version" ] || fail "--version $where: printed '$out'"

    # option | what standard error must name
    for case in "--frobnicate|frobnicate" "-z|z" "some-file.txt|some-file.txt"; do
        run "$environment" "${case%%|*}"
        [ "$status" -eq 2 ] || fail "${case%%|*} $where: exit status $status, not 2"
        [ -z "$out" ] || fail "${case%%|*} $where: wrote to standard output: $out"
        grep -qF -- "${case#*|}" <<<"$err" || fail "${case%%|*} $where: not named: $err"
        grep -qF -- "quandrel --help" <<<"$err" || fail "${case%%|*} $where: no hint: $err"
    done
done

# Qt takes its own options before the program reads the rest.
run "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch" -style Fusion -reverse --version
[ "$status" -eq 0 ] || fail "Qt's options with --version: exit status $status; stderr: $err"
[ "$out" = "quandrel $version" ] || fail "Qt's options with --version: printed '$out'"
echo "command line: --help, --version, unknown options and Qt's own behave"
