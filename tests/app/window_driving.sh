# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that drive the real program with xdotool share, sourced
# after program_workspace.sh ($work, fail): keys, waiting for a window by
# its title, for it to close and for the program to end, and starting the
# program ($figurel, with the given arguments; $pid, $frame its main window).
press() { xdotool key --delay 60 "$@"; sleep 0.4; }
# The window whose title matches, waiting for it up to ten seconds.
window_named() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  fail "no window named \"$1\": $(cat "$work/out.txt" 2>/dev/null)"
}
# Waits for the window to close; without a window manager nobody hands the
# keyboard back to the main window, so this does what one would.
gone() {
  for _ in $(seq 50); do
    if ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      xdotool windowfocus --sync "$frame"
      return 0
    fi
    sleep 0.2
  done
  fail "window \"$1\" still open"
}
ended() {
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return; }
    sleep 0.2
  done
  fail "the program did not end"
}
start() {
  "$figurel" "$@" >"$work/out.txt" 2>&1 &
  pid=$!
  frame=$(window_named '^Calvane Figurel')
  xdotool windowfocus --sync "$frame"
  sleep 0.5
}
