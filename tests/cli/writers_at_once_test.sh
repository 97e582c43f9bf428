#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# figurel-cli run many times at once on one file, as scripts in several shells
# would: usda add on one personal food file and add on one day, each on a file
# with one name and on one with a second name (which is rewritten in place),
# with show reading the day meanwhile. Every writer succeeds, its food is in
# the file once, and each food number printed is that of its own line.
set -euo pipefail
cli=$1
source "$(dirname "$0")/test_lib.sh"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache TMPDIR=$work/tmp FIGUREL_INI=$work/config/figurel.INI
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
writers=20
rounds=3
first_food=691

# What writer i of round r writes is its own: food "Writer N" of N grams, or
# N grams of food 0, for N = id r i.
id() { echo $((($1 - 1) * writers + $2)); }

# start_writers COMMAND FILE ROUND: writer i (1 to $writers) runs at once with
# the others; its status goes to status.i, its output to out.i and err.i.
start_writers() {
  local command=$1 file=$2 round=$3 i
  for i in $(seq "$writers"); do
    (
      n=$(id "$round" "$i") status=0
      case $command in
        usda-add) "$cli" --userfood "$file" usda add 1107 --grams "$n" --name "Writer $n" >"out.$i" 2>"err.$i" || status=$? ;;
        add) "$cli" add "$file" breakfast 0 "$n" >"out.$i" 2>"err.$i" || status=$? ;;
      esac
      echo "$status" >"status.$i"
    ) &
  done
}

# Readers of the day while it is written: each read sees a whole day.
start_readers() {
  local file=$1 i
  for i in $(seq "$writers"); do
    ( "$cli" show "$file" >/dev/null 2>"read-err.$i" && echo 0 >"read-status.$i" || echo 1 >"read-status.$i" ) &
  done
}

check_writers() {  # check_writers CASE
  local i
  for i in $(seq "$writers"); do
    expect "$1: writer $i succeeds" "0 " "$(cat "status.$i") $(cat "err.$i")"
  done
}

check_usda_add() {  # check_usda_add CASE FILE ROUND
  local what=$1 file=$2 round=$3 i n number
  local before=$((1 + (round - 1) * writers))  # and the first line
  check_writers "$what"
  expect "$what: one line per food" "$((before + writers))" "$(wc -l <"$file")"
  expect "$what: every number printed once" "$writers" "$(cat out.* | sort -u | wc -l)"
  for i in $(seq "$writers"); do
    n=$(id "$round" "$i") number=$(cat "out.$i")
    [[ $number =~ ^[0-9]+$ ]] || fail "$what: writer $i printed '$number'"
    expect "$what: food $number is writer $i's" '"Writer '"$n"'",'"$n," \
      "$(sed -n "$((number - first_food + 1))p" "$file" | cut -d, -f1-2),"
  done
}

check_add() {  # check_add CASE FILE ROUND
  local what=$1 file=$2 round=$3 i n
  local before=$(((round - 1) * writers))
  check_writers "$what"
  for i in $(seq "$writers"); do
    expect "$what: reader $i sees a whole day" "0 " "$(cat "read-status.$i") $(cat "read-err.$i")"
  done
  local rows; rows=$("$cli" show "$file" | grep "^BREAKFAST"$'\t'"0"$'\t')
  expect "$what: one food per writer" "$((before + writers))" "$(wc -l <<<"$rows")"
  for i in $(seq "$writers"); do
    n=$(id "$round" "$i")
    expect "$what: writer $i's food is there once" 1 "$(grep -c "^BREAKFAST"$'\t'"0"$'\t[^\t]*\t'"$n"$'\t' <<<"$rows")"
  done
}

cases=(
  "usda-add plain"
  "usda-add linked"
  "add plain"
  "add linked"
)
for case in "${cases[@]}"; do
  read -r command names <<<"$case"
  what="$command on a file with $([ "$names" = linked ] && echo "two names" || echo "one name")"
  rm -rf files && mkdir files
  if [ "$command" = usda-add ]; then
    file=files/userfood.txt
    printf '"Tea",200,2\n' >"$file"
  else
    file=files/day.fg3
    "$cli" new "$file"
  fi
  [ "$names" = linked ] && ln "$file" files/other-name
  for round in $(seq "$rounds"); do
    rm -f status.* out.* err.* read-status.* read-err.*
    start_writers "$command" "$file" "$round"
    [ "$command" = add ] && start_readers "$file"
    wait
    if [ "$command" = usda-add ]; then
      check_usda_add "$what, round $round" "$file" "$round"
    else
      check_add "$what, round $round" "$file" "$round"
    fi
  done
  if [ "$names" = linked ]; then
    cmp -s "$file" files/other-name || fail "$what: the other name lost the writes"
    expect "$what: still one file of two names" "2" "$(stat -c %h "$file")"
  fi
  expect "$what: no temporary file left" "" "$(ls -A files | grep '^\.' || true)"
done

# new on one name, many at once: one makes the day and says so; every other
# says it exists and leaves it.
rm -rf files status.* err.* && mkdir files
for i in $(seq "$writers"); do
  ( status=0; "$cli" new files/day.fg3 >/dev/null 2>"err.$i" || status=$?; echo "$status" >"status.$i" ) &
done
wait
expect "new at once: one succeeds" 1 "$(grep -lx 0 status.* | wc -l)"
expect "new at once: the others are told" "$((writers - 1))" "$(grep -l 'already exists' err.* | wc -l)"
expect "new at once: an empty day" 0 "$("$cli" show files/day.fg3 | grep -c '^BREAKFAST' || true)"

echo "figurel-cli writers at once: all checks passed"
