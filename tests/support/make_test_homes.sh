#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the folders of each test's own environment afresh, the runtime
# folder private as the desktop makes it: make_test_homes.sh ROOT COUNT
set -euo pipefail
root=$1
count=$2
rm -rf "$root"
for ((i = 0; i < count; i++)); do
  mkdir -p "$root/$i"/{home,config,data,cache,state,tmp}
  mkdir -m 0700 "$root/$i/run"
done
