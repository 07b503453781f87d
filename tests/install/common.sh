# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# What the install tests share; sourced, not run.
# shellcheck shell=bash

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Builds the Debian package into a new, empty folder and sets deb to its path.
build_package() {
    local cpack=$1 build_dir=$2 scratch=$3
    rm -rf "$scratch"
    mkdir -p "$scratch"
    "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$scratch/cpack.log")"
    local debs=("$scratch"/quandrel_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "cpack made no single package: ${debs[*]}"
    fi
    deb=${debs[0]}
}

# Sets deb to the package the debian_package fixture built into the build's debian-package/, and
# empties the scratch folder a test works in.
packaged() {
    local build_dir=$1 scratch=$2
    local debs=("$build_dir"/debian-package/quandrel_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no package in $build_dir/debian-package"
    deb=${debs[0]}
    rm -rf "$scratch"
    mkdir -p "$scratch"
}

# Installs the build into a new, empty prefix.
install_build() {
    local cmake=$1 build_dir=$2 prefix=$3
    rm -rf "$prefix"
    "$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null
}
