// SPDX-License-Identifier: GPL-3.0-or-later
// Where a day's or a food's energy comes from: the percent of energy from
// protein, carbohydrate and fat beside their grams. A popup that goes at the
// first key or click.
#pragma once

#include <string>
#include <utility>

#include "controls/graph_dialog.h"
#include "data/nutrients.h"

class QKeyEvent;
class QMouseEvent;

// What the analysis charts, as its opener names it: a day view its day
// totals or the selected food's values, the weight control plan a day file.
struct CCaloricAnalysisSubject {
    enum class Kind { kDay, kFoodItem, kDayFile };

    static CCaloricAnalysisSubject Day(const CNutrients& dayTotals) { return {Kind::kDay, dayTotals, {}}; }
    static CCaloricAnalysisSubject FoodItem(const CNutrients& itemValues) { return {Kind::kFoodItem, itemValues, {}}; }
    // path as the file system spells it; the dialog totals the file as it opens.
    static CCaloricAnalysisSubject DayFile(std::string path) { return {Kind::kDayFile, {}, std::move(path)}; }

    Kind kind;
    CNutrients record;  // the values to chart, but for a day file
    std::string dayFile;
};

class CCaloricAnalysisDlg : public CGraphDialog {
    Q_OBJECT
public:
    explicit CCaloricAnalysisDlg(CCaloricAnalysisSubject subject, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Dismiss();

    CCaloricAnalysisSubject m_subject;
};
