# SPDX-License-Identifier: GPL-3.0-or-later
# What the command-line tests share, sourced first: a scratch folder of their
# own as the current directory, gone when the test ends, and the checks.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {  # expect WHAT EXPECTED ACTUAL
  [ "$2" == "$3" ] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"actual:"$'\n'"$3"
}
