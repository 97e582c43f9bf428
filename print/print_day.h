// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print on a day: the nutritional analysis on a printer or to PDF.
#pragma once

class CKesDoc;
class QPrinter;
class QWidget;

// The analysis of document as one job on printer, the job named after the
// document; false when the job could not be started or finished.
bool PrintAnalysisOn(QPrinter& printer, const CKesDoc& document);

// The print dialog on the program's printer, then the analysis on what the
// user picked there (a printer, or a PDF file).
void PrintDay(const CKesDoc& document, QWidget* parent);
