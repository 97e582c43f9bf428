#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives figurel-cli as a user would: builds a day file, reads it back,
# and checks the failures users see.
set -euo pipefail
cli=$1
version=$2
source "$(dirname "$0")/test_lib.sh"

"$cli" new day.fg3
expect "an empty day is twelve zero bytes" "000000000000000000000000" "$(od -An -tx1 day.fg3 | tr -d ' \n')"
"$cli" add day.fg3 breakfast 0 100
"$cli" add day.fg3 0 27
expect "the worked example" \
  "0200ffff000005004346"'6f6f640000640001801b00cc0000000000000000000000' \
  "$(od -An -tx1 day.fg3 | tr -d ' \n')"

printf '"Oatmeal cookie, home-made",30,135,2,20,6\n"Green salad"\n' > foods.txt
"$cli" --userfood foods.txt add day.fg3 "snack - evening" 691 45
"$cli" add day.fg3 dinner 688 150
out=$("$cli" --userfood foods.txt show day.fg3)
# One shape for every row, the header's: the day's row alone has percents.
expect "show lists foods, meal totals, the day and its percents" "$(printf '%s\n' \
  $'meal\tfood\tname\tamount\tweight\tenergy\tprotein\tcarbohydrate\tfat\tfat%\tprotein%\tcarbohydrate%' \
  $'BREAKFAST\t0\tMilk, human\t100\t100\t70\t1\t7\t4\t\t\t' \
  $'BREAKFAST\t27\tBeef steak, lean & fat eaten\t204\t204\t518\t57\t0\t30\t\t\t' \
  $'DINNER\t688\tGin\t150\t150\t394\t0\t0\t0\t\t\t' \
  $'SNACK - Evening\t691\tOatmeal cookie, home-made\t45\t45\t202\t3\t30\t9\t\t\t' \
  $'total\t\tBREAKFAST\t\t304\t588\t58\t7\t34\t\t\t' \
  $'total\t\tDINNER\t\t150\t394\t0\t0\t0\t\t\t' \
  $'total\t\tSNACK - Evening\t\t45\t202\t3\t30\t9\t\t\t' \
  $'day\t\t\t\t499\t1184\t61\t37\t43\t32\t42\t26')" "$out"
expect "every row of show is as wide as its header" "12" \
  "$(awk -F'\t' '{print NF}' <<<"$out" | sort -u | tr '\n' ' ' | sed 's/ $//')"

out=$("$cli" show day.fg3 | grep '^SNACK')
expect "a personal food without its file is a deleted food" \
  $'SNACK - Evening\t691\tFood has been deleted from personal database!\t45\t1\t0\t0\t0\t0\t\t\t' "$out"

expect "one food for one serving" \
  $'food\tname\tserving\tgrams\tservings\tweight\tenergy\tprotein\tcarbohydrate\tfat\n9\tSpinach dip, sour cream base\t1 tbsp\t0\t1.0\t15\t26\t0\t1\t2' \
  "$("$cli" food 9)"
expect "servings of an amount" "0.6" "$("$cli" food 0 150 | tail -1 | cut -f5)"
expect "an empty group" "1" "$("$cli" foods --group 30 | wc -l)"
expect "a group lists its run" "14" "$("$cli" foods --group 10 | tail -n +2 | wc -l)"
expect "search includes personal foods" $'691\tOatmeal cookie, home-made\t\t30\t450\t6\t66\t20' \
  "$("$cli" --userfood foods.txt foods --search COOKIE | grep '^691')"

