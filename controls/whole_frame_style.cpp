// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/whole_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <optional>

#include "controls/whole_pixels.h"

namespace {

// How an element is drawn: as lines along its edges, as an area (a panel,
// often a picture the style keeps), or neither of interest here.
std::optional<PixelGrid> GridOf(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameFocusRect:
        return PixelGrid::Lines;
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameDefaultButton:
        return PixelGrid::Areas;
    default:
        return std::nullopt;
    }
}

}  // namespace

CWholeFrameStyle::CWholeFrameStyle(QObject& owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))  // a proxy owns its base
{
    setParent(&owner);
}

void CWholeFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const std::optional<PixelGrid> grid = GridOf(element);
    if (!grid || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    SnapToWholePixels(*painter, option->rect, *grid);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
}
