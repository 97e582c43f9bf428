#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the USDA foods window through the accessibility bus alone: its
named search field, the table of foods with its column heads, the measures
list and the buttons; then searches through the field and reads the one food
found. Waits by polling, so a loaded machine is given time; prints what it
read."""
import sys

import pyatspi

from atspi_tree import find, poll

HEADS = ["Food", "Ener. (kcal)", "Prot. (gm)", "Carb. (gm)", "Fat (gm)"]


def window():
    return find(pyatspi.ROLE_DIALOG, "USDA Foods")


def main():
    frame = poll("USDA Foods window", window)
    search = poll("search field", lambda: find(pyatspi.ROLE_TEXT, "Search USDA foods", frame))
    table = poll("table of foods", lambda: find(pyatspi.ROLE_TABLE, "USDA foods", frame))
    cells = table.queryTable()
    heads = [cells.getColumnDescription(i) for i in range(cells.nColumns)]
    if heads != HEADS:
        sys.exit("FAIL: the column heads read %r" % heads)

    # Searched first: walking a table of 8,858 rows over the bus takes long.
    search.queryEditableText().setTextContents("gin, 90 proof")
    found = poll("the food found", lambda: cells.getAccessibleAt(0, 0).name
                 if cells.nRows == 1 and cells.getAccessibleAt(0, 0).name else None)
    energy = cells.getAccessibleAt(0, 1).name
    if (found, energy) != ("Alcoholic beverage, distilled, gin, 90 proof", "263"):
        sys.exit("FAIL: the search found %r, %r" % (found, energy))
    print("Searched: %s, %s kcal in 100 g, in a table headed %s" % (found, energy, heads))

    for role, name in ((pyatspi.ROLE_LIST, "Measures"), (pyatspi.ROLE_TEXT, "Grams"),
                       (pyatspi.ROLE_PUSH_BUTTON, "Add to My Foods"), (pyatspi.ROLE_PUSH_BUTTON, "Add and Eat")):
        poll(name, lambda: find(role, name, frame))
    print("Read the measures, the grams and the two buttons")


main()