# Failures: the message on stderr, a non-zero exit, nothing written.
before=$(od -An -tx1 day.fg3)
if "$cli" new day.fg3 2>err; then fail "new overwrote a day"; fi
if "$cli" add day.fg3 lunch 9999 2>err; then fail "added a food that does not exist"; fi
expect "the day is unchanged" "$before" "$(od -An -tx1 day.fg3)"
if "$cli" show missing.fg3 2>err; then fail "showed a missing file"; fi
expect "missing file message" "figurel-cli: missing.fg3
Cannot find this file.
Please verify that the correct path and file name are given." "$(cat err)"
printf '\x01\x00\x01\x80\x00\x00' > bad.fg3
if "$cli" show bad.fg3 2>err; then fail "showed a damaged file"; fi
expect "damaged file message" "figurel-cli: Unexpected file format." "$(cat err)"
if "$cli" add bad.fg3 lunch 1 2>err; then fail "added to a damaged file"; fi
expect "a damaged file is left as it was" "010001800000" "$(od -An -tx1 bad.fg3 | tr -d ' \n')"
# The weight control plan over day files, as its dialog projects it.
"$cli" new monday.fg3
"$cli" add monday.fg3 lunch 114 2020
"$cli" new feast.fg3
"$cli" add feast.fg3 dinner 228 1408
"$cli" new fast.fg3
plan() { "$cli" plan --weight 180 --activity 5 --days 60 "$@"; }
header=$'days\tenergy\tfat\tmaintenance\tdifference\tdirection\tweek\tmonth\tquarter\ttarget'
expect "the plan's worked example" "$header"$'\n1\t2020\t35\t2520\t500\tLOSE\t1.1\t4.7\t14\t171' "$(plan monday.fg3)"
expect "the same day twice keeps the average" $'2\t2020\t35\t2520\t500\tLOSE\t1.1\t4.7\t14\t171' \
  "$(plan monday.fg3 monday.fg3 | tail -1)"
expect "two days average, above maintenance" $'2\t2770\t19\t2520\t-250\tGAIN\t0.5\t2.3\t7.0\t184' \
  "$(plan monday.fg3 feast.fg3 | tail -1)"
expect "a long fast stops at nothing" $'1\t0\t0\t1080\t1080\tLOSE\t2.4\t10\t30\t0.0' \
  "$("$cli" plan --days 365 --activity 1 --weight 100 fast.fg3 | tail -1)"
expect "a file that cannot be opened is a day with nothing eaten" $'2\t1010\t35\t2520\t1510\tLOSE\t3.3\t14\t42\t152' \
  "$(plan monday.fg3 gone.fg3 2>err | tail -1)"
expect "and the user hears of it" "figurel-cli: gone.fg3 cannot be opened; it counts as a day with nothing eaten" "$(cat err)"
if plan monday.fg3 bad.fg3 >out 2>err; then fail "planned over a damaged file"; fi
expect "a damaged day is refused" "figurel-cli: Unexpected file format." "$(cat err)"
expect "and nothing is projected" "" "$(cat out)"
status=0; "$cli" plan --weight 401 --activity 5 --days 60 monday.fg3 2>err || status=$?
expect "a weight out of range is a usage error" "2" "$status"
expect "its message" "figurel-cli: W must be a whole number from 100 to 400: 401" "$(head -1 err)"
status=0; "$cli" plan --weight 180 --activity 5 monday.fg3 2>err || status=$?
expect "every option is needed" "2 figurel-cli: plan needs --days N" "$status $(head -1 err)"
# In kilograms: 82 kg are kept by the maintenance of 181 lb, 30840 kcal lose 4 whole kg.
expect "the plan in kilograms" $'1\t2020\t35\t2534\t514\tLOSE\t0.5\t2.2\t6.6\t78' \
  "$("$cli" plan --metric --weight 82 --activity 5 --days 60 monday.fg3 | tail -1)"
status=0; "$cli" plan --weight 200 --activity 5 --days 60 monday.fg3 --metric 2>err || status=$?
expect "a weight beyond the metric range" "2 figurel-cli: W must be a whole number from 46 to 181: 200" \
  "$status $(head -1 err)"

