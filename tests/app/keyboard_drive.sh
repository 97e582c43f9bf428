#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program with the keyboard alone, on a display of its own:
# eats two foods, saves the day through the file dialog, opens and closes
# the dialogs of the menus by their mnemonics, then exits, once with the
# day saved and once with an unsaved change it declines to save; last, saves
# over a food figurel-cli added to the open day, asked first.
# keyboard_drive.sh FIGUREL FIGUREL-CLI
set -euo pipefail
figurel=$(realpath "$1")
cli=$(realpath "$2")
if [ -z "${KEYBOARD_DRIVE_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env KEYBOARD_DRIVE_DISPLAY=1 "$0" "$@"
fi

source "$(dirname "$(realpath "$0")")/program_workspace.sh"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
unset QT_QPA_PLATFORM

source "$(dirname "$(realpath "$0")")/window_driving.sh"

start
press Escape  # the banner goes at the first key
# Focus starts on "I Eat" with the first food of the group chosen.
press space space
press ctrl+s
window_named 'Save' >/dev/null
xdotool type --delay 30 monday
press Return
gone 'Save'
[ -f monday.fg3 ] || fail "Ctrl+S and the file dialog saved no day"
shown=$("$cli" show monday.fg3)
[ "$(grep -c '^BREAKFAST' <<<"$shown")" -eq 2 ] || fail "the saved day lacks the two foods:"$'\n'"$shown"

# Every dialog of the menus opens by its mnemonics and closes with Esc:
# "MENU ITEM:TITLE".
for item in 't d:DESIRABLE WEIGHT' 't b:Body Mass Index' 't n:CALORIC NEED' 't x:Caloric Expenditure' \
  't w:Weight Control Plan' 'v n:CalvaneGraph' 'o w:SET FAT WARNING LEVEL' 'o n:NUTRIENT INTAKE PREFERENCE' \
  'o c:Select Color' 'o f:Select Font' 'h a:About Calvane Figurel'; do
  keys=${item%%:*}
  press "alt+${keys% *}"  # the menu opens before its item is chosen
  press "${keys#* }"
  window_named "${item#*:}" >/dev/null
  press Escape
  gone "${item#*:}"
done

# Saved, it ends without a question.
press alt+f
press x
ended || fail "Exit with the day saved did not end cleanly: $(cat "$work/out.txt")"

# A change not saved is asked about; No ends without touching the file.
before=$(od -An -tx1 monday.fg3)
start "$work/monday.fg3"
press space
press alt+f
press x
window_named '^Calvane Figurel$' >/dev/null  # the question
press n
ended || fail "declining to save did not end cleanly"
[ "$(od -An -tx1 monday.fg3)" == "$before" ] || fail "declining to save changed the file"

# figurel-cli adds to the open day; Save asks before it overwrites that food:
# No keeps the file as figurel-cli left it, Yes writes the program's day.
start "$work/monday.fg3"
press space
"$cli" add monday.fg3 dinner 5 245
theirs=$(od -An -tx1 monday.fg3)
press ctrl+s
window_named '^Calvane Figurel$' >/dev/null  # "changed by another program"
press n
gone '^Calvane Figurel$'
[ "$(od -An -tx1 monday.fg3)" == "$theirs" ] || fail "declining to overwrite changed the file"
press ctrl+s
window_named '^Calvane Figurel$' >/dev/null
press y
gone '^Calvane Figurel$'
shown=$("$cli" show monday.fg3)
[ "$(grep -c '^BREAKFAST' <<<"$shown")" -eq 3 ] && ! grep -q '^DINNER' <<<"$shown" ||
  fail "Yes to overwrite did not save the program's day:"$'\n'"$shown"
press alt+f
press x
ended || fail "Exit after the overwrite did not end cleanly: $(cat "$work/out.txt")"

# A dialog opened on its own has its help too.
"$figurel" --dialog caloric-need >"$work/out.txt" 2>&1 &
pid=$!
xdotool windowfocus --sync "$(window_named 'CALORIC NEED')"
press F1
window_named '^Figurel Help' >/dev/null
kill "$pid"
echo "keyboard drive: ok"
