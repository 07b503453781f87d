#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# What test.sh needs root for, in one process beside it: installing the packages in batches
# (install-packages.sh, with the arguments given), then installing the Debian package test.sh
# builds and running its autopkgtests. The two sides talk through files in STEPS, each renamed
# into place once whole:
#   batch-N.log, batch-N.status     each batch's output and, once it ends, its exit status
#   package                         from test.sh: the .deb and the .dsc to test
#   stop                            from test.sh: the run is over
#   autopkgtest/, autopkgtest.log, autopkgtest.status
#   root.status                     this side's exit status, the last thing it writes
# What it says outside a batch goes to its standard output and error. Within a second of test.sh
# (process TEST-PID) ending or asking it to stop, it stops what it is doing and ends.
#
#   root-steps.sh STEPS TEST-PID INSTALL-PACKAGES-ARGUMENT...
set -uo pipefail
steps=$1
test_pid=$2
shift 2
cd "$(dirname "$0")/.." || exit
# Each step a process group of its own, so that stopping it stops all it started.
set -m

# Writes TEXT to FILE in STEPS whole.
say() {
    echo "$2" >"$steps/$1.new" && mv "$steps/$1.new" "$steps/$1"
}
# Gives what is in STEPS to whoever made it, who removes it, and says how this side ended.
finish() {
    local status=$?
    chown -R --reference="$steps" "$steps"
    say root.status "$status"
}
trap finish EXIT
trap 'exit 143' TERM HUP
trap 'exit 130' INT

# Whether test.sh still waits for this side.
wanted() {
    [ ! -e "$steps/stop" ] && kill -0 "$test_pid" 2>/dev/null
}

# Runs a command while test.sh wants it, and returns its status. A process of its own watches
# it, so that it stops within a second of test.sh ending or asking it to, or of this process
# being killed; then this process ends too.
step() {
    "$@" &
    local job=$!
    (
        while kill -0 "$job" 2>/dev/null; do
            if ! wanted || ! kill -0 $$ 2>/dev/null; then
                kill -TERM -- "-$job" 2>/dev/null
                for ((tries = 0; tries < 10; tries++)); do
                    kill -0 "$job" 2>/dev/null || exit 0
                    sleep 0.5
                done
                kill -KILL -- "-$job" 2>/dev/null
                exit 0
            fi
            sleep 0.5
        done
    ) &
    local watcher=$! status=0
    wait "$job" || status=$?
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    if ! wanted; then
        echo "root-steps.sh: test.sh has ended; stopped $1"
        exit 0
    fi
    return "$status"
}

step scripts/install-packages.sh --status-dir "$steps" "$@" || exit

while [ ! -e "$steps/package" ]; do
    wanted || exit 0
    sleep 0.5
done
read -r deb dsc <"$steps/package"
# The package installs as apt installs it for a user, its Depends resolved, and the autopkgtests
# test what is installed, as debci tests the archive's package. Handed the .deb instead,
# autopkgtest reinstalls it from an apt repository of its own before each test, dpkg's triggers
# and all. --reinstall: a rerun's build has the version of the package the last run installed.
status=0
{
    DEBIAN_FRONTEND=noninteractive step apt-get install --reinstall -y -qq \
        --no-install-recommends "$deb" &&
        step autopkgtest --no-built-binaries --output-dir "$steps/autopkgtest" "$dsc" -- null
} >"$steps/autopkgtest.log" 2>&1 || status=$?
say autopkgtest.status "$status"
exit "$status"
