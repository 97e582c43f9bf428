// SPDX-License-Identifier: GPL-3.0-or-later
// Room for a dialog's texts. The templates measure a text's rectangle for the
// font they were drawn in; a desktop font whose letters run wider than the
// dialog units it sets (hinting differs from size to size) would cut the
// text's end.
#pragma once

#include <QRect>

#include <span>

#include "res/dialogs/dialog_templates.h"

class QLabel;
class QWidget;

// A control as the builder placed it.
struct CPlacedControl {
    figurel::res::ControlKind kind;
    QWidget* widget;
};

// Each static text and radio button wider than its rectangle takes the room
// beside it, on the side away from where it is aligned, up to its neighbour
// on that line, the frame it stands in or the dialog's edge, keeping `gap`
// pixels from them; a label that still does not fit is drawn smaller. Texts
// that fit keep their rectangles as they are.
void GiveTextsRoom(std::span<const CPlacedControl> controls, const QRect& client, int gap);

// A label wider than its place is drawn smaller, never cut: "2733494" must
// not read "27334". It keeps its own size for texts that fit.
void ShrinkToFit(QLabel& label);
