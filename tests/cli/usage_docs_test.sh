#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The usage figurel-cli --help shows, made from its command table, is where
# its commands are declared: the manual page, the README and the help pages
# list the same commands with the same arguments, in the same order.
set -euo pipefail
cli=$1
tree=$2
source "$(dirname "$0")/test_lib.sh"

usage=$("$cli" --help)
# "  food N [GRAMS]       one food ..." gives "food N [GRAMS]".
commands=$(sed -n 's/^  \([^ ]\)/\1/p' <<<"$usage" | sed 's/  .*//')
synopsis=$(sed -n '1s/^usage: //p; 2s/^ *//p' <<<"$usage")
[ "$(wc -l <<<"$commands")" -gt 10 ] || fail "no commands in the usage:"$'\n'"$usage"

# As man shows it: tags and synopsis lines at the first indent.
man=$(groff -man -Tascii -P-cbou -rLL=300n -rHY=0 "$tree/docs/man/figurel-cli.1")
at_indent() { sed -n "/^$1/,/^[A-Z]/{/^       [^ ]/s/^ *//p}" <<<"$man"; }
expect "the manual page's synopsis" "$synopsis" "$(at_indent SYNOPSIS)"
expect "the manual page's commands" "$commands" "$(at_indent COMMANDS)"

# The README's list: the first block of its figurel-cli section.
readme=$(awk '/^## figurel-cli$/ {in_section = 1; next}
              in_section && /^    figurel-cli / {listed = 1; sub(/^    figurel-cli /, ""); sub(/  .*/, ""); print; next}
              listed && /^$/ {exit}' "$tree/README.md")
expect "the README's commands" "$commands" "$readme"

# The help page in every language: the commands are not translated.
for page in "$tree"/res/help/command-line.html "$tree"/res/help/*/command-line.html; do
  help=$(sed -n '/<h2 id="cli">/,/<\/table>/s|.*<tr><td><code>\([^<]*\)</code>.*|\1|p' "$page")
  expect "the commands of ${page#"$tree"/}" "$commands" "$help"
done

echo "figurel-cli usage and its documents agree"
