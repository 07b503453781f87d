#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Runs scripts/install-packages.sh against stand-ins for dpkg, dpkg-query and apt-get on an amd64
# system that has arm64 enabled, and checks which packages it asks apt-get for.
set -euo pipefail
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

# dpkg-query answers from $stubs/installed, whose lines are "name architecture status", in the
# format it is given.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
format='${Status}\n'
for argument in "$@"; do
    [[ $argument == -f=* ]] && format=${argument#-f=}
done
name=${!#}
wanted=${name#*:}
[[ $name == *:* ]] || wanted=*
found=false
while read -r package architecture status; do
    # shellcheck disable=SC2053
    if [ "$package" = "${name%%:*}" ] && [[ $architecture == $wanted ]]; then
        line=${format//'${Architecture}'/$architecture}
        printf '%b' "${line//'${Status}'/${status//_/ }}"
        found=true
    fi
done <"$(dirname "$0")/installed"
$found || { echo "dpkg-query: no packages found matching $name" >&2; exit 1; }
STUB
cat >"$stubs/dpkg" <<'STUB'
#!/usr/bin/env bash
case $1 in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) echo arm64 ;;
--audit) ;;
*) echo "dpkg $*" >>"$(dirname "$0")/asked" ;;
esac
STUB
# apt-get records what it is asked to install, one line per call; simulating an install, it
# shows as an upgrade each package named in $stubs/upgrades, and simulating an upgrade of
# everything, all of them.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = --simulate ]; then
    # The Build-Depends are missing while $stubs/build-dep-fails exists.
    [ "$2" = build-dep ] && [ -e "$(dirname "$0")/build-dep-fails" ] && echo "Inst debhelper (13)"
    if [ "$2" = dist-upgrade ]; then
        sed '/^$/d; s/.*/Inst & [1.0] (2.0 Debian:13 [amd64])/' "$(dirname "$0")/upgrades"
        exit 0
    fi
    [ "$2" = install ] || exit 0
    for package in "${@:3}"; do
        grep -qx "$package" "$(dirname "$0")/upgrades" 2>/dev/null &&
            echo "Inst $package [1.0] (2.0 Debian:13 [amd64])"
    done
    exit 0
fi
[ "$1" = build-dep ] && [ -e "$(dirname "$0")/build-dep-fails" ] && exit 100
[ "$1" = install ] || exit 0
shift
packages=()
for argument in "$@"; do
    [[ $argument == -* ]] || packages+=("$argument")
done
echo "${packages[*]}" >>"$(dirname "$0")/asked"
STUB
chmod +x "$stubs"/*

failures=0
# Each case: what is installed; the names asked for; what apt-get must be asked to install, a
# line per call; and the packages whose install would upgrade an installed one.
check() {
    local installed=$1 asked_for=$2 expected=$3 upgrades=${4:-}
    printf '%b' "$installed" >"$stubs/installed"
    printf '%s\n' $upgrades >"$stubs/upgrades"
    rm -f "$stubs/asked"
    # shellcheck disable=SC2086
    PATH="$stubs:$PATH" bash "$script" $asked_for >/dev/null
    local got
    got=$(cat "$stubs/asked" 2>/dev/null || true)
    if [ "$got" != "$expected" ]; then
        echo "FAIL: installed '$installed', asked for '$asked_for':" \
            "expected apt-get install '$expected', got '$got'" >&2
        failures=$((failures + 1))
    fi
}

ok=install_ok_installed
# Only another architecture's package: the native one is still missing.
check "libmpfr-dev arm64 $ok\n" "libmpfr-dev" "libmpfr-dev"
check "libmpfr-dev amd64 $ok\n" "libmpfr-dev" ""
check "libmpfr-dev amd64 $ok\nlibmpfr-dev arm64 $ok\n" "libmpfr-dev libmpfr-dev:arm64" ""
# The other way round: the native package does not stand in for the one asked for by name.
check "libmpfr-dev amd64 $ok\n" "libmpfr-dev:arm64" "libmpfr-dev:arm64"
# A package for every architecture counts for the native one.
check "fonts-liberation all $ok\n" "fonts-liberation" ""
# Removed with its configuration kept, or half unpacked, is not installed.
check "git amd64 deinstall_ok_config-files\n" "git" "git"
check "git amd64 install_ok_unpacked\n" "git" "git"
check "" "git cmake:amd64" "git cmake:amd64"
# Batches install in order; one that would upgrade an installed package, which a build running
# beside it may compile against, goes first, before anything is built.
check "" "git --then cmake --then ninja-build" $'git\ncmake\nninja-build'
check "" "git --then cmake --then make ninja-build" $'git make ninja-build\ncmake' "ninja-build"
# An upgrade waiting for a package that no batch needs changes no order.
check "" "git --then cmake --then ninja-build" $'git\ncmake\nninja-build' "libc6"

# With --status-dir, a batch whose Build-Depends fail to install fails, though the packages named
# beside them install, and the batches after it are not tried.
touch "$stubs/build-dep-fails"
status_dir=$(mktemp -d -p "$stubs")
printf '' >"$stubs/installed"
PATH="$stubs:$PATH" bash "$script" --status-dir "$status_dir" build-deps git --then cmake \
    >/dev/null || true
if [ "$(cat "$status_dir/batch-1.status" 2>/dev/null)" != 100 ] || [ -e "$status_dir/batch-2.status" ]; then
    echo "FAIL: a failed build-dep left batch 1 '$(cat "$status_dir/batch-1.status" 2>/dev/null)'" \
        "and batch 2 $(ls "$status_dir")" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
