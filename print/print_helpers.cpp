#include "print/print_helpers.h"

#include <QApplication>
#include <QMessageBox>

#include "res/strings/string_table.h"

void ShowPrintMessage(QWidget* parent, unsigned stringId)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromStdString(LoadString(stringId)), QMessageBox::Ok, parent);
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
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
}
