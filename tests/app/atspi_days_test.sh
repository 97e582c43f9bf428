#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The days overview read by a real assistive client: the program on a
# display and a session bus of its own, with the accessibility bus, over a
# folder of two days and a damaged file; tests/app/atspi_days.py reads its
# table and chart over AT-SPI. Skips (77) only when the buses cannot start.
# atspi_days_test.sh FIGUREL FIGUREL-CLI
set -u
figurel=$(realpath "$1")
cli=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/atspi_session.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

mkdir days && cd days
"$cli" new 2027-01-02.fg3 && "$cli" add 2027-01-02.fg3 breakfast 0 100 && "$cli" add 2027-01-02.fg3 dinner 688 150
"$cli" new 2027-01-03.fg3 && "$cli" add 2027-01-03.fg3 lunch 27
printf 'junk' > bad.fg3
energy=$("$cli" days 2027-01-02.fg3 | awk -F'\t' 'NR == 2 { print $4 }')

"$figurel" --dialog days-overview >"$work/out.txt" 2>&1 &
pid=$!
if ! "$python" "$here/atspi_days.py" "$PWD" "$energy"; then
  echo "--- program output:"; cat "$work/out.txt"
  exit 1
fi
