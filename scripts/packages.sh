# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# The Debian packages the tests need beyond the package's own: what building the package needs
# is its Build-Depends (debian/control), which `install-packages.sh build-deps` installs, and what
# its autopkgtests need is their Depends (debian/tests/control), read here.
# shellcheck shell=bash

# git, which gives the files a clone holds, that the package is built from.
source_packages=(git)
# The sanitized build of the code without Qt, and its fuzzers: clang, whose runtime holds
# libFuzzer; Ninja, which CMakePresets.json generates for; and of the package's Build-Depends
# those that compiling this code and its tests needs: CMake, pkg-config, MPFR and GoogleTest. It
# needs no Qt, so it compiles while the rest of the Build-Depends install; its tests run once they
# have, with every locale and Python.
sanitize_packages=(clang libclang-rt-dev ninja-build cmake pkgconf libmpfr-dev libgtest-dev)
# The developer's build: the benchmark; reuse, which reads from git which files are the project's.
test_build_packages=(libbenchmark-dev reuse)
# Checking the Debian package and testing it installed: lintian, hardening-check (devscripts) and
# autopkgtest. dpkg-buildpackage and debhelper come with the Build-Depends.
package_test_packages=(lintian devscripts autopkgtest)
# What building for arm64 takes beyond the package's Build-Depends, as build-essential does for a
# native build: Debian's cross compiler; and for the arm64 package's tests, GoogleTest for arm64
# and qemu to run them.
arm64_packages=(crossbuild-essential-arm64 libgtest-dev:arm64 qemu-user)
# What the autopkgtests need installed: their Depends, read from debian/tests/control, where each
# is a plain package name, without the package under test, which autopkgtest installs itself.
mapfile -t autopkgtest_packages < <(
    sed -n '/^Depends:/,/^[A-Z]/ { s/^Depends://; /^#/d; /^[A-Z]/d; p }' \
        "$(dirname "${BASH_SOURCE[0]}")/../debian/tests/control" |
        tr ', ' '\n\n' | sed '/^$/d; /^quandrel$/d' | sort -u)
# From Debian 13 on, KDE's Breeze style and its platform theme with the colour schemes Plasma
# hands programs: the window tests draw the window under Breeze and KDE's schemes, the
# end-to-end run under KDE's theme, where they are installed. GNOME's theme is among the
# autopkgtests' Depends.
desktop_packages=()
debian_release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")
if [ -z "$debian_release" ] || [ "${debian_release%%.*}" -ge 13 ]; then
    desktop_packages+=(kde-style-breeze plasma-integration)
fi
# Hearing the program through a screen reader (tests/e2e/orca/hear.sh): Orca, and the speech
# server and synthesizer it speaks through, which need no sound card.
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# What running the program takes beyond what building it brings: the package's own Depends, read
# from debian/control, but those dpkg-shlibdeps and debhelper work out (${...}).
mapfile -t run_packages < <(
    sed -n '/^Package:/,$ { /^Depends:/,/^[A-Z]/ { s/^Depends://; /^#/d; /^[A-Z]/d; p } }' \
        "$(dirname "${BASH_SOURCE[0]}")/../debian/control" |
        tr ', ' '\n\n' | sed '/^$/d; /^\${/d' | sort -u)
