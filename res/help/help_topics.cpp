// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/help/help_topics.h"

#include "res/dialogs/ids/about.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/day_view.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/dialogs/ids/intake_preference.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/dialogs/ids/recovery.h"
#include "res/dialogs/ids/startup_banner.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/menus/commands.h"
#include "res/menus/popup_ranges.h"

namespace figurel::res {
namespace {

// Pages and places that more than one command, dialog or control shares.
constexpr const char* kAbout = "about.html";
constexpr const char* kDesirableWeight = "desirable-weight.html";
constexpr const char* kBodyMassIndex = "body-mass-index.html";
constexpr const char* kCaloricNeed = "caloric-need.html";
constexpr const char* kCaloricExpenditure = "caloric-expenditure.html";
constexpr const char* kWeightPlan = "weight-plan.html";
constexpr const char* kUnits = "units.html";
constexpr const char* kFatWarning = "fat-warning.html";
constexpr const char* kIntakePreference = "intake-preference.html";
// Shared by the menu command, the dialog and the day view's food graph.
constexpr const char* kCaloricAnalysis = "graphs.html#caloric-analysis";
constexpr const char* kNutrientAnalysis = "graphs.html#nutrient-analysis";
// One place covers clear, copy, cut and paste; undo goes to the keyboard page instead.
constexpr const char* kMealClipboard = "recording-a-day.html#meal-clipboard";
// Serves the gram and ounce mode commands as well as the serving popup and its numbered gram and
// ounce entries.
constexpr const char* kQuickInput = "recording-a-day.html#quick-input";
constexpr const char* kPortions = "recording-a-day.html#portions";
constexpr const char* kSearch = "recording-a-day.html#search";
constexpr const char* kGroups = "recording-a-day.html#groups";
constexpr const char* kAmounts = "recording-a-day.html#amounts";
// Another name for the topic in the header, so the window commands here and users of that constant
// open the same place.
constexpr const char* kWindows = kHelpWindowsTopic;
constexpr const char* kSort = "sorting-and-find.html#sort";
constexpr const char* kFind = "sorting-and-find.html#find";
constexpr const char* kSave = "files.html#save";
// Used for commands without a section of their own: undo and the two that move between panes.
constexpr const char* kKeys = "keyboard.html#keys";
constexpr const char* kHelpIndex = "using-help.html#index";

// One row covers the commands from first to last, both ends included. With last below first, a row
// would match nothing.
struct CommandTopic {
    int first;
    int last;  // the same as first but for a range of numbered commands
    const char* topic;
};

// Turns a popup's command range into a table row. Last() has to be the range's final command and
// not one past it, because the lookup includes both ends.
constexpr CommandTopic Popup(CommandRange range, const char* topic)
{
    return {range.first, range.Last(), topic};
}

// Searched from the top, and the first row that holds the number wins, so a narrow row must stand
// before a wider one that overlaps it. The recent files row spans four numbers, from
// ID_FILE_MRU_FILE1 to that value plus 3. The row from ID_FIND_LOWEST to ID_FIND_HIGHEST also
// claims every number between the two, so a command added in that gap would open the find topic.
constexpr CommandTopic kCommandTopics[] = {
    {ID_FILE_NEW, ID_FILE_NEW, "files.html#new"},
    {ID_FILE_OPEN, ID_FILE_OPEN, "files.html#open"},
    {ID_FILE_CLOSE, ID_FILE_CLOSE, "files.html#close"},
    {ID_FILE_SAVE, ID_FILE_SAVE, kSave},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, kSave},
    {ID_FILE_PRINT_SETUP, ID_FILE_PRINT_SETUP, "printing.html#print-setup"},
    {ID_FILE_PRINT, ID_FILE_PRINT, "printing.html#print"},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 3, "files.html#recent"},
    {ID_APP_EXIT, ID_APP_EXIT, "files.html#exit"},
    {ID_FILE_TODAY, ID_FILE_TODAY, "days.html#today"},
    {ID_FILE_DAYS_OVERVIEW, ID_FILE_DAYS_OVERVIEW, "days.html"},
    {ID_EDIT_CLEAR, ID_EDIT_CLEAR, kMealClipboard},
    {ID_EDIT_COPY, ID_EDIT_COPY, kMealClipboard},
    {ID_EDIT_CUT, ID_EDIT_CUT, kMealClipboard},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, kMealClipboard},
    {ID_EDIT_UNDO, ID_EDIT_UNDO, kKeys},
    {ID_CALORIC_ANALYSIS, ID_CALORIC_ANALYSIS, kCaloricAnalysis},
    {ID_NUTRIENT_ANALYSIS, ID_NUTRIENT_ANALYSIS, kNutrientAnalysis},
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, "getting-started.html#toolbar"},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, "getting-started.html#status-bar"},
    {ID_DESIRABLE_WEIGHT, ID_DESIRABLE_WEIGHT, kDesirableWeight},
    {ID_CALORIC_NEED, ID_CALORIC_NEED, kCaloricNeed},
    {ID_BODY_MASS_INDEX, ID_BODY_MASS_INDEX, kBodyMassIndex},
    {ID_WEIGHT_CONTROL_PLAN, ID_WEIGHT_CONTROL_PLAN, kWeightPlan},
    {ID_CALORIC_EXPENDITURE, ID_CALORIC_EXPENDITURE, kCaloricExpenditure},
    {ID_SEARCH_MODE, ID_SEARCH_MODE, kSearch},
    {ID_FOOD_GROUPS_MODE, ID_FOOD_GROUPS_MODE, kGroups},
    {ID_PERSONAL_FOODS, ID_PERSONAL_FOODS, "own-foods.html#listing"},
    {ID_USDA_FOODS, ID_USDA_FOODS, "usda-foods.html"},
    {ID_SAVE_MEAL_AS_FOOD, ID_SAVE_MEAL_AS_FOOD, "own-foods.html#meal-as-food"},
    {ID_PRINTER_FONT, ID_PRINTER_FONT, "printing.html#printer-font"},
    {ID_FAT_WARNING_LEVEL, ID_FAT_WARNING_LEVEL, kFatWarning},
    {ID_SCREEN_COLOR, ID_SCREEN_COLOR, "recording-a-day.html#screen-color"},
    {ID_INTAKE_PREFERENCE, ID_INTAKE_PREFERENCE, kIntakePreference},
    {ID_GRAMS_QUICK_INPUT, ID_GRAMS_QUICK_INPUT, kQuickInput},
    {ID_OUNCES_QUICK_INPUT, ID_OUNCES_QUICK_INPUT, kQuickInput},
    {ID_METRIC_UNITS, ID_METRIC_UNITS, kUnits},
    {ID_WINDOW_ARRANGE, ID_WINDOW_ARRANGE, kWindows},
    {ID_WINDOW_CASCADE, ID_WINDOW_CASCADE, kWindows},
    {ID_WINDOW_TILE, ID_WINDOW_TILE, kWindows},
    {ID_WINDOW_NEXT, ID_WINDOW_NEXT, kWindows},
    {ID_WINDOW_PREVIOUS, ID_WINDOW_PREVIOUS, kWindows},
    {ID_WINDOW_MENU, ID_WINDOW_MENU, kWindows},
    {ID_NEXT_PANE, ID_NEXT_PANE, kKeys},
    {ID_PREV_PANE, ID_PREV_PANE, kKeys},
    {ID_APP_ABOUT, ID_APP_ABOUT, kAbout},
    {ID_HELP_INDEX, ID_HELP_INDEX, kHelpIndex},
    {ID_DEFAULT_HELP, ID_DEFAULT_HELP, kHelpIndex},
    {ID_HELP_USING, ID_HELP_USING, kHelpUsingTopic},
    {ID_CONTEXT_HELP, ID_CONTEXT_HELP, "using-help.html#context-help"},
    {ID_HELP, ID_HELP, "using-help.html#f1"},
    {ID_FIND_LOWEST, ID_FIND_HIGHEST, kFind},
    {ID_PORTION_POPUP, ID_PORTION_POPUP, kPortions},
    {ID_SERVING_POPUP, ID_SERVING_POPUP, kQuickInput},
    {ID_CALORIC_EQUIVALENCE, ID_CALORIC_EQUIVALENCE, "analysis.html#caloric-equivalence"},
    Popup(kPortionCommands, kPortions),
    Popup(kOunceCommands, kQuickInput),
    Popup(kGramCommands, kQuickInput),
    Popup(kSortCommands, kSort),
    Popup(kFindCommands, kFind),
};

