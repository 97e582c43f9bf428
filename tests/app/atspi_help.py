#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the help window of the running program through the accessibility
bus alone: a window, its page a document named by the page's title, its
contents, index and results named, no header reading "1"; Tab on the page
moves the focus to each link, told as it goes; letters typed into the
index's field move no focus into the index. Keys go in with xdotool, to
the window that has the keyboard. Waits by polling; prints what it read."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import descendants, find, poll


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def main():
    frame = poll("help window", lambda: find([pyatspi.ROLE_FRAME], "Figurel Help"))
    page = poll("page", lambda: find([pyatspi.ROLE_DOCUMENT_FRAME], "Keyboard reference", frame))
    print("Page:", page.getRoleName(), repr(page.name))
    for role, name in ((pyatspi.ROLE_TREE, "Contents"), (pyatspi.ROLE_LIST, "Index"), (pyatspi.ROLE_LIST, "Search")):
        part = poll("part named %r" % name, lambda: find([role, pyatspi.ROLE_TREE_TABLE], name, frame))
        headers = [child.name for child in descendants(part) if child.getRole() == pyatspi.ROLE_COLUMN_HEADER]
        print("%s %r, headers %r" % (part.getRoleName(), part.name, headers))
        if any(header != name for header in headers):
            sys.exit("FAIL: %r reads a header %r" % (name, headers))

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append((event.source.getRole(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    page.queryComponent().grabFocus()
    poll("the focus on the page", lambda: page.getState().contains(pyatspi.STATE_FOCUSED) or None)
    for link in ("Contents", "Keys", "Using Help"):
        del focused[:]
        keys("Tab")
        told = poll("the focus on the link %r" % link,
                    lambda: next((f for f in focused if f == (pyatspi.ROLE_LINK, link)), None))
        print("Tab: focus told on", told)

    # The index, by its tab's letter; then letters that go into its field.
    keys("alt+i")
    field = poll("the index's field focused",
                 lambda: next((node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_TEXT
                               and node.getState().contains(pyatspi.STATE_FOCUSED)), None))
    del focused[:]
    keys("b", "o", "d")
    poll("bod typed", lambda: field.queryText().getText(0, -1) == "bod" or None)
    time.sleep(0.5)
    for _ in range(20):
        GLib.MainContext.default().iteration(False)
    print("Focus told while typing:", focused)
    if any(role == pyatspi.ROLE_LIST_ITEM for role, _ in focused):
        sys.exit("FAIL: typing in the index's field told the focus on an entry: %r" % focused)
    print("PASS")


if __name__ == "__main__":
    main()
