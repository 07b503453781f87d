#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Runs test.sh, as a user with sudo, in a copy of the scripts it runs, against stand-ins for sudo,
# apt-get, dpkg, dpkg-buildpackage and cmake, and provokes one fault a case. Every install after
# the first two, and every build that does not fail, takes a minute. Each fault must end the run
# within seconds of it, well before then, with a failure, its cause shown, and no process of the
# run left. Each stand-in that fails marks the moment in $STUBS/fault.
#   TestRunFaultsTest.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
stubs=$scratch/stubs
export STUBS=$scratch/state
# Whatever a failed case left running goes with the scratch folder.
trap 'kill $(cat "$STUBS"/pids "$STUBS"/root.pid 2>/dev/null) 2>/dev/null || true; rm -rf "$scratch"' EXIT

tree=$scratch/tree
mkdir -p "$tree/debian/tests" "$stubs"
cp -r "$source_dir/test.sh" "$source_dir/scripts" "$tree/"
cp "$source_dir/debian/control" "$tree/debian/"
cp "$source_dir/debian/tests/control" "$tree/debian/tests/"

cat >"$stubs/id" <<'STUB'
#!/usr/bin/env bash
[ "$1" = -u ] && { echo 1000; exit 0; }
exec /usr/bin/id "$@"
STUB
# sudo runs what it is given as the process it was started as, the root side.
cat >"$stubs/sudo" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = -v ]; then
    [ "$FAULT" = sudo-refused ] || exit 0
    touch "$STUBS/fault"
    echo "Sorry, user tester may not run sudo on testhost." >&2
    exit 1
fi
[ "$1" != -n ] || shift
echo $$ >"$STUBS/root.pid"
exec "$@"
STUB
cat >"$stubs/dpkg" <<'STUB'
#!/usr/bin/env bash
case $1 in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) echo arm64 ;;
esac
STUB
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
case $1 in
--simulate) exit 0 ;;
update)
    [ "$FAULT" = apt-get-update-fails ] || exit 0
    touch "$STUBS/fault"
    echo "E: The repository 'http://deb.example.org/debian bookworm Release' does not have a Release file." >&2
    exit 100
    ;;
esac
# The builds wait for the first two installs; every later one takes a minute.
mkdir "$STUBS/installed-once" 2>/dev/null && exit 0
mkdir "$STUBS/installed-twice" 2>/dev/null && exit 0
echo $$ >>"$STUBS/pids"
exec sleep 60
STUB
cat >"$stubs/dpkg-buildpackage" <<'STUB'
#!/usr/bin/env bash
echo $$ >>"$STUBS/pids"
touch "$STUBS/building"
if [ "$FAULT" = build-fails ]; then
    touch "$STUBS/fault"
    echo "dh_auto_configure: error: cmake .. returned exit code 1" >&2
    exit 25
fi
exec sleep 60
STUB
# The sanitized build, which runs beside the package's from the first batch on.
cat >"$stubs/cmake" <<'STUB'
#!/usr/bin/env bash
echo $$ >>"$STUBS/pids"
if [ "$FAULT" = sanitized-build-fails ]; then
    touch "$STUBS/fault"
    echo "CMake Error: Could not read presets from $PWD" >&2
    exit 1
fi
exec sleep 60
STUB
chmod +x "$stubs"/*

# Whether any of the processes listed in the files given still runs.
any_running() {
    local pid
    for pid in $(cat "$@" 2>/dev/null); do
        kill -0 "$pid" 2>/dev/null && return 0
    done
    return 1
}

failures=0
fail() {
    echo "FAIL: $fault: $*" >&2
    failures=$((failures + 1))
}
# Each case: the fault, and what the run must say of it, each part between & somewhere.
while IFS='|' read -r fault cause; do
    rm -rf "$STUBS" "$tree/build-deb"
    mkdir -p "$STUBS"
    SECONDS=0
    FAULT=$fault PATH="$stubs:$PATH" "$tree/test.sh" >"$scratch/output" 2>&1 </dev/null &
    run=$!
    if [ "$fault" = root-side-killed ]; then
        # Killed while the build runs and the second batch installs.
        until [ -e "$STUBS/building" ] || [ $SECONDS -ge 30 ]; do
            sleep 0.2
        done
        kill -KILL "$(cat "$STUBS/root.pid")"
        touch "$STUBS/fault"
    fi
    status=0
    wait "$run" || status=$?
    [ "$status" -ne 0 ] || fail "test.sh succeeded"
    if [ -e "$STUBS/fault" ]; then
        ended_after=$(($(date +%s) - $(stat -c %Y "$STUBS/fault")))
        [ "$ended_after" -le 10 ] || fail "test.sh ended ${ended_after} s after the fault"
    else
        fail "the fault never came"
    fi
    IFS='&' read -ra causes <<<"$cause"
    for cause in "${causes[@]}"; do
        grep -qF -- "$cause" "$scratch/output" || fail "the output does not say '$cause'"
    done
    # What the root side stops ends within its poll of half a second.
    sleep 2
    ! any_running "$STUBS/pids" "$STUBS/root.pid" || fail "processes of the run still run"
    [ "$failures" -eq 0 ] || { cat "$scratch/output" >&2; exit 1; }
done <<'CASES'
sudo-refused|may not run sudo
apt-get-update-fails|does not have a Release file&what runs as root failed (exit status 100):
build-fails|dh_auto_configure: error
sanitized-build-fails|sanitized-build failed (exit status 1):&CMake Error: Could not read presets
root-side-killed|what runs as root failed (killed):
CASES
