// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print Setup sets the program's printer up and prints nothing: its
// confirming button says so, and what is chosen there is what later prints use.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "controls/program_printer.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

class PrintSetupTest : public QObject {
    Q_OBJECT
private slots:
    void setupConfirmsWithoutSayingPrint();
    void aDayPrintedToAFileLeavesThePrinterSetUp();
};

void PrintSetupTest::setupConfirmsWithoutSayingPrint()
{
    ShellFolder folder;
    const auto app = StartProgram(QStringLiteral("-e"));
    QStringList labels;
    QPrinter* chosen = nullptr;
    ModalAnswerer<QPrintDialog> answerer([&](QPrintDialog& setup, int) {
        for (auto* buttons : setup.findChildren<QDialogButtonBox*>())
            if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
                labels << confirm->text();
        chosen = setup.printer();
        setup.reject();
    });
    QVERIFY(app->MainFrame()->Router().Dispatch(figurel::res::ID_FILE_PRINT_SETUP));
    QVERIFY(!labels.isEmpty());
    for (const QString& label : labels)
        QVERIFY2(!label.contains(QStringLiteral("Print"), Qt::CaseInsensitive), qPrintable(label));
    QCOMPARE(chosen, &ProgramPrinter());
}

// Printing the day to a PDF file, as the print dialog's "Print to File"
// does, is one job: the printer set up before is the printer after, and the
// dialog offers the day's own name, whatever printed last.
void PrintSetupTest::aDayPrintedToAFileLeavesThePrinterSetUp()
{
    ShellFolder folder;
    const auto app = StartProgram(QString());
    QPrinter& printer = ProgramPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString printerName = printer.printerName();
    const QString fileName = printer.outputFileName();
    printer.setDocName(QStringLiteral("Comparison BMI Values"));

    const QString pdf = folder.FilePath(QStringLiteral("day.pdf"));
    QString offered;
    ModalAnswerer<QPrintDialog> answerer([&](QPrintDialog& dialog, int) {
        offered = dialog.printer()->docName();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        dialog.done(QDialog::Accepted);
    });
    QVERIFY(app->MainFrame()->Router().Dispatch(figurel::res::ID_FILE_PRINT));
    QCOMPARE(offered, QStringLiteral("CV1"));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(printer.outputFormat(), format);
    QCOMPARE(printer.printerName(), printerName);
    QCOMPARE(printer.outputFileName(), fileName);
}

QTEST_MAIN(PrintSetupTest)
#include "print_setup_test.moc"
