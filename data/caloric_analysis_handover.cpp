// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/caloric_analysis_handover.h"

#include <utility>

#include "data/program_state.h"

namespace {

// Keeps one hand-over in the program state and swaps it while a CCaloricAnalysisSubject lives: a
// maker fills a fresh one, the constructor puts it in place and keeps the old, the destructor puts
// that back. Nested subjects must end in reverse order, or an older hand-over returns too early.
CCaloricAnalysisHandover& Handover()
{
    return ProgramState().caloricAnalysis;
}

}  // namespace

const CCaloricAnalysisHandover& GetCaloricAnalysisHandover()
{
    return Handover();
}

CCaloricAnalysisSubject::CCaloricAnalysisSubject(CCaloricAnalysisHandover handover)
    : m_previous(std::exchange(Handover(), std::move(handover)))
{
}

CCaloricAnalysisSubject::~CCaloricAnalysisSubject()
{
    Handover() = std::move(m_previous);
}

CCaloricAnalysisSubject CCaloricAnalysisSubject::Day(const CNutrients& dayTotals)
{
    CCaloricAnalysisHandover handover;
    handover.record = dayTotals;
    handover.day = true;
    // Built straight in the caller's variable, as the class cannot be copied; so the destructor
    // runs once, when the caller's scope ends.
    return CCaloricAnalysisSubject(std::move(handover));
}

CCaloricAnalysisSubject CCaloricAnalysisSubject::FoodItem(const CNutrients& itemValues)
{
    CCaloricAnalysisHandover handover;
    handover.record = itemValues;
    handover.foodItem = true;
    return CCaloricAnalysisSubject(std::move(handover));
}

CCaloricAnalysisSubject CCaloricAnalysisSubject::DayFile(std::string path)
{
    CCaloricAnalysisHandover handover;
    handover.subject = std::move(path);
    return CCaloricAnalysisSubject(std::move(handover));
}
