// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's popup menus: a list of items tracked at a point of the view
// until the user chooses one or closes the menu.
#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

// The command of an item that only names what the others mean.
inline constexpr int kNoCommand = 0;

struct CPopupItem {
    QString text;
    int command = kNoCommand;
    bool operator==(const CPopupItem&) const = default;
};
using CPopupItems = std::vector<CPopupItem>;

// Which point of the menu's top edge goes to the point it is tracked at.
enum class PopupAnchor { kLeft, kCentre, kRight };

// Halfway down a control's left edge, in its parent's coordinates: where the
// popups about the view's lists are tracked.
QPoint LeftEdgeMiddle(const QWidget& control);

// How a popup menu closed.
struct CPopupOutcome {
    // The chosen item's; kNoCommand when none was chosen.
    int command = kNoCommand;
    // Closed by a press that goes on to the owner itself, on a part of it
    // that none of its controls covers.
    bool closedOnOwner = false;
};

// Shows the items at the owner's point and waits until the menu closes. A
// press outside the menu closes it and still goes on to what it was aimed at.
// The menu is the owner's child for assistive tools while it is open; a
// spoken text, when given, is its name and is announced as it opens (for a
// menu that only shows a value, where no item takes the focus).
CPopupOutcome TrackPopup(const CPopupItems& items, QWidget& owner, const QPoint& at, PopupAnchor anchor,
                         const QString& spoken = QString());

// The command of the chosen item; kNoCommand when none was chosen.
int TrackPopupMenu(const CPopupItems& items, QWidget& owner, const QPoint& at, PopupAnchor anchor);
