#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
# What building the program takes is the package's Build-Depends less those only its tests need
# (the nocheck profile); what running it takes beyond that, the package's Depends.
needed=(program-build-deps "${run_packages[@]}")
if ! scripts/install-packages.sh --check "${needed[@]}"; then
    if [ "$(id -u)" -eq 0 ]; then
        scripts/install-packages.sh "${needed[@]}"
    else
        sudo scripts/install-packages.sh "${needed[@]}"
    fi
fi

# Configured as README.md tells users, with no build type: the project picks Release.
cmake -S . -B build-release -DQUANDREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)"
exec build-release/app/quandrel "$@"
