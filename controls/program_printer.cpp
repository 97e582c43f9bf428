// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/program_printer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>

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
