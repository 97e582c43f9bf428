// SPDX-License-Identifier: GPL-3.0-or-later
// Which topic of the manual belongs where the user is.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The topic of widget: a menu's item (the one at globalPos, or the
// highlighted one when globalPos is null), a toolbar button's command, a
// dialog, a control of a day view, the analysis panel at globalPos, a day
// view, the main window; the manual's first page for anything else.
QString HelpTopicOf(QWidget* widget, QPoint globalPos = {});

// Marks a common dialog with the command it was opened for, where its kind
// does not tell (Print Setup and Print both show a print dialog).
void SetHelpCommand(QWidget& dialog, int command);

// Where the keyboard is: an open menu's highlighted item, else receiver
// (the widget a key went to), else the widget with the focus, else the
// active window.
QString HelpTopicOfFocus(QWidget* receiver = nullptr);
