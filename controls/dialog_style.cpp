// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialog_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <optional>

#include "controls/focus_mark.h"
#include "controls/whole_pixels.h"

namespace {

// The focus ring keeps clear of the style's frame.
constexpr int kFocusInset = 3;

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

CDialogStyle::CDialogStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))  // a proxy owns its base
{
}

void CDialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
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

void CDialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && painter && (option->state & State_HasFocus))
        DrawFocusMark(*painter, option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      option->palette, QPalette::Button, QPalette::ButtonText);
}
