// SPDX-License-Identifier: GPL-3.0-or-later
// A chart told to print itself prints on the program's printer, as Print
// Setup left it, without asking, in a job named after it.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/graph_control.h"
#include "controls/program_printer.h"

class GraphPrintTest : public QObject {
    Q_OBJECT
private slots:
    void printsOnTheProgramsPrinterWithoutAsking_data();
    void printsOnTheProgramsPrinterWithoutAsking();
};

void GraphPrintTest::printsOnTheProgramsPrinterWithoutAsking_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("job");
    QTest::addRow("titled chart") << QStringLiteral("Comparison BMI Values") << QStringLiteral("Comparison BMI Values");
    QTest::addRow("untitled chart") << QString() << QStringLiteral("CalvaneGraph");
}

void GraphPrintTest::printsOnTheProgramsPrinterWithoutAsking()
{
    QFETCH(QString, title);
    QFETCH(QString, job);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("chart.pdf")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("CalvaneGraph"));
    auto* graph = new CGraphControl(&window);
    graph->SetProperty("GraphTitle", title);
    for (float value : {22.7f, 26.1f, 36.3f})
        graph->SetProperty("GraphData", value);
    // Whatever window would come up to ask is refused, so asking fails the test.
    bool asked = false;
    QTimer refuse;
    connect(&refuse, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    refuse.start(10);
    graph->SetProperty("PrintStyle", 1);
    graph->SetProperty("DrawMode", 5);

    QVERIFY(!asked);
    QCOMPARE(printer.docName(), job);
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
}

QTEST_MAIN(GraphPrintTest)
#include "graph_print_test.moc"
