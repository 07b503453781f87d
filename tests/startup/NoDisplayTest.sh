#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Started where no display can be reached, the program says so in one line and exits with 1:
# no abort, no core dump, no advice to reinstall.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A Wayland name with no socket behind it, in a runtime folder of our own.
runtime=$scratch/runtime
mkdir -m 700 "$runtime"

# name | environment
cases=(
    "nothing set|"
    "no X server at that number|DISPLAY=:4711"
    "malformed DISPLAY|DISPLAY=no-such-host-or-syntax"
    "Wayland name without a socket|WAYLAND_DISPLAY=wayland-4711"
    "both set, neither there|DISPLAY=:4711 WAYLAND_DISPLAY=$runtime/wayland-4711"
    "X11 platform named, no server|QT_QPA_PLATFORM=xcb DISPLAY=:4711"
)
for case in "${cases[@]}"; do
    name=${case%%|*}
    read -ra settings <<<"${case#*|}"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        "${settings[@]}" "$program" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1; stderr: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$name: wrote to standard output: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line on stderr: $(cat "$scratch/err")"
    grep -qx "quandrel: no graphical display: neither DISPLAY .* nor WAYLAND_DISPLAY .* reaches one" \
        "$scratch/err" || fail "$name: unclear message: $(cat "$scratch/err")"
done
echo "no display: ${#cases[@]} cases exit 1 with one clear line"
