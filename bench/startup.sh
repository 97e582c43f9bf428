#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start of figurel, up to its maximised main window with a new day
# and the banner, idle, and its end as File > Exit ends it, against a bare Qt 6
# window doing the same (and against one furnished with a menu bar, a
# toolbar, a status bar and a multiple-document area, as any such program
# is); and the same start with a personal food file of 60,000 lines, or with
# a day of 0 to 10,000 foods to open. The runs take turns
# (bench/start_rounds.py):
# bench/startup.sh OUT.json [ROUNDS [REPEATS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${FIGUREL_BENCH_TREE:-$root/build-bench}
out=$1
rounds=${2:-30}
repeats=${3:-3}
"$root/scripts/setup"
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIGUREL_BENCH=ON -DFIGUREL_FUZZ=OFF >/dev/null
cmake --build "$tree" --target figurel figurel_bare_window figurel_start_timer figurel_bench_files

# Each command in a folder of its own, as its current directory, with a
# settings file of its own holding the first-run answers, so no question
# waits for a user and what one run saves is what its next run reads.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME=$work/state
folder() {
  mkdir -p "$work/$1"
  cp "$root/tests/support/first-run-answered.INI" "$work/$1/figurel.INI"
  echo "$work/$1"
}
figurel=$tree/app/figurel
commands=$(
  entry() { printf '{"name": "%s", "cwd": "%s", "command": ["env", "FIGUREL_INI=%s/figurel.INI"' "$1" "$2" "$2"; shift 2
            printf ', "%s"' "$@"; printf ']},'; }
  entry "bare window" "$(folder bare)" "$tree/bench/figurel_bare_window"
  entry "furnished window" "$(folder furnished)" "$tree/bench/figurel_bare_window" --furnished
  entry "new day" "$(folder new)" "$figurel" --quit-after-start
  userfood=$(folder userfood)
  "$tree/bench/figurel_bench_files" userfood "$userfood/userfood.txt" 60000
  entry "new day, 60000 personal foods" "$userfood" "$figurel" --quit-after-start
  for foods in 0 10 100 200 400 1000 10000; do
    day=$(folder "day$foods")
    "$tree/bench/figurel_bench_files" day "$day/day.fg3" "$foods"
    entry "day of $foods foods" "$day" "$figurel" --quit-after-start "$day/day.fg3"
  done
)
commands="[${commands%,}]"

timing=(python3 "$root/bench/start_rounds.py" "$tree/bench/figurel_start_timer" "$rounds" "$repeats" "$out")
# A desktop's X server lives on between programs; a virtual one that resets
# itself as each program ends would add its own reset to the next start.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${timing[@]}" <<<"$commands"
else
  "${timing[@]}" <<<"$commands"
fi
