#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A start launched with a startup notification id ends the desktop's
# notification: one that opens the window (Qt does it), and one that hands its
# day to the running program and ends without a window.
# startup_notice.sh FIGUREL FIGUREL-CLI
set -euo pipefail
figurel=$(realpath "$1")
cli=$(realpath "$2")
if [ -z "${STARTUP_NOTICE_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env STARTUP_NOTICE_DISPLAY=1 "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/program_workspace.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
"$cli" new day.fg3 >/dev/null

# The startup messages the root window has been sent so far, as xev logs them.
notices() { grep -c '(_NET_STARTUP_INFO_BEGIN)' "$work/xev.txt" || true; }
xev -root -event property >"$work/xev.txt" 2>&1 &
pids+=($!)
sleep 0.5

# The first start opens the window and stays.
DESKTOP_STARTUP_ID=figurel-window_TIME1 "$figurel" >"$work/out.txt" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ "$(notices)" -ge 1 ] && break
  sleep 0.2
done
[ "$(notices)" -eq 1 ] || fail "the start that opened the window left its notification: $(cat "$work/out.txt")"

# The second hands its day over and ends.
DESKTOP_STARTUP_ID=figurel-handover_TIME2 timeout 30 "$figurel" "$work/day.fg3" ||
  fail "the start that handed its day over failed"
sleep 0.5
[ "$(notices)" -eq 2 ] || fail "the start that handed its day over left its notification"
