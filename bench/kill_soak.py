#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the real program with SIGKILL at random moments while foods are
added, and reads what its journal kept: every food added more than two
seconds before the kill must be in it. Prints, over all rounds, the oldest
food a kill cost (how long before the kill it was added), which is the
figure the README gives.

kill_soak.py FIGUREL FIGUREL-CLI [ROUNDS]   (on a display: DISPLAY set)
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

figurel, cli = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 200
here = os.path.dirname(os.path.realpath(__file__))
promise = 2.0  # seconds: nothing older is lost

work = tempfile.mkdtemp()
runtime = os.path.join(work, "run")
os.mkdir(runtime, 0o700)
shutil.copy(os.path.join(here, "..", "tests", "support", "first-run-answered.INI"), os.path.join(work, "figurel.INI"))
env = dict(os.environ, FIGUREL_INI=os.path.join(work, "figurel.INI"), XDG_RUNTIME_DIR=runtime,
           XDG_STATE_HOME=os.path.join(work, "state"))
env.pop("QT_QPA_PLATFORM", None)
journals = os.path.join(work, "state", "figurel", "recovery")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.split()


def frame(program, last):
    """The main window's id; None when the program ended first and may be started again."""
    for _ in range(300):
        found = xdotool("search", "--onlyvisible", "--name", "^Calvane Figurel")
        if found:
            return found[-1]
        if program.poll() is not None:
            break
        time.sleep(0.1)
    if program.poll() is not None and not last:
        return None
    with open(os.path.join(work, "out.txt")) as f:
        raise SystemExit(f"the program shows no window (exit status {program.poll()}): {f.read()}")


def journal_day_foods():
    """The foods of the one journal the killed run left, 0 for none."""
    names = [n for n in os.listdir(journals) if n.endswith(".journal")] if os.path.isdir(journals) else []
    if not names:
        return 0
    if len(names) > 1:
        raise SystemExit(f"one day, {len(names)} journals")
    with open(os.path.join(journals, names[0]), "rb") as f:
        data = f.read()
    # The day is the last field: "day SIZE\n" + SIZE bytes + "\n".
    at = data.rindex(b"\nday ") + 5
    end = data.index(b"\n", at)
    size = int(data[at:end])
    day = data[end + 1:end + 1 + size]
    path = os.path.join(work, "journalled.fg3")
    with open(path, "wb") as f:
        f.write(day)
    shown = subprocess.run([cli, "show", path], capture_output=True, text=True, check=True).stdout
    os.remove(os.path.join(journals, names[0]))
    return sum(1 for line in shown.splitlines() if line.startswith("BREAKFAST"))


worst_lost = 0.0
broken = 0
for n in range(1, rounds + 1):
    window = None
    # A busy virtual display now and then refuses a connection: started again.
    for attempt in range(3):
        with open(os.path.join(work, "out.txt"), "w") as out:
            program = subprocess.Popen([figurel], cwd=work, env=env, stdout=out, stderr=out)
        window = frame(program, last=attempt == 2)
        if window:
            break
    xdotool("windowfocus", "--sync", window)
    time.sleep(0.3)
    xdotool("key", "Escape")  # the banner
    time.sleep(0.2)
    kill_after = random.uniform(0.2, 5.0)
    started = time.monotonic()
    added = []  # when each food's key reached the display
    while time.monotonic() - started < kill_after:
        xdotool("key", "space")
        added.append(time.monotonic())
        time.sleep(random.uniform(0.05, 0.6))
    program.kill()
    killed = time.monotonic()
    program.wait()
    kept = journal_day_foods()
    if kept > len(added):
        raise SystemExit(f"round {n}: {kept} foods kept, only {len(added)} added")
    if kept < len(added):
        lost = killed - added[kept]
        worst_lost = max(worst_lost, lost)
        if lost > promise:
            broken += 1
            print(f"round {n}: a food added {lost:.2f} s before the kill was lost", flush=True)
    print(f"round {n}: {len(added)} added, {kept} kept", flush=True)

shutil.rmtree(work)
print(f"{rounds} kills: the oldest food lost was added {worst_lost:.2f} s before its kill; "
      f"{broken} rounds lost one older than {promise:.0f} s")
sys.exit(1 if broken else 0)
