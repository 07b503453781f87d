#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian's build daemons do, and checks it as Debian's CI does:
# sbuild, in unshare mode, in a fresh chroot that holds build-essential and the package's
# Build-Depends and nothing else, its build-time tests included; lintian on what it made; and the
# autopkgtests, by autopkgtest's unshare runner in a minimal chroot of their own, which has no
# compiler and no dpkg-dev, so that they get only what they declare. A native build is then made
# again as a binNMU, 0.1.0+b1 say, and tested the same way: a rebuild on Debian's side must pass
# too. A cross build leaves out the tests, the autopkgtests and the binNMU.
#
#   scripts/clean-build.sh [SUITE [ARCHITECTURE]]
#
# SUITE is bookworm, trixie or unstable, by default the changelog's distribution, which Debian's
# build daemons build for; ARCHITECTURE is the one to build for, by default the running system's;
# another is cross-built, as arm64 on amd64. The source package is made from what git tracks, as
# it stands in the work tree; the chroots are made by mmdebstrap and kept in ~/.cache/sbuild/; the
# source package and what sbuild makes of it go to build-clean/SUITE-ARCHITECTURE/, with the logs:
# sbuild.log and binnmu.log, and the autopkgtests' in sbuild-autopkgtest/ and
# binnmu-autopkgtest/.
#
# It runs as root or as a user with sudo, who needs ranges of subordinate ids in /etc/subuid and
# /etc/subgid; as root, where it has none, it gives itself a range that no user's can overlap.
set -euo pipefail
# Stopped, it still runs its EXIT traps, which remove what is half made.
trap 'exit 130' INT
trap 'exit 143' TERM
cd "$(dirname "$0")/.."
native=$(dpkg --print-architecture)
suite=${1:-$(dpkg-parsechangelog --show-field Distribution)}
host=${2:-$native}
case $suite in
bookworm | trixie | unstable) ;;
*) echo "SUITE is bookworm, trixie or unstable, not $suite" >&2; exit 2 ;;
esac
output=$PWD/build-clean/$suite-$host

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# sbuild 0.89 (Debian 13) sets up the chroot's network with ip; newuidmap maps the ids; the
# chroots are kept compressed with zstd; git gives the tracked files.
needed=(sbuild mmdebstrap autopkgtest uidmap iproute2 zstd dpkg-dev git)
scripts/install-packages.sh --check "${needed[@]}" ||
    "${as_root[@]}" scripts/install-packages.sh "${needed[@]}"

# useradd gives users ranges between SUB_UID_MIN and SUB_UID_MAX of /etc/login.defs (100000 to
# 600100000 on Debian), the first user 100000-165535, and usermod checks no overlap: root's range
# lies above them all, and below 2^31, which some tools read as negative.
root_first=1879048192 root_count=65536
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    [ "$(id -u)" -eq 0 ] ||
        { echo "$user has no subordinate ids: see usermod(8), --add-subuids" >&2; exit 2; }
    for file in /etc/subuid /etc/subgid; do
        if awk -F: -v first=$root_first -v count=$root_count \
            '$2 < first + count && first < $2 + $3 { found = 1 } END { exit !found }' "$file"; then
            echo "$file already gives ids among $root_first-$((root_first + root_count - 1))" >&2
            exit 2
        fi
    done
    last=$((root_first + root_count - 1))
    echo "giving root the subordinate ids $root_first-$last, which sbuild's unshare mode maps"
    usermod --add-subuids "$root_first-$last" --add-subgids "$root_first-$last" root
fi
# Debian 12's unshare (util-linux 2.38), run by root with --map-auto as autopkgtest's unshare runner
# runs it, maps the first range in the file, whoever's it is: root's goes first.
if [ "$user" = root ]; then
    for file in /etc/subuid /etc/subgid; do
        if [ "$(head -n 1 "$file" | cut -d: -f1)" != root ]; then
            { grep '^root:' "$file"; grep -v '^root:' "$file"; } >"$file.new"
            cat "$file.new" >"$file" && rm "$file.new"
        fi
    done
fi

# make_chroot VARIANT PATH: a chroot of the build machine's architecture, made once; written under
# another name and renamed when whole, so that an interrupted run leaves nothing a later one
# would take for a chroot.
make_chroot() {
    local variant=$1 path=$2
    [ -f "$path" ] && return
    mkdir -p "$(dirname "$path")"
    # Not local: the trap runs once the function has been left, on the way out of the script.
    partial_chroot=$(mktemp --dry-run "$path.partial-XXXXXX.tar.zst")
    trap 'rm -f "$partial_chroot"' EXIT
    mmdebstrap --mode=unshare --variant="$variant" "$suite" "$partial_chroot"
    mv "$partial_chroot" "$path"
    trap - EXIT
}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sbuild
# The build's, with build-essential; sbuild adds the Build-Depends.
chroot=$cache/$suite-$native.tar.zst
make_chroot buildd "$chroot"
# The autopkgtests' testbed: Debian's essential packages and apt, as debci's.
testbed=$cache/$suite-$native-minbase.tar.zst
[ "$host" != "$native" ] || make_chroot minbase "$testbed"

