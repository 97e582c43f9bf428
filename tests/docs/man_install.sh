#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts every manual page, compressed, where man looks for it,
# each translated one in its language's folder.
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for page in "$@"; do
  name=$(basename "$page")
  # docs/man/PAGE goes to man1, docs/man/LANGUAGE/PAGE to that language's man1.
  folder=$(basename "$(dirname "$page")")
  [ "$folder" = man ] && section=man1 || { section=$folder/man1; name=$folder/$name; }
  installed="$prefix/share/man/$section/$(basename "$page").gz"
  [ -f "$installed" ] || { echo "FAIL: $name is not installed" >&2; exit 1; }
  cmp -s <(gzip -dc "$installed") "$page" || { echo "FAIL: $name is installed changed" >&2; exit 1; }
done
echo "man pages: $# installed"
