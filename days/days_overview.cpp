// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/days_overview.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include "controls/program_printer.h"
#include "controls/ui_text.h"
#include "data/day_file.h"
#include "data/days_table.h"
#include "days/day_folder_model.h"
#include "days/days_folder.h"
#include "days/energy_chart_view.h"
#include "res/strings/string_ids.h"

using namespace figurel::strings;

namespace {

// Shows a folder's days as a sortable table above a chart of their energy, and opens, exports,
// prints or hands on days from there. The model drives the window: its DaysChanged leads to
// OnDaysChanged, which sizes the columns, rebuilds the chart in date order and refreshes the
// marked bar and the buttons. Table rows and chart bars are in different orders, so the two are
// matched by file name through m_barFiles. Opening a day and adding days to the plan go out
// through the hooks, which may be unset.
QPushButton* Button(unsigned text, QLayout& layout)
{
    auto* button = new QPushButton(UiText(text));
    layout.addWidget(button);
    return button;
}

}  // namespace

CDaysOverview::CDaysOverview(const QString& folder, const CNutrients& reference, const IntakeBounds& preferred,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_reference(reference), m_preferred(preferred),
      m_model(new CDayFolderModel(reference, this)), m_folder(new QLineEdit), m_table(new QTableView),
      m_count(new QLabel), m_chart(new CEnergyChartView)
{
    setWindowTitle(UiText(kDaysOverviewTitle));
    // Closing destroys the window and the model it owns, so a pointer to it must not be used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(UiText(kDaysFolderLabel));
    folderLabel->setBuddy(m_folder);
    m_folder->setReadOnly(true);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folder, 1);
    QPushButton* choose = Button(kDaysChooseFolder, *folderRow);

    // The view gets its selection model here, so the connections to selectionModel() below have to
    // come after this line.
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicator(CDayFolderModel::kDate, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Rows of one line each, so none needs measuring.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Half a line of air a row: a font 16 pixels high gives rows of 24.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() * 3 / 2);
    // Without tracking the table sends entered only while a mouse button is held, and the bar
    // would not follow the pointer.
    m_table->setMouseTracking(true);
    // Tab then leaves the table for the next control instead of stepping through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->installEventFilter(this);
    // The pointer's Leave goes to the viewport, the keys to the table itself, so both are
    // filtered.
    m_table->viewport()->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    m_open = Button(kDaysOpenDay, *buttons);
    QPushButton* exportCsv = Button(kDaysExportCsv, *buttons);
    m_addToPlan = Button(kDaysAddToPlan, *buttons);
    QPushButton* print = Button(kDaysPrintChart, *buttons);
    buttons->addStretch(1);
    QPushButton* close = Button(kDaysClose, *buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(m_table, 3);
    layout->addWidget(m_count);
    layout->addWidget(m_chart, 2);
    layout->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &CDaysOverview::OnChooseFolder);
    connect(m_open, &QPushButton::clicked, this, &CDaysOverview::OnOpen);
    connect(exportCsv, &QPushButton::clicked, this, &CDaysOverview::OnExport);
    connect(m_addToPlan, &QPushButton::clicked, this, &CDaysOverview::OnAddToPlan);
    connect(print, &QPushButton::clicked, this, &CDaysOverview::OnPrint);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_table, &QTableView::doubleClicked, this, &CDaysOverview::OnOpen);
    connect(m_table, &QTableView::entered, this, [this](const QModelIndex& index) { MarkRow(index.row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { MarkRow(current.row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CDaysOverview::UpdateButtons);
    // Selecting the row also makes it current, and so marks the clicked bar through
    // currentRowChanged. A bar without a file gives an empty name, and a row of -1 is ignored.
    connect(m_chart, &CEnergyChartView::BarClicked, this, [this](int bar) {
        const int row = m_model->RowOf(m_barFiles.value(bar));
        if (row >= 0)
            m_table->selectRow(row);
    });
    connect(m_model, &CDayFolderModel::DaysChanged, this, &CDaysOverview::OnDaysChanged);
    // Spans belong to row numbers, not to days, so after a sort they would lie across the wrong
    // rows.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &CDaysOverview::SpanUnreadableRows);
    const QFontMetrics metrics(font());
    // A starting size of 120 characters by 40 lines; OnDaysChanged takes this width as its lower
    // limit, so it is set before the folder is shown.
    resize(metrics.averageCharWidth() * 120, metrics.height() * 40);

    // Last, since the days' arrival runs OnDaysChanged, which uses the buttons, the chart and the
    // connections made above.
    ShowFolder(folder);
}

void CDaysOverview::SetHooks(CDaysOverviewHooks hooks)
{
    // The buttons depend on which hooks are set, so they are worked out again at once.
    m_hooks = std::move(hooks);
    UpdateButtons();
}

void CDaysOverview::ShowFolder(const QString& folder)
{
    const bool read = m_model->SetFolder(folder);
    // The field shows the folder as the model holds it, also when reading failed, so the warning
    // and the field name the same one.
    m_folder->setText(m_model->Folder());
    m_table->setAccessibleName(UiText(kDaysTableName).arg(m_model->Folder()));
    if (!read)
        QMessageBox::warning(this, AppTitle(), UiText(kDaysFolderNotRead).arg(m_model->Folder()));
}

void CDaysOverview::FitColumns()
{
    // The figures' columns are sized by their figures alone: an unreadable
    // day's reason runs across them.
    m_table->clearSpans();
    m_table->resizeColumnsToContents();
    const QFontMetrics metrics(m_table->font());
    // The foods column holds the start of an unreadable day's reason, which would stretch it when
    // measured. Its width is therefore set by hand: the wider of its heading and a sample figure
    // with two characters to spare.
    const int foods = std::max(m_table->horizontalHeader()->sectionSizeHint(CDayFolderModel::kFoods),
                               metrics.horizontalAdvance(QStringLiteral("00000.0")) + metrics.averageCharWidth() * 2);
    m_table->setColumnWidth(CDayFolderModel::kFoods, foods);
    SpanUnreadableRows();
}

void CDaysOverview::SpanUnreadableRows()
{
    // Spans from an earlier order or list go first, since a row that is readable now must show its
    // single cells again.
    m_table->clearSpans();
    // The average lies beyond DayCount and is not spanned. For an unreadable day the span runs
    // from the foods to the last column, 9 - 2 = 7 cells, leaving the file name and date apart.
    for (int row = 0; row < m_model->DayCount(); ++row)
        if (!m_model->DayAt(row)->row.Readable())
            m_table->setSpan(row, CDayFolderModel::kFoods, 1, CDayFolderModel::kColumnCount - CDayFolderModel::kFoods);
}

void CDaysOverview::OnDaysChanged()
{
    FitColumns();
    // Only while hidden: a rescan must not resize a window the user has in front of them.
    if (!isVisible()) {
        // Wide enough for every column, as far as the screen allows.
        const int columns = m_table->horizontalHeader()->length() + m_table->verticalScrollBar()->sizeHint().width() +
                            2 * m_table->frameWidth() + layout()->contentsMargins().left() +
                            layout()->contentsMargins().right();
        const QRect screen = this->screen()->availableGeometry();
        resize(std::clamp(columns, width(), screen.width() * 9 / 10), std::min(height(), screen.height() * 9 / 10));
    }
    m_count->setText(UiText(kDaysCountText).arg(m_model->DayCount()).arg(m_model->UnreadableCount()));

    // A copy of what the chart needs, since the table's rows follow the user's sort and the bars
    // must follow the dates.
    struct Dated {
        QDate date;
        QString file;
        std::int32_t energy;
    };
    std::vector<Dated> dated;
    for (int row = 0; row < m_model->DayCount(); ++row) {
        const CDayFolderModel::Day& day = *m_model->DayAt(row);
        // An unreadable day has no energy to draw and gets no bar. kEnergy here is the nutrient's
        // index, not the model's column of that name.
        if (day.row.Readable())
            dated.push_back({day.date, day.fileName, day.row.totals[kEnergy]});
    }
    std::sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
        // Two files can have the same date; the file name then decides, so that their bars do not
        // swap places between scans.
        return a.date != b.date ? a.date < b.date : a.file < b.file;
    });
    CEnergyChart chart;
    chart.reference = m_reference[kEnergy];
    chart.preferredLow = m_preferred.from[kEnergy];
    chart.preferredHigh = m_preferred.to[kEnergy];
    // Filled in step with chart.bars: entry i must name the file of bar i, or clicks and marks
    // would go to another day.
    m_barFiles.clear();
    for (const Dated& day : dated) {
        chart.bars.push_back({day.date.toString(Qt::ISODate), day.energy});
        m_barFiles << day.file;
    }
    m_chart->SetChart(std::move(chart));
    // The new chart arrives with no bar marked, so the current row is marked again, after both
    // SetChart and m_barFiles are done.
    MarkRow(m_table->currentIndex().row());
    UpdateButtons();
}

void CDaysOverview::MarkRow(int row)
{
    const CDayFolderModel::Day* day = m_model->DayAt(row);
    // The average has no day, and an unreadable day is not in m_barFiles, for which indexOf gives
    // -1; both clear the mark.
    m_chart->Mark(day ? static_cast<int>(m_barFiles.indexOf(day->fileName)) : -1);
}

void CDaysOverview::UpdateButtons()
{
    const CDayFolderModel::Day* current = m_model->DayAt(m_table->currentIndex().row());
    // Opening needs just a current day, readable or not, while the plan takes only selected days
    // that could be read.
    m_open->setEnabled(current && m_hooks.openDay);
    m_addToPlan->setEnabled(m_hooks.addToPlan && !SelectedDayPaths().isEmpty());
}

QStringList CDaysOverview::SelectedDayPaths() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // The selection lists its rows in the order they were picked, not the order shown. Rows 5, 2
    // and 3 become 2, 3 and 5 here.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : rows)
        if (const CDayFolderModel::Day* day = m_model->DayAt(row); day && day->row.Readable())
            paths << m_model->PathOf(*day);
    return paths;
}

