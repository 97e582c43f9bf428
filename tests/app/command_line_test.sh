#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's own options work where there is no display at all,
# and a wrong one is refused before anything starts.
set -euo pipefail
figurel=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

status=0; out=$(nodisplay "$figurel" --version 2>&1) || status=$?
[ "$status $out" == "0 figurel $version" ] || fail "--version: $status $out"
for option in --help -h; do
  status=0; out=$(nodisplay "$figurel" "$option" 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "$option ended with $status: $out"
  grep -q '^Usage: figurel ' <<<"$out" || fail "$option shows no usage: $out"
  grep -q -- '--version' <<<"$out" || fail "$option does not name --version"
done
status=0; out=$(nodisplay "$figurel" --frobnicate 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
grep -q '^figurel: unknown option --frobnicate$' <<<"$out" || fail "an unknown option is not named: $out"
# Names that need no window system to be found wrong.
for wrong in "--dialog nosuch:no dialog named nosuch" "--help-topic nosuch.html:no help topic nosuch.html" \
             "--help-topic index.html#nowhere:no help topic index.html#nowhere"; do
  status=0; out=$(nodisplay "$figurel" ${wrong%%:*} 2>&1) || status=$?
  [ "$status" -eq 2 ] || fail "${wrong%%:*} ended with $status: $out"
  grep -q "^figurel: ${wrong#*:}" <<<"$out" || fail "${wrong%%:*} is not named: $out"
done
grep -q 'recording-a-day.html' <<<"$out" || fail "a wrong help topic does not list the pages: $out"
echo "figurel: command-line checks passed"
