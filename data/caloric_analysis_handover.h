// SPDX-License-Identifier: GPL-3.0-or-later
// What the caloric analysis dialog is to chart, told by the window that opens
// it: a day view hands over its day totals or the selected food's values, the
// weight control plan the name of a day file.
#pragma once

#include <string>

#include "data/nutrients.h"

struct CCaloricAnalysisHandover {
    CNutrients record;      // the values to chart, when a flag is set
    bool day = false;       // record holds a day view's day totals
    bool foodItem = false;  // record holds the selected meal food's values
    std::string subject;    // with neither flag: the day file to total
};

// The hand-over as the last opener left it; empty while no opener is running
// the dialog.
const CCaloricAnalysisHandover& GetCaloricAnalysisHandover();

// Sets the hand-over for as long as it lives and puts back what was there
// before when it goes, so an opener cannot leave a flag set behind it, not
// even when the dialog throws:
//     const auto subject = CCaloricAnalysisSubject::Day(m_dayTotals);
//     CCaloricAnalysisDlg(this).DoModal();
class CCaloricAnalysisSubject {
public:
    static CCaloricAnalysisSubject Day(const CNutrients& dayTotals);
    static CCaloricAnalysisSubject FoodItem(const CNutrients& itemValues);
    // path as the file system spells it.
    static CCaloricAnalysisSubject DayFile(std::string path);

    ~CCaloricAnalysisSubject();
    CCaloricAnalysisSubject(const CCaloricAnalysisSubject&) = delete;
    CCaloricAnalysisSubject& operator=(const CCaloricAnalysisSubject&) = delete;

private:
    explicit CCaloricAnalysisSubject(CCaloricAnalysisHandover handover);

    CCaloricAnalysisHandover m_previous;
};
