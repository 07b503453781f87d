#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test: once plainly with g++ and the x87, once
# with clang under the sanitizers with the software ExtendedReal forced, where the number input is
# also fuzzed for a minute, and once for arm64 under qemu; and builds the Debian package as
# dpkg-buildpackage makes it, for amd64 and arm64, checks it with lintian, installs it and runs
# its autopkgtests. Every compiler treats warnings as errors here, so a warning any of them finds
# stops the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
on_x86_64=false
[[ $(uname -m) == x86_64 ]] && on_x86_64=true

# Each stage's heading says how long the run has taken so far.
stage() {
    echo "== $* (${SECONDS} s into the run)"
}

# What needs root runs in one process (scripts/root-steps.sh), started here, so that sudo asks at
# most once, before anything is built. Unpacking packages keeps one processor busy at most, so
# after the first batch, which the plain build needs, each batch installs while a build compiles,
# in the order the stages need them.
batches=(build-deps "${test_build_packages[@]}"
    --then "${sanitize_packages[@]}" "${package_test_packages[@]}"
    --then "${autopkgtest_packages[@]}" "${desktop_packages[@]}")
$on_x86_64 && batches+=(--then build-deps:arm64 "${arm64_packages[@]}")
steps=$(mktemp -d)
if [ "$(id -u)" -eq 0 ]; then
    scripts/root-steps.sh "$steps" "${batches[@]}" </dev/null >/dev/null 2>&1 &
else
    # Its own session, so that it outlives sudo's terminal; sudo says in SUDO_UID whose its
    # files are.
    sudo setsid --fork scripts/root-steps.sh "$steps" "${batches[@]}" </dev/null >/dev/null 2>&1
fi

# Waits for batch N and says how long the stages waited for it, which is time that the order of
# batches can win.
wait_for_batch() {
    local since=$SECONDS
    until [ -e "$steps/batch-$1.status" ] || [ -e "$steps/finished" ]; do
        sleep 1
    done
    [ "$(cat "$steps/batch-$1.status" 2>/dev/null)" = 0 ] || exit 1
    cat "$steps/batch-$1.log"
    echo "(the packages were ready $((SECONDS - since)) s after the build)"
}
# On the way out, however the run ends: no package is coming for the autopkgtests if none came
# yet; apt-get is not stopped halfway, which would leave dpkg to be repaired; and the log of a
# batch that failed is shown, whether it or a build failed first.
finish_steps() {
    [ -z "${fuzzer:-}" ] || kill "$fuzzer" 2>/dev/null || true
    touch "$steps/stop"
    until [ -e "$steps/finished" ]; do
        sleep 1
    done
    local status
    for status in "$steps"/batch-*.status; do
        [ -e "$status" ] && [ "$(cat "$status")" != 0 ] || continue
        echo "== installing failed:"
        cat "${status%.status}.log"
    done
    # The autopkgtests' log and what they leave, the end-to-end runs' pictures among them.
    if [ -e "$steps/autopkgtest.log" ]; then
        mkdir -p build-deb
        rm -rf build-deb/autopkgtest build-deb/autopkgtest.log
        cp -r "$steps"/autopkgtest* build-deb/ || true
    fi
    rm -rf "$steps"
}
trap finish_steps EXIT
stage "installing what the plain build needs"
wait_for_batch 1

# The three test builds are CMake presets (CMakePresets.json), so that one stage can be rerun by
# hand.
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL
# Configures afresh, so that a tree configured before by hand, with another build type say, is
# the preset's again, and builds it.
build() {
    cmake --preset "$1" --fresh
    cmake --build --preset "$1"
}
# Builds the Debian package in FOLDER from a copy of the tree as a clone holds it, with the
# dpkg-buildpackage options given; its tests run in the plain build. Leaves the path of its
# .changes in changes.
package() {
    local folder=$1
    shift
    rm -rf "$folder"
    scripts/copy-source-tree.sh "$folder/quandrel"
    if ! (cd "$folder/quandrel" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
        DEB_CXXFLAGS_APPEND=-Werror dpkg-buildpackage --no-sign "$@") >"$folder/build.log" 2>&1; then
        tail -n 60 "$folder/build.log"
        exit 1
    fi
    changes=$(ls "$folder"/quandrel_*.changes)
}

# With no build type, as README.md tells users to configure: the suites prove the optimised,
# hardened program they get.
stage "plain build"
build plain
wait_for_batch 2

# Built twice, in folders of other names and depths, the package must come out the same to the
# byte. The first build makes the source package too, which lintian checks with the binary one.
stage "the Debian package, twice"
package build-deb/first --build-profiles=nocheck
first=$changes
package build-deb/second/again --build=binary --build-profiles=nocheck
for deb in build-deb/first/*.deb; do
    cmp "$deb" "build-deb/second/again/$(basename "$deb")"
done
echo "the two builds made the same packages"
tests/install/DebianPackageTest.sh "$first"
debs=(build-deb/first/quandrel_*.deb)
echo "$PWD/${debs[0]} $PWD/$(ls build-deb/first/quandrel_*.dsc)" >"$steps/package"

# The software ExtendedReal is the code with the 128-bit integer arithmetic, where
# UndefinedBehaviorSanitizer is worth most; the plain build has proven the x87's. The fuzzer,
# built where there is an x87 to hold the software conversion against, comes with this build.
stage "clang with AddressSanitizer and UndefinedBehaviorSanitizer, the software ExtendedReal forced"
build sanitize
wait_for_batch 3

if $on_x86_64; then
    wait_for_batch 4
    stage "arm64, cross-built"
    build arm64
    stage "the arm64 Debian package, cross-built"
    package build-deb/arm64 --build=binary --host-arch=arm64 --build-profiles=cross,nocheck
    tests/install/DebianPackageTest.sh "$changes"
fi

# The end-to-end runs are the autopkgtests', on the installed package.
stage "the plain build's tests"
ctest --preset plain --label-exclude end-to-end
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
    fuzzer=
    if [ "$status" -ne 0 ]; then
        tail -n 40 build-sanitize/fuzz.log
        exit 1
    fi
    tail -n 1 build-sanitize/fuzz.log
fi

stage "the autopkgtests of the installed package"
until [ -e "$steps/autopkgtest.status" ] || [ -e "$steps/finished" ]; do
    sleep 1
done
sed -n '/@@@@ summary/,$p' "$steps/autopkgtest.log" 2>/dev/null
if [ "$(cat "$steps/autopkgtest.status" 2>/dev/null)" != 0 ]; then
    tail -n 80 "$steps/autopkgtest.log" 2>/dev/null
    exit 1
fi
stage "done"
