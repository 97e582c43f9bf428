// SPDX-License-Identifier: GPL-3.0-or-later
#include "foods/usda_food_model.h"

#include <algorithm>

#include "controls/ui_text.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// Presents the USDA table as rows of pointers into the table's own food array, so filtering and
// sorting move pointers and copy no food. A search rebuilds the rows in table order and then
// applies the sort last chosen; a sort reorders the rows in place and carries persistent indexes
// along by food. Lower-case names are found by a food's position in that array, so the foods must
// not move while the model lives.
constexpr int kNameColumn = 0;

// The nutrient a column shows: energy in column 1 up to fat in column 4.
int NutrientOf(int column)
{
    // Column 1 gives kEnergy and column 4 gives kEnergy + 3. The name column must be handled
    // before this is called, as it would give kEnergy - 1.
    return column - kNameColumn - 1 + kEnergy;
}

// Foods SR gives no value for sort below every value.
Hundredths SortValue(const UsdaFood& food, int nutrient)
{
    return food.per100g[static_cast<std::size_t>(nutrient)].value_or(-1);
}

}  // namespace

CUsdaFoodModel::CUsdaFoodModel(const CUsdaTable& table, QObject* parent) : QAbstractTableModel(parent), m_table(table)
{
    m_sortNames.reserve(table.Foods().size());
    for (const UsdaFood& food : table.Foods())
        m_sortNames.push_back(LowerCase(food.description));
    // Fills the rows before a view is attached; m_sortColumn is still -1, so they stay in table
    // order.
    SetSearchText({});
}

const std::string& CUsdaFoodModel::SortName(const UsdaFood* food) const
{
    // food must point into the table's array: the pointer difference is the index under which the
    // constructor stored its name, 2 for the third food.
    return m_sortNames[static_cast<std::size_t>(food - m_table.Foods().data())];
}

void CUsdaFoodModel::SetSearchText(const std::string& text)
{
    const std::optional<CFoodMatcher> matcher = CFoodMatcher::FromSearchText(text);
    // The reset invalidates the view's current index, so a caller that wants to keep a food chosen
    // must find its row again with RowOf.
    beginResetModel();
    m_rows.clear();
    for (const UsdaFood& food : m_table.Foods())
        if (!matcher || matcher->MatchesName(food.description))
            m_rows.push_back(&food);
    SortRows();
    endResetModel();
}

int CUsdaFoodModel::RowOf(const UsdaFood* food) const
{
    // Compares addresses, not contents, in a linear scan; a null food matches no row and gives -1.
    const auto found = std::find(m_rows.begin(), m_rows.end(), food);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

int CUsdaFoodModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CUsdaFoodModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + kNutrientCount - kEnergy;
}

QVariant CUsdaFoodModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const UsdaFood& food = Food(index.row());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    // A name too long for its column is read whole in its tip.
    if (index.column() == kNameColumn)
        return QString::fromStdString(food.description);
    if (role == Qt::ToolTipRole)
        return {};
    const std::optional<Hundredths>& value = food.per100g[static_cast<std::size_t>(NutrientOf(index.column()))];
    if (value)
        return QString::fromStdString(HundredthsText(*value));
    // Read out, where the screen shows an empty cell.
    return role == Qt::AccessibleTextRole ? UiText(figurel::strings::kNoValueGiven) : QString();
}

QVariant CUsdaFoodModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool shown = role == Qt::DisplayRole;
    if (orientation != Qt::Horizontal || (!shown && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kNameColumn)
        return UiText(figurel::strings::kUsdaFoodColumn);
    // Short on screen, so the names keep the room; whole in the tip.
    const auto nutrient = static_cast<unsigned>(NutrientOf(section));
    const unsigned names = shown ? figurel::strings::kFirstNutrientShortName : figurel::strings::kFirstNutrientName;
    return QString::fromStdString(FormatMessage(
        UiText(figurel::strings::kUsdaValueColumn).toStdString(),
        {UiText(names + nutrient).toStdString(), UiText(figurel::strings::kFirstShortUnit + nutrient).toStdString()}));
}

void CUsdaFoodModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes hold row numbers, which SortRows makes stale, so the food behind each one
    // is noted first and looked up again afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<const UsdaFood*> foods;
    for (const QModelIndex& index : before)
        foods.push_back(&Food(index.row()));
    SortRows();
    QModelIndexList after;
    // A sort drops no food, so RowOf finds each one and cannot give -1 here.
    for (std::size_t i = 0; i < foods.size(); ++i)
        after << index(RowOf(foods[i]), before[static_cast<qsizetype>(i)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CUsdaFoodModel::SortRows()
{
    if (m_sortColumn < 0)
        return;
    // Ties keep the table's order, whichever way round.
    const auto before = [this](const UsdaFood* a, const UsdaFood* b) {
        if (m_sortColumn == kNameColumn)
            return SortName(a) < SortName(b);
        return SortValue(*a, NutrientOf(m_sortColumn)) < SortValue(*b, NutrientOf(m_sortColumn));
    };
    // Descending swaps the arguments, not the result: negating the comparison would call two equal
    // foods each less than the other, and reversing the sorted rows would turn ties round.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(m_rows.begin(), m_rows.end(), before);
    else
        std::stable_sort(m_rows.begin(), m_rows.end(), [&before](const UsdaFood* a, const UsdaFood* b) { return before(b, a); });
}
