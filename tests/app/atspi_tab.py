#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks Tab round a window of the running program through the
accessibility bus alone. At each stop the object AT-SPI last told focused
must hold the focused state alone of the stops (the one before has lost it),
have a name and a role that says what it is; a spin reads its number as the
window shows it, a drop-down list its choice after its label. Keys go in with xdotool. Prints
each stop; ends at the first stop seen again (round the window), or when the
window closes.

atspi_tab.py PID [NAME...]: each NAME must be a stop's, or the name of the
table a stop is a cell of."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import poll

SILENT_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID, pyatspi.ROLE_PANEL,
                pyatspi.ROLE_REDUNDANT_OBJECT}


def alive(pid):
    try:
        os.kill(pid, 0)
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                              capture_output=True).returncode == 0
    except OSError:
        return False


def wait_for(condition, seconds=15):
    """Polls condition while the bus's events come in; whether it held."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        if condition():
            return True
        time.sleep(0.1)
    return False


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            pass
    return None


def label_of(node):
    """The name of what node is labelled by, as a screen reader says it first."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def focused_in(node, depth=0):
    """The focused control under node; lists and tables are not entered, as
    no window starts with the focus on one of their rows."""
    if node is None or depth > 30:
        return None
    role = node.getRole()
    if node.getState().contains(pyatspi.STATE_FOCUSED) and role not in (
            pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW):
        return node
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
        return None
    for i in range(node.childCount):
        found = focused_in(node.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None


def describe(node):
    text = ""
    if node.getRole() == pyatspi.ROLE_SPIN_BUTTON:
        text = " shows %r" % node.queryText().getText(0, -1)
    elif node.getRole() == pyatspi.ROLE_COMBO_BOX:
        text = " labelled %r" % label_of(node)
    return "%s %r%s" % (node.getRoleName(), node.name, text)


def check(node, faults, reached):
    """Adds node's faults to faults, and its name (a cell's, its table's) to reached."""
    role = node.getRole()
    name = node.name
    reached.add(name)
    if role == pyatspi.ROLE_TABLE_CELL:
        reached.add(node.parent.name)
    if role == pyatspi.ROLE_TABLE_CELL and not name:
        name = node.parent.name  # an empty cell, as it shows, in a named table
    if not name.strip():
        faults.append("no name: " + describe(node))
    if role in SILENT_ROLES:
        faults.append("a role that says nothing: " + describe(node))
    if role == pyatspi.ROLE_SPIN_BUTTON:
        shown = node.queryText().getText(0, -1)
        if not shown or (shown == "%g" % node.queryValue().currentValue and shown_as_units(node)):
            faults.append("a spin that reads its raw number: " + describe(node))
    # A drop-down list reads its choice as its name, after its label.
    if role == pyatspi.ROLE_COMBO_BOX and not label_of(node):
        faults.append("a drop-down list without a label: " + describe(node))


def shown_as_units(spin):
    """Spins the window shows with a unit or in words read so too."""
    return spin.name in ("Your Height", "Frame", "Activity")


def main():
    pid = int(sys.argv[1])
    expected = sys.argv[2:]
    most = 40
    app = poll("the program on the bus", lambda: application(pid))
    told = []

    def on_focus(event):
        if event.detail1 == 1:
            told.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # Without a window manager the keyboard goes where the pointer is; give
    # it to the program's window, as a desktop gives it to a new window.
    poll("the program's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ".", "windowfocus", "--sync"],
        capture_output=True).returncode == 0 or None)
    first = poll("the control the window starts on", lambda: focused_in(app))
    print("Start:", describe(first))
    faults = []
    reached = set()
    check(first, faults, reached)
    stops = [first]
    while len(stops) <= most:
        del told[:]
        keys("Tab")
        try:
            if not wait_for(lambda: told or not alive(pid)):
                if stops[-1].getState().contains(pyatspi.STATE_FOCUSED):
                    print("Tab: the focus stays on the one control")
                    break
                sys.exit("FAIL: no focus told after Tab")
            time.sleep(0.3)  # the last of what one key tells
            for _ in range(20):
                GLib.MainContext.default().iteration(False)
            stop = told[-1]
            state = stop.getState()
        except Exception:  # the window went as the key reached it
            print("The window closed")
            break
        print("Tab:", describe(stop))
        if not state.contains(pyatspi.STATE_FOCUSED):
            faults.append("told focused but not in the focused state: " + describe(stop))
        if stops and stops[-1] != stop and stops[-1].getState().contains(pyatspi.STATE_FOCUSED):
            faults.append("still focused after Tab moved on: " + describe(stops[-1]))
        check(stop, faults, reached)
        if stop in stops:
            break
        stops.append(stop)
    faults += ["Tab never reaches %r" % name for name in expected if name not in reached]
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        sys.exit(1)
    print("PASS: %d stops" % len(stops))


if __name__ == "__main__":
    main()
