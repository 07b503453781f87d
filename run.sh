#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}"

# Configured as README.md tells users, with no build type: the project picks Release.
cmake -S . -B build-release -DQUANDREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)"
exec build-release/app/quandrel "$@"
