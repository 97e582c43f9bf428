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
source "$here/atspi_session.sh"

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
