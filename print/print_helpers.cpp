// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_helpers.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "controls/ui_text.h"

// Shows modal print messages and keeps a scoped wait cursor, pushed on Qt's override stack at
// construction and popped at destruction.
void ShowPrintMessage(QWidget* parent, unsigned stringId)
{
    QMessageBox box(QMessageBox::NoIcon, AppTitle(),
                    UiText(stringId), QMessageBox::Ok, parent);
    box.exec();
}

CWaitCursor::CWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    // Swaps the top override cursor without popping it, so the destructor's single restore still
    // balances the constructor.
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
}
