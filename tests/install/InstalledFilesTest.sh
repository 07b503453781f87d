#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Checks what a desktop reads of an installation under ROOT/usr, as GNOME Software, KDE Discover
# and the menus read it: a desktop entry that starts the installed program, the icon in every
# size, the AppStream entry naming this version, and the manual page. Given the icon finder, it
# also looks the icon up as a desktop does.
#   InstalledFilesTest.sh ROOT APP_ID VERSION [FIND_THEME_ICON]
set -euo pipefail
root=$1 app_id=$2 version=$3 find_theme_icon=${4:-}

source "$(dirname "$0")/common.sh"

entry=$root/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
# Hints count too: each one is something a menu shows wrongly.
report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
[ -z "$report" ] || fail "$report"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = Quandrel ] || fail "Name is '$(key Name)'"
program=$(key Exec)
program=${program%% *}
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not an installed program"

icons=$root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
# Each fixed-size folder must hold a PNG of its own size: a desktop shows it unscaled.
for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$app_id.png
    [ -f "$png" ] || fail "no $size px icon"
    type=$(file -b "$png")
    [[ $type == "PNG image data, $size x $size,"* ]] || fail "the $size px icon is $type"
done
# /usr/share holds the index of the hicolor theme, without which no desktop reads it.
if [ -n "$find_theme_icon" ]; then
    XDG_DATA_DIRS=$root/usr/share:/usr/share "$find_theme_icon" "$(key Icon)"
fi

[ -f "$root/usr/share/man/man1/quandrel.1.gz" ] || fail "no manual page"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream entry at $metainfo"
# The validator passes warnings; here they fail too, as does a missing content rating, which it
# only notes, though stores may hide an application without one.
# The one warning let pass is the missing homepage, which appstream 1.0 (Debian 13) raises: the
# project has no web page of its own yet, and an address it does not control would be worse.
validate() {
    local report status=0 homepage=': url-homepage-missing$'
    report=$(appstreamcli "$@" --no-net --override content-rating-missing=warning 2>&1) ||
        status=$?
    if grep -E '^\s*[EW]: ' <<<"$report" | grep -qvE "$homepage"; then
        fail "appstreamcli $*: $report"
    fi
    if [ "$status" -ne 0 ] && ! grep -qE "^\s*W: .*$homepage" <<<"$report"; then
        fail "appstreamcli $* (status $status): $report"
    fi
}
validate validate "$metainfo"
validate validate-tree "$root"
# Stores offer the version that the release history names; it must hold the one installed.
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the release history lacks $version"
echo "installed files: the desktop entry, the icons, the AppStream entry and the manual page"
