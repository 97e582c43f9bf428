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
if [ -z "${ATSPI_TEST_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs it)"; exit 1; }
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- env ATSPI_TEST_DISPLAY=1 "$0" "$@"
fi

source "$here/program_workspace.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

bus=
for _ in $(seq 100); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.2
done
if [ -z "$bus" ]; then
  echo "SKIP: the accessibility bus did not start"
  exit 77
fi
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/setup installs it)"; exit 1; }

"$figurel" -e --help-topic keyboard.html >"$work/out.txt" 2>&1 &
pid=$!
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
