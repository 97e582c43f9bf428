// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

using figurel::res::ControlKind;

namespace {

enum class Grows { none, right, left };

// A text grows away from its aligned edge, so that edge stays where the template put it. Kinds
// that give none are never widened, but still stand in the way of others.
Grows GrowthOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Text:
    case ControlKind::AutoRadioButton:
        return Grows::right;
    case ControlKind::RightText:
        return Grows::left;
    default:
        return Grows::none;
    }
}

// The width the text asks for, the widget's margins and indicator included.
int WidthWanted(const QWidget& widget)
{
    // The frame is the difference between the widget and its contents, and the margin counts on
    // both sides: 90 pixels of text with margin 2 and no frame want 94.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text()) + label->width() - label->contentsRect().width() +
               2 * label->margin();
    return widget.sizeHint().width();
}

bool SharesLine(const QRect& a, const QRect& b)
{
    // QRect's edges are inclusive, so one common pixel row is enough: rows 10 to 20 and 20 to 30
    // share a line.
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// How far the text at `text` may reach on the side it grows to: the nearest
// control beside it on its line, or the inside of the group box around it,
// or the dialog's edge.
int Reach(std::span<const CPlacedControl> controls, const QWidget& self, const QRect& text, Grows grows,
          const QRect& client, int gap)
{
    int reach = grows == Grows::right ? client.right() - gap : client.left() + gap;
    for (const CPlacedControl& other : controls) {
        if (other.widget == &self)
            continue;
        const QRect at = other.widget->geometry();
        // A group box around the text limits it from within; one that does not contain it counts
        // as an ordinary neighbour below.
        if (other.kind == ControlKind::GroupBox && at.contains(text)) {
            reach = grows == Grows::right ? std::min(reach, at.right() - gap) : std::max(reach, at.left() + gap);
            continue;
        }
        if (!SharesLine(at, text))
            continue;
        // Only controls wholly beyond the text's growing edge limit it. A neighbour starting at
        // 100 with a gap of 4 gives a reach of 95, leaving 96 to 99 free.
        if (grows == Grows::right && at.left() > text.right())
            reach = std::min(reach, at.left() - 1 - gap);
        else if (grows == Grows::left && at.right() < text.left())
            reach = std::max(reach, at.right() + 1 + gap);
    }
    return reach;
}

}  // namespace

void GiveTextsRoom(std::span<const CPlacedControl> controls, const QRect& client, int gap)
{
    // Controls are widened in list order, and each sees the places already taken, so two texts
    // growing towards each other cannot claim the same room.
    for (const CPlacedControl& control : controls) {
        const Grows grows = GrowthOf(control.kind);
        QWidget& widget = *control.widget;
        const int wanted = WidthWanted(widget);
        if (grows == Grows::none || wanted <= widget.width())
            continue;
        QRect text = widget.geometry();
        const int reach = Reach(controls, widget, text, grows, client, gap);
        // The old edge is the floor, so a neighbour that is already too near never makes the text
        // narrower. From left 10, a wanted width of 50 ends at 59, the edge being inclusive.
        if (grows == Grows::right)
            text.setRight(std::max(text.right(), std::min(text.left() + wanted - 1, reach)));
        else
            text.setLeft(std::min(text.left(), std::max(text.right() + 1 - wanted, reach)));
        widget.setGeometry(text);
        if (auto* label = qobject_cast<QLabel*>(&widget))
            ShrinkToFit(*label);
    }
}

void ShrinkToFit(QLabel& label)
{
    static constexpr char kOwnSize[] = "figurelOwnPointSize";
    QFont font = label.font();
    // Starts again from the size saved at the first shrinking, so a shorter text set later gets
    // its full size back.
    if (const QVariant own = label.property(kOwnSize); own.isValid()) {
        font.setPointSizeF(own.toDouble());
        label.setFont(font);
    }
    const int room = label.contentsRect().width();
    // pointSizeF is -1 for a font set in pixels, which cannot be stepped down in points and is
    // left alone.
    if (room <= 0 || font.pointSizeF() <= 0 || label.fontMetrics().horizontalAdvance(label.text()) <= room)
        return;
    if (!label.property(kOwnSize).isValid())
        label.setProperty(kOwnSize, font.pointSizeF());
    // Point sizes round, so step down until it fits.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > room && font.pointSizeF() > 1.0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() - 0.5));
    // The steps end at 1 point, even if the text is still too wide there.
    label.setFont(font);
}
