#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel-cli recipe: a meal of a day kept as one personal food, its serving
# the meal's weight and its values the meal's totals.
set -euo pipefail
cli=$1
source "$(dirname "$0")/test_lib.sh"
refused() {  # refused WHAT MESSAGE COMMAND...: fails, says so, writes nothing
  local what=$1 message=$2; shift 2
  local before; before=$(cat userfood.txt 2>/dev/null | sha256sum)
  local status=0; "$cli" "$@" >out 2>err || status=$?
  expect "$what: the status" "1" "$status"
  # A personal food file that is not used is said first; the refusal follows.
  expect "$what: the message" "$message" \
    "$(grep -v -e "is not a plain text file!" -e "^The personal food database is not used.$" err)"
  expect "$what: nothing printed" "" "$(cat out)"
  expect "$what: the file is as it was" "$before" "$(cat userfood.txt 2>/dev/null | sha256sum)"
}

# Human milk by the cup (246 g) and a tablespoon of butter (14 g) for dinner.
"$cli" new day.fg3
"$cli" add day.fg3 dinner 0
"$cli" add day.fg3 DINNER 565
expect "the line written is printed" '"Milk and butter",260,272,2,17,20' \
  "$("$cli" --userfood userfood.txt recipe day.fg3 4 --name "Milk and butter")"
expect "and is the file's first line" '"Milk and butter",260,272,2,17,20' "$(cat userfood.txt)"
expect "it reads back as food 691, one serving the meal" $'691\tMilk and butter\t\t0\t1.0\t260\t272\t2\t17\t20' \
  "$("$cli" --userfood userfood.txt food 691 | tail -1)"

# A meal holding a personal food totals it by its own values.
"$cli" --userfood userfood.txt add day.fg3 lunch 691 130
expect "a meal of personal foods" '"Half of it ""again""",130,136,1,8,10' \
  "$("$cli" --userfood userfood.txt recipe day.fg3 lunch --name 'Half of it "again"' | sed "s/''/\"\"/g")"

refused "an empty meal" "figurel-cli: BREAKFAST of day.fg3 holds no food; nothing was written" \
  --userfood userfood.txt recipe day.fg3 breakfast --name Nothing
refused "an empty name" "figurel-cli: the name is empty; nothing was written" \
  --userfood userfood.txt recipe day.fg3 dinner --name ' '
mkdir folder
refused "not a regular file" "figurel-cli: folder is not a regular file; nothing was written" \
  --userfood folder recipe day.fg3 dinner --name Stew
"$cli" add day.fg3 5 567 5000
refused "totals too large for an entry" \
  "figurel-cli: Energy 43800 kcal is not 0 to 32767, as an entry holds it; nothing was written" \
  --userfood userfood.txt recipe day.fg3 5 --name Ghee
refused "a day that is not there" "$(printf 'figurel-cli: missing.fg3\nCannot find this file.\nPlease verify that the correct path and file name are given.')" \
  --userfood userfood.txt recipe missing.fg3 dinner --name Stew

status=0; "$cli" recipe day.fg3 dinner >out 2>err || status=$?
expect "without --name: a usage error" "2" "$status"

echo "figurel-cli recipe: all checks passed"
