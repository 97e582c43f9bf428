#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the days overview of the running program through the accessibility
bus alone: a table named by its folder whose column headers are the heads
the screen shows, a day's energy in its cell, and the chart named by its
title with each day's energy as text. Waits by polling; prints what it read.

atspi_days.py FOLDER EXPECTED_ENERGY"""
import sys

import pyatspi

from atspi_tree import find, poll

HEADS = ["File", "Date", "Foods", "Weight (gm)", "Energy (kcal)", "Protein (gm)", "Carbohydrate (gm)",
         "Total Fat (gm)", "Energy % RDA"]


def table_of(folder):
    table = find(pyatspi.ROLE_TABLE, "Days in " + folder)
    return table.queryTable() if table is not None else None


def main():
    folder, energy = sys.argv[1], sys.argv[2]
    cells = poll("the table of the days", lambda: table_of(folder))
    heads = [cells.getColumnDescription(i) for i in range(cells.nColumns)]
    print("Column headers:", heads)
    if heads != HEADS:
        sys.exit("FAIL: the headers read %r" % heads)
    rows = {cells.getAccessibleAt(row, 0).name: row for row in range(cells.nRows)}
    print("Rows:", sorted(rows))
    shown = cells.getAccessibleAt(rows["2027-01-02.fg3"], HEADS.index("Energy (kcal)")).name
    print("Energy of 2027-01-02.fg3:", shown)
    if shown != energy:
        sys.exit("FAIL: the energy reads %r, not %r" % (shown, energy))
    unreadable = cells.getAccessibleAt(rows["bad.fg3"], HEADS.index("Foods")).name
    print("bad.fg3:", unreadable)
    if not unreadable.startswith("unreadable: "):
        sys.exit("FAIL: the damaged file reads %r" % unreadable)
    chart = poll("the chart", lambda: find(pyatspi.ROLE_CHART, "Energy per day"))
    print("Chart:", repr(chart.description))
    if "2027-01-02: %s kcal" % energy not in chart.description.split("\n"):
        sys.exit("FAIL: the chart does not read the day's energy")
    print("PASS")


if __name__ == "__main__":
    main()
