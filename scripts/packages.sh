# The Debian packages the program needs to build and run, and those its tests add.
# shellcheck shell=bash
build_packages=(g++ cmake make pkgconf qt6-base-dev qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-gfs-didot locales-all)
test_packages=(libgtest-dev libbenchmark-dev)
