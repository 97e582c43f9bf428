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

# Qt's own options are Qt's, and "--" ends the options: what is left is the
# day to open, reported by name when there is none.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/../support/first-run-answered.INI" "$work/figurel.INI"
started() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FIGUREL_INI="$work/figurel.INI" \
    "$figurel" --screenshot "$work/shot.png" "$@" 2>&1)
}
out=$(started -platform offscreen -style fusion) || fail "-platform offscreen did not start: $out"
grep -q -- '-platform\|fusion' <<<"$out" && fail "Qt's options were taken as a path: $out"
[ -s "$work/shot.png" ] || fail "-platform offscreen saved no picture: $out"
out=$(started -platform offscreen -- --no-such-day.fg3) || true
grep -q 'unknown option' <<<"$out" && fail "a name after -- was taken as an option: $out"
echo "figurel: command-line checks passed"
