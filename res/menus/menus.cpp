// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/menus/menus.h"

#include "res/menus/commands.h"

namespace figurel::res {
namespace {

constexpr MenuItem kDayFile[] = {
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_CLOSE, "&Close"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {kSeparator, ""},
    {ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {kSeparator, ""},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {kSeparator, ""},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItem kNoDayFile[] = {
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {kSeparator, ""},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {kSeparator, ""},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {kSeparator, ""},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItem kEdit[] = {
    {ID_EDIT_CUT, "Cu&t Meal\tCtrl+X"},
    {ID_EDIT_COPY, "&Copy Meal\tCtrl+C"},
    {ID_EDIT_PASTE, "&Paste Meal\tCtrl+V"},
    {ID_EDIT_CLEAR, "C&lear Meal"},
    {ID_SAVE_MEAL_AS_FOOD, "Save Meal as &Food ..."},
};

constexpr MenuItem kDayView[] = {
    {ID_CALORIC_ANALYSIS, "&Caloric analysis ..."},
    {ID_NUTRIENT_ANALYSIS, "&Nutrient analysis ..."},
    {kSeparator, ""},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
};

constexpr MenuItem kNoDayView[] = {
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
};

constexpr MenuItem kTools[] = {
    {ID_WEIGHT_CONTROL_PLAN, "&Weight Control Plan ..."},
    {kSeparator, ""},
    {ID_DESIRABLE_WEIGHT, "&Desirable weight ..."},
    {ID_BODY_MASS_INDEX, "&Body Mass Index ..."},
    {kSeparator, ""},
    {ID_CALORIC_NEED, "Caloric &need ..."},
    {ID_CALORIC_EXPENDITURE, "Caloric e&xpenditure ..."},
};

constexpr MenuItem kOptions[] = {
    {ID_SEARCH_MODE, "&Search Mode"},
    {ID_FOOD_GROUPS_MODE, "Food &Groups Mode"},
    {ID_PERSONAL_FOODS, "&Personal Food Database"},
    {ID_USDA_FOODS, "&USDA Foods ..."},
    {kSeparator, ""},
    {ID_PRINTER_FONT, "Choose Printer &Font ..."},
    {ID_SCREEN_COLOR, "Choose Screen &Color ..."},
    {kSeparator, ""},
    {ID_FAT_WARNING_LEVEL, "Set Fat &Warning Level ..."},
    {ID_INTAKE_PREFERENCE, "Set &Nutrient Intake Preference ..."},
    {kSeparator, ""},
    {ID_GRAMS_QUICK_INPUT, "G&rams Quick Input Mode"},
    {ID_OUNCES_QUICK_INPUT, "&Ounces Quick Input Mode"},
};

constexpr MenuItem kWindow[] = {
    {ID_WINDOW_CASCADE, "&Cascade"},
    {ID_WINDOW_TILE, "&Tile"},
    {ID_WINDOW_ARRANGE, "&Arrange Icons"},
};

constexpr MenuItem kHelp[] = {
    {ID_HELP_INDEX, "&Index"},
    {ID_HELP_USING, "&Using Help"},
    {kSeparator, ""},
    {ID_APP_ABOUT, "&About Figurel..."},
};

constexpr MenuPopup kMenu2[] = {
    {"&File", kNoDayFile},
    {"&View", kNoDayView},
    {"&Tools", kTools},
    {"&Help", kHelp},
};

constexpr MenuPopup kMenu3[] = {
    {"&File", kDayFile},
    {"&Edit", kEdit},
    {"&View", kDayView},
    {"&Tools", kTools},
    {"&Options", kOptions},
    {"&Window", kWindow},
    {"&Help", kHelp},
};

constexpr ToolbarButton kToolbar[] = {
    {ID_FILE_NEW, "New"},
    {ID_FILE_OPEN, "Open"},
    {ID_FILE_SAVE, "Save"},
    {kSeparator, ""},
    {ID_FILE_PRINT, "Print"},
    {ID_APP_ABOUT, "About"},
    {kSeparator, ""},
    {ID_FIND_LOWEST, "Find Lowest"},
    {ID_FIND_HIGHEST, "Find Highest"},
    {kSeparator, ""},
    {ID_EDIT_CUT, "Cut Meal"},
    {ID_EDIT_COPY, "Copy Meal"},
    {ID_EDIT_PASTE, "Paste Meal"},
    {ID_EDIT_CLEAR, "Clear Meal"},
    {kSeparator, ""},
    {ID_CONTEXT_HELP, "Help"},
};

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Shift+Delete", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+Insert", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Shift+Insert", ID_EDIT_PASTE},
    {"Ctrl+L", ID_FIND_LOWEST},
    {"Ctrl+H", ID_FIND_HIGHEST},
    {"Menu", ID_PORTION_POPUP},
    {"Shift+F10", ID_SERVING_POPUP},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
    {"Shift+F1", ID_CONTEXT_HELP},
    {"F1", ID_HELP},
    {"F4", ID_FILE_CLOSE},
    // The keys every day window of a multiple-document program has.
    {"Ctrl+F4", ID_FILE_CLOSE},
    {"Ctrl+F6", ID_WINDOW_NEXT},
    {"Ctrl+Shift+F6", ID_WINDOW_PREVIOUS},
    {"Alt+-", ID_WINDOW_MENU},
};

}  // namespace

std::span<const MenuPopup> MenuBar(unsigned menuId)
{
    if (menuId == kNoDayMenu)
        return kMenu2;
    if (menuId == kDayMenu)
        return kMenu3;
    return {};
}

std::span<const ToolbarButton> ToolbarButtons()
{
    return kToolbar;
}

std::span<const Accelerator> Accelerators()
{
    return kAccelerators;
}

}  // namespace figurel::res
