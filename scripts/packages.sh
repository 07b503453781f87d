# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# The Debian packages the program needs to build and run, and those its tests add.
# shellcheck shell=bash
# qt6-svg-dev renders the icon theme's PNGs from the SVG icon; libxcb1-dev lets the program ask
# whether an X display can be reached before Qt gives up on it; libmpfr-dev reads and writes the
# numbers of the software ExtendedReal.
build_packages=(g++ cmake make pkgconf qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    libxcb1-dev libmpfr-dev fonts-liberation fonts-gfs-didot locales-all)
test_packages=(libgtest-dev libbenchmark-dev
    # what the test builds are generated for (CMakePresets.json)
    ninja-build
    # the colour schemes a desktop may hand the window, which the window tests draw it under
    qt6ct
    # reuse reads which files are the project's through git, leaving build folders out
    git
    # the Debian package and the installed desktop entry: building, checking, starting
    dpkg-dev file desktop-file-utils hicolor-icon-theme xvfb xauth xdotool
    # what a distribution's packager checks: the package, the AppStream entry, the manual page
    # and the licence of every file
    lintian appstream groff-base reuse
    # hardening-check, on the packaged program
    devscripts
    # glyphs for every script the locales write their times in, so that the window tests
    # measure real text
    fonts-noto-core)
# The desktops' own looks for Qt 6: GNOME's platform theme, and from Debian 13 on KDE's Breeze
# style and its platform theme with the colour schemes Plasma hands programs. The window tests
# draw the window under Breeze and KDE's schemes; the end-to-end run under GNOME's and KDE's themes.
desktop_packages=(qt6-gtk-platformtheme)
debian_release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")
if [ -z "$debian_release" ] || [ "${debian_release%%.*}" -ge 13 ]; then
    desktop_packages+=(kde-style-breeze plasma-integration)
fi
# the end-to-end test: a real X server and window manager, key presses and clicks, the
# accessibility tree a screen reader reads, and screenshots
e2e_packages=(xvfb openbox xdotool wmctrl x11-utils imagemagick dbus-daemon at-spi2-core
    python3 python3-pyatspi
    # a dark colour scheme handed to the program as desktops hand it theirs
    qt6ct
    # its second run, natively on Wayland: a headless compositor and Qt's Wayland platform
    weston qt6-wayland)
# Hearing the program through a screen reader (tests/e2e/orca/hear.sh): Orca, and the speech
# server and synthesizer it speaks through, which need no sound card
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# The sanitized build, and the fuzzer: libFuzzer ships with clang's runtime
sanitize_packages=(clang libclang-rt-dev)
# The arm64 build: Debian's cross compiler, the arm64 libraries beside the host's, and qemu to
# run its tests
arm64_packages=(crossbuild-essential-arm64 qemu-user qt6-base-dev:arm64 qt6-svg-dev:arm64
    qt6-qpa-plugins:arm64 libgl-dev:arm64 libxcb1-dev:arm64 libmpfr-dev:arm64 libgtest-dev:arm64)
# What configuring and compiling the plain build takes, from the lists above: test.sh installs it
# first, and the rest while it compiles.
compile_packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
    libmpfr-dev libgtest-dev libbenchmark-dev)
