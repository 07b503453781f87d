#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Checks what dpkg-buildpackage made, as a distribution's packager would: lintian, pedantic tags
# shown, fails on any error or warning; the program package's dependencies; and the hardening
# dpkg-buildflags gave the program.
#   DebianPackageTest.sh PACKAGE.changes
set -euo pipefail
changes=$1
folder=$(dirname "$changes")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/common.sh"

# Debian 12's lintian is older than the policy the package follows, Debian 13's: it knows neither
# the Standards-Version nor the tag overridden for Debian 13's appstream, and says so.
policy=$(sed -n 's/^Standards-Version: //p' "$(dirname "$0")/../../debian/control")
outdated='^$'
if ! grep -qF "\"$policy\"" /usr/share/lintian/data/debian-policy/releases.json 2>/dev/null; then
    outdated=' (newer-standards-version|alien-tag appstream-metadata-validation-failed) '
fi
# lintian warns on stderr that it runs as root, which is no finding about the package.
status=0
report=$(lintian --pedantic --fail-on none "$changes" 2>"$scratch/lintian.log") || status=$?
echo "$report"
[ "$status" -eq 0 ] || fail "lintian (status $status): $(cat "$scratch/lintian.log")"
if grep -E '^[EW]: ' <<<"$report" | grep -qvE "$outdated"; then
    fail "lintian found errors or warnings"
fi

architecture=$(sed -n 's/^Architecture: //p' "$changes" | tr ' ' '\n' | grep -vx source | head -n1)
deb=$folder/quandrel_$(sed -n 's/^Version: //p' "$changes")_$architecture.deb
[ -f "$deb" ] || fail "no $deb"

# Qt opens the faces only at run time: dpkg-shlibdeps cannot see them. libqt6gui6 holds the X11
# platform plugin.
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-liberation fonts-gfs-didot; do
    grep -qE "(^|, )$needed[a-z0-9]*( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" ||
    fail "Recommends lacks qt6-wayland: $recommends"

dpkg-deb --extract "$deb" "$scratch/root"
case $architecture in
arm64) compiler=aarch64-linux-gnu-g++ ;;
*) compiler=g++ ;;
esac
check_hardening "$scratch/root/usr/bin/quandrel" "$architecture" "$compiler"
