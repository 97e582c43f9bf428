#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program read by a real assistive client: on a display and a
# session bus of its own, with the accessibility bus, a day file open and a
# dialog shown, tests/app/atspi_read.py reads them over AT-SPI.
# Skips (77) only when the buses cannot start.
# atspi_test.sh FIGUREL FIGUREL-CLI
set -u
figurel=$(realpath "$1")
cli=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
if [ -z "${ATSPI_TEST_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs it)"; exit 1; }
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- env ATSPI_TEST_DISPLAY=1 "$0" "$@"
fi

source "$here/program_workspace.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The accessibility bus, started by the session bus on demand.
bus=
for _ in $(seq 100); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.2
done
if [ -z "$bus" ]; then
  echo "SKIP: the accessibility bus did not start"
  exit 77
fi
# The system's Python, which the Debian package serves, not one a user put first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }

# Breakfast: food 0, 100 g, and food 27, amount 204.
"$python" -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(sys.argv[1]))' \
  0200ffff0000050043466f6f640000640001801b00cc0000000000000000000000 > DAY.CV
energy=$("$cli" days DAY.CV --csv | awk -F, 'NR == 2 { print $4 }')
age=$(awk -F= 'tolower($1) == "age" { print $2; exit }' figurel.INI | tr -d '\r')

"$figurel" DAY.CV >"$work/frame.txt" 2>&1 &
pids+=($!)
"$figurel" --dialog caloric-need >"$work/dialog.txt" 2>&1 &
pids+=($!)
if ! "$python" "$here/atspi_read.py" "$energy" "$age"; then
  echo "--- program output:"; cat "$work/frame.txt" "$work/dialog.txt"
  exit 1
fi
