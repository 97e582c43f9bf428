// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/analysis_panel_focus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "controls/focus_mark.h"
#include "data/nutrients.h"
#include "view/analysis_panel.h"
#include "view/day_view_shared.h"
#include "view/view_layout.h"

// Keeps a current cell over the painted panel, moves it by the keys and draws the focus mark round
// it. Keys go through SetCurrent, which limits the cell to the table, repaints both places, emits
// the signal and, with the focus here, tells assistive tools. The two index functions fix the
// numbers under which the accessible table must hold its parts. Place must follow each change of
// the shared layout, because CellRect subtracts this widget's position from the layout's
// rectangles.
int PanelHeadIndex(int column) { return column; }
// The heads take the first kPanelColumnCount numbers. With 5 columns, cell (2, 3) would be 5 + 2 *
// 5 + 3 = 18.
int PanelCellIndex(int row, int column) { return kPanelColumnCount + row * kPanelColumnCount + column; }

CPanelFocus::CPanelFocus(QWidget* view) : QWidget(view)
{
    setObjectName(QStringLiteral("analysisPanel"));
    // Tab only: a click on the panel still reaches the view's own popup.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CPanelFocus::Place(const CViewLayout& layout)
{
    setGeometry(layout.panelBackground.ToRect());
}

QRect CPanelFocus::CellRect(int row, int column) const
{
    const auto& layout = DayViewShared().layout;
    return layout ? layout->PanelCell(row, column).ToRect().translated(-pos()) : QRect();
}

void CPanelFocus::SetCurrent(int row, int column)
{
    // Lets the keys ask for a cell past the edge: Up in row 0 asks for -1, gets 0 and ends below
    // without a signal.
    row = std::clamp(row, 0, kNutrientCount - 1);
    column = std::clamp(column, 0, kPanelColumnCount - 1);
    if (row == m_row && column == m_column)
        return;
    // The old cell is marked for repainting while the members still name it. The margin covers the
    // focus mark, which reaches outside the cell.
    update(CellRect(m_row, m_column).adjusted(-3, -3, 3, 3));
    m_row = row;
    m_column = column;
    update(CellRect(m_row, m_column).adjusted(-3, -3, 3, 3));
    emit CurrentChanged(row, column);
    if (hasFocus())
        TellCurrent();
}

void CPanelFocus::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        SetCurrent(m_row - 1, m_column);
        break;
    case Qt::Key_Down:
        SetCurrent(m_row + 1, m_column);
        break;
    case Qt::Key_Left:
        SetCurrent(m_row, m_column - 1);
        break;
    case Qt::Key_Right:
        SetCurrent(m_row, m_column + 1);
        break;
    case Qt::Key_Home:
        SetCurrent(control ? 0 : m_row, 0);
        break;
    case Qt::Key_End:
        SetCurrent(control ? kNutrientCount - 1 : m_row, kPanelColumnCount - 1);
        break;
    case Qt::Key_PageUp:
        SetCurrent(0, m_column);
        break;
    case Qt::Key_PageDown:
        SetCurrent(kNutrientCount - 1, m_column);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CPanelFocus::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // Qt tells of the panel's focus after this handler; the cell follows it.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires.
        if (hasFocus())
            TellCurrent();
    });
}

void CPanelFocus::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CPanelFocus::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPalette onPanel = palette();
    onPanel.setColor(QPalette::Window, PanelFaceColour());
    onPanel.setColor(QPalette::WindowText, Qt::black);
    DrawFocusMark(painter, CellRect(m_row, m_column).adjusted(-2, -1, 2, 1), onPanel, QPalette::Window,
                  QPalette::WindowText);
}

void CPanelFocus::TellCurrent()
{
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(PanelCellIndex(m_row, m_column));
    QAccessible::updateAccessibility(&focus);
}
