// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive tools read the program's own controls: a spin as a spin box
// with the value its dialog keeps, a chart as a chart with its data as text,
// a toolbar button of a command with the command's keys as key binding.
#pragma once

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QAccessibleInterface;
class QLabel;
class QObject;
class QWidget;

// For QAccessible::installFactory; null for classes it does not know.
QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object);

// The texts a dialog shows, to tell afterwards which of them a step changed.
using ShownTexts = std::vector<std::pair<QPointer<QLabel>, QString>>;
ShownTexts ReadShownTexts(const QWidget& dialog);
// Each label whose text differs from before, but for those of except, read with the
// caption of its line: "Recommended Weight 144".
QString ChangedResults(const ShownTexts& before, const std::vector<QPointer<QLabel>>& except);

// Names control by a label that only assistive tools read: this desktop reads
// a combo box by its current text and finds its name by the label it is
// labelled by, and these combos' captions are drawn or absent.
void NameByLabel(QWidget& control, const QString& name);
