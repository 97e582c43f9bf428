// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/list_box.h"

#include <QPainter>

#include "controls/focus_mark.h"

void CListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid())
        return;
    QPainter painter(viewport());
    DrawFocusMark(painter, viewport()->rect(), palette(), QPalette::Base, QPalette::Text);
}

// The mark comes and goes with the focus; the list itself repaints only its
// current row.
void CListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void CListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}
