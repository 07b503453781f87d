#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# The package's Build-Depends (debian/control) hold what building and running the program takes.
if ! scripts/install-packages.sh --check build-deps; then
    if [ "$(id -u)" -eq 0 ]; then
        scripts/install-packages.sh build-deps
    else
        sudo scripts/install-packages.sh build-deps
    fi
fi

# Configured as README.md tells users, with no build type: the project picks Release.
cmake -S . -B build-release -DQUANDREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)"
exec build-release/app/quandrel "$@"
