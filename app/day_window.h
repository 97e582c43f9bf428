// SPDX-License-Identifier: GPL-3.0-or-later
// A day's child window. The day view's layout is fixed, made once for the
// largest a day window can be; a smaller window shows scroll bars over it,
// and a control the keyboard moves to is scrolled into sight.
#pragma once

#include <QMdiSubWindow>

class CKesView;
class QScrollArea;

class CDayWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // The window takes view.
    explicit CDayWindow(CKesView* view);

    // Once the view is laid out: it keeps its layout's size however small
    // the window becomes.
    void HoldLayoutSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CKesView* m_view;
    QScrollArea* m_scroller;
};
