#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test: once plainly with g++, once more with the
# software ExtendedReal where the x87 would otherwise do the arithmetic, once for arm64 under
# qemu, once under the sanitizers with clang, and fuzzes the number input for a minute. Every
# compiler treats warnings as errors here, so a warning any of them finds stops the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
on_x86_64=false
[[ $(uname -m) == x86_64 ]] && on_x86_64=true
$on_x86_64 || arm64_packages=()
scripts/install-packages.sh "${build_packages[@]}" "${test_packages[@]}" "${e2e_packages[@]}" \
    "${arm64_packages[@]}"

jobs=$(nproc)
# Each stage's heading says how long the run has taken so far.
stage() {
    echo "== $* (${SECONDS} s into the run)"
}
# With no build type, as README.md tells users and packagers to configure: the suites prove the
# optimised, hardened program they get.
run_suite() {
    local dir=$1
    shift
    # -U lets a tree configured before with another type fall back to the default again.
    cmake -S . -B "$dir" -UCMAKE_BUILD_TYPE -DQUANDREL_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

# The Debian packages built here are checked by lintian, which wants a maintainer address.
maintainer=-DQUANDREL_PACKAGE_MAINTAINER="Quandrel test build <quandrel-test@example.org>"
stage "plain build"
# On x86-64 its differential tests write down the x87's answers, for the arm64 run to replay.
recordings=()
$on_x86_64 && recordings=(-DQUANDREL_X87_RECORDINGS="$PWD/build/x87-recordings")
run_suite build "$maintainer" "${recordings[@]}"
tests/install/PackagerBuildTest.sh build
if $on_x86_64; then
    stage "the software ExtendedReal, forced on x86-64"
    run_suite build-software -DQUANDREL_SOFTWARE_EXTENDED_REAL=ON "$maintainer"
    stage "arm64, cross-built and run under qemu"
    run_suite build-arm64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
        -DQT_HOST_PATH=/usr "${recordings[@]}" "$maintainer"
    tests/install/PackagerBuildTest.sh build-arm64
fi
# The fuzzer holds the software conversion against the x87's, so it needs an x87.
if $on_x86_64; then
    stage "libFuzzer on ParseNumber, 60 seconds"
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQUANDREL_FUZZ=ON -DQUANDREL_WERROR=ON >/dev/null
    cmake --build build-fuzz --parallel "$jobs"
    mkdir -p build-fuzz/corpus
    # A finding stops the run and stays as build-fuzz/crash-*; the inputs found grow
    # build-fuzz/corpus.
    if ! build-fuzz/fuzz/parse_number_fuzzer -max_total_time=60 -max_len=256 \
        -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
        tail -n 40 build-fuzz/fuzz.log
        exit 1
    fi
    tail -n 1 build-fuzz/fuzz.log
fi
stage "AddressSanitizer and UndefinedBehaviorSanitizer build, with clang"
# With debug information, for the sanitizers' reports.
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDREL_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++
stage "done"
