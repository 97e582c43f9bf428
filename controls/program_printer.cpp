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

CPrintJob::CPrintJob(const QString& name)
    : m_printer(ProgramPrinter()), m_format(m_printer.outputFormat()), m_printerName(m_printer.printerName()),
      m_fileName(m_printer.outputFileName())
{
    // Before any dialog shows, so a file it suggests is named after this job.
    m_printer.setDocName(name);
}

CPrintJob::~CPrintJob()
{
    if (m_printer.outputFormat() == m_format && m_printer.outputFileName() == m_fileName)
        return;
    m_printer.setOutputFileName(m_fileName);
    m_printer.setOutputFormat(m_format);
    if (m_format == QPrinter::NativeFormat)
        m_printer.setPrinterName(m_printerName);
}
