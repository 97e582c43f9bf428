// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA foods window: it stays open beside the days; its search lists
// the USDA foods, and a chosen food, for a measure or grams, becomes a food
// of the personal food file, and may be eaten at once in the active day.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

#include "data/usda_table.h"

class CUsdaFoodModel;
class CUsdaFoodsHost;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

// A dialog that never blocks the days, so assistive tools read it as one.
class CUsdaFoodsWindow : public QDialog {
    Q_OBJECT
public:
    // The table and host must outlive the window.
    CUsdaFoodsWindow(const CUsdaTable& table, CUsdaFoodsHost& host, QWidget* parent = nullptr);
    ~CUsdaFoodsWindow() override;

    // Asks the host again whether a day is open, for Add and Eat.
    void UpdateButtons();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void OnSearchEdited(const QString& text);
    void OnFoodChosen();
    void OnMeasureChosen();
    // Adds the chosen food for the grams given; the new food's number, or
    // nothing, having said why, when it was not added.
    std::optional<std::uint16_t> AddChosenFood();
    void OnAddAndEat();
    const UsdaFood* ChosenFood() const;

    CUsdaFoodsHost& m_host;
    CUsdaFoodModel* m_model;
    QLineEdit* m_search;
    QTableView* m_foods;
    QLabel* m_count;
    QListWidget* m_measures;
    QLineEdit* m_grams;
    QPushButton* m_add;
    QPushButton* m_addAndEat;
    QLabel* m_outcome;
};
