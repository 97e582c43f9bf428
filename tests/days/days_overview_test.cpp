// SPDX-License-Identifier: GPL-3.0-or-later
// The days overview over a folder of days made with figurel-cli, a damaged
// file, an empty one and a pipe among them: its rows, average and CSV
// against figurel-cli days, sorting, the chart, opening a day, the plan's
// days and the folder followed while the window is open.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "controls/program_printer.h"
#include "days/day_folder_model.h"
#include "days/days_overview.h"
#include "days/energy_chart_accessible.h"
#include "days/energy_chart_view.h"
#include "tests/support/contrast.h"
#include "tests/support/dialog_test_support.h"

namespace {

using Column = CDayFolderModel::Column;

// 2000 kcal for the % RDA; the band from 1800 to 2200.
CNutrients Reference()
{
    CNutrients reference;
    reference[kEnergy] = 2000;
    return reference;
}

IntakeBounds Preferred()
{
    IntakeBounds bounds;
    bounds.from[kEnergy] = 1800;
    bounds.to[kEnergy] = 2200;
    return bounds;
}

// The two streams are kept apart: the table comes on the first, the reasons for unreadable files
// on the second.
struct CliRun {
    QByteArray out;
    QByteArray err;
};

// Runs figurel-cli inside the folder, so plain file names are enough. The exit code is left
// unchecked, as callers compare what was printed, also for files that cannot be read.
CliRun RunCli(const QString& folder, const QStringList& arguments)
{
    QProcess cli;
    cli.setWorkingDirectory(folder);
    cli.start(QStringLiteral(FIGUREL_CLI), arguments);
    if (!cli.waitForFinished(30000))
        qWarning("figurel-cli did not end");
    return {cli.readAllStandardOutput(), cli.readAllStandardError()};
}

// For commands that must succeed. splitCommand keeps a quoted name with blanks as one argument. A
// failed check returns only from this helper: the test is marked as failed, but its caller goes
// on.
void Cli(const QString& folder, const QString& line)
{
    QProcess cli;
    cli.setWorkingDirectory(folder);
    cli.start(QStringLiteral(FIGUREL_CLI), QProcess::splitCommand(line));
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY2(cli.exitCode() == 0, qPrintable(line + ": " + cli.readAllStandardError()));
}

// The file is closed when the function returns, so its bytes are there for whoever reads next.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString CellText(const CDayFolderModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// The names in the order of the rows, without the average, which is no day.
QStringList FileColumn(const CDayFolderModel& model)
{
    QStringList names;
    for (int row = 0; row < model.DayCount(); ++row)
        names << model.DayAt(row)->fileName;
    return names;
}

// What the folder's regular files hold and when they were changed (the
// links lead to a device and to nowhere).
QStringList Snapshot(const QString& folder)
{
    // One text for each file, with name, time in milliseconds and bytes in hex, so that two lists
    // compare equal only if nothing was changed or touched.
    QStringList state;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        QFile bytes(file.filePath());
        state << file.fileName() + QLatin1Char(' ') +
                     QString::number(file.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                     (bytes.open(QIODevice::ReadOnly) ? QString::fromLatin1(bytes.readAll().toHex()) : QString());
    }
    return state;
}

// Sorts through the header's indicator, so the view's own sorting is tested along with the
// model's.
void SortBy(CDaysOverview& overview, int column, Qt::SortOrder order)
{
    overview.Table().horizontalHeader()->setSortIndicator(column, order);
}

}  // namespace

// Each test gets a newly built folder and a new window over it from init, and cleanup closes the
// window again. Only the root folder and the environment set in initTestCase last for the whole
// run.
class DaysOverviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAndAverageAreThoseOfTheCli();
    void csvExportIsTheCliCsvInTheOrderShown();
    void sortingKeepsTheAverageLast_data();
    void sortingKeepsTheAverageLast();
    void theChartShowsTheReadableDaysInDateOrder();
    void thePointerOverARowMarksItsDay();
    void printChartPrintsOnTheProgramsPrinter();
    void enterDoubleClickAndOpenOpenTheDay();
    void addToPlanHandsOverTheSelectedDays();
    void theListFollowsTheFolder();
    void aFolderThatCannotBeReadListsNothing();
    void everyControlIsNamedAndTheTableHasItsHeads();
    void underADarkDesktopTheTextsKeepTheirContrast();

