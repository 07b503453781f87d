#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian's build daemons do: sbuild, in unshare mode, in a fresh
# chroot that holds build-essential and the package's Build-Depends and nothing else, its
# build-time tests included (a cross build leaves them out). The chroot is made by mmdebstrap and
# kept in ~/.cache/sbuild/; the source package and what sbuild makes of it go to
# build-clean/SUITE-ARCHITECTURE/, its log among them.
#
#   scripts/clean-build.sh [SUITE [ARCHITECTURE]]
#
# SUITE is bookworm or trixie, by default the running system's; ARCHITECTURE is the one to build
# for, by default the running system's; another is cross-built, as for arm64 on amd64. It runs
# as root or as a user with sudo, who needs ranges of subordinate ids in /etc/subuid and
# /etc/subgid; as root, where it has none, it gives itself some.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(dpkg --print-architecture)
suite=${1:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
host=${2:-$native}
output=$PWD/build-clean/$suite-$host

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# sbuild 0.89 (Debian 13) sets up the chroot's network with ip; newuidmap maps the ids; the
# chroot is kept compressed with zstd.
needed=(sbuild mmdebstrap uidmap iproute2 zstd dpkg-dev)
scripts/install-packages.sh --check "${needed[@]}" ||
    "${as_root[@]}" scripts/install-packages.sh "${needed[@]}"

user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    [ "$(id -u)" -eq 0 ] ||
        { echo "$user has no subordinate ids: see usermod(8), --add-subuids" >&2; exit 2; }
    echo "giving root the subordinate ids 100000-165535, which sbuild's unshare mode maps"
    usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
fi

# The chroot is of the build machine's architecture, with build-essential; sbuild adds the rest.
chroot=${XDG_CACHE_HOME:-$HOME/.cache}/sbuild/$suite-$native.tar.zst
if [ ! -f "$chroot" ]; then
    mkdir -p "$(dirname "$chroot")"
    mmdebstrap --mode=unshare --variant=buildd "$suite" "$chroot"
fi

# The source package, made from the tree as a clone holds it.
rm -rf "$output"
scripts/copy-source-tree.sh "$output/quandrel"
(cd "$output" && dpkg-source --build quandrel >/dev/null)
rm -rf "$output/quandrel"
dsc=$(ls "$output"/quandrel_*.dsc)

# The chroot is named by its path; the distribution is the changelog's, which the .changes names.
distribution=$(dpkg-parsechangelog --show-field Distribution)
options=(--chroot-mode=unshare --chroot="$chroot" --dist="$distribution" --build-dir="$output"
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --nolog)
if [ "$host" != "$native" ]; then
    options+=(--host="$host" --profiles=cross,nocheck)
fi
SECONDS=0
status=0
sbuild "${options[@]}" "$dsc" >"$output/sbuild.log" 2>&1 || status=$?
grep -E '^(Status|Fail-Stage|Build-Time|Install-Time):' "$output/sbuild.log" || tail -n 40 "$output/sbuild.log"
echo "sbuild for $suite on $host exited $status after ${SECONDS} s; log: $output/sbuild.log"
exit "$status"
