#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel --dialog NAME --screenshot FILE ends with a picture for every
# dialog, with the first-run answers stored and without them (then a dialog
# that asks first is pictured with its question).
# dialog_screenshot_test.sh FIGUREL
set -euo pipefail
figurel=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/program_workspace.sh"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

names=$("$figurel" --help | sed -n 's/^ *NAME: //p' | tr -d ',')
[ -n "$names" ] || fail "--help names no dialogs"
for settings in answered none; do
  [ "$settings" == none ] && rm -f figurel.INI
  for name in $names; do
    rm -f shot.png
    status=0; timeout 30 "$figurel" --dialog "$name" --screenshot shot.png >out.txt 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "--dialog $name (settings $settings) ended with $status: $(cat out.txt)"
    [ "$(head -c 4 shot.png | od -An -tx1 | tr -d ' ')" == 89504e47 ] ||
      fail "--dialog $name (settings $settings) saved no picture"
  done
done
echo "figurel: every dialog's screenshot ends"
