#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch root and validates the AppStream entry there, on its own and
# with the desktop entry and icons it refers to, as GNOME Software and KDE Discover read them.
set -euo pipefail
build_dir=$1 cmake=$2 app_id=$3 version=$4
root=$build_dir/appstream-test

source "$(dirname "$0")/common.sh"

rm -rf "$root"
install_build "$cmake" "$build_dir" "$root/usr"

entry=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$entry" ] || fail "no AppStream entry at $entry"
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
validate validate "$entry"
validate validate-tree "$root"

# Stores offer the version that the release history names; it must hold the one built.
grep -qF "<release version=\"$version\"" "$entry" || fail "the release history lacks $version"
