#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages named on the command line that are not installed yet. A name such
# as qt6-base-dev:arm64 asks for another architecture's package, which dpkg is first told to
# accept; a name without one asks for the native architecture's.
set -euo pipefail

native=$(dpkg --print-architecture)

# dpkg-query lists one line per architecture a package is installed for; a package for every
# architecture calls itself "all".
is_installed() {
    local name=${1%%:*} architecture=$native
    [[ $1 == *:* ]] && architecture=${1#*:}
    local listed
    listed=$(dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null) || return 1
    grep -qxE "($architecture|all) install ok installed" <<<"$listed"
}

missing=()
for package in "$@"; do
    is_installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
for package in "${missing[@]}"; do
    architecture=${package#*:}
    if [[ $package == *:* ]] && [[ $architecture != "$native" ]] &&
        ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
        "${as_root[@]}" dpkg --add-architecture "$architecture"
    fi
done
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