// Dialog numbers are a separate set from control numbers: 113 is the body mass index dialog here,
// but also the number of the day view's food graph.
struct DialogTopic {
    unsigned dialogId;
    const char* topic;
};

// Dialogs that a menu command opens reuse that command's constant, so help from the menu and help
// from the dialog lead to the same place. The banner and the recovery offer have no such command
// and spell out their topics.
constexpr DialogTopic kDialogTopics[] = {
    {ids::about::IDD, kAbout},
    {ids::desirable_weight::IDD, kDesirableWeight},
    {ids::body_mass_index::IDD, kBodyMassIndex},
    {ids::caloric_need::IDD, kCaloricNeed},
    {ids::caloric_expenditure::IDD, kCaloricExpenditure},
    {ids::weight_plan::IDD, kWeightPlan},
    {ids::fat_warning::IDD, kFatWarning},
    {ids::intake_preference::IDD, kIntakePreference},
    {ids::caloric_analysis::IDD, kCaloricAnalysis},
    {ids::nutrient_graph::IDD, kNutrientAnalysis},
    {ids::startup_banner::IDD, "getting-started.html#banner"},
    {ids::recovery::IDD, "recovery.html#offer"},
};

// Keyed by name because a number would not tell all controls apart: the two fat warning pictures
// share 112.
struct ControlTopic {
    // A string_view, so that == compares the characters and not the addresses of two strings.
    std::string_view idName;
    const char* topic;
};