# The calculators over their dialogs' rules and ranges: the exit status, then
# the table, or the first line of stderr when the command fails.
calc() {  # calc STATUS EXPECTED ARGS...
  local want=$1$'\n'$2 status=0 got
  shift 2
  got=$("$cli" "$@" 2>err) || status=$?
  if [ "$status" != 0 ]; then
    [ -z "$got" ] || fail "$* printed a table and failed"
    got=$(head -1 err)
  fi
  expect "$*" "$want" "$status"$'\n'"$got"
}
intake=$'energy\tprotein\tcarbohydrate\tfat'
calc 0 "$intake"$'\n2649\t65\t331\t88' intake 40 180 5
calc 0 "$intake"$'\n1250\t36\t156\t41' intake 20 100 1
calc 0 "$intake"$'\n5599\t108\t699\t186' intake 65 300 10
calc 1 "figurel-cli: AGE 150: Please enter an integer between 20 and 65." intake 150 1000 10
calc 1 "figurel-cli: AGE 19: Please enter an integer between 20 and 65." intake 19 180 5
calc 1 "figurel-cli: IDEAL_WEIGHT 301: Please enter an integer between 100 and 300." intake 40 301 5
calc 1 "figurel-cli: IDEAL_WEIGHT 99: Please enter an integer between 100 and 300." intake 40 99 5
calc 1 "figurel-cli: ACTIVITY 0: Please enter an integer between 1 and 10." intake 40 180 0
calc 1 "figurel-cli: ACTIVITY 11: Please enter an integer between 1 and 10." intake 40 180 11
calc 1 "figurel-cli: AGE forty: Please enter an integer." intake forty 180 5
calc 2 "figurel-cli: wrong number of arguments for intake" intake 40 180
weight=$'height\tsex\tframe\tweight'
calc 0 "$weight"$'\n66\tmale\tmedium\t142' weight 66 male medium
calc 0 "$weight"$'\n63\tfemale\tsmall\t115' weight 63 FEMALE Small
calc 0 "$weight"$'\n57\tmale\tsmall\t115' weight 57 male small
calc 0 "$weight"$'\n75\tfemale\tlarge\t167' weight 75 female large
calc 1 "figurel-cli: HEIGHT 56: Please enter an integer between 57 and 75." weight 56 male medium
calc 1 "figurel-cli: HEIGHT 76: Please enter an integer between 57 and 75." weight 76 male medium
calc 1 "figurel-cli: HEIGHT 5'6: Please enter an integer." weight "5'6" male medium
calc 1 "figurel-cli: SEX must be male or female: m" weight 66 m medium
calc 1 "figurel-cli: FRAME must be small, medium or large: 1" weight 66 male 1
calc 2 "figurel-cli: wrong number of arguments for weight" weight 66 male
bmi=$'weight\theight\tbmi'
calc 0 "$bmi"$'\n225\t66\t36.32' bmi 225 66
calc 0 "$bmi"$'\n50\t85\t4.866' bmi 50 85
calc 0 "$bmi"$'\n400\t48\t122.1' bmi 400 48
calc 1 "figurel-cli: WEIGHT 49: Please enter an integer between 50 and 400." bmi 49 66
calc 1 "figurel-cli: HEIGHT 86: Please enter an integer between 48 and 85." bmi 225 86
calc 1 "figurel-cli: HEIGHT 99999999999999999999: Please enter an integer between 48 and 85." \
  bmi 225 99999999999999999999
