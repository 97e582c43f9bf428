#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page formats without a single warning: mandoc's lint where
# it is installed, else groff with every warning turned on.
set -euo pipefail
status=0
for page in "$@"; do
  if command -v mandoc >/dev/null; then
    out=$(mandoc -T lint -W warning "$page" 2>&1) || true
  else
    out=$(groff -ww -z -man "$page" 2>&1) || true
  fi
  if [ -n "$out" ]; then
    echo "FAIL: $page"$'\n'"$out" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "man pages: no warnings in $#"
exit "$status"
