// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/group_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "controls/whole_pixels.h"

namespace {
const QColor kFrame(128, 128, 128);
}  // namespace

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    // The style sheet places the title and keeps its frame's room; the frame
    // itself is drawn here, where it can be put on whole pixels.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid transparent; margin-top: 0.5em; background: transparent; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; color: #0000ff;"
        " background: #ffffff; }"));
}

void CGroupBox::paintEvent(QPaintEvent* event)
{
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        QPainter painter(this);
        SnapToWholePixels(painter, frame, PixelGrid::Lines);
        painter.setPen(kFrame);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    // The title's background covers the frame's line behind it.
    QGroupBox::paintEvent(event);
}
