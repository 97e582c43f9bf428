#!/usr/bin/env bash
# Times the start of figurel, up to its maximised main window with a new day
# and the banner, idle, against a bare Qt 6 window doing the same:
# bench/startup.sh [hyperfine options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$root/build-bench
"$root/scripts/setup"
if ! command -v hyperfine >/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends hyperfine
fi
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIGUREL_BENCH=ON -DFIGUREL_FUZZ=OFF >/dev/null
cmake --build "$tree" --target figurel figurel_bare_window

# A settings file of its own with the first-run answers, so no question
# waits for a user, in a folder of its own, so no personal food file is read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/support/first-run-answered.INI" "$work/figurel.INI"
cd "$work"
export FIGUREL_INI=$work/figurel.INI

# hyperfine splits each command into words itself.
figurel=$(printf '%q --quit-after-start' "$tree/app/figurel")
bare=$(printf '%q' "$tree/bench/figurel_bare_window")
timing=(hyperfine --warmup 3 --runs 40 --shell=none --command-name figurel "$figurel" --command-name "bare Qt window" "$bare" "$@")
# A desktop's X server lives on between programs; a virtual one that resets
# itself as each program ends would add its own reset to the next start.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${timing[@]}"
else
  "${timing[@]}"
fi