bool CDaysOverview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // Return is the main key and Enter the keypad's; returning true keeps the table from
        // handling either as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnOpen();
            return true;
        }
        // Ctrl+1 to Ctrl+9 sort by that column as a click on its head does,
        // which the keyboard cannot reach.
        if (press->modifiers() == Qt::ControlModifier && key >= Qt::Key_1 &&
            key < Qt::Key_1 + int{CDayFolderModel::kColumnCount}) {
            // The digit gives the column counted from 0: Ctrl+1 is the file, Ctrl+2 the date.
            // Keypad digits carry a modifier of their own and do not match.
            SortByKey(key - Qt::Key_1);
            return true;
        }
    }
    // The pointer off the rows marks the current day again.
    if (watched == m_table->viewport() && event->type() == QEvent::Leave)
        MarkRow(m_table->currentIndex().row());
    return QWidget::eventFilter(watched, event);
}

void CDaysOverview::SortByKey(int column)
{
    QHeaderView& header = *m_table->horizontalHeader();
    const bool again = header.sortIndicatorSection() == column;
    // With the table sorted by date ascending, Ctrl+2 turns it to descending and again to
    // ascending; Ctrl+1 starts the file column ascending.
    const Qt::SortOrder order = again && header.sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                             : Qt::AscendingOrder;
    // Moving the indicator is enough: with sorting enabled the table sorts its model when the
    // indicator changes.
    header.setSortIndicator(column, order);
}

