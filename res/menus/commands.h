// SPDX-License-Identifier: GPL-3.0-or-later
// Command numbers: menus, toolbar, accelerators, popups and the status line.
// Each is also the number of its status-bar prompt in the string table.
#pragma once

namespace figurel::res {

enum Command : int {
    // File
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,  // to 57619
    ID_FILE_TODAY = 33020,
    ID_FILE_DAYS_OVERVIEW = 33021,
    ID_APP_EXIT = 57665,
    // Edit: the meal clipboard
    ID_EDIT_CLEAR = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    // View
    ID_CALORIC_ANALYSIS = 32785,
    ID_NUTRIENT_ANALYSIS = 32786,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    // Tools
    ID_DESIRABLE_WEIGHT = 32768,
    ID_CALORIC_NEED = 32769,
    ID_BODY_MASS_INDEX = 32776,
    ID_WEIGHT_CONTROL_PLAN = 32779,
    ID_CALORIC_EXPENDITURE = 32902,
    // Options
    ID_SEARCH_MODE = 32772,
    ID_FOOD_GROUPS_MODE = 32773,
    ID_PERSONAL_FOODS = 32777,
    ID_PRINTER_FONT = 32778,
    ID_FAT_WARNING_LEVEL = 32782,
    ID_SCREEN_COLOR = 32793,
    ID_INTAKE_PREFERENCE = 32794,
    ID_GRAMS_QUICK_INPUT = 32900,
    ID_OUNCES_QUICK_INPUT = 32901,
    // Window
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    // The day windows' own keys: the next and previous day, and the window
    // menu of the active day.
    ID_WINDOW_NEXT = 57654,
    ID_WINDOW_PREVIOUS = 57655,
    ID_WINDOW_MENU = 57656,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    // Help
    ID_APP_ABOUT = 57664,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57667,
    ID_CONTEXT_HELP = 57668,
    ID_HELP = 57669,
    ID_DEFAULT_HELP = 57670,
    // Toolbar and keys
    ID_FIND_LOWEST = 32936,
    ID_FIND_HIGHEST = 32937,
    // Keys only: the day view's popups of the left and the right mouse button.
    ID_PORTION_POPUP = 32944,
    ID_SERVING_POPUP = 32945,
    // The caloric equivalence's help topic; the find popup's energy item.
    ID_CALORIC_EQUIVALENCE = 32939,
    // Popup menus of the day view: first command of each range, whose
    // sizes res/menus/popup_ranges.h gives.
    ID_PORTION_FIRST = 32795,  // portion multipliers
    ID_OUNCES_FIRST = 32815,   // ounces
    ID_GRAMS_FIRST = 32825,    // serving sizes
    ID_SORT_FIRST = 32835,     // sort popup
    ID_FIND_FIRST = 32938,     // find popup
    // The personal food database: the USDA foods window, a meal kept as a food.
    ID_USDA_FOODS = 33000,
    ID_SAVE_MEAL_AS_FOOD = 33001,
    // Body measures in kilograms and centimetres.
    ID_METRIC_UNITS = 33060,
};

}  // namespace figurel::res