private:
    QString Folder() const { return m_root.filePath(QStringLiteral("days")); }
    QString PathIn(const QString& name) const { return QDir(Folder()).filePath(name); }

    QTemporaryDir m_root;
    // Declared after the root, so it is destroyed first and does not outlive the folder it shows.
    std::unique_ptr<CDaysOverview> m_overview;
};

void DaysOverviewTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    for (const char* name : {"home", "tmp", "config", "state", "data"})
        QVERIFY(QDir(m_root.path()).mkdir(QString::fromLatin1(name)));
    // These paths keep settings, state and data of the user running the tests out of them, and
    // must be set before a window is made.
    qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
    qputenv("TMPDIR", QFile::encodeName(m_root.filePath(QStringLiteral("tmp"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("state"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
    // Must come before the tests ask for the chart's or the table's accessible interface.
    InstallDaysAccessibles();
}

// Two days, one named for its date with more after it; an empty day dated
// by its file; a damaged file, an empty file, a pipe, a device and a link to
// nowhere; and files that are not listed at all: another extension, a
// hidden one, a folder.
void DaysOverviewTest::init()
{
    // Tests add, change and delete files here, so the folder starts from nothing each time.
    QDir(Folder()).removeRecursively();
    QVERIFY(QDir().mkpath(Folder()));
    for (const char* line : {"new 2027-01-02.fg3", "add 2027-01-02.fg3 breakfast 0 100",
                             "add 2027-01-02.fg3 dinner 688 150", "new \"2027-01-01 lunch out.fg3\"",
                             "add \"2027-01-01 lunch out.fg3\" lunch 27", "add \"2027-01-01 lunch out.fg3\" lunch 9",
                             "new empty.fg3"})
        Cli(Folder(), QString::fromLatin1(line));
    // The count of 6 keeps the zero bytes, at which a plain C string would end.
    WriteBytes(PathIn("bad.fg3"), QByteArray("\x01\x00\x01\x80\x00\x00", 6));
    WriteBytes(PathIn("zero.fg3"), {});
    // Opening a pipe for reading normally waits for a writer, and there is none: a list that tried
    // it would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(PathIn("pipe.fg3")).constData(), 0600), 0);
    // A device read to its end would never end; a link to nowhere.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), PathIn("device.fg3")));
    QVERIFY(QFile::link(PathIn("gone"), PathIn("link.fg3")));
    WriteBytes(PathIn("notes.txt"), "not a day");
    WriteBytes(PathIn(".hidden.fg3"), QByteArray(12, '\0'));
    QVERIFY(QDir(Folder()).mkdir(QStringLiteral("folder.fg3")));
    // Made last, so that its first listing finds all the files.
    m_overview = std::make_unique<CDaysOverview>(Folder(), Reference(), Preferred());
}

void DaysOverviewTest::cleanup()
{
    // The window goes before the next init deletes the folder it follows.
    m_overview.reset();
}

void DaysOverviewTest::rowsAndAverageAreThoseOfTheCli()
{
    // Compared again at the end: sorting, reading the rows and running figurel-cli must change no
    // regular file.
    const QStringList before = Snapshot(Folder());
    SortBy(*m_overview, Column::kFile, Qt::AscendingOrder);
    const CDayFolderModel& model = m_overview->Model();
    const QStringList names = FileColumn(model);
    QCOMPARE(names, QStringList({"2027-01-01 lunch out.fg3", "2027-01-02.fg3", "bad.fg3", "device.fg3", "empty.fg3",
                                 "link.fg3", "pipe.fg3", "zero.fg3"}));

    // The names are passed in row order, so line n of the output belongs to row n and the average
    // comes last in both.
    const CliRun cli = RunCli(Folder(), QStringList{QStringLiteral("days")} + names);
    // Drops the line of column heads and the empty piece after the last line feed.
    const QStringList lines = QString::fromUtf8(cli.out).split(u'\n', Qt::SkipEmptyParts).mid(1);
    QCOMPARE(lines.size(), model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList cells = lines[row].split(u'\t');
        if (cells.value(1) == QLatin1String("unreadable")) {
            // "figurel-cli: bad.fg3: Unexpected file format.", then the count.
            QString reason = QString::fromUtf8(RunCli(Folder(), {QStringLiteral("days"), names[row]}).err);
            // Takes off the program's name in front and the closing count behind. The last match
            // is searched for because the reason itself may run over several lines.
            reason = reason.mid(QStringLiteral("figurel-cli: ").size());
            reason.truncate(reason.lastIndexOf(QStringLiteral("\nfigurel-cli: ")));
            // The tool tip keeps the reason's line breaks, which the cell replaces by blanks.
            QCOMPARE(model.index(row, Column::kFoods).data(Qt::ToolTipRole).toString(), reason);
            // On one line in the row.
            QCOMPARE(CellText(model, row, Column::kFoods),
                     QStringLiteral("unreadable: ") + reason.replace(u'\n', u' '));
            continue;
        }
        // figurel-cli prints no date, so its cell 1 is the foods column and the later ones follow
        // in step.
        for (int column = Column::kFoods; column <= Column::kFat; ++column)
            QCOMPARE(CellText(model, row, column), cells.value(column - Column::kFoods + 1));
    }
    // Eight files are listed but five cannot be read. The average is over the other three, and the
    // empty day is one of them.
    QCOMPARE(CellText(model, model.rowCount() - 1, Column::kFile), QStringLiteral("Average of 3 days"));
    QCOMPARE(CellText(model, 1, Column::kEnergyRda), QStringLiteral("23%"));  // 464 of 2000 kcal
    QCOMPARE(CellText(model, 0, Column::kDate), QStringLiteral("2027-01-01"));
    // This name holds no date, so the day is listed by the time its file was changed.
    QCOMPARE(CellText(model, 4, Column::kDate),
             QFileInfo(PathIn("empty.fg3")).lastModified().date().toString(Qt::ISODate));
    QCOMPARE(Snapshot(Folder()), before);
}

void DaysOverviewTest::csvExportIsTheCliCsvInTheOrderShown()
{
    // An order other than that of the names, so an export that ignored the sorting would differ.
    SortBy(*m_overview, Column::kEnergy, Qt::DescendingOrder);
    const QString csv = m_root.filePath(QStringLiteral("days.csv"));
    QVERIFY(m_overview->ExportCsv(csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList arguments = QStringList{QStringLiteral("days"), QStringLiteral("--csv")};
    const CliRun cli = RunCli(Folder(), arguments + FileColumn(m_overview->Model()));
    // Compared as bytes, line ends and quoting included.
    QCOMPARE(written.readAll(), cli.out);

    // A file that cannot be written is told, and nothing is left behind.
    QStringList told;
    // Has to stand ready before the export: the message box is modal, and ExportCsv would not
    // return until someone closed it.
    ModalAnswerer<QMessageBox> answer([&told](QMessageBox& box, int) {
        told << box.text();
        box.done(QMessageBox::Ok);
    });
    const QString nowhere = m_root.filePath(QStringLiteral("missing/days.csv"));
    QVERIFY(!m_overview->ExportCsv(nowhere));
    QCOMPARE(told, QStringList(QStringLiteral("%1\nCannot find this file.\nPlease verify that the correct path "
                                              "and file name are given.").arg(nowhere)));
    // The missing folder must not have been made on the way.
    QVERIFY(!QFileInfo::exists(QFileInfo(nowhere).path()));
}

void DaysOverviewTest::sortingKeepsTheAverageLast_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("files");
    // Unreadable days have the least of every figure; equal figures keep the
    // files in name order, which a reversed order reverses too.
    QTest::newRow("energy, most first") << int(Column::kEnergy) << Qt::DescendingOrder
                                        << QStringList({"2027-01-01 lunch out.fg3", "2027-01-02.fg3", "empty.fg3",
                                                        "zero.fg3", "pipe.fg3", "link.fg3", "device.fg3", "bad.fg3"});
    // Both dated days have two foods, so their names decide. The empty day's 0 still comes after
    // the five unreadable ones.
    QTest::newRow("foods, fewest first") << int(Column::kFoods) << Qt::AscendingOrder
                                         << QStringList({"bad.fg3", "device.fg3", "link.fg3", "pipe.fg3", "zero.fg3",
                                                         "empty.fg3", "2027-01-01 lunch out.fg3", "2027-01-02.fg3"});
    QTest::newRow("protein, most first") << int(Column::kProtein) << Qt::DescendingOrder
                                         << QStringList({"2027-01-01 lunch out.fg3", "2027-01-02.fg3", "empty.fg3",
                                                         "zero.fg3", "pipe.fg3", "link.fg3", "device.fg3", "bad.fg3"});
    QTest::newRow("file, last first") << int(Column::kFile) << Qt::DescendingOrder
                                      << QStringList({"zero.fg3", "pipe.fg3", "link.fg3", "empty.fg3", "device.fg3",
                                                      "bad.fg3", "2027-01-02.fg3", "2027-01-01 lunch out.fg3"});
}

void DaysOverviewTest::sortingKeepsTheAverageLast()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, files);
    QTableView& table = m_overview->Table();
    // Set before sorting, to see afterwards whether the current row went along with its file.
    table.setCurrentIndex(m_overview->Model().index(m_overview->Model().RowOf("empty.fg3"), 0));
    SortBy(*m_overview, column, order);
    QCOMPARE(FileColumn(m_overview->Model()), files);
    const CDayFolderModel& model = m_overview->Model();
    // Four foods over three days are 1.33. Finding the figure in the last row shows that the
    // average took no part in the sorting.
    QCOMPARE(CellText(model, model.rowCount() - 1, Column::kFoods), QStringLiteral("1.3"));
    // The current day stays current wherever it went.
    QCOMPARE(model.DayAt(table.currentIndex().row())->fileName, QStringLiteral("empty.fg3"));
}

void DaysOverviewTest::theChartShowsTheReadableDaysInDateOrder()
{
    const CEnergyChartView& chart = m_overview->Chart();
    const QString emptyDate = QFileInfo(PathIn("empty.fg3")).lastModified().date().toString(Qt::ISODate);
    QStringList bars;
    // Unreadable days have no bar, so three are left of the eight files.
    for (const CEnergyChart::Bar& bar : chart.Chart().bars)
        bars << bar.label + QLatin1Char(' ') + QString::number(bar.energy);
    QCOMPARE(bars, QStringList({"2027-01-01 544", "2027-01-02 464", emptyDate + " 0"}));
    QCOMPARE(chart.Chart().reference, 2000);
    QCOMPARE(chart.Chart().preferredLow, 1800);
    QCOMPARE(chart.Chart().preferredHigh, 2200);

    // Sorted otherwise, the bars stay in date order; a selected row marks its day.
    SortBy(*m_overview, Column::kEnergy, Qt::AscendingOrder);
    m_overview->Table().selectRow(m_overview->Model().RowOf("2027-01-02.fg3"));
    // The mark is an index into the bars and not a table row: bar 1 is 2027-01-02 however the
    // table is sorted.
    QCOMPARE(chart.Chart().marked, 1);
    m_overview->Table().selectRow(m_overview->Model().RowOf("bad.fg3"));
    // An unreadable day has no bar to mark, and the mark of the row selected before must go.
    QCOMPARE(chart.Chart().marked, -1);

    // The cast is needed because Qt asks for a non-const object; the test only reads from the
    // interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<CEnergyChartView*>(&chart));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Energy per day"));
    // What the chart draws has to be there as text as well: the two intakes first, then a line for
    // each bar.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Reference intake: 2000 kcal · Preferred intake: 1800 to 2200 kcal\n"
                            "2027-01-01: 544 kcal\n2027-01-02: 464 kcal\n") +
                 emptyDate + QStringLiteral(": 0 kcal"));
}

void DaysOverviewTest::thePointerOverARowMarksItsDay()
{
    m_overview->show();
    // Rows have their final place only once the window is shown, and the pointer is aimed by that
    // place.
    QVERIFY(QTest::qWaitForWindowExposed(m_overview.get()));
    QTableView& table = m_overview->Table();
    const CDayFolderModel& model = m_overview->Model();
    table.selectRow(model.RowOf("empty.fg3"));
    QCOMPARE(m_overview->Chart().Chart().marked, 2);
    const QRect row = table.visualRect(model.index(model.RowOf("2027-01-01 lunch out.fg3"), Column::kEnergy));
    // visualRect is in the viewport's coordinates, so the move goes to the viewport and not to the
    // table.
    QTest::mouseMove(table.viewport(), row.center());
    // Waits for the event loop to deliver the move. The pointer takes precedence over the selected
    // row.
    QTRY_COMPARE(m_overview->Chart().Chart().marked, 0);
    // Off the rows, the selected day is marked again.
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once, so the mark can be compared without waiting.
    QApplication::sendEvent(table.viewport(), &leave);
    QCOMPARE(m_overview->Chart().Chart().marked, 2);
}

void DaysOverviewTest::printChartPrintsOnTheProgramsPrinter()
{
    // A reference to the printer the chart prints on. Set to write a PDF file, it needs no real
    // printer and leaves a result to look at.
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_root.filePath(QStringLiteral("chart.pdf")));
    // The button is found by its text, with the ampersand that marks its shortcut. A changed label
    // means no click, and the checks below fail.
    for (QPushButton* button : m_overview->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("P&rint Chart"))
            button->click();
    QCOMPARE(printer.docName(), QStringLiteral("Energy per day"));
    QFile pdf(m_root.filePath(QStringLiteral("chart.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Each PDF file starts with these characters, so the print went through to the file.
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
}

void DaysOverviewTest::enterDoubleClickAndOpenOpenTheDay()
{
    QStringList opened;
    // The first hook receives the path of a day to open; the second, for the plan, stays empty
    // here.
    m_overview->SetHooks({[&opened](const QString& path) { opened << path; }, {}});
    m_overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_overview.get()));
    QTableView& table = m_overview->Table();
    const CDayFolderModel& model = m_overview->Model();

    table.setFocus();
    table.setCurrentIndex(model.index(model.RowOf("empty.fg3"), Column::kEnergy));
    // Return opens the current day, whichever column is current.
    QTest::keyClick(&table, Qt::Key_Return);
    const QRect second = table.visualRect(model.index(model.RowOf("2027-01-02.fg3"), Column::kFile));
    // Press, release, double click, release, as a mouse sends them.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, second.center());
    // The Open button goes by the current row, so that is moved on from the day just
    // double-clicked.
    table.setCurrentIndex(model.index(model.RowOf("bad.fg3"), Column::kFile));
    QPushButton* open = nullptr;
    for (QPushButton* button : m_overview->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("&Open"))
            open = button;
    QTest::mouseClick(open, Qt::LeftButton);
    // The damaged one too: opening it tells the user why it does not open.
    QCOMPARE(opened, QStringList({PathIn("empty.fg3"), PathIn("2027-01-02.fg3"), PathIn("bad.fg3")}));
}

void DaysOverviewTest::addToPlanHandsOverTheSelectedDays()
{
    QList<QStringList> handed;
    QPushButton* add = nullptr;
    for (QPushButton* button : m_overview->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Add to &Plan"))
            add = button;
    QVERIFY(add);
    // Nothing is selected yet and no hook is set, so there is nothing the button could do.
    QVERIFY(!add->isEnabled());
    m_overview->SetHooks({{}, [&handed](const QStringList& paths) { handed << paths; }});

    QTableView& table = m_overview->Table();
    const CDayFolderModel& model = m_overview->Model();
    table.selectRow(model.RowOf("bad.fg3"));
    QVERIFY(!add->isEnabled());  // no day to add
    // With the names descending, empty.fg3 stands above 2027-01-02.fg3, the reverse of the order
    // they are selected in below.
    SortBy(*m_overview, Column::kFile, Qt::DescendingOrder);
    for (const char* name : {"2027-01-02.fg3", "empty.fg3"})
        table.selectionModel()->select(model.index(model.RowOf(QString::fromLatin1(name)), 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(add->isEnabled());
    add->click();
    // The paths come in one call and in the order of the rows, not in that of the selection.
    QCOMPARE(handed, QList<QStringList>({{PathIn("empty.fg3"), PathIn("2027-01-02.fg3")}}));
}

void DaysOverviewTest::theListFollowsTheFolder()
{
    const CDayFolderModel& model = m_overview->Model();
    QVERIFY(QFile::copy(PathIn("2027-01-02.fg3"), PathIn("2027-01-03.fg3")));
    // The window learns of the new file through the event loop, so the test has to wait and let it
    // run.
    QTRY_VERIFY(model.RowOf("2027-01-03.fg3") >= 0);
    QCOMPARE(CellText(model, model.rowCount() - 1, Column::kFile), QStringLiteral("Average of 4 days"));

    Cli(Folder(), QStringLiteral("add 2027-01-03.fg3 lunch 27"));
    // The name stays and only the content changes: two foods become three. A list that watched for
    // names alone would miss it.
    QTRY_COMPARE(CellText(model, model.RowOf("2027-01-03.fg3"), Column::kFoods), QStringLiteral("3"));
    // The chart has to follow together with the rows.
    QCOMPARE(m_overview->Chart().Chart().bars.size(), std::size_t{4});

    QVERIFY(QFile::remove(PathIn("2027-01-03.fg3")));
    QVERIFY(QFile::remove(PathIn("bad.fg3")));
    QTRY_COMPARE(model.RowOf("2027-01-03.fg3"), -1);
    QTRY_COMPARE(model.RowOf("bad.fg3"), -1);
    // Back to three: the copy is gone, and the damaged file had no part in the average.
    QCOMPARE(CellText(model, model.rowCount() - 1, Column::kFile), QStringLiteral("Average of 3 days"));
}

void DaysOverviewTest::aFolderThatCannotBeReadListsNothing()
{
    // A model on its own, without a window, is enough for this.
    CDayFolderModel model(Reference());
    QVERIFY(!model.SetFolder(PathIn("missing")));
    QCOMPARE(model.DayCount(), 0);
    // The row of the average stays even when there are no days.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(CellText(model, 0, Column::kFile), QStringLiteral("Average of 0 days"));
    // No days give no average, so the cell is empty rather than 0.
    QCOMPARE(CellText(model, 0, Column::kFoods), QString());
}

// What Tab reaches is named for a screen reader; the table reads its rows
// under the heads the screen shows.
void DaysOverviewTest::everyControlIsNamedAndTheTableHasItsHeads()
{
    m_overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_overview.get()));
    // Collects class names instead of stopping at the first, so a failure lists all the controls
    // without a name.
    QStringList unnamed;
    for (QWidget* widget : m_overview->findChildren<QWidget*>())
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                !accessible || accessible->text(QAccessible::Name).isEmpty())
                unnamed << QString::fromLatin1(widget->metaObject()->className());
    QCOMPARE(unnamed, QStringList());

    // The heads the keyboard cannot reach: Ctrl+5 sorts by energy, again reversed.
    QTableView& list = m_overview->Table();
    list.setFocus();
    // The number counts columns from one, and energy is the fifth. The first press sorts
    // ascending, which puts the unreadable days on top; the second puts the day with 544 kcal
    // there.
    QTest::keyClick(&list, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(FileColumn(m_overview->Model()).first(), QStringLiteral("bad.fg3"));
    QTest::keyClick(&list, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(FileColumn(m_overview->Model()).first(), QStringLiteral("2027-01-01 lunch out.fg3"));
    QCOMPARE(list.horizontalHeader()->sortIndicatorSection(), int(Column::kEnergy));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&m_overview->Table());
    // Both are needed: the interface itself, and its table part, through which the heads and the
    // row count are read.
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Days in ") + Folder());
    QStringList heads;
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
        heads << table->tableInterface()->columnDescription(column);
    QCOMPARE(heads, QStringList({"File", "Date", "Foods", "Weight (gm)", "Energy (kcal)", "Protein (gm)",
                                 "Carbohydrate (gm)", "Total Fat (gm)", "Energy % RDA"}));
    // Eight files and the average.
    QCOMPARE(table->tableInterface()->rowCount(), 9);
}

// The list follows the desktop's colours, the chart keeps its own white.
void DaysOverviewTest::underADarkDesktopTheTextsKeepTheirContrast()
{
    // The palette belongs to the whole application, so it is kept and put back, or later tests
    // would run in the dark one.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    // Replaces the window from init, so that this one is built under the dark palette from the
    // start.
    m_overview = std::make_unique<CDaysOverview>(Folder(), Reference(), Preferred());
    m_overview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_overview.get()));
    // The picture is taken before the old palette returns; the checks below work on the picture
    // alone.
    const QImage window = m_overview->grab().toImage();
    QApplication::setPalette(before);

    QTableView& table = m_overview->Table();
    const QRect cell = table.visualRect(m_overview->Model().index(0, Column::kFile));
    // The cell's place is in viewport coordinates and the picture in those of the window, so the
    // corner is mapped before cutting.
    const QImage text = window.copy(QRect(table.viewport()->mapTo(m_overview.get(), cell.topLeft()), cell.size()));
    QVERIFY2(TextContrast(text) >= 4.5, qPrintable(QString::number(TextContrast(text))));
    const CEnergyChartView& chart = m_overview->Chart();
    // The strip along the top of the chart, one line of text high, where its title stands.
    const QRect title(chart.mapTo(m_overview.get(), QPoint(0, 0)), QSize(chart.width(), chart.fontMetrics().height()));
    // One pixel in from the corner lies beside the text and shows the background.
    QCOMPARE(window.pixelColor(title.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    QVERIFY2(TextContrast(window.copy(title)) >= 4.5, qPrintable(QString::number(TextContrast(window.copy(title)))));
}

QTEST_MAIN(DaysOverviewTest)
#include "days_overview_test.moc"
