#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Lints the manual page with every groff warning on. groff reports a problem on stderr and still
# succeeds, so any output fails.
set -euo pipefail
page=$1
report=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$report" ]; then
    echo "FAIL: groff on $page: $report" >&2
    exit 1
fi
