// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA foods the search text finds, as a table: the name, then energy,
// protein, carbohydrate and fat in 100 g, sorted by any column.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "data/usda_table.h"

class CUsdaFoodModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table must outlive the model.
    explicit CUsdaFoodModel(const CUsdaTable& table, QObject* parent = nullptr);

    // Lists the foods whose names match text as figurel-cli usda search
    // matches them (a leading '!' excludes); every food for an empty text.
    void SetSearchText(const std::string& text);
    const UsdaFood& Food(int row) const { return *m_rows[static_cast<std::size_t>(row)]; }
    // The row of the food, or -1 when the search leaves it out.
    int RowOf(const UsdaFood* food) const;
    int TotalCount() const { return static_cast<int>(m_table.Foods().size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void SortRows();
    const std::string& SortName(const UsdaFood* food) const;

    const CUsdaTable& m_table;
    // Each food's name in lower case, in table order, made once to sort by.
    std::vector<std::string> m_sortNames;
    std::vector<const UsdaFood*> m_rows;
    // Sorted by the name unless sort() chose a column; -1 for table order.
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
