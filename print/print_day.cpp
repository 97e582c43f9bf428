// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_day.h"

#include <QPrintDialog>
#include <QPrinter>

#include "controls/program_printer.h"
#include "data/document.h"
#include "print/analysis_printout.h"
#include "print/painter_canvas.h"
#include "print/print_helpers.h"
#include "res/strings/string_ids.h"

// Prints a day's analysis as one job. PrintDay lets the user set up the printer in a dialog, then
// hands that same printer to PrintAnalysisOn, which paints through a canvas and reports whether
// the job started and ended. The document name is set before the canvas starts the job, so that
// the job carries it.
bool PrintAnalysisOn(QPrinter& printer, const CKesDoc& document)
{
    printer.setDocName(QString::fromStdString(document.GetTitle()));
    CPainterCanvas canvas(printer);
    if (!canvas.IsActive())
        return false;
    PrintAnalysis(document, canvas);
    return canvas.End();
}

void PrintDay(const CKesDoc& document, QWidget* parent)
{
    const CPrintJob job(QString::fromStdString(document.GetTitle()));
    QPrinter& printer = job.Printer();
    QPrintDialog dialog(&printer, parent);
    // The number of pages is known only once they are drawn.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Cancelling ends here without a message; only a failed job gets one.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintAnalysisOn(printer, document))
        ShowPrintMessage(parent, figurel::strings::kNoPrinterContext);
}
