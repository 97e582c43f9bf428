#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop tells a day file by its first bytes as well as by its name:
# the file type is installed into a MIME database of the test's own, and
# GIO and xdg-mime are asked about days without an extension.
# mime_magic_test.sh MIME_XML FIGUREL-CLI
set -euo pipefail
xml=$1
cli=$2
source "$(dirname "$0")/../cli/test_lib.sh"
for tool in update-mime-database gio xdg-mime; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
mkdir -p data/mime/packages
cp "$xml" data/mime/packages/figurel.xml
update-mime-database data/mime 2>/dev/null
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
day=application/x-figurel-day

"$cli" new breakfast && "$cli" add breakfast breakfast 0 100
# The first food in the last meal: five empty meals before it.
"$cli" new late && "$cli" add late "snack - evening" 5 10
"$cli" new both.fg3 && "$cli" add both.fg3 lunch 27 && "$cli" add both.fg3 dinner 688
"$cli" new empty
printf 'breakfast\n' >text
printf '\x00\x00\xff\xff\x00\x00\x05\x00CFooX' >almost
for case in "breakfast:$day" "late:$day" "both.fg3:$day" "empty:application/octet-stream" \
            "text:text/plain" "almost:application/octet-stream"; do
  expect "${case%%:*} is ${case#*:}" "${case#*:}" "$(type_of "${case%%:*}")"
done
# xdg-mime asks GIO on this desktop.
expect "xdg-mime names a day without extension" "$day" \
  "$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype late)"
echo "mime magic: days are told by their first bytes"
