// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/menus/menus.h"

#include "res/menus/commands.h"
#include "res/strings/translatable.h"

namespace figurel::res {
namespace {

// Holds the contents of the menu bar, the toolbar and the keyboard as constant tables, and hands
// them out as spans through three accessors. The popup tables are joined into two bars, one for
// when no day is open and one for when a day is, and both bars share the Tools and Help popups.
// Items, buttons and keys name their command by number, so ID_FILE_SAVE in a menu, on the toolbar
// and behind Ctrl+S is one command. The tables have static storage, so the spans stay valid for
// the whole run and the accessors can be called in any order.
constexpr MenuItem kDayFile[] = {
    {ID_FILE_NEW, FIGUREL_TEXT("menus", "&New\tCtrl+N")},
    {ID_FILE_TODAY, FIGUREL_TEXT("menus", "To&day")},
    {ID_FILE_OPEN, FIGUREL_TEXT("menus", "&Open...\tCtrl+O")},
    {ID_FILE_CLOSE, FIGUREL_TEXT("menus", "&Close")},
    {ID_FILE_SAVE, FIGUREL_TEXT("menus", "&Save\tCtrl+S")},
    {ID_FILE_SAVE_AS, FIGUREL_TEXT("menus", "Save &As...")},
    {ID_FILE_DAYS_OVERVIEW, FIGUREL_TEXT("menus", "Days O&verview...")},
    {kSeparator, ""},
    {ID_FILE_PRINT, FIGUREL_TEXT("menus", "&Print...\tCtrl+P")},
    {ID_FILE_PRINT_SETUP, FIGUREL_TEXT("menus", "P&rint Setup...")},
    {kSeparator, ""},
    {ID_FILE_MRU_FILE1, FIGUREL_TEXT("menus", "Recent File")},
    {kSeparator, ""},
    {ID_APP_EXIT, FIGUREL_TEXT("menus", "E&xit")},
};

// The File popup without a day leaves out Close, Save, Save As and Print, which need an open day.
// The shared entries are written out again, so a change to one of them has to be made in kDayFile
// too.
constexpr MenuItem kNoDayFile[] = {
    {ID_FILE_NEW, FIGUREL_TEXT("menus", "&New\tCtrl+N")},
    {ID_FILE_TODAY, FIGUREL_TEXT("menus", "To&day")},
    {ID_FILE_OPEN, FIGUREL_TEXT("menus", "&Open...\tCtrl+O")},
    {ID_FILE_DAYS_OVERVIEW, FIGUREL_TEXT("menus", "Days O&verview...")},
    {kSeparator, ""},
    {ID_FILE_PRINT_SETUP, FIGUREL_TEXT("menus", "P&rint Setup...")},
    {kSeparator, ""},
    {ID_FILE_MRU_FILE1, FIGUREL_TEXT("menus", "Recent File")},
    {kSeparator, ""},
    {ID_APP_EXIT, FIGUREL_TEXT("menus", "E&xit")},
};

// The key after "\t" is only part of the label; the binding comes from kAccelerators. Changing
// Ctrl+X here without changing it there would show a key that does something else.
constexpr MenuItem kEdit[] = {
    {ID_EDIT_CUT, FIGUREL_TEXT("menus", "Cu&t Meal\tCtrl+X")},
    {ID_EDIT_COPY, FIGUREL_TEXT("menus", "&Copy Meal\tCtrl+C")},
    {ID_EDIT_PASTE, FIGUREL_TEXT("menus", "&Paste Meal\tCtrl+V")},
    {ID_EDIT_CLEAR, FIGUREL_TEXT("menus", "C&lear Meal")},
    {ID_SAVE_MEAL_AS_FOOD, FIGUREL_TEXT("menus", "Save Meal as &Food ...")},
};

constexpr MenuItem kDayView[] = {
    {ID_CALORIC_ANALYSIS, FIGUREL_TEXT("menus", "&Caloric analysis ...")},
    {ID_NUTRIENT_ANALYSIS, FIGUREL_TEXT("menus", "&Nutrient analysis ...")},
    {kSeparator, ""},
    {ID_VIEW_TOOLBAR, FIGUREL_TEXT("menus", "&Toolbar")},
    {ID_VIEW_STATUS_BAR, FIGUREL_TEXT("menus", "&Status Bar")},
};

constexpr MenuItem kNoDayView[] = {
    {ID_VIEW_TOOLBAR, FIGUREL_TEXT("menus", "&Toolbar")},
    {ID_VIEW_STATUS_BAR, FIGUREL_TEXT("menus", "&Status Bar")},
};

constexpr MenuItem kTools[] = {
    {ID_WEIGHT_CONTROL_PLAN, FIGUREL_TEXT("menus", "&Weight Control Plan ...")},
    {kSeparator, ""},
    {ID_DESIRABLE_WEIGHT, FIGUREL_TEXT("menus", "&Desirable weight ...")},
    {ID_BODY_MASS_INDEX, FIGUREL_TEXT("menus", "&Body Mass Index ...")},
    {kSeparator, ""},
    {ID_CALORIC_NEED, FIGUREL_TEXT("menus", "Caloric &need ...")},
    {ID_CALORIC_EXPENDITURE, FIGUREL_TEXT("menus", "Caloric e&xpenditure ...")},
};

// The letter after "&" is the item's mnemonic. Each one is used once within this popup, which is
// why the later items take inner letters, such as the r of "G&rams" beside the G of "Food
// &Groups".
constexpr MenuItem kOptions[] = {
    {ID_SEARCH_MODE, FIGUREL_TEXT("menus", "&Search Mode")},
    {ID_FOOD_GROUPS_MODE, FIGUREL_TEXT("menus", "Food &Groups Mode")},
    {ID_PERSONAL_FOODS, FIGUREL_TEXT("menus", "&Personal Food Database")},
    {ID_USDA_FOODS, FIGUREL_TEXT("menus", "&USDA Foods ...")},
    {kSeparator, ""},
    {ID_PRINTER_FONT, FIGUREL_TEXT("menus", "Choose Printer &Font ...")},
    {ID_SCREEN_COLOR, FIGUREL_TEXT("menus", "Choose Screen &Color ...")},
    {kSeparator, ""},
    {ID_FAT_WARNING_LEVEL, FIGUREL_TEXT("menus", "Set Fat &Warning Level ...")},
    {ID_INTAKE_PREFERENCE, FIGUREL_TEXT("menus", "Set &Nutrient Intake Preference ...")},
    {kSeparator, ""},
    {ID_GRAMS_QUICK_INPUT, FIGUREL_TEXT("menus", "G&rams Quick Input Mode")},
    {ID_OUNCES_QUICK_INPUT, FIGUREL_TEXT("menus", "&Ounces Quick Input Mode")},
    {kSeparator, ""},
    {ID_METRIC_UNITS, FIGUREL_TEXT("menus", "&Metric Units")},
};

constexpr MenuItem kWindow[] = {
    {ID_WINDOW_CASCADE, FIGUREL_TEXT("menus", "&Cascade")},
    {ID_WINDOW_TILE, FIGUREL_TEXT("menus", "&Tile")},
    {ID_WINDOW_ARRANGE, FIGUREL_TEXT("menus", "&Arrange Icons")},
};

constexpr MenuItem kHelp[] = {
    {ID_HELP_INDEX, FIGUREL_TEXT("menus", "&Index")},
    {ID_HELP_USING, FIGUREL_TEXT("menus", "&Using Help")},
    {kSeparator, ""},
    {ID_APP_ABOUT, FIGUREL_TEXT("menus", "&About Figurel...")},
};

// Each title is paired with a span over one of the arrays above. The span takes its length from
// the array, so an added item needs no count changed.
constexpr MenuPopup kMenu2[] = {
    {FIGUREL_TEXT("menus", "&File"), kNoDayFile},
    {FIGUREL_TEXT("menus", "&View"), kNoDayView},
    {FIGUREL_TEXT("menus", "&Tools"), kTools},
    {FIGUREL_TEXT("menus", "&Help"), kHelp},
};

// Edit, Options and Window appear only in this bar, and File and View are the longer variants.
constexpr MenuPopup kMenu3[] = {
    {FIGUREL_TEXT("menus", "&File"), kDayFile},
    {FIGUREL_TEXT("menus", "&Edit"), kEdit},
    {FIGUREL_TEXT("menus", "&View"), kDayView},
    {FIGUREL_TEXT("menus", "&Tools"), kTools},
    {FIGUREL_TEXT("menus", "&Options"), kOptions},
    {FIGUREL_TEXT("menus", "&Window"), kWindow},
    {FIGUREL_TEXT("menus", "&Help"), kHelp},
};

// The last button sends ID_CONTEXT_HELP, the command of Shift+F1, and not ID_HELP, the command of
// F1.
constexpr ToolbarButton kToolbar[] = {
    {ID_FILE_NEW, FIGUREL_TEXT("menus", "New")},
    {ID_FILE_OPEN, FIGUREL_TEXT("menus", "Open")},
    {ID_FILE_SAVE, FIGUREL_TEXT("menus", "Save")},
    {kSeparator, ""},
    {ID_FILE_PRINT, FIGUREL_TEXT("menus", "Print")},
    {ID_APP_ABOUT, FIGUREL_TEXT("menus", "About")},
    {kSeparator, ""},
    {ID_FIND_LOWEST, FIGUREL_TEXT("menus", "Find Lowest")},
    {ID_FIND_HIGHEST, FIGUREL_TEXT("menus", "Find Highest")},
    {kSeparator, ""},
    {ID_EDIT_CUT, FIGUREL_TEXT("menus", "Cut Meal")},
    {ID_EDIT_COPY, FIGUREL_TEXT("menus", "Copy Meal")},
    {ID_EDIT_PASTE, FIGUREL_TEXT("menus", "Paste Meal")},
    {ID_EDIT_CLEAR, FIGUREL_TEXT("menus", "Clear Meal")},
    {kSeparator, ""},
    {ID_CONTEXT_HELP, FIGUREL_TEXT("menus", "Help")},
};

// A command may have several keys, as Ctrl+X and Shift+Delete both cut, but each key stands here
// once, so a key never has two commands. The key names are not wrapped in FIGUREL_TEXT as the
// labels are.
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

// Compares the number with the two known menus and returns a view of the matching table; nothing
// is copied.
std::span<const MenuPopup> MenuBar(unsigned menuId)
{
    if (menuId == kNoDayMenu)
        return kMenu2;
    if (menuId == kDayMenu)
        return kMenu3;
    // An unknown number gives a span of size zero, so a caller that loops over the result builds
    // no popups.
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