calc 1 "figurel-cli: WEIGHT 2e2: Please enter an integer." bmi 2e2 66
calc 2 "figurel-cli: wrong number of arguments for bmi" bmi 225 66 1
spent=$'weight\tminutes\tactivity\tname\tenergy\trepeat'
calc 0 "$spent"$'\n200\t45\t0\tAerobic dance, intense\t548\t5.8 times.' expenditure 200 45 0
calc 0 "$spent"$'\n300\t180\t3\tAx chopping, fast\t7265\t0.4 times.' expenditure 300 180 3
calc 0 "$spent"$'\n100\t10\t63\tLying still\t7\t457 times.' expenditure 100 10 63
calc 0 "$spent"$'\n150\t30\t79\tRunning,  6 min mile\t515\t6.2 times.' expenditure 150 30 79
calc 1 "figurel-cli: WEIGHT 99: Please enter an integer between 100 and 300." expenditure 99 45 0
calc 1 "figurel-cli: MINUTES 181: Please enter an integer between 10 and 180." expenditure 200 181 0
calc 1 "figurel-cli: MINUTES -5: Please enter an integer between 10 and 180." expenditure 200 -5 0
calc 1 "figurel-cli: ACTIVITY 130: Please enter an integer between 0 and 129." expenditure 200 45 130
calc 1 "figurel-cli: ACTIVITY : Please enter an integer." expenditure 200 45 ""
calc 2 "figurel-cli: wrong number of arguments for expenditure" expenditure 200 45
# --metric before or after the numbers takes and prints kilograms and
# centimetres, with the ranges rounded inward.
calc 0 "$bmi"$'\n102\t168\t36.14' bmi --metric 102 168
calc 0 "$bmi"$'\n102\t168\t36.14' bmi 102 168 --metric
calc 1 "figurel-cli: WEIGHT 22: Please enter an integer between 23 and 181." bmi --metric 22 168
calc 1 "figurel-cli: HEIGHT 216: Please enter an integer between 122 and 215." bmi --metric 102 216
calc 0 "$weight"$'\n168\tmale\tmedium\t64' weight 168 male medium --metric
calc 1 "figurel-cli: HEIGHT 144: Please enter an integer between 145 and 190." weight --metric 144 male medium
calc 0 "$intake"$'\n2665\t65\t333\t88' intake 40 82 5 --metric
calc 1 "figurel-cli: IDEAL_WEIGHT 137: Please enter an integer between 46 and 136." intake --metric 40 137 5
calc 0 "$spent"$'\n91\t45\t0\tAerobic dance, intense\t550\t12 times.' expenditure --metric 91 45 0
calc 1 "figurel-cli: WEIGHT 45: Please enter an integer between 46 and 136." expenditure --metric 45 45 0
calc 2 "figurel-cli: unknown option --metrics (a file of that name can be given as ./--metrics)" bmi --metrics 102 168

# The nutritional analysis as a PDF, from its own program: figurel-cli
# itself never loads Qt.
if ldd "$cli" | grep -q 'libQt'; then fail "figurel-cli loads Qt for every command"; fi
export FIGUREL_INI=$work/figurel.INI
pdftext() { pdftotext -layout "$1" - | tr -s ' '; }
# Without a runtime folder too, as under cron or su, with nothing on stderr;
# Qt makes one in TMPDIR, here the scratch folder.
env -u XDG_RUNTIME_DIR TMPDIR="$work" "$cli" --userfood foods.txt print day.fg3 --pdf day.pdf 2>err
expect "print says nothing on stderr" "" "$(cat err)"
expect "a short day is one page" "1" "$(pdfinfo day.pdf | sed -n 's/^Pages: *//p')"
text=$(pdftext day.pdf)
for want in "NUTRITIONAL ANALYSIS" "File name: day.fg3" "BREAKFAST" "Milk, human[1 cup x 0.4]" \
            "Oatmeal cookie, home-made [ x 1.5]" "TOTAL FOR DAY" "Percentage of calories from fat: 32%" \
            "* Food item has more than 30% of its calories from fat."; do
  grep -qF -- "$want" <<<"$text" || fail "the analysis lacks: $want"
done
grep -qF "LUNCH" <<<"$text" && fail "an empty meal was printed"
printf '[Fat Warning]\nPercent=99\n' > "$FIGUREL_INI"
"$cli" print day.fg3 --pdf day.pdf --resolution 600 2>/dev/null
text=$(pdftext day.pdf)
grep -qF "Food has been deleted" <<<"$text" || fail "no deleted food without its file"
grep -qF "Food item has more than" <<<"$text" && fail "a food was marked above a level of 99%"
"$cli" new long.fg3
for f in $(seq 0 79); do "$cli" add long.fg3 $((f % 6)) "$f"; done
"$cli" print long.fg3 --pdf long.pdf 2>/dev/null
pages=$(pdfinfo long.pdf | sed -n 's/^Pages: *//p')
[ "$pages" -ge 2 ] || fail "80 foods fit on $pages page"
expect "the day total once, on the last page" "1 1" \
  "$(pdftotext long.pdf - | grep -c "TOTAL FOR DAY") $(pdftotext -f "$pages" long.pdf - | grep -c "TOTAL FOR DAY")"
