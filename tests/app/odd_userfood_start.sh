#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started from a folder whose userfood.txt is a FIFO with
# nobody writing to it: it neither waits for a writer before its window nor
# before handing a day to the program that runs already.
# odd_userfood_start.sh FIGUREL
set -euo pipefail
figurel=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/program_workspace.sh"
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
mkfifo userfood.txt

timeout 30 "$figurel" --quit-after-start > out.txt 2>&1 || fail "start-up with a FIFO for userfood.txt: $(cat out.txt)"
# It ended with its message still open: a socket left behind would make the
# next start hand its day to nobody.
[ ! -e run/figurel-$(id -u).socket ] || fail "a run that ended by itself left its socket"

# The running program, from a folder of its own; then a day handed to it.
mkdir elsewhere
(cd elsewhere && exec "$figurel") > server.txt 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -S run/figurel-$(id -u).socket ] && break
  sleep 0.1
done
[ -S run/figurel-$(id -u).socket ] || fail "the first program does not listen: $(cat server.txt)"
printf '\0\0\0\0\0\0\0\0\0\0\0\0' > day.fg3
# Only a hand-over ends this start: a program of its own would run on.
timeout 30 "$figurel" day.fg3 > out.txt 2>&1 || fail "the day was not handed over: $(cat out.txt); the running program said: $(cat server.txt)"
echo PASS
