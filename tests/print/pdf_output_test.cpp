// SPDX-License-Identifier: GPL-3.0-or-later
// The print-outs as PDF files through Qt's printer, read back with
// poppler's pdfinfo and pdftotext: pages, job names and texts.
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "data/document.h"
#include "data/format.h"
#include "print/analysis_printout.h"
#include "print/print_day.h"
#include "print/weight_plan_printout.h"
#include "tests/print/print_test_support.h"

namespace {

// Built-in foods with short names: 14 for each meal.
constexpr std::uint16_t kFoods[] = {
    0,   1,   5,   6,   8,   15,  19,  22,  25,  32,  50,  51,  76,  78,  82,  83,  84,  86,  88,  89,  91,
    92,  93,  105, 120, 121, 136, 144, 166, 167, 168, 169, 170, 171, 172, 173, 176, 177, 178, 190, 193, 200,
    201, 202, 203, 204, 206, 211, 212, 215, 220, 222, 225, 227, 231, 232, 234, 237, 242, 245, 248, 251, 253,
    256, 260, 261, 262, 264, 271, 273, 274, 275, 276, 277, 278, 279, 284, 285, 286, 287, 292, 307, 308, 312};
// The day test puts entry n under meal n / 14, so 84 numbers fill meals 0 to 5 exactly; one more
// would land in meal 6.
static_assert(std::size(kFoods) == 6 * 14);

// A missing tool ends the whole run through qFatal instead of failing a single check. The call
// blocks for up to 30 seconds and hands back standard output alone.
QString Poppler(const char* tool, const QStringList& args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s is missing: scripts/setup installs poppler-utils", tool);
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Multiline mode lets ^ and $ match at line ends inside the output, so "Pages:   2" yields "2".
// The field name goes into the pattern unescaped and must be plain text. A field that isn't found
// gives an empty string, which toInt() turns into 0.
QString Info(const QString& pdf, const QString& field)
{
    const QRegularExpression line("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(Poppler("pdfinfo", {pdf})).captured(1).trimmed();
}

// Pages count from 1. Giving the same number as first and last page limits the output to that
// page, and the closing "-" sends it to standard output, where Poppler() reads it.
QString PageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    // Compatibility form: the "fi" of "fillet" comes back as a ligature.
    return Poppler("pdftotext", {"-f", number, "-l", number, pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

// Call this before printing starts, since the resolution can't change once a print job is active.
// 300 dpi also replaces the much finer default that HighResolution gives PDF output.
void SetUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setOutputFileName(path);
}

}  // namespace

class PdfOutputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longDayRunsOverPagesWithoutLosingAnEntry();
    void planIsOnePageCutAtItsBottom_data();
    void planIsOnePageCutAtItsBottom();

private:
    QTemporaryDir m_folder;
};

// Qt Test runs this slot before the others. The plan names its day file without a path, so the
// folder has to stay current for the rest of the run.
void PdfOutputTest::initTestCase()
{
    EnterFolderWithMonday(m_folder);
    // The footnote text checked at the end of the day test quotes this 30.
    SetFatWarningLevel(30);
}

void PdfOutputTest::longDayRunsOverPagesWithoutLosingAnEntry()
{
    CKesDoc day;
    day.SetTitle("week.fg3");
    int n = 0;
    for (std::uint16_t number : kFoods)
        day.Day().Add(n++ / 14, CFood(number, 0));
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_folder.filePath("day.pdf");
    SetUpPdf(printer, pdf);
    QVERIFY(PrintAnalysisOn(printer, day));

    QCOMPARE(Info(pdf, "Title"), QString("week.fg3"));
    const int pages = Info(pdf, "Pages").toInt();
    // A single page would leave the page break untested, and a failed pdfinfo call shows up here
    // as 0 pages.
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        QVERIFY(text.contains("NUTRITIONAL"));
        QVERIFY(text.contains("File name: week.fg3"));
        // Comparing with page == pages checks both directions: the total must be on the last page
        // and absent from those before it.
        QCOMPARE(text.contains("TOTAL FOR DAY"), page == pages);
        all += text;
    }
    // A count of 0 means an entry was lost at a page break, 2 that it was printed again. The food
    // is built with the same amount, 0, as when it was added, so the texts agree.
    for (std::uint16_t number : kFoods) {
        const QString entry = QString::fromStdString(AnalysisEntryText(CFood(number, 0)));
        QVERIFY2(all.count(entry) == 1, qPrintable(entry));
    }
    for (const char* meal : {"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"})
        QCOMPARE(all.count(meal), 1);
    QCOMPARE(all.count("Calories from fat:"), 6);
    QVERIFY(all.contains("IMPORTANT:"));
    QVERIFY(all.contains("* Food item has more than 30% of its calories from fat."));
}

void PdfOutputTest::planIsOnePageCutAtItsBottom_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("summaryOnPage");
    QTest::newRow("short plan") << 2 << true;
    QTest::newRow("more days than the page holds") << 120 << false;
}

// Both rows write plan.pdf, so the second replaces the first one's output.
void PdfOutputTest::planIsOnePageCutAtItsBottom()
{
    QFETCH(int, entries);
    QFETCH(bool, summaryOnPage);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_folder.filePath("plan.pdf");
    SetUpPdf(printer, pdf);
    const std::vector<std::string> days(static_cast<std::size_t>(entries), "mon.fg3");
    QVERIFY(PrintWeightPlanOn(printer, SamplePlan(days)));

    QCOMPARE(Info(pdf, "Title"), QString("WCP"));
    QCOMPARE(Info(pdf, "Pages"), QString("1"));
    const QString text = PageText(pdf, 1);
    QVERIFY(text.contains("Calvane - Weight Control Plan"));
    QVERIFY(text.contains("mon.fg3"));
    QCOMPARE(text.contains("In other words, you should weigh 171 lbs. in 60 days."), summaryOnPage);
    // With 2 entries both names must appear, so 2 < 2 is false and matches !true. With 120, fewer
    // names than entries proves the list was cut.
    QCOMPARE(text.count("mon.fg3") < entries, !summaryOnPage);
}

QTEST_MAIN(PdfOutputTest)
#include "pdf_output_test.moc"
