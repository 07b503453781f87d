#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Runs scripts/copy-source-tree.sh in a small git checkout and checks what it copies: what git
# tracks and what it would track, not what it ignores, nor a tracked file deleted from the work
# tree, which is the last one git lists.
#   CopySourceTreeTest.sh COPY-SOURCE-TREE-SCRIPT
set -euo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build" "$checkout/docs"
cp "$script" "$checkout/scripts/copy-source-tree.sh"
cd "$checkout"
echo '/build/' >.gitignore
echo kept >docs/guide.md
echo gone >zz-deleted
echo built >build/program
git init -q
git add .gitignore docs scripts zz-deleted
git -c user.name=tester -c user.email=tester@example.org commit -qm fixture
echo new >untracked.md
rm zz-deleted

status=0
output=$(scripts/copy-source-tree.sh "$scratch/copy" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: copy-source-tree.sh exited $status: $output" >&2
    exit 1
fi
expected=$(printf '%s\n' .gitignore docs/guide.md scripts/copy-source-tree.sh untracked.md)
got=$(cd "$scratch/copy" && find . -type f | sed 's|^\./||' | sort)
if [ "$got" != "$expected" ]; then
    echo "FAIL: copied ${got//$'\n'/ }; expected ${expected//$'\n'/ }" >&2
    exit 1
fi