# The source package, from what git tracks alone: the work tree's tracked files, changed or not,
# through an index of their own; untracked files stay out.
rm -rf "$output"
mkdir -p "$output/quandrel"
index=$(mktemp)
trap 'rm -f "$index"' EXIT
cp "$(git rev-parse --git-path index)" "$index"
GIT_INDEX_FILE=$index git add --update
git archive "$(GIT_INDEX_FILE=$index git write-tree)" | tar -C "$output/quandrel" -xf -
rm -f "$index"
trap - EXIT
(cd "$output" && dpkg-source --build quandrel >/dev/null)
rm -rf "$output/quandrel"
dsc=$(ls "$output"/quandrel_*.dsc)

# The chroot is named by its path; the distribution is the changelog's, which the .changes names.
distribution=$(dpkg-parsechangelog --show-field Distribution)
options=(--chroot-mode=unshare --chroot="$chroot" --dist="$distribution" --build-dir="$output"
    --no-run-piuparts --nolog)
if [ "$host" != "$native" ]; then
    options+=(--host="$host" "--profiles=cross,nocheck" --no-run-lintian --no-run-autopkgtest)
else
    # Debian 12's lintian is older than the policy the package follows, Debian 13's: it knows
    # neither the Standards-Version nor a tag the overrides name for Debian 13, and says so.
    lintian_options="--pedantic"
    [ "$suite" != bookworm ] ||
        lintian_options+=" --suppress-tags newer-standards-version,alien-tag"
    options+=(--run-lintian --lintian-opts="$lintian_options" --run-autopkgtest
        --autopkgtest-root-arg=)
fi

status=0
# build NAME OPTIONS...: one sbuild run, its log NAME.log; fails unless the build, lintian and the
# autopkgtests all passed.
build() {
    local name=$1
    shift
    local log=$output/$name.log started=$SECONDS
    local run_status=0
    # The testbed's package lists are brought up to date first, as debci does: the chroot is
    # kept, and mmdebstrap leaves none in it. The runner comes last among autopkgtest's
    # arguments: what follows its -- is the runner's. The list is given whole, in a configuration
    # file of the build's own (SBUILD_CONFIG, read after ~/.sbuildrc): in unshare mode
    # Debian 13's sbuild starts it from "-- unshare --release DIST --arch ARCH" and adds what
    # --autopkgtest-opt gives after that, where autopkgtest's own options no longer reach it.
    local config=$output/$name.sbuildrc
    cat >"$config" <<CONFIG
\$autopkgtest_opts = ['--apt-upgrade', '--output-dir=$output/$name-autopkgtest',
    '--', 'unshare', '--release', '$suite', '--tarball', '$testbed'];
1;
CONFIG
    SBUILD_CONFIG=$config sbuild "${options[@]}" "$@" "$dsc" >"$log" 2>&1 || run_status=$?
    local summary
    summary=$(grep -E '^(Status|Fail-Stage|Lintian|Autopkgtest|Build-Time|Install-Time):' "$log" ||
        true)
    echo "$summary"
    if [ "$run_status" -ne 0 ] || ! grep -qx 'Status: successful' <<<"$summary"; then
        tail -n 40 "$log"
        [ "$run_status" -ne 0 ] || run_status=1
    elif [ "$host" = "$native" ] && ! grep -qxE 'Lintian: (pass|info)' <<<"$summary"; then
        sed -n '/^Running lintian/,/^| Post Build/p' "$log" | grep -E '^[EWIPNX]: ' || true
        run_status=1
    elif [ "$host" = "$native" ] && ! grep -qx 'Autopkgtest: pass' <<<"$summary"; then
        grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)|^end-to-end runs that failed' "$log" || true
        run_status=1
    fi
    echo "$name for $suite on $host: status $run_status after $((SECONDS - started)) s; log: $log"
    [ "$run_status" -eq 0 ] || status=1
}

build sbuild
if [ "$host" = "$native" ]; then
    # The binNMU's changelog entry, and with it the .changes, names whoever made it, on this
    # machine: lintian finds root, or a mail host that is no domain, in that name, which says
    # nothing of the package.
    build binnmu --make-binNMU="Rebuild to check that a binNMU builds and passes its tests." \
        --binNMU=1 --maintainer="$user <$user@$(hostname --fqdn 2>/dev/null || hostname)>" \
        --lintian-opts="--suppress-tags root-in-contact,bogus-mail-host" \
        --lintian-opts="--suppress-tags bogus-mail-host-in-debian-changelog"
fi
exit "$status"
