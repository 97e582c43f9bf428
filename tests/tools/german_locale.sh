#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under a German locale built for the run, so the C
# runtime and Qt both write decimal commas. Skips (77) where no locale can be built.
set -u
test_program=$1
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if ! localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1; then
  echo "SKIP: localedef cannot build de_DE.UTF-8 (install the locales package)"
  exit 77
fi
# Not exec: the trap must outlive the test to remove the locale.
LOCPATH=$locales LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$test_program"
