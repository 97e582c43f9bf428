# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI readers of the real program share: waiting for something
to appear in the accessibility tree, and finding it there by role and name."""
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 90  # seconds for anything to appear, so a loaded machine is given time


def poll(what, find):
    """find() until it gives something other than None; fails after WAIT."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit("FAIL: no %s within %d s" % (what, WAIT))


def descendants(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


def find(roles, name=None, root=None):
    """The first node under root (else the whole desktop) of one of roles (a
    role or a list of them), named name when one is given."""
    if not isinstance(roles, (list, tuple, set, frozenset)):
        roles = [roles]
    roots = [root] if root is not None else list(pyatspi.Registry.getDesktop(0))
    for top in roots:
        for node in descendants(top):
            if node.getRole() in roles and (name is None or node.name == name):
                return node
    return None
