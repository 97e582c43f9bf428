// SPDX-License-Identifier: GPL-3.0-or-later
// The program's printer: every print-out and chart prints on it, and File >
// Print Setup changes it; it keeps the user's choices until the program ends.
#pragma once

#include <QPrinter>
#include <QString>

QPrinter& ProgramPrinter();

// One print job on the program's printer, from its print dialog (if any) to
// its last page, named name. A job sent to a file does not make that file
// where later jobs go: the printer set up before is the printer after, so a
// chart printed next never overwrites the file. A job that chose another
// real printer keeps it, as any print dialog's choice is kept.
class CPrintJob {
public:
    explicit CPrintJob(const QString& name);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    QPrinter& Printer() const { return m_printer; }

private:
    QPrinter& m_printer;
    QPrinter::OutputFormat m_format;
    QString m_printerName;
    QString m_fileName;
};
