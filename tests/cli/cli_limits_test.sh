#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel-cli at the edges of what its files can hold: personal food files
# up to and past the last food number, personal food "files" that are not
# files, a day at the most foods a day file holds, and a new day through a
# link.
set -euo pipefail
cli=$1
source "$(dirname "$0")/test_lib.sh"
# A hang or a runaway loop fails the test instead of holding it up.
run() { timeout 60 "$cli" "$@"; }

# 691 built-in foods, then one number per line up to 65535.
for lines in 64844 64845 64846; do
  seq "$lines" | sed 's/.*/"Food &",100,50/' > "foods$lines.txt"
  run --userfood "foods$lines.txt" foods > out 2> err || fail "foods with $lines lines"
  shown=$(( lines < 64845 ? lines : 64845 ))
  expect "all foods with $lines lines" "$(( 1 + 691 + shown ))" "$(wc -l < out)"
  expect "the last food with $lines lines" "$(( 690 + shown ))"$'\t'"Food $shown"$'\t\t100\t50\t0\t0\t0' \
    "$(tail -1 out)"
  if [ "$lines" -le 64845 ]; then
    expect "no warning with $lines lines" "" "$(cat err)"
  else
    expect "the lines not read are reported" "figurel-cli: foods$lines.txt holds more foods than there are food numbers!
The last 1 were not read; a personal food database holds at most 64845 foods." "$(cat err)"
  fi
done

# Not a file: no personal foods, a warning, and never a wait for a writer.
mkfifo fifo
mkdir folder
for special in fifo folder /dev/zero; do
  run --userfood "$special" foods --group 0 > out 2> err || fail "foods with $special"
  expect "$special is no personal food database" "figurel-cli: $special is not a plain text file!
The personal food database is not used." "$(cat err)"
  expect "the built-in foods still list with $special" "8" "$(wc -l < out)"
done

# A day one food short of the most a day file holds: 32,764 foods in
# breakfast, written by hand.
{
  printf '\xfc\x7f\xff\xff\x00\x00\x05\x00CFood\x00\x00\x01\x00'
  for ((i = 1; i < 32764; i++)); do printf '\x01\x80\x00\x00\x01\x00'; done
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
} > day.fg3
run add day.fg3 lunch 27 100 || fail "the last food that fits"
expect "a full day reopens" "32765" "$(run show day.fg3 | grep -c -v '^\(meal\|total\|day\|percent\)'$'\t')"
cp day.fg3 full.fg3
if run add day.fg3 lunch 27 100 2> err; then fail "added past the most a day holds"; fi
expect "a full day refuses a food" "figurel-cli: A day holds at most 32765 foods!
Nothing was added." "$(cat err)"
cmp -s day.fg3 full.fg3 || fail "a refused food changed the day"
# new through a link that leads nowhere yet makes the file it names.
ln -s made.fg3 link.fg3
run new link.fg3 || fail "new through a dangling link"
[ -L link.fg3 ] || fail "new replaced the link"
expect "new made the file the link names" "000000000000000000000000" "$(od -An -tx1 made.fg3 | tr -d ' \n')"
echo PASS
