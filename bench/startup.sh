#!/bin/bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Times Quandrel's start-up against a plain Qt window with the same controls (bare_window): from
# starting the program to the window manager's first MapNotify of its window, under Xvfb and
# openbox. The programs take turns, their order rotating each round, so that whatever else the
# machine does falls on all of them alike; each one's median over the rounds is compared with the
# plain window's from the same run.
#
#   bench/startup.sh [-n ROUNDS] BUILD_DIR [OTHER_QUANDREL...]
#
# BUILD_DIR is a native build with the tests (build/ from the plain preset); each OTHER_QUANDREL,
# another build's quandrel program, such as an older commit's, is timed in the same rounds.
set -euo pipefail

rounds=15
if [ "${1:-}" = "-n" ]; then
    rounds=$2
    shift 2
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [-n ROUNDS] BUILD_DIR [OTHER_QUANDREL...]" >&2
    exit 2
fi
build=$1
shift
first_map=$build/bench/first_map
programs=("$build/bench/bare_window" "$build/app/quandrel" "$@")
for program in "$first_map" "${programs[@]}"; do
    [ -x "$program" ] || { echo "$0: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
server=
manager=
cleanup() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "$0: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# openbox names itself on the root window once it manages windows.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

# One start each first, so that every round finds the libraries and fonts in the page cache.
for program in "${programs[@]}"; do
    "$first_map" "$program" >/dev/null
done
count=${#programs[@]}
for round in $(seq 0 $((rounds - 1))); do
    for turn in $(seq 0 $((count - 1))); do
        index=$(((round + turn) % count))
        "$first_map" "${programs[$index]}" >>"$work/times.$index"
    done
done

median() {
    sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare=$(median "$work/times.0")
echo "start to first MapNotify under Xvfb and openbox, $rounds rounds: each program's median, its"
echo "ratio to the plain window's median, and the median of its ratios to the plain window's time"
echo "in the same round"
printf '%-50s %9.1f ms\n' "${programs[0]}" "$bare"
for index in $(seq 1 $((count - 1))); do
    time=$(median "$work/times.$index")
    paste "$work/times.$index" "$work/times.0" | awk '{ print $1 / $2 }' >"$work/ratios.$index"
    printf '%-50s %9.1f ms  %5.2fx  %5.2fx\n' "${programs[$index]}" "$time" \
        "$(awk -v a="$time" -v b="$bare" 'BEGIN { print a / b }')" "$(median "$work/ratios.$index")"
done
