#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, stopped with days unsaved, gives them back at its next
# start, on a display of its own:
# - a food added to a new day and to an opened day, a kill -9 three seconds
#   later: the next start offers both; Recover opens them changed, with
#   their foods, and Save writes the opened day's own file;
# - the same with SIGTERM, at once: the program writes them and ends by
#   itself, asking nothing;
# - beside a good journal, a damaged one and a FIFO: the start says so once
#   for each, waits on nothing, offers the good one and keeps the others;
# - Later keeps the journals for the next start, Discard removes them, and
#   a normal exit leaves none; a day handed to the running program does not
#   bring the question back.
# recovery_test.sh FIGUREL FIGUREL-CLI
set -euo pipefail
figurel=$(realpath "$1")
cli=$(realpath "$2")
if [ -z "${RECOVERY_TEST_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env RECOVERY_TEST_DISPLAY=1 "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/program_workspace.sh"
pid=
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
journals=$XDG_STATE_HOME/figurel/recovery

source "$(dirname "$(realpath "$0")")/window_driving.sh"
focus_frame() {
  xdotool windowfocus --sync "$frame"
  sleep 0.5
}
journal_count() { find "$journals" -maxdepth 1 -name '*.journal' -type f 2>/dev/null | wc -l; }
breakfast_foods() { "$cli" show "$1" | grep -c '^BREAKFAST' || true; }
# The recovery dialog's answer, once it shows.
answer() {
  xdotool windowfocus --sync "$(window_named '^Recover Unsaved Days$')"
  sleep 0.3
  press "$1"
  gone '^Recover Unsaved Days$'
}

# One food in a new day, one in monday.fg3, handed to the running program.
edit_two_days() {
  "$cli" new monday.fg3 >/dev/null
  start
  focus_frame
  press Escape  # the banner
  press space   # "I Eat": the first food of the group
  "$figurel" "$work/monday.fg3"
  window_named 'monday\.fg3' >/dev/null
  focus_frame
  press space
}

# Both days come back changed; Save writes monday.fg3, Save As the other.
recover_both() {
  local how=$1
  [ "$(journal_count)" -eq 2 ] || fail "$how: $(journal_count) journals, not 2: $(ls -la "$journals")"
  start
  answer Return  # Recover is the default
  window_named 'monday\.fg3\*' >/dev/null || fail "$how: monday.fg3 is not back changed"
  [ "$(breakfast_foods monday.fg3)" -eq 0 ] || fail "$how: the journal wrote the day file"
  press ctrl+s
  sleep 0.5
  [ "$(breakfast_foods monday.fg3)" -eq 1 ] || fail "$how: Save did not write the recovered food to monday.fg3"
  press ctrl+F4
  window_named 'CV[0-9]*\*' >/dev/null || fail "$how: the new day is not back changed"
  press ctrl+s
  window_named 'Save' >/dev/null
  xdotool type --delay 30 "untitled-$how"
  press Return
  gone 'Save'
  [ "$(breakfast_foods "untitled-$how.fg3")" -eq 1 ] || fail "$how: the new day did not come back with its food"
  press alt+f
  press x
  ended || fail "$how: Exit after recovery did not end cleanly: $(cat "$work/out.txt")"
  [ "$(journal_count)" -eq 0 ] || fail "$how: a normal exit left journals: $(ls "$journals")"
  rm -f monday.fg3
}

edit_two_days
sleep 3
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
recover_both kill

# SIGTERM: written at once, however soon after the change, and no question.
edit_two_days
kill -TERM "$pid"
ended && fail "SIGTERM: the program ended as if all were well" || true
recover_both term

# Later keeps them; a damaged journal and a FIFO are said once each, waited
# on never; Discard removes the good ones and leaves the others.
"$cli" new monday.fg3 >/dev/null
start "$work/monday.fg3"
focus_frame
press space
kill -TERM "$pid"
ended || true
good=$(find "$journals" -name '*.journal' | head -1)
head -c 40 "$good" >"$journals/cut.journal"
mkfifo "$journals/fifo.journal"
start
answer Escape  # Later
sleep 1
! xdotool search --onlyvisible --name 'monday' >/dev/null 2>&1 || fail "Later opened the day"
# A day handed to the running program opens without the question again.
"$figurel" "$work/monday.fg3"
window_named 'monday\.fg3' >/dev/null
! xdotool search --onlyvisible --name '^Recover Unsaved Days$' >/dev/null 2>&1 || fail "the hand-over asked again"
focus_frame
press alt+f
press x
ended || fail "Exit after Later did not end cleanly"
[ -f "$good" ] || fail "Later did not keep the journal"
for bad in cut.journal fifo.journal; do
  [ "$(grep -c "$bad" "$work/out.txt")" -eq 1 ] || fail "$bad is not said once: $(cat "$work/out.txt")"
done
start
answer alt+d  # Discard
press alt+f
press x
ended || fail "Exit after Discard did not end cleanly"
[ ! -e "$good" ] || fail "Discard kept the journal"
[ -e "$journals/cut.journal" ] && [ -p "$journals/fifo.journal" ] || fail "what could not be read was removed"
echo "recovery: ok"
