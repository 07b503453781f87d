#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once plainly, once under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}"

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

echo "== plain build"
run_suite build
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
run_suite build-sanitize -DQUANDREL_SANITIZE=ON
