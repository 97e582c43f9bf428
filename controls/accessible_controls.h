// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive tools read the program's own controls: a spin as a spin box
// with the value its dialog keeps, a chart as a chart with its data as text,
// a toolbar button of a command with the command's keys as key binding.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; null for classes it does not know.
QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object);
