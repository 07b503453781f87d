#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing of the Debian packages named, in batches, one apt-get at a time:
#
#   install-packages.sh [--check] [--status-dir DIR] ITEM... [--then ITEM...]...
#
# An ITEM is a package name, such as qt6-base-dev:arm64, which asks for another architecture's
# package (dpkg is first told to accept it; a name without one asks for the native
# architecture's); build-deps, the package's Build-Depends as `apt-get build-dep` reads them
# from debian/control; program-build-deps, those of a build without its tests (the nocheck
# profile); or build-deps:ARCH, those of a cross build for ARCH, tests left out.
# With --check it installs nothing and succeeds only if nothing is missing; without, it must run
# as root.
# With --status-dir, batch N's output goes to DIR/batch-N.log and its exit status, once it ends,
# to DIR/batch-N.status, written whole, so that another process can wait for a batch; a failed
# batch stops the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

native=$(dpkg --print-architecture)
export DEBIAN_FRONTEND=noninteractive

check_only=false
status_dir=
batches=("")
while [ $# -gt 0 ]; do
    case $1 in
    --check) check_only=true ;;
    --status-dir) status_dir=$2; shift ;;
    --then) batches+=("") ;;
    *) batches[-1]+="$1 " ;;
    esac
    shift
done

# dpkg-query lists one line per architecture a package is installed for; a package for every
# architecture calls itself "all".
is_installed() {
    local name=${1%%:*} architecture=$native
    [[ $1 == *:* ]] && architecture=${1#*:}
    local listed
    listed=$(dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null) || return 1
    grep -qxE "($architecture|all) install ok installed" <<<"$listed"
}

# The apt-get arguments that install one item.
apt_arguments() {
    case $1 in
    build-deps) echo build-dep ./ ;;
    program-build-deps) echo build-dep --build-profiles nocheck ./ ;;
    build-deps:*) echo build-dep --host-architecture "${1#*:}" --build-profiles cross,nocheck ./ ;;
    *) echo install "$1" ;;
    esac
}

# What apt-get would install for the items given, a line for each package, in one call for the
# packages named and one for each build-deps item; nothing where apt-get cannot tell yet, as with
# no package lists.
simulate() {
    local item packages=()
    for item in "$@"; do
        case $item in
        # shellcheck disable=SC2046
        *build-deps*) apt-get --simulate $(apt_arguments "$item") 2>/dev/null | grep '^Inst ' ;;
        *) packages+=("$item") ;;
        esac
    done
    [ ${#packages[@]} -eq 0 ] ||
        apt-get --simulate install "${packages[@]}" 2>/dev/null | grep '^Inst '
    return 0
}

# The items of a batch that are not installed yet.
missing() {
    local item
    for item in $1; do
        case $item in
        *build-deps*)
            # apt-get needs its lists to tell; without them the item counts as missing.
            local plan
            # shellcheck disable=SC2046
            if ! plan=$(apt-get --simulate $(apt_arguments "$item") 2>/dev/null) ||
                grep -q '^Inst ' <<<"$plan"; then
                echo "$item"
            fi
            ;;
        *) is_installed "$item" || echo "$item" ;;
        esac
    done
}

# Called as a condition, as with --status-dir, a function runs without set -e: each failure here
# returns by itself. What was missing when the run began is still missing, but where an earlier
# batch brought it in as a dependency, and then apt-get has nothing to do.
install_batch() {
    local items=() item
    for item in $1; do
        [[ " ${all_missing[*]} " == *" $item "* ]] && items+=("$item")
    done
    [ ${#items[@]} -eq 0 ] && return 0
    echo "Installing: ${items[*]}"
    local packages=()
    for item in "${items[@]}"; do
        case $item in
        # shellcheck disable=SC2046
        *build-deps*) apt-get $(apt_arguments "$item") -y -qq --no-install-recommends >/dev/null ||
            return ;;
        *) packages+=("$item") ;;
        esac
    done
    [ ${#packages[@]} -eq 0 ] ||
        apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
}

if $check_only; then
    [ -z "$(missing "${batches[*]}")" ]
    exit
fi
# A run stopped halfway through dpkg leaves packages unpacked but not configured, which apt-get
# refuses to go on from until they are.
[ -z "$(dpkg --audit)" ] || dpkg --configure -a
mapfile -t all_missing < <(missing "${batches[*]}")
# The lists are read once, before the first batch, so that every batch installs from the same
# archive: first dpkg is told of every other architecture asked for.
for item in ${all_missing[@]+"${all_missing[@]}"}; do
    architecture=${item#*:}
    if [[ $item == *:* ]] && [[ $architecture != "$native" ]] &&
        ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
        dpkg --add-architecture "$architecture"
    fi
done
[ ${#all_missing[@]} -eq 0 ] || apt-get update -qq

# A later batch installs while a build compiles against what the earlier ones installed, so it
# must not upgrade any of that: a library and its other architecture's twin, say, which must be
# of one version. Where a later batch would upgrade an installed package, it joins the first. Only
# a package that apt could upgrade can be, so where an upgrade of everything would change nothing,
# no batch needs asking.
upgradable() {
    local plan
    plan=$(apt-get --simulate dist-upgrade 2>/dev/null) || return 0
    grep -q '^Inst [^ ]* \[' <<<"$plan" || grep -q 'kept back' <<<"$plan"
}
if [ ${#all_missing[@]} -gt 0 ] && [ ${#batches[@]} -gt 1 ] && upgradable; then
    for ((n = 1; n < ${#batches[@]}; n++)); do
        # shellcheck disable=SC2086
        if simulate ${batches[n]} | grep -q '^Inst [^ ]* \['; then
            echo "${batches[n]}would upgrade installed packages: installing it first"
            batches[0]+="${batches[n]}"
            batches[n]=""
        fi
    done
fi

for ((n = 0; n < ${#batches[@]}; n++)); do
    if [ -z "$status_dir" ]; then
        install_batch "${batches[n]}"
        continue
    fi
    status=0
    install_batch "${batches[n]}" >"$status_dir/batch-$((n + 1)).log" 2>&1 || status=$?
    # Renamed into place, so that a reader never sees it half-written.
    echo "$status" >"$status_dir/batch-$((n + 1)).status.new"
    mv "$status_dir/batch-$((n + 1)).status.new" "$status_dir/batch-$((n + 1)).status"
    [ "$status" -eq 0 ] || exit "$status"
done
