#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page formats without a single warning, both in mandoc's lint
# and in man as a reader runs it.
set -euo pipefail
for tool in mandoc man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
status=0
for page in "$@"; do
  out=$(mandoc -T lint -W warning "$page" 2>&1) || true
  out+=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
  if [ -n "$out" ]; then
    echo "FAIL: $page"$'\n'"$out" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "man pages: no warnings in $#"
exit "$status"
