#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, started and handed days as a user's shell does:
# - file names are bytes: under the C and the C.UTF-8 locale a name that is
#   not UTF-8 opens its own file, at start and handed over, never the file
#   its decoded spelling would name;
# - a running program that is stopped does not take the day, so the start
#   opens it itself;
# - a file at the socket's name is replaced, and said so once;
# - a socket folder that is not the user's alone is not used, and nothing
#   waits on it;
# - ten thousand days that do not exist, handed over one after another,
#   leave the program running, answering, and no bigger than it was.
# hand_over_test.sh FIGUREL FIGUREL-CLI
set -euo pipefail
figurel=$(realpath "$1")
cli=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/program_workspace.sh"
server=
other=
trap 'kill -CONT $server 2>/dev/null || true; kill $server $other 2>/dev/null || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
socket=$work/run/figurel-$(id -u).socket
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
  kill -CONT "$server"
  kill "$server"
  wait "$server" || true
  server=
  rm -f "$socket"
}
# Gets through only once someone opens the FIFO at $1 to read it.
await_reader() { timeout 30 bash -c 'exec 3>"$1"' _ "$1"; }
# A start of its own that opens the FIFO day $1: it comes to the day
# within the time, and says why on stderr, into other.txt.
opens_itself() {
  mkfifo "$1"
  await_reader "$1" &
  local reader=$!
  "$figurel" "$1" >other.txt 2>&1 &
  other=$!
  wait "$reader" || fail "the start did not open $1 itself: $(cat other.txt)"
  kill "$other"
  wait "$other" || true
  other=
}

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
export LC_ALL=C.UTF-8

# A stopped program keeps its socket and does not answer.
start_server
kill -STOP "$server"
opens_itself stopped.fg3
grep -qF "The running program did not take $work/stopped.fg3; this one opens it." other.txt ||
  fail "the start did not say why it opened the day itself: $(cat other.txt)"
stop_server

# A regular file at the socket's name.
printf 'left here' >"$socket"
start_server
[ "$(grep -c "$socket was not a running program's socket; it has been replaced." server.txt)" -eq 1 ] ||
  fail "the file at the socket's name was not replaced once, and said so: $(cat server.txt)"
stop_server

# No runtime folder, and someone else's folder where the program's own
# would be: it is not used, and the start opens its day itself.
mkdir -p tmp
mkdir -m 755 "tmp/figurel-$(id -u)"
(
  unset XDG_RUNTIME_DIR
  export TMPDIR=$work/tmp
  opens_itself stranger.fg3
)
grep -qF "$work/tmp/figurel-$(id -u) is not a folder of this user's alone" other.txt ||
  fail "the start did not say why it did not use the folder: $(cat other.txt)"
[ -z "$(ls -A "tmp/figurel-$(id -u)")" ] || fail "the start used a folder not its own: $(ls -A "tmp/figurel-$(id -u)")"

# The flood, sent as fast as the program answers.
start_server
flood() {
  python3 - "$socket" "$work/gone" "$1" <<'PY'
import socket, sys
path, folder, count = sys.argv[1], sys.argv[2].encode(), int(sys.argv[3])
taken = 0
for n in range(count):
    day = folder + b"/day%d.fg3" % n
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(10)
        s.connect(path)
        s.sendall(b"open %d\n" % len(day) + day)
        taken += s.recv(16) == b"ok\n"
print(taken)
PY
}
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$server/status"; }
[ "$(flood 100)" -eq 100 ] || fail "the program did not take the first days: $(cat server.txt)"
sleep 1
before=$(resident)
taken=$(flood 10000)
[ "$taken" -eq 10000 ] || fail "the program took $taken of 10000 days: $(cat server.txt)"
kill -0 "$server" || fail "the program ended under the flood: $(cat server.txt)"
# The sanitizers keep freed memory a while; the plain build is measured.
if ! ldd "$figurel" | grep -q libasan; then
  grown=$(($(resident) - before))
  [ "$grown" -lt 8192 ] || fail "the program grew by $grown KiB under the flood"
fi
fifo=after-the-flood.fg3
mkfifo "$fifo"
await_reader "$fifo" &
reader=$!
timeout 30 "$figurel" "$fifo" >out.txt 2>&1 || fail "a day was not handed over after the flood: $(cat out.txt)"
wait "$reader" || fail "the program did not open the day handed over after the flood"
stop_server
echo PASS
