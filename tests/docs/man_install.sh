#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts every manual page, compressed, where man looks for it.
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for page in "$@"; do
  name=$(basename "$page")
  installed="$prefix/share/man/man1/$name.gz"
  [ -f "$installed" ] || { echo "FAIL: $name is not installed" >&2; exit 1; }
  cmp -s <(gzip -dc "$installed") "$page" || { echo "FAIL: $name is installed changed" >&2; exit 1; }
done
echo "man pages: $# installed"
