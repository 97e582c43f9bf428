// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog's list. With the focus and no row to mark (an empty list), it
// marks itself: the style shows a list's focus only on its current row.
#pragma once

#include <QListWidget>

class CListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
