#include "print/print_helpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>

#include "controls/ui_text.h"

namespace {
// Owned by the application object, so the printer goes before it does.
class CPrinterHolder : public QObject {
public:
    explicit CPrinterHolder(QObject* parent) : QObject(parent) {}
    QPrinter printer{QPrinter::HighResolution};
};
}  // namespace

QPrinter& ProgramPrinter()
{
    static QPointer<CPrinterHolder> holder;
    if (!holder)
        holder = new CPrinterHolder(QCoreApplication::instance());
    return holder->printer;
}

void ShowPrintMessage(QWidget* parent, unsigned stringId)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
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
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
}
