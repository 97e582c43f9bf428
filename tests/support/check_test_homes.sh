#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After the tests: none left anything in its temporary folder, where a
# user's own TMPDIR would have kept it: check_test_homes.sh ROOT
set -euo pipefail
root=$1
left=$(find "$root" -mindepth 3 -path "$root/*/tmp/*" -prune -print)
[ -z "$left" ] || { printf 'left in a test'"'"'s TMPDIR: %s\n' $left >&2; exit 1; }
echo "no test left a file in its TMPDIR"
