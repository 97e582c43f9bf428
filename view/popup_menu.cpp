/*
 * Shows a popup menu made from a list of texts and commands and returns the chosen command, with a
 * helper for the point beside a control.
 */
#include "view/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

void FillPopupMenu(QMenu& menu, const CPopupItems& items)
{
    for (const CPopupItem& item : items)
        menu.addAction(item.text)->setData(item.command);
}

}  // namespace

QPoint LeftEdgeMiddle(const QWidget& control)
{
    const QRect edges = control.geometry();
    return QPoint(edges.left(), (edges.top() + edges.top() + edges.height()) / 2);
}

int TrackPopupMenu(const CPopupItems& items, QWidget& owner, const QPoint& at, PopupAnchor anchor)
{
    QMenu menu(&owner);
    FillPopupMenu(menu, items);
    // Measured after filling, since the width depends on the items; a menu 120 pixels wide moves
    // left 60 for kCentre and 120 for kRight.
    const int width = menu.sizeHint().width();
    const int shift = anchor == PopupAnchor::kLeft ? 0 : anchor == PopupAnchor::kCentre ? width / 2 : width;
    const QAction* chosen = menu.exec(owner.mapToGlobal(at) - QPoint(shift, 0));
    return chosen ? chosen->data().toInt() : kNoCommand;
}
