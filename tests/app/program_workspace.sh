# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that run the real program share, sourced once they are on
# their display: a folder of their own ($work, the current directory, which
# the caller's trap removes) holding the settings file with every first-run
# answer, so no question waits for a user, and a runtime folder of their own,
# so a figurel the user runs meanwhile is not the one that answers, and a
# state folder of their own, for the journals of unsaved days. It is made in
# /tmp, as tests/support/socket_folder.h explains: the socket's path holds
# at most 107 bytes, too few under a TMPDIR deep in a build tree.
work=$(mktemp -d /tmp/figurel-test-XXXXXX)
cd "$work"
cp "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../support/first-run-answered.INI" figurel.INI
export FIGUREL_INI=$work/figurel.INI
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
export XDG_STATE_HOME=$work/state
fail() { echo "FAIL: $*" >&2; exit 1; }
