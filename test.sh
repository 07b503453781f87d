#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Installs what is missing and tests what users get: the Debian package as dpkg-buildpackage
# makes it, with its build-time tests, for amd64 and, cross-built, for arm64, whose tests run
# under qemu; lintian's check of both; and, installed, its autopkgtests. Beside them: clang under
# the sanitizers on the code without Qt, with the software ExtendedReal forced, where the number
# input is also fuzzed; and what only a developer's CMake build has (the benchmark, reuse lint,
# the flags README's build compiles with), without compiling the program again. Every compiler
# treats warnings as errors here, so a warning any of them finds stops the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
on_x86_64=false
[[ $(uname -m) == x86_64 ]] && on_x86_64=true

# Each stage's heading says how long the run has taken so far.
stage() {
    echo "== $* (${SECONDS} s into the run)"
}

# What needs root runs in one process (scripts/root-steps.sh) beside this one, so that sudo asks
# at most once, before anything is built. Unpacking packages keeps one processor busy at most, so
# after the first batch each batch installs while a build compiles, in the order the stages need
# them: the sanitized build needs no Qt and compiles, a file at a time, while the package's
# Build-Depends install, and what checks the package, the developer's build and the arm64 build
# need, with the desktop styles the window tests draw under; then, while the package builds, what
# the autopkgtests need. Behind a build dpkg installs three times slower, and the autopkgtests,
# which install the package, start only once every batch has installed.
batches=("${source_packages[@]}" "${sanitize_packages[@]}"
    --then build-deps
    --then "${package_test_packages[@]}" "${test_build_packages[@]}" "${desktop_packages[@]}")
if $on_x86_64; then
    batches+=(build-deps:arm64 "${arm64_packages[@]}")
fi
batches+=(--then "${autopkgtest_packages[@]}")
steps=$(mktemp -d)
root_pid=

# Whether the root side still runs. Its process is this one's child, which the shell reaps once it
# ends; until then it shows as a zombie.
root_side_at_work() {
    [ -n "$root_pid" ] || return 1
    local state
    state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$root_pid/status" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}
# The processes this run started that still run, deepest first, but the root side, which this
# side has no right to signal: it stops by itself when told to, or when this process ends.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        [ "$child" = "$root_pid" ] && continue
        descendants "$child"
        echo "$child"
    done
}
stop_what_runs() {
    local self=$BASHPID pids
    pids=$(descendants $$ | grep -vx "$self" || true)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -TERM $pids 2>/dev/null || true
}

# On the way out, however the run ends: the builds still running and the root side stop; what
# failed on the root side (a batch, the autopkgtests, or what came before or between them) is
# shown, whether it or a build failed first; the autopkgtests' log and what they leave are kept.
finish() {
    trap "" INT TERM
    stop_what_runs
    touch "$steps/stop"
    local tries=0
    while root_side_at_work && [ $((tries++)) -lt 40 ]; do
        sleep 0.5
    done
    if root_side_at_work; then
        echo "== what runs as root (process $root_pid) has not stopped yet"
    fi
    local status
    for status in "$steps"/batch-*.status; do
        [ -e "$status" ] && [ "$(cat "$status")" != 0 ] || continue
        echo "== installing failed:"
        cat "${status%.status}.log"
    done
    status=$(cat "$steps/autopkgtest.status" 2>/dev/null || true)
    if [ -n "$status" ] && [ "$status" != 0 ]; then
        echo "== the autopkgtests failed (exit status $status):"
        tail -n 80 "$steps/autopkgtest.log"
        sed -n '/@@@@ summary/,$p' "$steps/autopkgtest.log"
    else
        status=$(cat "$steps/root.status" 2>/dev/null || true)
        if [ -n "$root_pid" ] && [ "$status" != 0 ]; then
            echo "== what runs as root failed (${status:+exit status }${status:-killed}):"
            cat "$steps/root.log"
        fi
    fi
    local name
    for name in "${!beside_pids[@]}"; do
        status=$(cat "build-deb/$name.status" 2>/dev/null || true)
        if [ -n "$status" ] && [ "$status" != 0 ]; then
            echo "== $name failed (exit status $status):"
            tail -n 80 "build-deb/$name.log"
        fi
    done
    # The autopkgtests' log and what they leave, the end-to-end runs' pictures among them.
    if [ -e "$steps/autopkgtest.log" ]; then
        mkdir -p build-deb
        rm -rf build-deb/autopkgtest build-deb/autopkgtest.log
        cp -r "$steps"/autopkgtest* build-deb/ || true
    fi
    rm -rf "$steps" 2>/dev/null || echo "== could not remove $steps"
}
# What runs beside the stages (beside, below), by name, with its process.
declare -A beside_pids
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    # Asked here, in the foreground, so that what sudo answers (its password prompt, "not in the
    # sudoers file", "a terminal is required") reaches whoever runs this.
    if ! sudo -v; then
        echo "test.sh installs packages as root, through sudo, which refused: see above" >&2
        exit 1
    fi
    as_root=(sudo -n)
