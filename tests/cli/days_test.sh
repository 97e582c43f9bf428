#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel-cli days: the totals of a week of day files, and what a missing or
# damaged day does to them.
set -euo pipefail
cli=$1
source "$(dirname "$0")/test_lib.sh"

"$cli" new good.fg3
"$cli" add good.fg3 breakfast 0 100
"$cli" add good.fg3 dinner 688 150
"$cli" new lunch.fg3
"$cli" add lunch.fg3 lunch 27
"$cli" add lunch.fg3 lunch 9
"$cli" new empty.fg3
printf '\x01\x00\x01\x80\x00\x00' > bad.fg3
: > zero.fg3

# Each day's row is what show gives for it.
for day in good lunch; do
  expect "$day: the day total and percents of show" \
    "$("$cli" show $day.fg3 | awk -F'\t' -v OFS='\t' '$1=="day"{print $5,$6,$7,$8,$9,$10,$11,$12}')" \
    "$("$cli" days $day.fg3 | sed -n 2p | cut -f3-)"
done

header=$'file\tfoods\tweight\tenergy\tprotein\tcarbohydrate\tfat\tfat%\tprotein%\tcarbohydrate%'
week=$(printf '%s\n' "$header" \
  $'good.fg3\t2\t250\t464\t1\t7\t4\t7\t11\t82' \
  $'lunch.fg3\t2\t219\t544\t57\t1\t32\t52\t47\t1' \
  $'empty.fg3\t0\t0\t0\t0\t0\t0\t0\t0\t100')
expect "good and empty days, and their average truncated like the plan's" \
  "$week"$'\naverage\t1.3\t156\t336\t19\t2\t12\t32\t61\t7' "$("$cli" days good.fg3 lunch.fg3 empty.fg3)"
expect "the plan agrees on the average energy" "336" \
  "$("$cli" plan --weight 180 --activity 5 --days 60 good.fg3 lunch.fg3 empty.fg3 | tail -1 | cut -f2)"

status=0
"$cli" days good.fg3 missing.fg3 lunch.fg3 bad.fg3 empty.fg3 zero.fg3 >out 2>err || status=$?
expect "unreadable days fail the command, at the end" "1" "$status"
expect "each unreadable day has its row; the average is over the others" "$(printf '%s\n' "$header" \
  $'good.fg3\t2\t250\t464\t1\t7\t4\t7\t11\t82' \
  $'missing.fg3\tunreadable\t\t\t\t\t\t\t\t' \
  $'lunch.fg3\t2\t219\t544\t57\t1\t32\t52\t47\t1' \
  $'bad.fg3\tunreadable\t\t\t\t\t\t\t\t' \
  $'empty.fg3\t0\t0\t0\t0\t0\t0\t0\t0\t100' \
  $'zero.fg3\tunreadable\t\t\t\t\t\t\t\t' \
  $'average\t1.3\t156\t336\t19\t2\t12\t32\t61\t7')" "$(cat out)"
expect "and its message" "figurel-cli: missing.fg3
Cannot find this file.
Please verify that the correct path and file name are given.
figurel-cli: bad.fg3: Unexpected file format.
figurel-cli: zero.fg3: Unexpected file format.
figurel-cli: 3 of 6 day files could not be read" "$(cat err)"

status=0
"$cli" days missing.fg3 >out 2>/dev/null || status=$?
expect "no readable day: an empty average" "1 average"$'\t\t\t\t\t\t\t\t\t' "$status $(tail -1 out)"

# CSV for spreadsheets: quoted where needed, lines ended by CR LF, every row
# as wide as the header.
cp good.fg3 'week 1, "best".fg3'
status=0
"$cli" days --csv 'week 1, "best".fg3' missing.fg3 >out 2>/dev/null || status=$?
expect "CSV" "$(printf '%s\r\n' \
  'file,foods,weight,energy,protein,carbohydrate,fat,fat%,protein%,carbohydrate%' \
  '"week 1, ""best"".fg3",2,250,464,1,7,4,7,11,82' \
  'missing.fg3,unreadable,,,,,,,,' \
  'average,2.0,250,464,1,7,4,7,11,82')" "$(cat out)"
python3 - out <<'PY' || fail "Python's csv module reads it differently"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="")))
assert rows[1][0] == 'week 1, "best".fg3' and all(len(r) == 10 for r in rows), rows
PY
# A file name a spreadsheet would run as a formula is text to it.
cp empty.fg3 '=HYPERLINK("x").fg3'
cp empty.fg3 '@SUM(1).fg3'
"$cli" days --csv '=HYPERLINK("x").fg3' '@SUM(1).fg3' >out
expect "CSV file names that look like formulas" "$(printf '%s\r\n' \
  '"'"'"'=HYPERLINK(""x"").fg3",0,0,0,0,0,0,0,0,100' \
  "'@SUM(1).fg3,0,0,0,0,0,0,0,0,100")" "$(sed -n 2,3p out)"
python3 - out <<'PY' || fail "Python's csv module reads the formula names differently"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="")))
assert rows[1][0] == "'=HYPERLINK(\"x\").fg3" and rows[2][0] == "'@SUM(1).fg3", rows
PY
expect "tab-separated rows name it as it is" '=HYPERLINK("x").fg3' "$("$cli" days '=HYPERLINK("x").fg3' | sed -n 2p | cut -f1)"

status=0; "$cli" days 2>err || status=$?
expect "days needs a file" "2 figurel-cli: days needs at least one day FILE" "$status $(head -1 err)"
status=0; "$cli" days --tsv good.fg3 2>err || status=$?
expect "an unknown option" "2 figurel-cli: unknown option --tsv (a file of that name can be given as ./--tsv)" \
  "$status $(head -1 err)"

echo "figurel-cli days: all checks passed"