status=0; "$cli" print missing.fg3 --pdf out.pdf 2>err || status=$?
expect "printing a missing day fails" "1 figurel-cli: missing.fg3" "$status $(head -1 err)"
[ -e out.pdf ] && fail "a PDF was made of a missing day"
status=0; "$cli" print day.fg3 2>err || status=$?
expect "print needs --pdf" "2 figurel-cli: print needs a day FILE and --pdf OUT" "$status $(head -1 err)"
status=0; "$cli" print day.fg3 --pdf out.pdf --resolution 50 2>err || status=$?
expect "a resolution out of range" "2 figurel-cli: DPI must be a whole number from 72 to 2400: 50" "$status $(head -1 err)"
status=0; "$cli" print day.fg3 --pdf "$work/no/such/folder/out.pdf" 2>err || status=$?
expect "an unwritable PDF is reported" "1 figurel-cli: cannot write $work/no/such/folder/out.pdf" "$status $(tail -1 err)"

status=0; out=$("$cli" --help) || status=$?
expect "--help shows the usage" "0 usage: figurel-cli [--userfood PATH] COMMAND ..." "$status $(head -1 <<<"$out")"
status=0; out=$("$cli" --version) || status=$?
expect "--version shows the project's version" "0 figurel-cli $version" "$status $out"
for option in --bogus -x; do
  status=0; "$cli" "$option" food 0 >out 2>err || status=$?
  expect "an unknown option $option" "2 figurel-cli: unknown option $option" "$status $(head -1 err)"
  [ -s out ] && fail "an unknown option $option still ran the command"
done

# Names from a food file written by hand: escape sequences reach the
# terminal as text, and a line too long for one entry is cut between
# characters, never into Latin-1. A '[' is the name's own: only a built-in
# food has a serving.
e_times() { printf '\xc3\xa9%.0s' $(seq "$1"); }
e58=$(e_times 58) e41=$(e_times 41)
printf '"\033[31mRed\033[0m soup [hot]",100,50\n"%s",30\n' "$(e_times 100)" > odd.txt
expect "foods escapes control characters and cuts names whole" "$(printf '%s\n' \
  $'691\t\\x1b[31mRed\\x1b[0m soup [hot]\t\t100\t50\t0\t0\t0' \
  $'692\t'"$e58"$'\t\t100\t0\t0\t0\t0' \
  $'693\t'"$e41"$'\t\t30\t0\t0\t0\t0')" "$("$cli" --userfood odd.txt foods | tail -n 3)"
"$cli" new odd.fg3
"$cli" --userfood odd.txt add odd.fg3 lunch 691 100
expect "and so does show" $'LUNCH\t691\t\\x1b[31mRed\\x1b[0m soup [hot]\t100\t100\t50\t0\t0\t0\t\t\t' \
  "$("$cli" --userfood odd.txt show odd.fg3 | sed -n 2p)"

# A personal food file that cannot be read: every command names it and says
# why on stderr, then goes on without it. Root reads any file, so the locked
# one is tried as nobody.
as_a_user() {
  if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
chmod 755 "$work"
printf '"Apple",100,50\n' > locked.txt
chmod 000 locked.txt
ln -s loop.txt loop.txt
unused=$'!\nThe personal food database is not used; its foods in your days show as deleted.'
for file in locked.txt loop.txt; do
  case $file in
    locked.txt) why="Permission denied" ;;
    loop.txt) why="Too many levels of symbolic links" ;;
  esac
  status=0; as_a_user "$cli" --userfood "$work/$file" show odd.fg3 >out 2>err || status=$?
  expect "an unreadable $file is named, with why" "0 figurel-cli: $work/$file cannot be read: $why$unused" \
    "$status $(cat err)"
  expect "and its foods show as deleted" "Food has been deleted from personal database!" "$(sed -n 2p out | cut -f3)"
done

echo "figurel-cli: all checks passed"
