// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/strings/string_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include "res/foods/food_rows.h"
#include "res/menus/commands.h"
#include "res/strings/string_ids.h"

namespace figurel::res {
namespace {

namespace strings = figurel::strings;

// Texts numbered by an index (string_ids.h), each run in index order.

// Activities, by their row in the list.
constexpr std::string_view kActivityNames[] = {
    "Aerobic dance, intense",
    "Aerobic dance, medium",
    "Archery",
    "Ax chopping, fast",
    "Badminton",
    "Baseball pitching",
    "Basketball",
    "Billiards",
    "Bookbinding",
    "Bowling, continuous",
    "Boxing",
    "Boxing, sparring",
    "Calisthenics",
    "Canoeing",
    "Card playing",
    "Carpentry",
    "Carrying logs",
    "Cello playing, sitting",
    "Cleaning",
    "Climbing hills with 10 lb. load",
    "Climbing hills with 20 lb. load",
    "Climbing hills with 40 lb. load",
    "Climbing hills with no load",
    "Conducting music",
    "Cooking",
    "Cricket, batting",
    "Cricket, bowling",
    "Croquet",
    "Cycling, 10 mph",
    "Cycling, 5 mph",
    "Cycling, racing",
    "Dancing, ballroom",
    "Digging",
    "Digging trenches",
    "Drawing, standing",
    "Driving car",
    "Driving tractor",
    "Eating, sitting",
    "Felling trees",
    "Fencing",
    "Field hockey",
    "Fishing",
    "Flute playing, sitting",
    "Food shopping",
    "Football",
    "Forking straw bales",
    "Gardening",
    "Golf",
    "Gymnastics",
    "Hoeing",
    "Horn playing, sitting",
    "Horseback riding, galloping",
    "Horseback riding, trotting",
    "Horseback riding, walking",
    "House painting, exteriors",
    "Housework",
    "Judo",
    "Jumping rope,  70 jumps per minute",
    "Jumping rope,  80 jumps per minute",
    "Jumping rope, 125 jumps per minute",
    "Jumping rope, 145 jumps per minute",
    "Knitting",
    "Lawn mowing",
    "Lying still",
    "Marching, rapid",
    "Milking cows by hand",
    "Milking cows by machine",
    "Mopping floors",
    "Organ playing, sitting",
    "Piano playing, sitting",
    "Planting by hand",
    "Plastering",
    "Playing drums, sitting",
    "Racquetball",
    "Raking",
    "Roller skating",
    "Rowing boat, 2.5 mph",
    "Rowing, machine",
    "Rowing, scull racing",
    "Running,  6 min mile",
    "Running,  7 min mile",
    "Running,  8 min mile",
    "Running,  9 min mile",
    "Running, 12 min mile",
    "Sawing, hand",
    "Sawing, power",
    "Scraping paint",
    "Scrubbing floors",
    "Sewing by hand",
    "Sewing by machine",
    "Shining shoes",
    "Shoveling coal",
    "Shoveling grain",
    "Sitting still",
    "Skiing, cross-country, moderate speed",
    "Skiing, cross-country, uphill",
    "Skiing, cross-country, walking",
    "Skiing, soft snow",
    "Skin diving, considerable motion",
    "Snowshoeing, soft snow",
    "Square dancing",
    "Squash",
    "Stacking firewood",
    "Standing still",
    "Swimming, backstroke",
    "Swimming, breaststroke, fast",
    "Swimming, crawl, fast",
    "Swimming, crawl, slow",
    "Swimming, sidestroke",
    "Table tennis",
    "Tennis",
    "Treading water, fast",
    "Treading water, normal",
    "Trumpet playing, standing",
    "Typing, electric",
    "Typing, manual",
    "Using computer",
    "Violin playing, sitting",
    "Volleyball",
    "Walking, normal pace, asphalt road",
    "Walking, normal pace, fields and hills",
    "Walking, normal pace, grass",
    "Wallpapering",
    "Water skiing",
    "Weeding",
    "Weight training",
    "Welding",
    "Window cleaning",
    "Woodwind playing, sitting",
    "Writing, sitting",
};
// Meal names.
constexpr std::string_view kMealNames[] = {
    "BREAKFAST",
    "SNACK - Morning",
    "LUNCH",
    "SNACK - Afternoon",
    "DINNER",
    "SNACK - Evening",
};
// Food group names.
constexpr std::string_view kGroupNames[] = {
    "MILK, Milk Drinks",
    "CREAM, Cream Substitutes",
    "MILK DESSERTS, SAUCES, GRAVIES",
    "CHEESES",
    "BEEF",
    "PORK",
    "LAMB, VEAL, GAME",
    "POULTRY",
    "ORGAN MEATS",
    "SAUSAGES, LUNCH MEATS",
    "FISH, SHELLFISH",
    "MIXED DISHES w/ sauce",
    "MIXED DISHES w/ starch",
    "MIXED DISHES w/ starch and vegetables",
    "MIXED DISHES w/ vegetables",
    "SANDWICHES",
    "FROZEN MEALS, w/ meat, poultry, fish base",
    "EGGS, EGG PRODUCTS",
    "LEGUMES",
    "NUTS, SEEDS",
    "BREADS (yeast), ROLLS, FLOUR",
    "BREADS, QUICK",
    "CAKES",
    "COOKIES",
    "PIES, PASTRIES",
    "CRACKERS, SNACKS from grain products",
    "PANCAKES, other grain products",
    "PASTAS, cooked CEREALS, RICE",
    "CEREALS not cooked or NS",
    "GRAIN MIXTURES DISHES",
    "GRAIN MIXTURES, Frozen Meals",
    "GRAIN MIXTURES, Soups",
    "FRUITS, citrus, juices",
    "FRUITS, dried",
    "FRUITS, other",
    "FRUIT JUICES, Nectars (non-citrus)",
    "VEGETABLES, starchy",
    "VEGETABLES, dark green",
    "VEGETABLES, deep yellow",
    "TOMATOES, tomato mixtures",
    "VEGETABLES, other, raw",
    "VEGETABLES, other, cooked",
    "PICKLES, RELISHES, OLIVES",
    "VEGETABLE SOUPS",
    "VEGETABLES w/ meat, poultry, fish",
    "FATS, table, cooking, other",
    "OILS",
    "SALAD DRESSINGS",
    "SUGARS, SWEETS",
    "BEVERAGES, non-alcoholic",
    "BEVERAGES, alcoholic",
};
// Analysis panel column heads.
constexpr std::string_view kColumnHeads[] = {
    "Information",
    "Food Item",
    "Meal Total",
    "Day Total",
    "% RDA",
    "Unit",
};
// Nutrient names and units, by nutrient index.
constexpr std::string_view kNutrientNames[] = {
    "Weight",
    "Energy",
    "Protein",
    "Carbohydrate",
    "Total Fat",
};
constexpr std::string_view kNutrientNamesLow[] = {
    "Weight",
    "Energy",
    "Protein",
    "Carbohydrate",
    "Total Fat",
};
constexpr std::string_view kNutrientShortNames[] = {
    "Wt.",
    "Ener.",
    "Prot.",
    "Carb.",
    "Fat",
};
constexpr std::string_view kUnitNames[] = {
    "gram",
    "kcalorie",
    "gram",
    "gram",
    "gram",
};
constexpr std::string_view kShortUnits[] = {
    "gm",
    "kcal",
    "gm",
    "gm",
    "gm",
};
// Status-bar prompts of the four recent files.
constexpr std::string_view kRecentFilePrompts[] = {
    "Open this day",
    "Open this day",
    "Open this day",
    "Open this day",
};
// Status-bar lock indicators: CAP, NUM, SCRL.
constexpr std::string_view kLockIndicators[] = {
    "CAP",
    "NUM",
    "SCRL",
};

struct NumberedRun {
    unsigned first;
    std::span<const std::string_view> texts;

