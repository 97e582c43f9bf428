// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/choose_printer_font.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include "print/print_font.h"
#include "print/print_helpers.h"
#include "print/qt_font.h"
#include "res/strings/string_ids.h"

namespace {
// A system printer chosen in the print dialog that has since been removed.
bool PrinterGone(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

int ScreenDpiY(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}
}  // namespace

void ChoosePrinterFont(QWidget* parent)
{
    CWaitCursor wait;
    QPrinter& printer = ProgramPrinter();
    if (!printer.isValid()) {
        ShowPrintMessage(parent, figurel::strings::kNoPrinterDefaults);
        return;
    }
    wait.Restore();
    if (PrinterGone(printer)) {
        ShowPrintMessage(parent, figurel::strings::kNoPrinterContext);
        return;
    }
    // Every font the font database holds can be printed: PDF and CUPS
    // output embed them.
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, parent);
    if (!ok)
        return;
    const int screenDpiY = ScreenDpiY(parent);
    PrintFont().Choose(FromScreenFont(font, screenDpiY), printer.resolution(), screenDpiY);
}