// The names come from the id header, so a control renamed there keeps its topic. A control added
// there has no help topic until it gets a row here.
constexpr ControlTopic kDayViewControlTopics[] = {
    {ids::day_view::kMealCombo.name, "recording-a-day.html#meals"},
    {ids::day_view::kGroupCombo.name, kGroups},
    {ids::day_view::kMealList.name, "recording-a-day.html#meal-list"},
    {ids::day_view::kFoodList.name, "recording-a-day.html#food-list"},
    {ids::day_view::kIEat.name, "recording-a-day.html#i-eat"},
    {ids::day_view::kDelete.name, "recording-a-day.html#delete"},
    {ids::day_view::kAmount.name, kAmounts},
    {ids::day_view::kAmountOk.name, kAmounts},
    {ids::day_view::kSearchText.name, kSearch},
    {ids::day_view::kGlobalSearch.name, kSearch},
    {ids::day_view::kLocalSearch.name, kSearch},
    {ids::day_view::kFatWarning.name, "analysis.html#fat-warning-picture"},
    {ids::day_view::kFatWarningAlert.name, "analysis.html#fat-warning-picture"},
    {ids::day_view::kFoodGraph.name, kCaloricAnalysis},
    {ids::day_view::kSortAscending.name, kSort},
    {ids::day_view::kSortDescending.name, kSort},
    {ids::day_view::kNormalOrder.name, "recording-a-day.html#group-order"},
    {ids::day_view::kReverseOrder.name, "recording-a-day.html#group-order"},
};

// Whole pages only, without a '#' part. The part of each topic before '#' appears here, so
// "graphs.html#caloric-analysis" belongs to the "graphs.html" entry; a topic on a new page needs
// that page added too. The order matters to callers, as it is that of the manual's contents.
constexpr const char* kPages[] = {
    kHelpHomeTopic,
    "getting-started.html",
    kHelpDayViewTopic,
    kHelpAnalysisPanelTopic,
    kFatWarning,
    kIntakePreference,
    "sorting-and-find.html",
    kDesirableWeight,
    kBodyMassIndex,
    kCaloricNeed,
    kCaloricExpenditure,
    kWeightPlan,
    kUnits,
    "graphs.html",
    "printing.html",
    "own-foods.html",
    "usda-foods.html",
    "files.html",
    "days.html",
    "recovery.html",
    "keyboard.html",
    "command-line.html",
    kHelpUsingTopic,
    kAbout,
};

}  // namespace

// Walks the rows in table order and tests the number against both ends. For example,
// ID_FILE_MRU_FILE1 + 2 lies inside the recent files row and gives "files.html#recent", while a
// single command matches only where first and last both equal it.
const char* CommandHelpTopic(int command)
{
    for (const CommandTopic& row : kCommandTopics)
        if (command >= row.first && command <= row.last)
            return row.topic;
    return nullptr;
}

// Needs an exact number, with no ranges: 118 gives "graphs.html#nutrient-analysis". The result
// points at a string literal, so the caller must not free it and may keep it.
const char* DialogHelpTopic(unsigned dialogId)
{
    for (const DialogTopic& row : kDialogTopics)
        if (row.dialogId == dialogId)
            return row.topic;
    return nullptr;
}

// The match is exact and case-sensitive, so "IDC_MEAL_LIST" gives
// "recording-a-day.html#meal-list", but "idc_meal_list" or an empty name gives nullptr.
const char* DayViewControlHelpTopic(std::string_view idName)
{
    for (const ControlTopic& row : kDayViewControlTopics)
        if (row.idName == idName)
            return row.topic;
    return nullptr;
}

std::span<const char* const> HelpPages()
{
    // The span views a constant array with static storage, so it stays valid after the call.
    return kPages;
}

}  // namespace figurel::res