    constexpr bool Holds(unsigned id) const { return id >= first && id - first < texts.size(); }
    constexpr bool Overlaps(unsigned from, std::size_t count) const
    {
        return first < from + count && from < first + texts.size();
    }
};

// Each run from its first number, one text per index.
constexpr NumberedRun kRuns[] = {
    {strings::kFirstActivityName, kActivityNames},
    {strings::kFirstMealName, kMealNames},
    {strings::kFirstGroupName, kGroupNames},
    {strings::kFirstColumnHead, kColumnHeads},
    {strings::kFirstNutrientName, kNutrientNames},
    {strings::kFirstNutrientNameLow, kNutrientNamesLow},
    {strings::kFirstNutrientShortName, kNutrientShortNames},
    {strings::kFirstUnitName, kUnitNames},
    {strings::kFirstShortUnit, kShortUnits},
    {ID_FILE_MRU_FILE1, kRecentFilePrompts},
    {strings::kFirstLockIndicator, kLockIndicators},
};

struct NumberedString {
    unsigned id;
    std::string_view text;
};

// The texts numbered one by one, sorted by number.
constexpr NumberedString kStrings[] = {
    // Main frame title and the document template's strings
    {strings::kAppTitle, "Calvane Figurel"},
    {strings::kDocTemplate, "\nCV\nCV Document\nCalvane (*.fg3)\n.fg3\nCalvane30\nCalvane 3.0 File"},
    // Texts
    {strings::kNoPrinterContext, "Cannot get printer device context."},
    {strings::kNoPrinterDefaults, "Cannot get printer device defaults."},
    {strings::kUnavailable, "Unavailable"},
    {strings::kDiskFree, "%lu KB Free"},
    {strings::kNoCoprocessor, "Not present"},
    {strings::kCoprocessor, "Present"},
    {strings::kMemoryFree, "%lu KB Free"},
    {strings::kDayFilePattern, "*.fg3"},
    // Messages, settings sections and keys, control property names
    {strings::kCurrentDay, "current day"},
    {strings::kFoodItem, "food item"},
    {strings::kGraphTitle, "GraphTitle"},
    {strings::kNutrientsFrom, "Nutrients from "},
    {strings::kNumPoints, "NumPoints"},
    {strings::kLabelText, "LabelText"},
    {strings::kGraphData, "GraphData"},
    {strings::kDrawMode, "DrawMode"},
    {strings::kCalories, " calories"},
    {strings::kSearchPrompt, "Enter text to be searched"},
    {strings::kSortAscending, "Sort ASCENDING:"},
    {strings::kSortDescending, "Sort DESCENDING:"},
    {strings::kGraphType, "GraphType"},
    {strings::kGraphStyle, "GraphStyle"},
    {strings::kLegendText, "LegendText"},
    {strings::kDataReset, "DataReset"},
    {strings::kPercentageFromEachMeal, " Percentage from Each Meal"},
    {strings::kPrintStyle, "PrintStyle"},
    {strings::kKeyNutrient, "Nutrient"},
    {strings::kSectionGraph, "CalvaneGraph"},
    {strings::kForeColor, "ForeColor"},
    {strings::kSectionNip, "NIP"},
    {strings::kSectionCaloricNeed, "Caloric Need"},
    {strings::kKeyAge, "Age"},
    {strings::kDelay, "Delay"},
    {strings::kKeyHeight, "Height"},
    {strings::kKeyFrame, "Frame"},
    {strings::kKeySex, "Sex"},
    {strings::kSpinOrientation, "SpinOrientation"},
    {strings::kBorderThickness, "BorderThickness"},
    {strings::kTdThickness, "TdThickness"},
    {strings::kKeyCurrentWeight, "Current Weight"},
    {strings::kKeyActivityLevel, "Activity Level"},
    {strings::kKeyDays, "Days"},
    {strings::kNotEnoughMemory, "Not enough memory to display all items!"},
    {strings::kNameMissing, "9999;Name missing from database!"},
    {strings::kDeletedFood, "9999;Food has been deleted from personal database!"},
    {strings::kPer100g, "(per 100g of food)"},
    {strings::kKeyWeight, "Weight"},
    {strings::kKeyActivity, "Activity"},
    {strings::kOneUnit, "1 unit"},
    {strings::kUnits, " units"},
    {strings::kFindLowest, "Find food lowest in:"},
    {strings::kFindHighest, "Find food highest in:"},
    {strings::kNoEntryFound, "No entry found!"},
    {strings::kNoPersonalFoods, "You don't have a personal food database!"},
    {strings::kNoFoodInFile, "There is no food in this file!"},
    {strings::kMealEmpty, "Meal is empty!"},
    {strings::kClipboardEmpty, "Clipboard is empty! Nothing to paste."},
    {strings::kKeyDuration, "Duration"},
    {strings::kKeyFavoriteActivity, "Favorite Activity"},
    {strings::kSectionCalExp, "CalExp"},
    {strings::kSectionWeightControlPlan, "Weight Control Plan"},
    {strings::kSectionRecommendedWeight, "Recommended Weight"},
    {strings::kSectionBmi, "BMI"},
    {strings::kKeyIdealWeight, "Ideal Weight"},
    {strings::kPickFavorite, "Please select your favorite exercise from Caloric Expenditure Dialog."},
    // Where the system has no default printer for the weight control plan
    {strings::kNoDefaultPrinterQuestion, "There is no default printer.\nDo you want to choose a printer in the print dialog?"},
    // What start-up found wrong with the personal food database, and the most a day holds
    {strings::kPersonalFoodsNotAFile, "%1 is not a plain text file!\nThe personal food database is not used."},
    {strings::kPersonalFoodsTruncated, "%1 holds more foods than there are food numbers!\nThe last %2 were not read; a personal food database holds at most %3 foods."},
    {strings::kDayFull, "A day holds at most %1 foods!\nNothing was added."},
    {strings::kPersonalFoodsUnreadable, "%1 cannot be read: %2!\nThe personal food database is not used; its foods in your days show as deleted."},
    {strings::kPersonalFoodsUncounted, "%1 holds more lines than food numbers reach!\nThe rest was not read; a personal food database holds at most %2 foods."},
    // Names assistive tools read
    {strings::kNameFatWarning, "Fat warning"},
    {strings::kNameFoodGraph, "Food graph"},
    {strings::kNameSortAscending, "Sort ascending"},
    {strings::kNameSortDescending, "Sort descending"},
    {strings::kNameNormalOrder, "Normal order"},
    {strings::kNameReverseOrder, "Reverse order"},
    {strings::kNameGlobalSearch, "Global search"},
    {strings::kNameLocalSearch, "Local search"},
    {strings::kNameAmount, "Amount"},
    {strings::kNameSearchText, "Search text"},
    {strings::kNameMealChoice, "Meal"},
    {strings::kNameFoodGroupChoice, "Food group"},
    {strings::kNameMealFoods, "Foods of the meal"},
    {strings::kNameFoods, "Foods"},
    {strings::kNamePlanGraph, "Graph of the plan"},
    {strings::kNameAnalysisPanel, "Nutritional analysis"},
    {strings::kNameCaloricAnalysis, "Caloric analysis"},
    {strings::kNameNutrientChoice, "Nutrient to chart"},
    {strings::kNamePlanDays, "Days of the plan"},
    // Days handed to the running program
    {strings::kMoreNotOpened, "Since then, %1 more could not be opened:"},
    {strings::kMoreNotListed, "(%1 more not listed)"},
    {strings::kDayNotTaken, "The running program did not take %1; this one opens it."},
    {strings::kSocketFolderNotPrivate,
     "%1 is not a folder of this user's alone (theirs, mode 0700, no symbolic link); this program runs on its own."},
    {strings::kSocketReplaced, "%1 was not a running program's socket; it has been replaced."},
    {strings::kSocketInTheWay, "%1 is in the way of the program's socket; this program runs on its own."},
    {strings::kSocketNotLocked, "Could not lock %1 in time; this program runs on its own."},
    {strings::kAskToOverwriteChanged, "This day was changed by another program. Overwrite it?"},
    {strings::kSettingsNotWritten, "%1 could not be written!\nChanged settings are not kept until it can be written again."},
    {strings::kFatAboveWarning, "Energy from fat is above your warning level"},
    {strings::kFatWithinWarning, "Energy from fat is within your warning level"},
    {strings::kBandUnder, "below the range"},
    {strings::kBandWithin, "in range"},
    {strings::kBandALittleOver, "a little above the range"},
    {strings::kBandOver, "above the range"},
    {strings::kDayEntryPrompt, "Activate this window"},
    {strings::kNamePlanList, "Your %1-day plan"},
    // The journal of unsaved days
    {strings::kRecoveryCaption, "Recover Unsaved Days"},
    {strings::kRecoveryIntro, "The program stopped before these days were saved:"},
    {strings::kRecoveryRecover, "&Recover"},
    {strings::kRecoveryDiscard, "&Discard"},
    {strings::kRecoveryLater, "&Later"},
    {strings::kRecoveryDayOneFood, "%1, kept %2, 1 food"},
    {strings::kRecoveryDayFoods, "%1, kept %2, %3 foods"},
    {strings::kRecoveryUntitled, "untitled (%1)"},
    {strings::kRecoveryListName, "Unsaved days"},
    {strings::kJournalFolderRefused,
     "%1 is not a folder of this user's alone (theirs, mode 0700, no symbolic link); unsaved days are not kept."},
    {strings::kJournalNotWritten, "Unsaved days could not be kept in %1: %2"},
    {strings::kJournalSkipped, "%1 was skipped and left as it is: %2."},
    {strings::kFirstJournalSkipReason + 0, "it is not a regular file"},
    {strings::kFirstJournalSkipReason + 1, "it belongs to another user"},
    {strings::kFirstJournalSkipReason + 2, "it cannot be read"},
    {strings::kFirstJournalSkipReason + 3, "it is too large to be a day's journal"},
    {strings::kFirstJournalSkipReason + 4, "it is not a journal of unsaved days"},
    {strings::kFirstJournalSkipReason + 5, "it is damaged or cut short"},
    {strings::kRecoveryChoices, "Recover opens them; Discard deletes them; Later keeps them."},
    // Status-bar prompts of the commands, and the status bar's own texts
    {ID_DESIRABLE_WEIGHT, "Find your ideal weight"},
    {ID_CALORIC_NEED, "Find your daily caloric need and nutrient requirements"},
    {ID_SEARCH_MODE, "Find foods by a part of their names"},
    {ID_FOOD_GROUPS_MODE, "Choose foods by their food group"},
    {ID_BODY_MASS_INDEX, "Find your body mass index"},
    {ID_PERSONAL_FOODS, "List the foods of your personal food database"},
    {ID_PRINTER_FONT, "Choose the font of the printed analysis"},
    {ID_WEIGHT_CONTROL_PLAN, "Project your weight from the days of a plan"},
    {ID_FAT_WARNING_LEVEL, "Set the share of calories from fat that marks a food"},
    {ID_CALORIC_ANALYSIS, "Chart the calories from protein, carbohydrate and fat"},
    {ID_NUTRIENT_ANALYSIS, "Chart a nutrient meal by meal"},
    {ID_SCREEN_COLOR, "Choose the background color of the day window"},
    {ID_INTAKE_PREFERENCE, "Set the daily intake you prefer for each nutrient"},
    {ID_GRAMS_QUICK_INPUT, "Right mouse button down on window will display common serving sizes in grams."},
    {ID_OUNCES_QUICK_INPUT, "Right mouse button down on window will display common serving sizes in ounces."},
    {ID_CALORIC_EXPENDITURE, "Find the calories you spend in an activity"},
    {ID_FIND_LOWEST, "Find the food lowest in a nutrient"},
    {ID_FIND_HIGHEST, "Find the food highest in a nutrient"},
    {strings::kIdlePrompt, "For Help, press F1"},
    {ID_FILE_NEW, "Start a new day"},
    {ID_FILE_OPEN, "Open a saved day"},
    {ID_FILE_CLOSE, "Close the active day"},
    {ID_FILE_SAVE, "Save the active day"},
    {ID_FILE_SAVE_AS, "Save the active day under a new name"},
    {ID_FILE_PRINT_SETUP, "Choose a printer and its settings"},
    {ID_FILE_PRINT, "Print the nutritional analysis of the active day"},
    {ID_EDIT_CLEAR, "Delete all foods from current meal"},
    {ID_EDIT_COPY, "Copy all foods from current meal to clipboard"},
    {ID_EDIT_CUT, "Move all foods from current meal to clipboard"},
    {ID_EDIT_PASTE, "Insert all foods from clipboard to current meal"},
    {ID_WINDOW_ARRANGE, "Line up the icons of minimized day windows"},
    {ID_WINDOW_CASCADE, "Arrange the day windows so they overlap"},
    {ID_WINDOW_TILE, "Arrange the day windows side by side"},
    {ID_APP_ABOUT, "Show the program's name and facts about this computer"},
    {ID_APP_EXIT, "Quit the program, asking to save the days that changed"},
    {ID_HELP_INDEX, "List the help topics"},
    {ID_HELP_USING, "Learn how to use help"},
    {ID_CONTEXT_HELP, "Click a button or menu item to get help on it"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    // Document file errors
    {strings::kInvalidFilename, "Invalid filename."},
    {strings::kFailedToOpen, "Failed to open document."},
    {strings::kFailedToSave, "Failed to save document."},
    {strings::kAskToSave, "Save changes to %1?"},
    // Data exchange errors
    {strings::kParseInt, "Please enter an integer."},
    {strings::kParseIntRange, "Please enter an integer between %1 and %2."},
    {strings::kUnexpectedFormat, "Unexpected file format."},
    {strings::kFileNotFound, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {strings::kDiskFull, "Destination disk drive is full."},
    {strings::kReadAccessDenied, "Unable to read from %1, it is opened by someone else."},
    {strings::kWriteAccessDenied, "Unable to write to %1, it is read-only or opened by someone else."},
    {strings::kReadError, "An unexpected error occured while reading %1."},
    {strings::kWriteError, "An unexpected error occured while writing %1."},
};

// The food display strings follow the food table's order, from kFirstFoodName.
constexpr bool IsFoodString(unsigned id)
{
    return id >= strings::kFirstFoodName && id - strings::kFirstFoodName < kBuiltInFoodCount;
}

constexpr bool EachNumberOnce()
{
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        if (IsFoodString(kStrings[i].id) || (i > 0 && kStrings[i - 1].id >= kStrings[i].id))
            return false;
    }
    for (std::size_t r = 0; r < std::size(kRuns); ++r) {
        const NumberedRun& run = kRuns[r];
        if (run.Overlaps(strings::kFirstFoodName, kBuiltInFoodCount))
            return false;
        for (std::size_t other = r + 1; other < std::size(kRuns); ++other)
            if (run.Overlaps(kRuns[other].first, kRuns[other].texts.size()))
                return false;
        for (const NumberedString& single : kStrings)
            if (run.Holds(single.id))
                return false;
    }
    return true;
}
static_assert(EachNumberOnce(), "each number names one text; the single texts are sorted by number");

}  // namespace

std::optional<std::string_view> FindString(unsigned id)
{
    if (IsFoodString(id))
        return kFoodStrings[id - strings::kFirstFoodName];
    for (const NumberedRun& run : kRuns)
        if (run.Holds(id))
            return run.texts[id - run.first];
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const NumberedString& s, unsigned key) { return s.id < key; });
    if (it == std::end(kStrings) || it->id != id)
        return std::nullopt;
    return it->text;
}

}  // namespace figurel::res

std::string LoadString(unsigned id)
{
    return std::string(figurel::res::FindString(id).value_or(std::string_view{}));
}

std::string FormatMessage1(std::string_view message, std::string_view argument)
{
    return FormatMessage(message, {argument});
}

std::string FormatMessage(std::string_view message, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto n = i + 1 < message.size() ? static_cast<std::size_t>(message[i + 1] - '1') : arguments.size();
        if (message[i] == '%' && n < arguments.size()) {
            result += arguments.begin()[n];
            ++i;
        } else {
            result += message[i];
        }
    }
    return result;
}
