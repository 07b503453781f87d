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
# Unpacking packages keeps one processor busy at most, so each batch after the first installs in
# the background while a build compiles, in the order the stages need them. apt-get installs one
# batch at a time.
scripts/install-packages.sh "${compile_packages[@]}"
install_log=$(mktemp)
install_in_background() {
    scripts/install-packages.sh "$@" >"$install_log" 2>&1 &
    installer=$!
}
# Says how long the stages waited for a batch, which is time that the order of batches can win.
finish_install() {
    local status=0 since=$SECONDS
    wait "$installer" || status=$?
    cat "$install_log"
    [ "$status" -eq 0 ] || exit 1
    echo "(the packages were ready $((SECONDS - since)) s after the build)"
}
# Stopping apt-get halfway would leave dpkg to be repaired: a failed build waits for it instead.
trap 'wait "$installer" 2>/dev/null || true; rm -f "$install_log"' EXIT

# The three builds are CMake presets (CMakePresets.json), so that one stage can be rerun by hand.
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL
# Each stage's heading says how long the run has taken so far.
stage() {
    echo "== $* (${SECONDS} s into the run)"
}
# Configures afresh, so that a tree configured before by hand, with another build type say, is
# the preset's again, and builds it.
build() {
    cmake --preset "$1" --fresh
    cmake --build --preset "$1"
}

# With no build type, as README.md tells users and packagers to configure: the suites prove the
# optimised, hardened program they get.
stage "plain build"
install_in_background "${build_packages[@]}" "${sanitize_packages[@]}" "${arm64_packages[@]}"
build plain
finish_install

# The software ExtendedReal is the code with the 128-bit integer arithmetic, where
# UndefinedBehaviorSanitizer is worth most; the plain build has proven the x87's. The fuzzer,
# built where there is an x87 to hold the software conversion against, comes with this build.
stage "clang with AddressSanitizer and UndefinedBehaviorSanitizer, the software ExtendedReal forced"
install_in_background "${test_packages[@]}"
build sanitize
finish_install

install_in_background "${desktop_packages[@]}" "${e2e_packages[@]}"
if $on_x86_64; then
    stage "arm64, cross-built"
    build arm64
fi
finish_install
trap - EXIT
rm -f "$install_log"

stage "the plain build's tests"
ctest --preset plain
tests/install/PackagerBuildTest.sh build

# The fuzzer runs for a set time, on one processor beside the sanitized tests and those under qemu.
if $on_x86_64; then
    stage "libFuzzer on ParseNumber for 60 seconds in the background"
    mkdir -p build-sanitize/corpus
    # A finding stays as build-sanitize/crash-*; the inputs found grow build-sanitize/corpus.
    build-sanitize/fuzz/parse_number_fuzzer -max_total_time=60 -max_len=256 \
        -artifact_prefix=build-sanitize/ build-sanitize/corpus fuzz/corpus \
        >build-sanitize/fuzz.log 2>&1 &
    fuzzer=$!
    trap 'kill "$fuzzer" 2>/dev/null || true' EXIT
fi

stage "the sanitized build's tests"
ctest --preset sanitize

if $on_x86_64; then
    stage "arm64's tests under qemu"
    ctest --preset arm64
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
