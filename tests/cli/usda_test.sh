#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel-cli usda as a user drives it: searching the USDA table, adding its
# foods to a personal food file, and reading them back as the program does.
set -euo pipefail
cli=$1
source "$(dirname "$0")/test_lib.sh"
refused() {  # refused WHAT MESSAGE COMMAND...: fails, says so, writes nothing
  local what=$1 message=$2; shift 2
  local before; before=$(cat userfood.txt 2>/dev/null | sha256sum)
  local status=0; "$cli" "$@" >out 2>err || status=$?
  [ "$status" -ne 0 ] || fail "$what: succeeded"
  # A personal food file that is not used is said first; the refusal follows.
  expect "$what: the message" "$message" "$(grep -v -e "is not a plain text file!" -e "^The personal food database is not used.$" err | head -1)"
  expect "$what: nothing printed" "" "$(cat out)"
  expect "$what: the file is as it was" "$before" "$(cat userfood.txt 2>/dev/null | sha256sum)"
}

expect "search by name, per 100 g, with the measures" \
  $'ndb\tname\tenergy\tprotein\tcarbohydrate\tfat\tmeasures\n01107\tMilk, human, mature, fluid\t70\t1.03\t6.89\t4.38\tcup=246;fl oz=30.8' \
  "$("$cli" usda search "MILK, HUMAN")"
expect "a value SR does not give is empty" $'14014\tAlcoholic beverage, martini, prepared-from-recipe\t243\t0.04\t2.04\t\tfl oz=28.2' \
  "$("$cli" usda search "martini, prepared" | tail -1)"
with=$("$cli" usda search cheese | tail -n +2 | wc -l)
without=$("$cli" usda search '!cheese' | tail -n +2 | wc -l)
expect "'!' gives every other food" "8858" "$((with + without))"
[ "$with" -gt 100 ] || fail "only $with cheeses"
expect "one food, each measure with its serving" "$(printf '%s\n' \
  $'ndb\tname\tmeasure\tgrams\tenergy\tprotein\tcarbohydrate\tfat' \
  $'01107\tMilk, human, mature, fluid\t100 g\t100\t70\t1.03\t6.89\t4.38' \
  $'01107\tMilk, human, mature, fluid\tcup\t246\t172\t3\t17\t11' \
  $'01107\tMilk, human, mature, fluid\tfl oz\t30.8\t22\t0\t2\t1')" "$("$cli" usda show 1107)"
expect "a measure of several units keeps its amount" $'11090\tBroccoli, raw\t0.5 cup, chopped or diced\t44\t15\t1\t3\t0' \
  "$("$cli" usda show 11090 | grep 0.5)"

# Adding: the first measure by default, a named one, a prefix, grams, a name.
add() { "$cli" --userfood userfood.txt usda add "$@"; }
expect "the first food is 691" "691" "$(add 01107)"
expect "a named measure" "692" "$(add 1107 --measure "fl oz")"
expect "a measure by the start of its name, any case" "693" "$(add 11090 --measure "0.5 CUP")"
expect "grams" "694" "$(add 1107 --grams 50 --name 'Mum'"'"'s "best" milk')"
expect "no measure: 100 g" "695" "$(add 01171)"
expect "the lines, in the file's own format" "$(printf '%s\n' \
  '"Milk, human, mature, fluid",246,172,3,17,11' \
  '"Milk, human, mature, fluid",31,22,0,2,1' \
  '"Broccoli, raw",44,15,1,3,0' \
  "\"Mum's ''best'' milk\",50,35,1,3,2")" "$(head -4 userfood.txt)"
expect "a food without measures weighs 100 g" '"Egg, whole, raw, frozen",100,148,12,1,10' "$(tail -1 userfood.txt)"

# The program reads back what was written: food 691 + k is the serving.
header=$'food\tname\tserving\tgrams\tservings\tweight\tenergy\tprotein\tcarbohydrate\tfat'
expect "round trip of the first measure" "$header"$'\n691\tMilk, human, mature, fluid\t\t0\t1.0\t246\t172\t3\t17\t11' \
  "$("$cli" --userfood userfood.txt food 691)"
expect "round trip of a fractional measure" $'692\tMilk, human, mature, fluid\t\t0\t1.0\t31\t22\t0\t2\t1' \
  "$("$cli" --userfood userfood.txt food 692 | tail -1)"
expect "round trip of a renamed food" $'694\tMum\'s \'\'best\'\' milk\t\t0\t1.0\t50\t35\t1\t3\t2' \
  "$("$cli" --userfood userfood.txt food 694 | tail -1)"
