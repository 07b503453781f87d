#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test: once plainly with g++ and the x87, once
# with clang under the sanitizers with the software ExtendedReal forced, where the number input is
# also fuzzed for a minute, and once for arm64 under qemu. Every compiler treats warnings as
# errors here, so a warning any of them finds stops the run.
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
run_suite build "$maintainer"
tests/install/PackagerBuildTest.sh build

# The software ExtendedReal is the code with the 128-bit integer arithmetic, where
# UndefinedBehaviorSanitizer is worth most; the plain build has proven the x87's. Line tables are
# all the sanitizers' reports need of debug information.
stage "clang with AddressSanitizer and UndefinedBehaviorSanitizer, the software ExtendedReal forced"
sanitized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only"
    -DQUANDREL_SANITIZE=ON -DQUANDREL_SOFTWARE_EXTENDED_REAL=ON -DCMAKE_CXX_COMPILER=clang++)
# The fuzzer holds the software conversion against the x87's, so it needs an x87.
$on_x86_64 && sanitized+=(-DQUANDREL_FUZZ=ON)
run_suite build-sanitize "${sanitized[@]}"

if $on_x86_64; then
    # On one processor, beside the arm64 stage, which leaves one idle much of the time.
    stage "libFuzzer on ParseNumber for 60 seconds, in the background"
    mkdir -p build-sanitize/corpus
    # A finding stays as build-sanitize/crash-*; the inputs found grow build-sanitize/corpus.
    build-sanitize/fuzz/parse_number_fuzzer -max_total_time=60 -max_len=256 \
        -artifact_prefix=build-sanitize/ build-sanitize/corpus fuzz/corpus \
        >build-sanitize/fuzz.log 2>&1 &
    fuzzer=$!
    trap 'kill "$fuzzer" 2>/dev/null || true' EXIT

    stage "arm64, cross-built and run under qemu"
    run_suite build-arm64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
        -DQT_HOST_PATH=/usr "$maintainer"
    tests/install/PackagerBuildTest.sh build-arm64

    stage "the fuzzer's result"
    status=0
    wait "$fuzzer" || status=$?
    trap - EXIT
    if [ "$status" -ne 0 ]; then
        tail -n 40 build-sanitize/fuzz.log
        exit 1
    fi
    tail -n 1 build-sanitize/fuzz.log
fi
stage "done"
