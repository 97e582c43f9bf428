# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that read the real program over AT-SPI share, sourced
# first thing: it starts the script again on a display and a session bus of
# its own; there it opens the script's workspace ($work, removed at exit,
# when the programs the script started and listed in $pids are ended too),
# turns Qt's accessibility on, waits for the accessibility bus (skipping,
# 77, when it does not start) and checks that the system's Python ($python,
# the one the Debian package serves, not one a user put first on PATH) reads
# it.
if [ -z "${ATSPI_TEST_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/setup installs it)"; exit 1; }
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- env ATSPI_TEST_DISPLAY=1 "$0" "$@"
fi

source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/program_workspace.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

# The accessibility bus, started by the session bus on demand.
bus=
for _ in $(seq 100); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.2
done
if [ -z "$bus" ]; then
  echo "SKIP: the accessibility bus did not start"
  exit 77
fi
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }
