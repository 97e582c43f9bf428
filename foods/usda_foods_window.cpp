// SPDX-License-Identifier: GPL-3.0-or-later
#include "foods/usda_foods_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/ui_text.h"
#include "data/personal_food_line.h"
#include "foods/new_food_file_note.h"
#include "foods/usda_food_model.h"
#include "foods/usda_foods_host.h"
#include "res/dialogs/ids/usda_foods.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace strings = figurel::strings;
namespace ids = figurel::ids::usda_foods;

namespace {

// Builds the dialog and carries a choice through it: search text filters the model, the current
// row fills the measure list, and the current measure writes its weight into the grams field. An
// add reads only that field, so a weight typed over the measure's is the one used. The add writes
// to the file the host names, has the host read it again and then reports the new food; a refusal
// shows a message instead. Add and Eat runs the same add and hands the new number to the host.
constexpr int kGramsRole = Qt::UserRole;
// The preferred size in average characters and text lines, so it grows with the font;
// BuildControls limits it to the screen.
constexpr int kWidthInCharacters = 150;
constexpr int kHeightInLines = 36;

// Returns the widget it was given, so a control is made and named in one expression; 0 leaves the
// accessible name unset.
template <class Widget>
Widget* Named(Widget* widget, const ids::Control& control, unsigned accessibleName = 0)
{
    widget->setObjectName(QLatin1String(control.name));
    if (accessibleName != 0)
        widget->setAccessibleName(UiText(accessibleName));
    return widget;
}

// "110 kcal, 0 g protein, 0 g carbohydrate, 0 g fat": one serving of grams
// as it would be written.
std::string ServingValuesText(const UsdaFood& food, Hundredths grams)
{
    // When UsdaValuesOf gives nothing, all four places read as no value given.
    const auto values = UsdaValuesOf(food, grams);
    const auto value = [&values](int i) {
        return values ? std::to_string((*values)[static_cast<std::size_t>(i)])
                      : UiText(strings::kNoValueGiven).toStdString();
    };
    return FormatMessage(UiText(strings::kUsdaServingValues).toStdString(),
                         {value(kEnergy), value(kProtein), value(kCarbohydrate), value(kFat)});
}

// The label has no parent until a layout takes it. The buddy link lets a mnemonic in its text move
// the focus to the control.
QLabel* BuddyLabel(unsigned text, QWidget* buddy)
{
    auto* label = new QLabel(UiText(text));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

CUsdaFoodsWindow::CUsdaFoodsWindow(const CUsdaTable& table, CUsdaFoodsHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_model(new CUsdaFoodModel(table, this))
{
    setObjectName(QStringLiteral("USDA_FOODS"));
    setWindowTitle(UiText(strings::kUsdaFoodsTitle));
    BuildControls();
    // Run by hand, as no textChanged has come yet: it puts the rows in table order, writes the
    // count and starts with no food chosen. BuildControls must have made the controls first.
    OnSearchEdited({});
    UpdateButtons();
}

CUsdaFoodsWindow::~CUsdaFoodsWindow() = default;

void CUsdaFoodsWindow::BuildControls()
{
    m_search = Named(new QLineEdit, ids::kSearchText, strings::kNameUsdaSearch);
    m_foods = Named(new QTableView, ids::kFoodTable, strings::kNameUsdaFoods);
    // Comes before the column sizing and the selectionModel connection below: the header has no
    // columns without a model, and setModel makes a new selection model.
    m_foods->setModel(m_model);
    m_foods->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_foods->setSelectionMode(QAbstractItemView::SingleSelection);
    m_foods->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of stepping through thousands of cells.
    m_foods->setTabKeyNavigation(false);
    m_foods->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current section. Section -1 sets the model
    // back to no sort column, and the constructor's first search then restores table order.
    m_foods->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The value columns as wide as their heads: measured once, not over
    // thousands of rows at every key.
    QHeaderView& head = *m_foods->horizontalHeader();
    head.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < m_model->columnCount(); ++column) {
        head.setSectionResizeMode(column, QHeaderView::Interactive);
        m_foods->resizeColumnToContents(column);
    }
    m_foods->verticalHeader()->hide();
    // Rows of one height, so thousands of them are laid out at once.
    m_foods->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_foods->verticalHeader()->setDefaultSectionSize(m_foods->fontMetrics().height() + 4);
    m_count = Named(new QLabel, ids::kFoodCount);
    m_measures = Named(new QListWidget, ids::kMeasureList, strings::kNameUsdaMeasures);
    m_grams = Named(new QLineEdit, ids::kGrams, strings::kNameUsdaGrams);
    m_add = Named(new QPushButton(UiText(strings::kUsdaAddToMyFoods)), ids::kAddToMyFoods);
    m_addAndEat = Named(new QPushButton(UiText(strings::kUsdaAddAndEat)), ids::kAddAndEat);
    // Return in the search or the list never adds a food; in Grams it does.
    for (QPushButton* button : {m_add, m_addAndEat})
        button->setAutoDefault(false);
    m_outcome = Named(new QLabel, ids::kOutcome);
    m_outcome->setWordWrap(true);
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* search = new QHBoxLayout;
    search->addWidget(BuddyLabel(strings::kUsdaSearchLabel, m_search));
    search->addWidget(m_search, 1);
    auto* serving = new QGridLayout;
    serving->addWidget(BuddyLabel(strings::kUsdaMeasuresLabel, m_measures), 0, 0, Qt::AlignTop);
    serving->addWidget(m_measures, 0, 1, 1, 4);
    serving->addWidget(BuddyLabel(strings::kUsdaGramsLabel, m_grams), 1, 0);
    serving->addWidget(m_grams, 1, 1);
    // The empty column 2 takes the spare width, which keeps the two buttons at the right edge.
    serving->setColumnStretch(2, 1);
    serving->addWidget(m_add, 1, 3);
    serving->addWidget(m_addAndEat, 1, 4);
    // Installed on the window, so the widgets made above without a parent come to belong to it and
    // are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_foods, 3);
    layout->addWidget(m_count);
    layout->addLayout(serving, 1);
    layout->addWidget(m_outcome);
    // Room for a long name beside the four values at any font, within the screen.
    const QFontMetrics metrics = fontMetrics();
    QSize size(metrics.averageCharWidth() * kWidthInCharacters, metrics.height() * kHeightInLines);
    // An available area of 1920 by 1040 allows at most 1728 by 936.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableSize() * 9 / 10);
    resize(size);

    // Typed, or set by an assistive tool.
    connect(m_search, &QLineEdit::textChanged, this, &CUsdaFoodsWindow::OnSearchEdited);
    connect(m_foods->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CUsdaFoodsWindow::OnFoodChosen);
    // A sort moves the current food to another row, perhaps out of sight. The persistent indexes
    // are already remapped when this signal comes, so currentIndex is the new place.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (const QModelIndex current = m_foods->currentIndex(); current.isValid())
            m_foods->scrollTo(current);
    });
    connect(m_measures, &QListWidget::currentRowChanged, this, &CUsdaFoodsWindow::OnMeasureChosen);
    connect(m_grams, &QLineEdit::returnPressed, this, [this] { AddChosenFood(); });
    connect(m_add, &QPushButton::clicked, this, [this] { AddChosenFood(); });
    connect(m_addAndEat, &QPushButton::clicked, this, &CUsdaFoodsWindow::OnAddAndEat);
}

void CUsdaFoodsWindow::UpdateButtons()
{
    const bool chosen = ChosenFood() != nullptr;
    m_add->setEnabled(chosen);
    m_addAndEat->setEnabled(chosen && m_host.HasActiveDay());
}

void CUsdaFoodsWindow::changeEvent(QEvent* event)
{
    // The active day may have been closed or opened while another window
    // was active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateButtons();
    QDialog::changeEvent(event);
}

// The chosen food stays chosen while the search still lists it.
void CUsdaFoodsWindow::OnSearchEdited(const QString& text)
{
    // Must be read before SetSearchText, whose reset clears the current index.
    const UsdaFood* chosen = ChosenFood();
    m_model->SetSearchText(text.toStdString());
    const int row = m_model->RowOf(chosen);
    // Going from no current row to a found one reports a row change, and that signal runs
    // OnFoodChosen.
    m_foods->setCurrentIndex(row < 0 ? QModelIndex() : m_model->index(row, 0));
    // The reset has already cleared the current index without a signal, so setting an invalid one
    // reports nothing and the measures must be emptied by a direct call.
    if (row < 0)
        OnFoodChosen();
    m_count->setText(QString::fromStdString(FormatMessage(UiText(strings::kUsdaFoodsListed).toStdString(),
                                                          {std::to_string(m_model->rowCount()),
                                                           std::to_string(m_model->TotalCount())})));
}

const UsdaFood* CUsdaFoodsWindow::ChosenFood() const
{
    // The pointer leads into the table, not into the model's rows, so it stays good after a search
    // or a sort.
    const QModelIndex current = m_foods->currentIndex();
    return current.isValid() ? &m_model->Food(current.row()) : nullptr;
}

// 100 g first, then each measure as SR gives it; the first measure is the
// serving chosen, as usda add takes it.
void CUsdaFoodsWindow::OnFoodChosen()
{
    m_measures->clear();
    if (const UsdaFood* food = ChosenFood()) {
        const auto add = [this](const std::string& text, Hundredths grams) {
            auto* item = new QListWidgetItem(QString::fromStdString(text), m_measures);
            // The exact hundredths travel with the row, so OnMeasureChosen need not parse the
            // row's text.
            item->setData(kGramsRole, QVariant::fromValue<qint64>(grams));
        };
        // Relies on each food giving its weight, though its other values may be missing.
        const Hundredths hundredGrams = *food->per100g[kWeight];
        add(FormatMessage1(UiText(strings::kUsdaHundredGrams).toStdString(), ServingValuesText(*food, hundredGrams)),
            hundredGrams);
        for (const UsdaMeasure& measure : food->measures)
            add(FormatMessage(UiText(strings::kUsdaMeasureRow).toStdString(),
                              {measure.Name(), HundredthsText(measure.grams), ServingValuesText(*food, measure.grams)}),
                measure.grams);
        // Row 0 is the 100 g line, so row 1 is the first measure; without measures 100 g is
        // chosen. The row change fills the grams through OnMeasureChosen.
        m_measures->setCurrentRow(food->measures.empty() ? 0 : 1);
    } else {
        // No measure is left to overwrite the field, so the last food's grams are cleared here.
        m_grams->clear();
    }
    UpdateButtons();
}

void CUsdaFoodsWindow::OnMeasureChosen()
{
    // Clearing the list can report a row change with no current item; the grams are then left
    // alone.
    if (const QListWidgetItem* item = m_measures->currentItem())
        m_grams->setText(QString::fromStdString(HundredthsText(item->data(kGramsRole).value<qint64>())));
}

std::optional<std::uint16_t> CUsdaFoodsWindow::AddChosenFood()
{
    // Return in Grams comes here whether or not the Add button is enabled, so the choice is
    // checked again.
    const UsdaFood* food = ChosenFood();
    if (!food)
        return std::nullopt;
    // Clears the last outcome, so that an earlier success does not stand under a refusal, and
    // returns nullopt for the caller to pass on.
    const auto refuse = [this](const std::string& why) {
        m_outcome->clear();
        QMessageBox(QMessageBox::Warning, AppTitle(), QString::fromStdString(why), QMessageBox::Ok, this).exec();
        return std::nullopt;
    };
    // Parsed before the file note and the write, so a bad number ends the add with nothing
    // touched.
    const std::optional<Hundredths> grams = ParseHundredths(m_grams->text().trimmed().toStdString());
    if (!grams)
        return refuse(FormatMessage1(UiText(strings::kNothingWritten).toStdString(),
                                     UiText(strings::kGramsNotANumber).toStdString()));
    const std::string path = m_host.PersonalFoodPath();
    // Has to come before the write: once the file exists the note stays silent.
    TellOnceOfNewPersonalFoodFile(path, *this);
    AddedPersonalFood added;
    try {
        added = AddUsdaFood(path, *food, *grams);
    } catch (const PersonalFoodRefused& e) {
        // Returns before the host is told, so a refused food causes no reload.
        return refuse(e.what());
    }
    // Done before the number is returned, so the program has read the new food when OnAddAndEat
    // asks the host to eat it.
    m_host.PersonalFoodsChanged();
    std::string outcome =
        FormatMessage(UiText(strings::kPersonalFoodAdded).toStdString(), {std::to_string(added.food), added.line.name});
    if (const std::string note = ShortenedNameNote(added.line); !note.empty())
        outcome += "\n" + note;
    m_outcome->setText(QString::fromStdString(outcome));
    return added.food;
}

void CUsdaFoodsWindow::OnAddAndEat()
{
    // The day may have closed since the buttons were last set. Checking before the add keeps a
    // food from being written that no day could then eat.
    if (!m_host.HasActiveDay()) {
        UpdateButtons();
        return;
    }
    // The result of EatServing is not needed, as the day itself tells the user why a food could
    // not go in.
    if (const std::optional<std::uint16_t> food = AddChosenFood())
        m_host.EatServing(*food);
}
