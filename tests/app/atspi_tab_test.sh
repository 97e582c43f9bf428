#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tab round the day window and round every dialog of the real program, read
# by a real assistive client (tests/app/atspi_tab.py): each stop focused as
# told, named, with a role that says what it is. The dialogs are those
# `figurel --help` names. Skips (77) only when the buses cannot start.
# atspi_tab_test.sh FIGUREL
set -u
figurel=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/atspi_session.sh"

# Breakfast: food 0, 100 g, and food 27, amount 204.
"$python" -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(sys.argv[1]))' \
  0200ffff0000050043466f6f640000640001801b00cc0000000000000000000000 > DAY.CV

# walk "ARGUMENTS OF FIGUREL" [NAME OF A STOP...]
walk() {
  echo "=== figurel $1"
  # shellcheck disable=SC2086 # the arguments are words of this script's own
  "$figurel" $1 >"$work/out.txt" 2>&1 &
  pids=($!)
  shift
  if ! "$python" "$here/atspi_tab.py" "${pids[0]}" "$@"; then
    echo "--- program output:"; cat "$work/out.txt"
    exit 1
  fi
  kill "${pids[0]}" 2>/dev/null; wait "${pids[0]}" 2>/dev/null; pids=()
}

walk DAY.CV "Sort ascending" "Sort descending" "Normal order" "Reverse order" "Nutritional analysis" "I Eat"
dialogs=$("$figurel" --help | sed -n 's/^ *NAME: //p' | tr ',' ' ')
[ -n "$dialogs" ] || fail "figurel --help names no dialogs"
for name in $dialogs; do
  walk "--dialog $name"
done
echo PASS
