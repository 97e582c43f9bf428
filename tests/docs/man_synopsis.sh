#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page's SYNOPSIS says what its program's --help says: the same
# forms of the command line, with every option of --help among them; and
# figurel-cli's commands are the tags of its page, in the order of --help,
# none of their brackets split over two lines however narrow the page.
# man_synopsis.sh FIGUREL FIGUREL-CLI MAN_DIR
set -euo pipefail
figurel=$1
cli=$2
pages=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
render() { LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$2 man -E UTF-8 -l "$pages/$1" 2>/dev/null; }
# The lines of a section, their blanks run together; a section starts at a
# heading of any language (ÜBERSICHT), the lines at the left edge.
section() { awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside && NF { $1 = $1; print }'; }
# A section's tags: the lines that stand at the first indent.
tags() { awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside && /^       [^ ]/ { $1 = $1; print }'; }
# The forms a usage begins with: its first line and those naming the program again.
forms() { awk -v program="$1" 'NR == 1 { sub(/^[Uu]sage: */, "") } $1 != program { exit } { $1 = $1; print }'; }
same() { [ "$2" = "$3" ] || fail "$1:"$'\n'"$(diff <(echo "$2") <(echo "$3"))"; }

synopsis=$(render figurel.1 200 | section SYNOPSIS)
help=$(nodisplay "$figurel" --help)
same "figurel(1) SYNOPSIS and figurel --help" "$synopsis" "$(forms figurel <<<"$help")"
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "$option\b" <<<"$synopsis" || fail "figurel(1) SYNOPSIS lacks $option"
done

# A translated page gives the same forms and commands: options, operands and
# commands are not translated.
same "figurel(1) in German, ÜBERSICHT" "$(render de/figurel.1 200 | section ÜBERSICHT)" "$synopsis"

help=$(nodisplay "$cli" --help)
same "figurel-cli(1) SYNOPSIS and figurel-cli --help" "$(render figurel-cli.1 200 | section SYNOPSIS)" \
  "$(forms figurel-cli <<<"$help")"
commands=$(grep '^  [a-z]' <<<"$help" | sed -E 's/^ +//; s/  .*//')
same "figurel-cli(1) COMMANDS and figurel-cli --help" "$(render figurel-cli.1 80 | tags COMMANDS)" "$commands"
same "figurel-cli(1) in German, ÜBERSICHT" "$(render de/figurel-cli.1 200 | section ÜBERSICHT)" \
  "$(render figurel-cli.1 200 | section SYNOPSIS)"
same "figurel-cli(1) in German, BEFEHLE" "$(render de/figurel-cli.1 80 | tags BEFEHLE)" "$commands"
for width in 40 60; do
  split=$(render figurel-cli.1 "$width" | tags COMMANDS | awk '{ o = gsub(/\[/, "["); c = gsub(/\]/, "]") } o != c')
  [ -z "$split" ] || fail "figurel-cli(1) at $width columns splits a bracket: $split"
done
same "figurel-cli-print(1) SYNOPSIS and figurel-cli --help" "$(render figurel-cli-print.1 200 | section SYNOPSIS)" \
  "figurel-cli-print --userfood PATH $(grep -x 'print .*' <<<"$commands")"
same "figurel-cli-print(1) in German, ÜBERSICHT" "$(render de/figurel-cli-print.1 200 | section ÜBERSICHT)" \
  "figurel-cli-print --userfood PATH $(grep -x 'print .*' <<<"$commands")"
echo "man pages: SYNOPSIS and commands as --help gives them"
