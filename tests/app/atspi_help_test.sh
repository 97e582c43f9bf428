#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help window read by a real assistive client: the program on a display
# and a session bus of its own, with the accessibility bus, opened at a page
# of the manual; tests/app/atspi_help.py reads it over AT-SPI and types into
# it. Skips (77) only when the buses cannot start.
# atspi_help_test.sh FIGUREL
set -u
figurel=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/atspi_session.sh"
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/setup installs it)"; exit 1; }

"$figurel" -e --help-topic keyboard.html >"$work/out.txt" 2>&1 &
pids+=($!)
window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Figurel Help$' 2>/dev/null | tail -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "no help window: $(cat "$work/out.txt")"
# No window manager hands the keyboard over; this does what one would.
xdotool windowfocus --sync "$window"
if ! "$python" "$here/atspi_help.py"; then
  echo "--- program output:"; cat "$work/out.txt"
  exit 1
fi
