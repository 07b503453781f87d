#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# The program's command line, as a terminal user meets it: --help, --help-all and --version
# answer and exit 0, with a display or without; anything else is named on standard error with
# exit status 2; and Qt's own options are Qt's, whether Qt takes them or no display lets it start.
set -euo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the given environment and arguments; sets status, out and err. It runs in
# a UTF-8 locale, whatever the caller's: in any other (a build with no LANG, say) Qt adds a warning
# of its own on stderr, and in another language its options' messages are translated.
run() {
    local environment=$1
    shift
    status=0
    read -ra settings <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "${settings[@]}" \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# Where the program starts: with no display, and on Qt's offscreen platform named by the
# environment or on the command line.
# name | environment | arguments before each case's own
places=(
    "no display|XDG_RUNTIME_DIR=$scratch|"
    "QT_QPA_PLATFORM=offscreen|QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch|"
    "-platform offscreen|XDG_RUNTIME_DIR=$scratch|-platform offscreen"
    "--platform offscreen|XDG_RUNTIME_DIR=$scratch|--platform offscreen"
)
# What each place answers alike. The output is matched whole as an extended regular expression;
# one starting with ! must not match. A refusal names what it refuses, and ends with the hint;
# an answer leaves standard error empty.
# arguments | exit status | standard output | standard error holds
cases=(
    "--help|0|^Usage: [^ ]*quandrel \[options\]|"
    "--help|0|-v, --version |"
    "--help|0|!--style|"
    "-h|0|^Usage: [^ ]*quandrel \[options\]|"
    "--help-all|0|--platform <platformName|"
    "--help-all|0|--style <style>|"
    "--version|0|^quandrel ${version//./\\.}$|"
    "-v|0|^quandrel ${version//./\\.}$|"
    "-style Fusion -reverse --version|0|^quandrel ${version//./\\.}$|"
    "--frobnicate|2|^$|Unknown option 'frobnicate'."
    "-frobnicate|2|^$|Unknown option 'frobnicate'."
    "-z|2|^$|Unknown option 'z'."
    "some-file.txt|2|^$|given 'some-file.txt'"
    "--help --frobnicate|2|^$|Unknown option 'frobnicate'."
)
for place in "${places[@]}"; do
    IFS='|' read -r where environment before <<<"$place"
    for case in "${cases[@]}"; do
        IFS='|' read -r arguments expected output error <<<"$case"
        read -ra words <<<"$before $arguments"
        what="$arguments ($where)"
        run "$environment" "${words[@]}"
        [ "$status" -eq "$expected" ] || fail "$what: exit status $status, not $expected; stderr: $err"
        if [[ $output == !* ]]; then
            ! [[ $out =~ ${output#!} ]] || fail "$what: printed ${output#!}: $out"
        else
            [[ $out =~ $output ]] || fail "$what: printed '$out', not /$output/"
        fi
        if [ -z "$error" ]; then
            [ -z "$err" ] || fail "$what: wrote to stderr: $err"
        else
            [[ $err == *"$error"* ]] || fail "$what: '$error' not on stderr: $err"
        fi
        if [ "$expected" -eq 2 ]; then
            [[ $err == *"Try 'quandrel --help'."* ]] || fail "$what: no hint: $err"
        fi
    done
done

# Named on the command line, the offscreen platform is a display: the window opens there, and the
# program runs until it is stopped. Qt's log of its widgets' painting tells that the window was
# drawn and handed to the platform, which it does only once the window is exposed. Beside the
# builds the first drawing may take seconds, so it is awaited for up to ten; a second after it,
# the program must still run.
drawn='^qt\.widgets\.painting: Flushing .* of TForm1\('
for option in -platform --platform; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" \
        LC_ALL=C.UTF-8 QT_LOGGING_RULES="qt.widgets.painting=true" \
        "$program" "$option" offscreen >/dev/null 2>"$scratch/err" </dev/null &
    started=$!
    for ((tries = 0; tries < 100; tries++)); do
        grep -qE "$drawn" "$scratch/err" && break
        sleep 0.1
    done
    sleep 1
    kill -TERM "$started" 2>/dev/null || true
    status=0
    wait "$started" || status=$?
    others=$(grep -v '^qt\.widgets\.painting:' "$scratch/err" || true)
    [ "$status" -eq 143 ] || fail "$option offscreen: ended with $status; stderr: $others"
    grep -qE "$drawn" "$scratch/err" ||
        fail "$option offscreen: the window was never drawn; stderr: $others"
done
echo "command line: ${#cases[@]} cases in ${#places[@]} places, and the offscreen platform by option"
