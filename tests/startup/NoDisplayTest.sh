#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Started where no display can be reached, the program says so in one line and exits with 1:
# no abort, no core dump, no advice to reinstall. Qt's own options change nothing there, except
# those that name the platform or the display, which count as Qt counts them.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The program runs in a UTF-8 locale, whatever the caller's: in any other (a build with no LANG,
# say) Qt adds a warning of its own on stderr, which is not what is tested here.
#
# A Wayland name with no socket behind it, in a runtime folder of our own.
runtime=$scratch/runtime
mkdir -m 700 "$runtime"

# name | environment | arguments | what the line names as the X11 display
cases=(
    "nothing set|||DISPLAY (unset)"
    "no X server at that number|DISPLAY=:4711||DISPLAY (\":4711\")"
    "malformed DISPLAY|DISPLAY=no-such-host-or-syntax||DISPLAY (\"no-such-host-or-syntax\")"
    "Wayland name without a socket|WAYLAND_DISPLAY=wayland-4711||DISPLAY (unset)"
    "both set, neither there|DISPLAY=:4711 WAYLAND_DISPLAY=$runtime/wayland-4711||DISPLAY (\":4711\")"
    "X11 platform named, no server|QT_QPA_PLATFORM=xcb DISPLAY=:4711||DISPLAY (\":4711\")"
    "X11 platform named on the command line|QT_QPA_PLATFORM=offscreen|-platform xcb|DISPLAY (unset)"
    "Wayland platform named after two dashes||--platform wayland|DISPLAY (unset)"
    "X11 display named on the command line|DISPLAY=:4712|-display :4711|-display (\":4711\")"
    "Qt's style||-style Fusion|DISPLAY (unset)"
    "Qt's options with values and without||--style=Fusion -stylesheet none.qss -reverse|DISPLAY (unset)"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name environment arguments display <<<"$case"
    read -ra settings <<<"$environment"
    read -ra words <<<"$arguments"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        LC_ALL=C.UTF-8 "${settings[@]}" "$program" "${words[@]}" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1; stderr: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$name: wrote to standard output: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$name: not one line on stderr: $(cat "$scratch/err")"
    grep -qx "quandrel: no graphical display: neither .* nor WAYLAND_DISPLAY .* reaches one" \
        "$scratch/err" || fail "$name: unclear message: $(cat "$scratch/err")"
    grep -qF "neither $display nor" "$scratch/err" || fail "$name: does not name $display: $(cat "$scratch/err")"
done
echo "no display: ${#cases[@]} cases exit 1 with one clear line"