expect "found by the personal food search" "694" "$("$cli" --userfood userfood.txt foods --search "best" | tail -1 | cut -f1)"
expect "no temporary file left" "userfood.txt" "$(ls -A | grep -v '^err$\|^out$')"

# A long name is cut at a word boundary, and the user is told.
k=$(add 14232 --grams 5 2>err)
expect "the long name's number" "696" "$k"
line=$(tail -1 userfood.txt)
[ "$(( ${#line} + 1 ))" -le 118 ] || fail "the entry is ${#line} characters and a line feed"
name=${line#\"}
name=${name%%\",5,*}
expect "shortened at a word" "KRAFT, GENERAL FOODS INTERNATIONAL COFFEES Sugar Free Fat Free Low Calorie French Vanilla Cafe Flavored" \
  "$name"
expect "and said" "figurel-cli: the name is shortened to fit one entry of 118 characters: $name" "$(cat err)"
expect "the shortened food reads back" $'696\t'"$name"$'\t\t0\t1.0\t5\t18\t0\t4\t0' \
  "$("$cli" --userfood userfood.txt food 696 | tail -1)"

# A file without a final line feed gets one before the new line.
printf '"Tea"' > userfood.txt
expect "after a last line without a line feed" "692" "$(add 1107)"
expect "that line is kept whole" '"Tea"' "$(head -1 userfood.txt)"
# A last line of 118 characters without a line feed: its line feed becomes an
# entry of its own, and the number printed is the one the program reads.
printf '"%0117d' 0 > userfood.txt
expect "the number the program reads" "693" "$(add 1107)"
expect "is the new food" "Milk, human, mature, fluid" "$("$cli" --userfood userfood.txt food 693 | tail -1 | cut -f2)"

# Refusals: a clear message, nothing written.
printf '"Tea",200,2\n' > userfood.txt
refused "unknown NDB" "figurel-cli: there is no USDA food 99999; nothing was written" --userfood userfood.txt usda add 99999
refused "unknown measure" 'figurel-cli: USDA food 01107 has no measure "bowl"; it has:' --userfood userfood.txt usda add 1107 --measure bowl
refused "two measures of one name" 'figurel-cli: "slice" is more than one measure of USDA food 18069; say which, or give --grams:' \
  --userfood userfood.txt usda add 18069 --measure slice
refused "an ambiguous prefix" 'figurel-cli: "cup" is more than one measure of USDA food 18069; say which, or give --grams:' \
  --userfood userfood.txt usda add 18069 --measure cup
expect "an unambiguous prefix among them" '"Bread, white, commercially prepared (includes soft bread crumbs)",45,119,4,22,1' \
  "$(add 18069 --measure "cup, cr" >/dev/null; tail -1 userfood.txt)"
printf '"Tea",200,2\n' > userfood.txt
refused "a measure weighing next to nothing" "figurel-cli: Weight 0 gm is not 1 to 32767, as an entry holds it; nothing was written" \
  --userfood userfood.txt usda add 02030 --measure dash
refused "values too large for an entry" "figurel-cli: Energy 289660 kcal is not 0 to 32767, as an entry holds it; nothing was written" \
  --userfood userfood.txt usda add 04053 --grams 32767
refused "grams beyond 16 bits" "figurel-cli: G must be a whole number from 1 to 32767: 40000" \
  --userfood userfood.txt usda add 04053 --grams 40000
refused "a value SR does not give" "figurel-cli: USDA gives no value for Total Fat of food 14014; nothing was written" \
  --userfood userfood.txt usda add 14014
refused "measure and grams" "figurel-cli: usda add takes --measure or --grams, not both" \
  --userfood userfood.txt usda add 1107 --grams 5 --measure cup
refused "an empty name" "figurel-cli: the name is empty; nothing was written" --userfood userfood.txt usda add 1107 --name ' '
mkdir folder
refused "not a regular file" "figurel-cli: folder is not a regular file; nothing was written" --userfood folder usda add 1107
chmod 444 userfood.txt
refused "a read-only file" "figurel-cli: Unable to write to userfood.txt, it is read-only or opened by someone else." --userfood userfood.txt usda add 1107
chmod 644 userfood.txt
for i in $(seq 64845); do echo '"x"'; done > userfood.txt
refused "a full file" "figurel-cli: userfood.txt already holds 64845 foods, as many as food numbers reach; nothing was written" \
  --userfood userfood.txt usda add 1107
sed -i '$d' userfood.txt
expect "the last reachable number" "65535" "$(add 1107)"

echo "figurel-cli usda: all checks passed"
