#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times programs' starts side by side: in each round every command runs once,
the order turned by one place from round to round, so that the machine's load
falls on all of them alike. Reads the commands as JSON on stdin,
[{"name": ..., "cwd": ..., "command": [...]}, ...], runs each under
figurel_start_timer and writes, for each repeat, each command's median time to
its first mapped window and to its end:

start_rounds.py TIMER ROUNDS REPEATS OUT.json
"""
import json
import os
import statistics
import subprocess
import sys


def run_once(timer, entry):
    out = subprocess.run([timer] + entry["command"], cwd=entry["cwd"], capture_output=True, text=True, check=True)
    words = out.stdout.split()
    figures = dict(zip(words[::2], words[1::2]))
    if figures.get("status") != "0":
        sys.exit(f"{entry['name']} ended with status {figures.get('status')}: {out.stderr.strip()}")
    return float(figures["map"]), float(figures["exit"])


def main():
    timer, rounds, repeats, out_path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    entries = json.load(sys.stdin)
    # A few unmeasured rounds first: the files and fonts in the page cache.
    for entry in entries * 2:
        run_once(timer, entry)
    results = []
    for _ in range(repeats):
        times = {entry["name"]: ([], []) for entry in entries}
        for r in range(rounds):
            turned = entries[r % len(entries):] + entries[:r % len(entries)]
            for entry in turned:
                mapped, ended = run_once(timer, entry)
                times[entry["name"]][0].append(mapped)
                times[entry["name"]][1].append(ended)
        results.append({name: {"map": statistics.median(m), "exit": statistics.median(e)}
                        for name, (m, e) in times.items()})
    with open(out_path, "w") as f:
        json.dump(results, f)


if __name__ == "__main__":
    main()