void CDaysOverview::OnChooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, UiText(kDaysChooseFolderCaption), m_model->Folder());
    if (folder.isEmpty())
        return;
    ShowFolder(folder);
    // The days folder from now on, for the overview without a day and for Today.
    RememberDaysFolder(m_model->Folder());
}

void CDaysOverview::OnOpen()
{
    const CDayFolderModel::Day* day = m_model->DayAt(m_table->currentIndex().row());
    // Enter and a double click come here without the button, so its greyed state is no protection;
    // the row may be the average and the hook unset.
    if (day && m_hooks.openDay)
        m_hooks.openDay(m_model->PathOf(*day));
}

bool CDaysOverview::ExportCsv(const QString& file)
{
    std::ostringstream table;
    WriteDaysTable(table, m_model->RowsShown(), TableFormat::csv);
    // The table is complete in memory before the file is touched, so the writer gets it as one
    // block.
    const std::string bytes = table.str();
    const std::string path = QFile::encodeName(file).toStdString();
    const DayFileStatus status =
        WriteFileAtomically(path, [&bytes](CByteStream& out) { out.Write(bytes.data(), bytes.size()); });
    if (!status.Ok()) {
        QMessageBox::warning(this, AppTitle(), QString::fromStdString(UiFormat(status.messageId, {path})));
        return false;
    }
    return true;
}

void CDaysOverview::OnExport()
{
    // The button's text serves as the caption too, without the & that marks its access key.
    const QString file = QFileDialog::getSaveFileName(this, UiText(kDaysExportCsv).remove(QLatin1Char('&')),
                                                      m_model->Folder(), UiText(kDaysCsvFilter));
    if (!file.isEmpty())
        ExportCsv(file);
}

void CDaysOverview::OnAddToPlan()
{
    const QStringList paths = SelectedDayPaths();
    if (!paths.isEmpty() && m_hooks.addToPlan)
        m_hooks.addToPlan(paths);
}

void CDaysOverview::OnPrint()
{
    const CPrintJob job(UiText(kDaysChartTitle));
    // PrintTo reports a painter that could not start or finish; the job stays alive until the
    // painting is over.
    if (!m_chart->PrintTo(job.Printer()))
        QMessageBox::warning(this, AppTitle(), UiText(kNoPrinterContext));
}