fi
"${as_root[@]}" scripts/root-steps.sh "$steps" $$ "${batches[@]}" </dev/null \
    >>"$steps/root.log" 2>&1 &
root_pid=$!

# Ends the run within a second of the root side ending before its work is done, even in the
# middle of a build: stops what this run started, and the way out says why.
(
    while kill -0 $$ 2>/dev/null; do
        if ! root_side_at_work; then
            [ "$(cat "$steps/root.status" 2>/dev/null)" = 0 ] && exit 0
            stop_what_runs
            kill -TERM $$
            exit 0
        fi
        sleep 1
    done
) &

# Waits for FILE, which the root side writes, while it still runs.
wait_for() {
    until [ -e "$steps/$1" ]; do
        if ! root_side_at_work && [ ! -e "$steps/$1" ]; then
            echo "== what runs as root ended before writing $1"
            return 1
        fi
        sleep 0.5
    done
}
# Waits for batch N and says how long the stages waited for it, which is time that the order of
# batches can win; fails if it failed.
wait_for_batch() {
    local since=$SECONDS
    wait_for "batch-$1.status" && [ "$(cat "$steps/batch-$1.status")" = 0 ] || return
    cat "$steps/batch-$1.log"
    echo "(the packages were ready $((SECONDS - since)) s after the build)"
}
# Runs a stage's work beside the others: its output goes to build-deb/NAME.log and its exit status
# to build-deb/NAME.status. A failure ends the run at once, and the way out shows the log.
beside() {
    local name=$1
    shift
    mkdir -p build-deb
    rm -f "build-deb/$name.status"
    (
        status=0
        "$@" >"build-deb/$name.log" 2>&1 || status=$?
        echo "$status" >"build-deb/$name.status"
        [ "$status" -eq 0 ] || kill -TERM $$
    ) &
    beside_pids[$name]=$!
}
# Waits for what runs beside as NAME, and shows the last LINES of its log.
wait_beside() {
    wait "${beside_pids[$1]}" || true
    [ "$(cat "build-deb/$1.status" 2>/dev/null)" = 0 ] || exit 1
    tail -n "$2" "build-deb/$1.log"
}

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL

stage "installing what the sanitized build needs"
wait_for_batch 1 || exit 1

# The software ExtendedReal is the code with the 128-bit integer arithmetic, where
# UndefinedBehaviorSanitizer is worth most; the package's build proves the x87's, and the window,
# which the sanitized build leaves out. Its fuzzer of ParseNumber, built where there is an x87 to
# hold the software conversion against, reads in the C locale and runs at once, on a set number
# of inputs: from the seeds, the coverage it reaches stops growing after about a tenth of them.
# This work runs at a lower priority than the package builds, which the rest of the run waits on,
# on what they leave of the processors.
sanitized_build() {
    renice -n 10 -p "$BASHPID" >/dev/null
    # One compile at a time leaves a processor to dpkg while the Build-Depends install.
    cmake --preset sanitize --fresh && cmake --build --preset sanitize --parallel 1 || return
    if $on_x86_64; then
        # A finding stays as build-sanitize/crash-*; the inputs found grow build-sanitize/corpus.
        mkdir -p build-sanitize/corpus
        build-sanitize/fuzz/parse_number_fuzzer -runs=400000 -max_len=256 \
            -artifact_prefix=build-sanitize/ build-sanitize/corpus fuzz/corpus || return
    fi
    # The suites read every locale, and Python reads the search kernels' instructions: both come
    # with the Build-Depends.
    wait_for_batch 2 && ctest --preset sanitize
}
stage "beside the next stages: the code without Qt under clang's ASan and UBSan, and its fuzzers"
beside sanitized-build sanitized_build

