#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel --today: today's day made empty in the days folder (the documents
# folder's Figurel until one is chosen), opened as it is once it is there,
# and a folder that cannot be made told, the program starting without a day.
# today_test.sh FIGUREL
set -euo pipefail
figurel=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/program_workspace.sh"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME"

day="$HOME/Documents/Figurel/$(date +%F).fg3"
timeout 60 "$figurel" --today --quit-after-start >/dev/null 2>&1 || fail "--today did not end"
[ -f "$day" ] || fail "--today made no $day"
[ "$(od -An -tx1 "$day" | tr -d ' \n')" == 000000000000000000000000 ] || fail "today's new day is not empty"

printf 'kept' > "$day"
timeout 60 "$figurel" --today --quit-after-start >/dev/null 2>&1 || fail "--today over a day there did not end"
[ "$(cat "$day")" == kept ] || fail "--today changed the day that was there"

: > "$work/plain"
printf '[Days]\nFolder=%s\n' "$work/plain/days" >> figurel.INI
status=0; out=$(timeout 60 "$figurel" --today --quit-after-start 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "--today with a folder that cannot be made ended with $status: $out"
grep -q "^figurel: The folder $work/plain/days could not be made.$" <<<"$out" || fail "the folder is not told: $out"
echo "figurel --today: all checks passed"
