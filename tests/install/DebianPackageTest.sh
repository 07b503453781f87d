#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Checks the Debian package's control data, file list and icon sizes, unpacks it and
# starts the program it holds on a virtual X display: its window must come up, and "Esci" must end
# it with status 0.
set -euo pipefail
build_dir=$1 app_id=$2
scratch=$build_dir/package-test

source "$(dirname "$0")/common.sh"
packaged "$build_dir" "$scratch"

[ "$(dpkg-deb -f "$deb" Package)" = quandrel ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-liberation fonts-gfs-didot qt6-qpa-plugins; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" ||
    fail "Recommends lacks qt6-wayland: $recommends"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
icons=./usr/share/icons/hicolor
for installed in ./usr/bin/quandrel ./usr/share/applications/"$app_id".desktop \
    ./usr/share/metainfo/"$app_id".metainfo.xml "$icons/scalable/apps/$app_id.svg" \
    ./usr/share/man/man1/quandrel.1.gz ./usr/share/doc/quandrel/copyright \
    ./usr/share/doc/quandrel/changelog.gz; do
    grep -qxF "$installed" <<<"$files" || fail "the package lacks $installed"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Each fixed-size folder must hold a PNG of its own size: a desktop shows it unscaled.
for size in 16 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [ -f "$png" ] || fail "the package lacks the $size px icon"
    type=$(file -b "$png")
    [[ $type == "PNG image data, $size x $size,"* ]] || fail "the $size px icon is $type"
done

# -displayfd picks a free display, so this runs beside any other X server. -noreset keeps the
# server from resetting when the program's display probe disconnects, which would drop the
# connection Qt opens right after it.
xvfb_pid=
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
exec 3>"$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 2>"$scratch/xvfb.log" &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb named no display"
DISPLAY=:$(head -n1 "$scratch/display")
export DISPLAY

# The bounds only keep a broken program from holding the test up.
QT_QPA_PLATFORM=xcb timeout 120 "$root/usr/bin/quandrel" >"$scratch/program.log" 2>&1 &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quandrel$' | head -n1) ||
    fail "no Quandrel window appeared: $(cat "$scratch/program.log")"

# "Esci" spans 32,344 to 113,369 in the window.
xdotool mousemove --window "$window" 72 356 click 1
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$scratch/program.log")"