stage "installing what building and checking the package needs"
wait_for_batch 2 && wait_for_batch 3 || exit 1

# Builds the Debian package in FOLDER from a copy of the tree as a clone holds it, with its
# build-time tests and the dpkg-buildpackage options given. Leaves the path of its .changes in
# changes and its CMake build tree in tree.
package() {
    local folder=$1
    shift
    rm -rf "$folder"
    scripts/copy-source-tree.sh "$folder/quandrel"
    (cd "$folder/quandrel" && DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        DEB_CXXFLAGS_APPEND=-Werror dpkg-buildpackage --no-sign "$@") >"$folder/build.log" 2>&1 &
    if ! wait $!; then
        tail -n 80 "$folder/build.log"
        exit 1
    fi
    grep -E '^[0-9]+% tests passed' "$folder/build.log" || true
    changes=$(ls "$folder"/quandrel_*.changes)
    tree=$(ls -d "$folder"/quandrel/obj-*)
}

# The package users install is the build the suites prove. The build makes the source package
# too, which lintian checks with the binary one.
stage "the Debian package, with its build-time tests"
package build-deb/first
first=$changes
first_tree=$tree

# The autopkgtests start as soon as the last batch has installed, beside the package's checks.
debs=(build-deb/first/quandrel_*.deb)
echo "$PWD/${debs[0]} $PWD/$(ls build-deb/first/quandrel_*.dsc)" >"$steps/package.new"
mv "$steps/package.new" "$steps/package"
tests/install/DebianPackageTest.sh "$first"

# The package's build tree has compiled the library the benchmark measures, so the benchmark
# compiles alone there. README's CMake build is configured, which writes every compile command,
# and one small program of ours is built by it, to show the hardening those flags give. reuse
# and the developer scripts' tests need no build. This work mostly keeps one processor busy or
# waits on the scripts' stand-ins, so it runs beside the next build.
developer_build() {
    cmake -DQUANDREL_BUILD_BENCHMARKS=ON -DCMAKE_VERBOSE_MAKEFILE=OFF "$first_tree" >/dev/null &&
        cmake --build "$first_tree" --target search_divisor_benchmark bare_window first_map &&
        ctest --test-dir "$first_tree" -R '^search_divisor_benchmark_runs$' --output-on-failure &&
        cmake --preset plain --fresh >/dev/null &&
        cmake --build --preset plain --target bare_window &&
        tests/install/PackagerBuildTest.sh build build/bench/bare_window &&
        ctest --preset plain --label-regex '^repository$' --output-on-failure
}
stage "beside the next stages: what only a developer's build has (benchmark, flags, repository)"
beside developer-build developer_build

if $on_x86_64; then
    # The cross build's Build-Depends are installed without the nocheck ones, some of which
    # (qt6ct) cannot be installed for two architectures at once; the tests need only what the
    # native ones give. Its tests run in dh_auto_test under qemu-user, which a toolchain file that
    # CMake reads from the environment names as the emulator of the configure debhelper makes.
    stage "the arm64 Debian package, cross-built, its tests under qemu"
    mkdir -p build-deb
    echo 'set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64;-L;/usr/aarch64-linux-gnu)' \
        >build-deb/arm64-emulator.cmake
    CMAKE_TOOLCHAIN_FILE=$PWD/build-deb/arm64-emulator.cmake package build-deb/arm64 \
        --build=binary --host-arch=arm64 --build-profiles=cross --no-check-builddeps
    tests/install/DebianPackageTest.sh "$changes"
    # README's build for arm64, configured: the flags of every compile command.
    cmake --preset arm64 --fresh >/dev/null
    tests/install/PackagerBuildTest.sh build-arm64 ""
fi

stage "the sanitized build and its fuzzers"
wait_beside sanitized-build 0
grep -E '^#[0-9]+[[:space:]]+DONE|^[0-9]+% tests passed' build-deb/sanitized-build.log

stage "what only a developer's build has"
wait_beside developer-build 40

stage "the autopkgtests of the installed package"
wait_for autopkgtest.status || exit 1
[ "$(cat "$steps/autopkgtest.status")" = 0 ] || exit 1
sed -n '/@@@@ summary/,$p' "$steps/autopkgtest.log"
stage "done"
