#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through the accessibility bus alone: the Day
Total energy of the analysis panel, the names of the toolbar buttons, and the
name and value of a dialog's spin, which it then sets. Waits by polling, so a loaded machine is
given time; prints what it read.

atspi_read.py EXPECTED_ENERGY EXPECTED_AGE"""
import sys

import pyatspi
from gi.repository import GLib

from atspi_tree import descendants, find, poll

TOOLBAR = ["New", "Open", "Save", "Print", "About", "Find Lowest", "Find Highest",
           "Cut Meal", "Copy Meal", "Paste Meal", "Clear Meal", "Help"]


def day_total_energy():
    table = find(pyatspi.ROLE_TABLE, "Nutritional analysis")
    if table is None:
        return None
    cells = table.queryTable()
    if cells.getColumnDescription(3) != "Day Total" or cells.getRowDescription(1) != "Energy":
        return None
    return cells.getAccessibleAt(1, 3).name


def toolbar_names():
    bar = find(pyatspi.ROLE_TOOL_BAR)
    if bar is None:
        return None
    buttons = [child for child in descendants(bar) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    return buttons or None


def key_binding(button):
    actions = button.queryAction()
    return [actions.getKeyBinding(i) for i in range(actions.nActions) if actions.getName(i) == "Press"]


def age_spin():
    dialog = find(pyatspi.ROLE_DIALOG, "CALORIC NEED and NUTRIENT REQUIREMENTS")
    if dialog is None:
        return None
    spin = find(pyatspi.ROLE_SPIN_BUTTON, "Your age", dialog)
    if spin is None:
        return None
    return spin.name, spin.queryValue().currentValue, spin.queryValue().minimumValue, spin.queryValue().maximumValue


def main():
    expected_energy, expected_age = sys.argv[1], float(sys.argv[2])
    energy = poll("analysis panel", day_total_energy)
    print("Day Total energy:", energy)
    # The panel fills once the day is read; wait for the number, not for the cell.
    energy = poll("Day Total energy of %s" % expected_energy,
                  lambda: day_total_energy() if day_total_energy() == expected_energy else None)
    buttons = poll("toolbar", toolbar_names)
    names = [button.name for button in buttons]
    print("Toolbar buttons:", names)
    new = key_binding(buttons[0])
    print("Key binding of %r: %r" % (names[0], new))
    if new != ["Ctrl+N"]:
        sys.exit("FAIL: %r is bound to %r" % (names[0], new))
    if names != TOOLBAR:
        sys.exit("FAIL: toolbar buttons read %r" % names)
    name, value, low, high = poll("age spin", age_spin)
    print("Spin: %r value %g (%g to %g)" % (name, value, low, high))
    if value != expected_age or not low < high:
        sys.exit("FAIL: the spin reads %g, not %g" % (value, expected_age))
    # Set through the client, the dialog steps its number, shows it, and
    # tells listeners that the value changed.
    changes = []
    listener = lambda event: changes.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")
    wanted = expected_age + 1
    dialog = find(pyatspi.ROLE_DIALOG, "CALORIC NEED and NUTRIENT REQUIREMENTS")
    find(pyatspi.ROLE_SPIN_BUTTON, "Your age", dialog).queryValue().currentValue = wanted
    shown = poll("the age %g shown" % wanted,
                 lambda: find(pyatspi.ROLE_LABEL, "%d" % wanted, dialog))
    print("Set to %g, the dialog shows %r" % (wanted, shown.name))
    context = GLib.MainContext.default()
    told = poll("a value change event", lambda: (context.iteration(False), changes)[1] or None)
    print("Value change events from:", told)
    print("PASS")


if __name__ == "__main__":
    main()
