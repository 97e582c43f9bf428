#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, started and handed days as a user's shell does.
# File names are bytes: under the C and the C.UTF-8 locale a name that is not
# UTF-8 opens its own file, at start and handed over, never the file its
# decoded spelling would name.
# hand_over_test.sh FIGUREL FIGUREL-CLI
set -euo pipefail
figurel=$(realpath "$1")
cli=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/program_workspace.sh"
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
socket=run/figurel-$(id -u).socket
mkdir elsewhere

# The line, byte for byte, is in the file.
has_line() { LC_ALL=C grep -qaxF -- "$1" "$2"; }
# The running program, from a folder of its own, once it listens.
start_server() {
  (cd elsewhere && exec "$figurel") >server.txt 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [ -S "$socket" ] && return
    sleep 0.1
  done
  fail "the first program does not listen: $(cat server.txt)"
}
# Killed, it leaves its socket behind.
stop_server() {
  kill "$server"
  wait "$server" || true
  server=
  rm -f "$socket"
}
# Gets through only once someone opens the FIFO at $1 to read it.
await_reader() { timeout 30 bash -c 'exec 3>"$1"' _ "$1"; }

for locale in C C.UTF-8; do
  export LC_ALL=$locale
  # At start: the day opens, and the recent files say which once it ends;
  # what its decoded name spells is no day and would be reported instead.
  name=$'caf\xe9-'$locale.fg3
  "$cli" new "$name" >/dev/null
  printf 'not a day' >$'caf\xef\xbf\xbd-'$locale.fg3
  timeout 30 "$figurel" --quit-after-start "$name" >out.txt 2>&1 || fail "$locale: the start failed: $(cat out.txt)"
  has_line "File1=$work/$name" figurel.INI || fail "$locale: the day opened at start is not the one named: $(cat figurel.INI)"

  # Handed over: the running program opens the FIFO the name names.
  start_server
  fifo=$'th\xe9-'$locale.fg3
  mkfifo "$fifo"
  await_reader "$fifo" &
  reader=$!
  timeout 30 "$figurel" "$fifo" >out.txt 2>&1 || fail "$locale: the day was not handed over: $(cat out.txt)"
  wait "$reader" || fail "$locale: the running program did not open the file named: $(cat server.txt)"
  stop_server
done
echo PASS
