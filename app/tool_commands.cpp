// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool_commands.h"

#include <algorithm>
#include <array>

#include "plan/weight_plan_dlg.h"
#include "prefs/caloric_analysis_dlg.h"
#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "prefs/nutrient_graph_dlg.h"
#include "res/menus/commands.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"
#include "tools/reference_intake_prompt.h"

using namespace figurel::res;

namespace {

// The tools take nothing from the day and hand nothing back: they share
// their answers through the settings file.
template <class Dialog>
std::unique_ptr<CDialog> Make(QWidget* owner, const CToolDay&)
{
    // Each instantiation is an ordinary function with the signature of CToolCommand::make, so the
    // table can hold it as a plain pointer. It fits dialogs that can be built from the owner
    // alone; the others need a function of their own below.
    return std::make_unique<Dialog>(owner);
}

// Asking for the caloric need answers first.
std::unique_ptr<CDialog> MakeIntakePreference(QWidget* owner, const CToolDay&)
{
    return std::make_unique<CIntakePreferenceDlg>(owner, AskReferenceIntake);
}

// Draws on the meals of the day handed in, so the caller must pass the day the graph is meant for.
std::unique_ptr<CDialog> MakeNutrientGraph(QWidget* owner, const CToolDay& day)
{
    return std::make_unique<CNutrientGraphDlg>(day.meals, owner);
}

std::unique_ptr<CDialog> MakeCaloricAnalysis(QWidget* owner, const CToolDay& day)
{
    return std::make_unique<CCaloricAnalysisDlg>(CCaloricAnalysisSubject::Day(day.day), owner);
}

// To add a tool, add a row: the taker alone decides which of the two lookups below finds it. The
// array has static storage, so the span and the row pointers handed out stay valid for the whole
// run.
constexpr std::array kToolCommands = {
    CToolCommand{ID_WEIGHT_CONTROL_PLAN, "weight-control-plan", ToolTaker::kDayAndFrame, Make<CWeightPlanDlg>},
    CToolCommand{ID_DESIRABLE_WEIGHT, "desirable-weight", ToolTaker::kDayAndFrame, Make<CDesirableWeightDlg>},
    CToolCommand{ID_BODY_MASS_INDEX, "body-mass-index", ToolTaker::kFrame, Make<CBodyMassIndexDlg>},
    CToolCommand{ID_CALORIC_NEED, "caloric-need", ToolTaker::kDayAndFrame, Make<CCaloricNeedDlg>},
    CToolCommand{ID_CALORIC_EXPENDITURE, "caloric-expenditure", ToolTaker::kFrame, Make<CCaloricExpenditureDlg>},
    CToolCommand{ID_FAT_WARNING_LEVEL, "fat-warning", ToolTaker::kDay, Make<CFatWarningDlg>},
    CToolCommand{ID_INTAKE_PREFERENCE, "intake-preference", ToolTaker::kDay, MakeIntakePreference},
    CToolCommand{ID_NUTRIENT_ANALYSIS, "nutrient-graph", ToolTaker::kDay, MakeNutrientGraph},
    CToolCommand{ID_CALORIC_ANALYSIS, "caloric-analysis", ToolTaker::kDay, MakeCaloricAnalysis},
};

// Takes the first row that matches, so a command number must appear only once in the table. The
// end of the array becomes nullptr, which both callers test before they read the taker.
const CToolCommand* FindToolCommand(int command)
{
    const auto* row = std::find_if(kToolCommands.begin(), kToolCommands.end(),
                                   [command](const CToolCommand& tool) { return tool.command == command; });
    return row == kToolCommands.end() ? nullptr : row;
}

}  // namespace

// A view of the table itself, not a copy.
std::span<const CToolCommand> ToolCommands()
{
    return kToolCommands;
}

// Leaves out only the kFrame rows, so kDay and kDayAndFrame both pass. ID_BODY_MASS_INDEX, a
// kFrame row, gives nullptr here and its row from FrameToolCommand.
const CToolCommand* DayToolCommand(int command)
{
    const CToolCommand* tool = FindToolCommand(command);
    return tool && tool->taker != ToolTaker::kFrame ? tool : nullptr;
}

// The mirror of DayToolCommand, leaving out only the kDay rows: ID_FAT_WARNING_LEVEL gives nullptr
// here. A kDayAndFrame row such as ID_CALORIC_NEED is found by both, so the order in which the two
// are asked decides who runs it.
const CToolCommand* FrameToolCommand(int command)
{
    const CToolCommand* tool = FindToolCommand(command);
    return tool && tool->taker != ToolTaker::kDay ? tool : nullptr;
}
