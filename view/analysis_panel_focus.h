// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis panel's place in the keyboard's way round a day view: a
// transparent stand-in over the painted panel that Tab reaches, whose arrows
// move a current cell, and which assistive tools read as the panel's table.
// The mouse goes through it to the view, as it always did.
#pragma once

#include <QWidget>

class CViewLayout;

// How assistive tools number the panel's parts: a head for each column,
// then the cells row by row.
int PanelHeadIndex(int column);
int PanelCellIndex(int row, int column);

class CPanelFocus : public QWidget {
    Q_OBJECT
public:
    explicit CPanelFocus(QWidget* view);

    void Place(const CViewLayout& layout);  // over the panel the layout places
    int CurrentRow() const { return m_row; }
    int CurrentColumn() const { return m_column; }
    void SetCurrent(int row, int column);
    // The cell's rectangle in this widget's coordinates.
    QRect CellRect(int row, int column) const;

signals:
    void CurrentChanged(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TellCurrent();

    int m_row = 0;
    int m_column = 0;
};
