#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
# Copies the tree as a clone holds it, with the changes not yet committed, into the folder given:
# what git tracks and what it would track, not what it ignores (the build folders), nor what was
# deleted from the work tree. Outside a git checkout, everything but the build folders.
#
#   scripts/copy-source-tree.sh FOLDER
set -euo pipefail
destination=$1
cd "$(dirname "$0")/.."
mkdir -p "$destination"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 -r sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' sh |
        tar --null --files-from=- -cf - | tar -C "$destination" -xf -
else
    tar --exclude-vcs --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$destination" -xf -
fi
