#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The USDA foods window read by a real assistive client: the program on a
# display and a session bus of its own, with the accessibility bus;
# tests/foods/atspi_usda_foods.py reads it over AT-SPI and searches in it.
# Skips (77) only when the buses cannot start.
# atspi_usda_foods_test.sh FIGUREL
set -u
figurel=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../app/atspi_session.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

"$figurel" --dialog usda-foods >"$work/out.txt" 2>&1 &
pid=$!
if ! PYTHONPATH="$here/../app" "$python" "$here/atspi_usda_foods.py"; then
  echo "--- program output:"; cat "$work/out.txt"
  exit 1
fi
