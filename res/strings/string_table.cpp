// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/strings/string_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include "res/foods/food_rows.h"
#include "res/menus/commands.h"
#include "res/strings/string_ids.h"
#include "res/strings/translatable.h"

namespace figurel::res {
namespace {

namespace strings = figurel::strings;

// Texts numbered by an index (string_ids.h), each run in index order.

// Activities, by their row in the list.
constexpr std::string_view kActivityNames[] = {
    FIGUREL_TEXT("strings", "Aerobic dance, intense"),
    FIGUREL_TEXT("strings", "Aerobic dance, medium"),
    FIGUREL_TEXT("strings", "Archery"),
    FIGUREL_TEXT("strings", "Ax chopping, fast"),
    FIGUREL_TEXT("strings", "Badminton"),
    FIGUREL_TEXT("strings", "Baseball pitching"),
    FIGUREL_TEXT("strings", "Basketball"),
    FIGUREL_TEXT("strings", "Billiards"),
    FIGUREL_TEXT("strings", "Bookbinding"),
    FIGUREL_TEXT("strings", "Bowling, continuous"),
    FIGUREL_TEXT("strings", "Boxing"),
    FIGUREL_TEXT("strings", "Boxing, sparring"),
    FIGUREL_TEXT("strings", "Calisthenics"),
    FIGUREL_TEXT("strings", "Canoeing"),
    FIGUREL_TEXT("strings", "Card playing"),
    FIGUREL_TEXT("strings", "Carpentry"),
    FIGUREL_TEXT("strings", "Carrying logs"),
    FIGUREL_TEXT("strings", "Cello playing, sitting"),
    FIGUREL_TEXT("strings", "Cleaning"),
    FIGUREL_TEXT("strings", "Climbing hills with 10 lb. load"),
    FIGUREL_TEXT("strings", "Climbing hills with 20 lb. load"),
    FIGUREL_TEXT("strings", "Climbing hills with 40 lb. load"),
    FIGUREL_TEXT("strings", "Climbing hills with no load"),
    FIGUREL_TEXT("strings", "Conducting music"),
    FIGUREL_TEXT("strings", "Cooking"),
    FIGUREL_TEXT("strings", "Cricket, batting"),
    FIGUREL_TEXT("strings", "Cricket, bowling"),
    FIGUREL_TEXT("strings", "Croquet"),
    FIGUREL_TEXT("strings", "Cycling, 10 mph"),
    FIGUREL_TEXT("strings", "Cycling, 5 mph"),
    FIGUREL_TEXT("strings", "Cycling, racing"),
    FIGUREL_TEXT("strings", "Dancing, ballroom"),
    FIGUREL_TEXT("strings", "Digging"),
    FIGUREL_TEXT("strings", "Digging trenches"),
    FIGUREL_TEXT("strings", "Drawing, standing"),
    FIGUREL_TEXT("strings", "Driving car"),
    FIGUREL_TEXT("strings", "Driving tractor"),
    FIGUREL_TEXT("strings", "Eating, sitting"),
    FIGUREL_TEXT("strings", "Felling trees"),
    FIGUREL_TEXT("strings", "Fencing"),
    FIGUREL_TEXT("strings", "Field hockey"),
    FIGUREL_TEXT("strings", "Fishing"),
    FIGUREL_TEXT("strings", "Flute playing, sitting"),
    FIGUREL_TEXT("strings", "Food shopping"),
    FIGUREL_TEXT("strings", "Football"),
    FIGUREL_TEXT("strings", "Forking straw bales"),
    FIGUREL_TEXT("strings", "Gardening"),
    FIGUREL_TEXT("strings", "Golf"),
    FIGUREL_TEXT("strings", "Gymnastics"),
    FIGUREL_TEXT("strings", "Hoeing"),
    FIGUREL_TEXT("strings", "Horn playing, sitting"),
    FIGUREL_TEXT("strings", "Horseback riding, galloping"),
    FIGUREL_TEXT("strings", "Horseback riding, trotting"),
    FIGUREL_TEXT("strings", "Horseback riding, walking"),
    FIGUREL_TEXT("strings", "House painting, exteriors"),
    FIGUREL_TEXT("strings", "Housework"),
    FIGUREL_TEXT("strings", "Judo"),
    FIGUREL_TEXT("strings", "Jumping rope,  70 jumps per minute"),
    FIGUREL_TEXT("strings", "Jumping rope,  80 jumps per minute"),
    FIGUREL_TEXT("strings", "Jumping rope, 125 jumps per minute"),
    FIGUREL_TEXT("strings", "Jumping rope, 145 jumps per minute"),
    FIGUREL_TEXT("strings", "Knitting"),
    FIGUREL_TEXT("strings", "Lawn mowing"),
    FIGUREL_TEXT("strings", "Lying still"),
    FIGUREL_TEXT("strings", "Marching, rapid"),
    FIGUREL_TEXT("strings", "Milking cows by hand"),
    FIGUREL_TEXT("strings", "Milking cows by machine"),
    FIGUREL_TEXT("strings", "Mopping floors"),
    FIGUREL_TEXT("strings", "Organ playing, sitting"),
    FIGUREL_TEXT("strings", "Piano playing, sitting"),
    FIGUREL_TEXT("strings", "Planting by hand"),
    FIGUREL_TEXT("strings", "Plastering"),
    FIGUREL_TEXT("strings", "Playing drums, sitting"),
    FIGUREL_TEXT("strings", "Racquetball"),
    FIGUREL_TEXT("strings", "Raking"),
    FIGUREL_TEXT("strings", "Roller skating"),
    FIGUREL_TEXT("strings", "Rowing boat, 2.5 mph"),
    FIGUREL_TEXT("strings", "Rowing, machine"),
    FIGUREL_TEXT("strings", "Rowing, scull racing"),
    FIGUREL_TEXT("strings", "Running,  6 min mile"),
    FIGUREL_TEXT("strings", "Running,  7 min mile"),
    FIGUREL_TEXT("strings", "Running,  8 min mile"),
    FIGUREL_TEXT("strings", "Running,  9 min mile"),
    FIGUREL_TEXT("strings", "Running, 12 min mile"),
    FIGUREL_TEXT("strings", "Sawing, hand"),
    FIGUREL_TEXT("strings", "Sawing, power"),
    FIGUREL_TEXT("strings", "Scraping paint"),
    FIGUREL_TEXT("strings", "Scrubbing floors"),
    FIGUREL_TEXT("strings", "Sewing by hand"),
    FIGUREL_TEXT("strings", "Sewing by machine"),
    FIGUREL_TEXT("strings", "Shining shoes"),
    FIGUREL_TEXT("strings", "Shoveling coal"),
    FIGUREL_TEXT("strings", "Shoveling grain"),
    FIGUREL_TEXT("strings", "Sitting still"),
    FIGUREL_TEXT("strings", "Skiing, cross-country, moderate speed"),
    FIGUREL_TEXT("strings", "Skiing, cross-country, uphill"),
    FIGUREL_TEXT("strings", "Skiing, cross-country, walking"),
    FIGUREL_TEXT("strings", "Skiing, soft snow"),
    FIGUREL_TEXT("strings", "Skin diving, considerable motion"),
    FIGUREL_TEXT("strings", "Snowshoeing, soft snow"),
    FIGUREL_TEXT("strings", "Square dancing"),
    FIGUREL_TEXT("strings", "Squash"),
    FIGUREL_TEXT("strings", "Stacking firewood"),
    FIGUREL_TEXT("strings", "Standing still"),
    FIGUREL_TEXT("strings", "Swimming, backstroke"),
    FIGUREL_TEXT("strings", "Swimming, breaststroke, fast"),
    FIGUREL_TEXT("strings", "Swimming, crawl, fast"),
    FIGUREL_TEXT("strings", "Swimming, crawl, slow"),
    FIGUREL_TEXT("strings", "Swimming, sidestroke"),
    FIGUREL_TEXT("strings", "Table tennis"),
    FIGUREL_TEXT("strings", "Tennis"),
    FIGUREL_TEXT("strings", "Treading water, fast"),
    FIGUREL_TEXT("strings", "Treading water, normal"),
    FIGUREL_TEXT("strings", "Trumpet playing, standing"),
    FIGUREL_TEXT("strings", "Typing, electric"),
    FIGUREL_TEXT("strings", "Typing, manual"),
    FIGUREL_TEXT("strings", "Using computer"),
    FIGUREL_TEXT("strings", "Violin playing, sitting"),
    FIGUREL_TEXT("strings", "Volleyball"),
    FIGUREL_TEXT("strings", "Walking, normal pace, asphalt road"),
    FIGUREL_TEXT("strings", "Walking, normal pace, fields and hills"),
    FIGUREL_TEXT("strings", "Walking, normal pace, grass"),
    FIGUREL_TEXT("strings", "Wallpapering"),
    FIGUREL_TEXT("strings", "Water skiing"),
    FIGUREL_TEXT("strings", "Weeding"),
    FIGUREL_TEXT("strings", "Weight training"),
    FIGUREL_TEXT("strings", "Welding"),
    FIGUREL_TEXT("strings", "Window cleaning"),
    FIGUREL_TEXT("strings", "Woodwind playing, sitting"),
    FIGUREL_TEXT("strings", "Writing, sitting"),
};
// Meal names.
constexpr std::string_view kMealNames[] = {
    FIGUREL_TEXT("strings", "BREAKFAST"),
    FIGUREL_TEXT("strings", "SNACK - Morning"),
    FIGUREL_TEXT("strings", "LUNCH"),
    FIGUREL_TEXT("strings", "SNACK - Afternoon"),
    FIGUREL_TEXT("strings", "DINNER"),
    FIGUREL_TEXT("strings", "SNACK - Evening"),
};
// Food group names.
constexpr std::string_view kGroupNames[] = {
    FIGUREL_TEXT("strings", "MILK, Milk Drinks"),
    FIGUREL_TEXT("strings", "CREAM, Cream Substitutes"),
    FIGUREL_TEXT("strings", "MILK DESSERTS, SAUCES, GRAVIES"),
    FIGUREL_TEXT("strings", "CHEESES"),
    FIGUREL_TEXT("strings", "BEEF"),
    FIGUREL_TEXT("strings", "PORK"),
    FIGUREL_TEXT("strings", "LAMB, VEAL, GAME"),
    FIGUREL_TEXT("strings", "POULTRY"),
    FIGUREL_TEXT("strings", "ORGAN MEATS"),
    FIGUREL_TEXT("strings", "SAUSAGES, LUNCH MEATS"),
    FIGUREL_TEXT("strings", "FISH, SHELLFISH"),
    FIGUREL_TEXT("strings", "MIXED DISHES w/ sauce"),
    FIGUREL_TEXT("strings", "MIXED DISHES w/ starch"),
    FIGUREL_TEXT("strings", "MIXED DISHES w/ starch and vegetables"),
    FIGUREL_TEXT("strings", "MIXED DISHES w/ vegetables"),
    FIGUREL_TEXT("strings", "SANDWICHES"),
    FIGUREL_TEXT("strings", "FROZEN MEALS, w/ meat, poultry, fish base"),
    FIGUREL_TEXT("strings", "EGGS, EGG PRODUCTS"),
    FIGUREL_TEXT("strings", "LEGUMES"),
    FIGUREL_TEXT("strings", "NUTS, SEEDS"),
    FIGUREL_TEXT("strings", "BREADS (yeast), ROLLS, FLOUR"),
    FIGUREL_TEXT("strings", "BREADS, QUICK"),
    FIGUREL_TEXT("strings", "CAKES"),
    FIGUREL_TEXT("strings", "COOKIES"),
    FIGUREL_TEXT("strings", "PIES, PASTRIES"),
    FIGUREL_TEXT("strings", "CRACKERS, SNACKS from grain products"),
    FIGUREL_TEXT("strings", "PANCAKES, other grain products"),
    FIGUREL_TEXT("strings", "PASTAS, cooked CEREALS, RICE"),
    FIGUREL_TEXT("strings", "CEREALS not cooked or NS"),
    FIGUREL_TEXT("strings", "GRAIN MIXTURES DISHES"),
    FIGUREL_TEXT("strings", "GRAIN MIXTURES, Frozen Meals"),
    FIGUREL_TEXT("strings", "GRAIN MIXTURES, Soups"),
    FIGUREL_TEXT("strings", "FRUITS, citrus, juices"),
    FIGUREL_TEXT("strings", "FRUITS, dried"),
    FIGUREL_TEXT("strings", "FRUITS, other"),
    FIGUREL_TEXT("strings", "FRUIT JUICES, Nectars (non-citrus)"),
    FIGUREL_TEXT("strings", "VEGETABLES, starchy"),
    FIGUREL_TEXT("strings", "VEGETABLES, dark green"),
    FIGUREL_TEXT("strings", "VEGETABLES, deep yellow"),
    FIGUREL_TEXT("strings", "TOMATOES, tomato mixtures"),
    FIGUREL_TEXT("strings", "VEGETABLES, other, raw"),
    FIGUREL_TEXT("strings", "VEGETABLES, other, cooked"),
    FIGUREL_TEXT("strings", "PICKLES, RELISHES, OLIVES"),
    FIGUREL_TEXT("strings", "VEGETABLE SOUPS"),
    FIGUREL_TEXT("strings", "VEGETABLES w/ meat, poultry, fish"),
    FIGUREL_TEXT("strings", "FATS, table, cooking, other"),
    FIGUREL_TEXT("strings", "OILS"),
    FIGUREL_TEXT("strings", "SALAD DRESSINGS"),
    FIGUREL_TEXT("strings", "SUGARS, SWEETS"),
    FIGUREL_TEXT("strings", "BEVERAGES, non-alcoholic"),
    FIGUREL_TEXT("strings", "BEVERAGES, alcoholic"),
};
// Analysis panel column heads.
constexpr std::string_view kColumnHeads[] = {
    FIGUREL_TEXT("strings", "Information"),
    FIGUREL_TEXT("strings", "Food Item"),
    FIGUREL_TEXT("strings", "Meal Total"),
    FIGUREL_TEXT("strings", "Day Total"),
    FIGUREL_TEXT("strings", "% RDA"),
    FIGUREL_TEXT("strings", "Unit"),
};
// Nutrient names and units, by nutrient index.
constexpr std::string_view kNutrientNames[] = {
    FIGUREL_TEXT("strings", "Weight"),
    FIGUREL_TEXT("strings", "Energy"),
    FIGUREL_TEXT("strings", "Protein"),
    FIGUREL_TEXT("strings", "Carbohydrate"),
    FIGUREL_TEXT("strings", "Total Fat"),
};
// Numbers 850 to 854, in the same nutrient order as kNutrientNames, so protein (index 2) is 802
// there and 852 here. The short names start at 860, which leaves room for ten texts; an eleventh
// would overlap them and stop the build in EachNumberOnce.
constexpr std::string_view kNutrientNamesLow[] = {
    FIGUREL_TEXT("strings", "Weight"),
    FIGUREL_TEXT("strings", "Energy"),
    FIGUREL_TEXT("strings", "Protein"),
    FIGUREL_TEXT("strings", "Carbohydrate"),
    FIGUREL_TEXT("strings", "Total Fat"),
};
// Numbers 860 to 864; index 3 gives 863, "Carb.". The order has to stay that of kNutrientNames,
// because a caller adds the same nutrient index to either first number and nothing here compares
// the tables with each other.
constexpr std::string_view kNutrientShortNames[] = {
    FIGUREL_TEXT("strings", "Wt."),
    FIGUREL_TEXT("strings", "Ener."),
    FIGUREL_TEXT("strings", "Prot."),
    FIGUREL_TEXT("strings", "Carb."),
    FIGUREL_TEXT("strings", "Fat"),
};
// Numbers 900 to 904, the unit of the nutrient with the same index: 801 is "Energy" and 901 its
// "kcalorie". A further nutrient needs a row in this table and in the four other nutrient tables.
// Where a row is left out, FindString finds no text for that index, and the build does not notice.
constexpr std::string_view kUnitNames[] = {
    FIGUREL_TEXT("strings", "gram"),
    FIGUREL_TEXT("strings", "kcalorie"),
    FIGUREL_TEXT("strings", "gram"),
    FIGUREL_TEXT("strings", "gram"),
    FIGUREL_TEXT("strings", "gram"),
};
// Numbers 950 to 954, again by nutrient index, so 951 is "kcal" beside the long form at 901. The
// built-in foods begin at 1000, which bounds how far this run can grow.
constexpr std::string_view kShortUnits[] = {
    FIGUREL_TEXT("strings", "gm"),
    FIGUREL_TEXT("strings", "kcal"),
    FIGUREL_TEXT("strings", "gm"),
    FIGUREL_TEXT("strings", "gm"),
    FIGUREL_TEXT("strings", "gm"),
};
// Status-bar prompts of the four recent files.
constexpr std::string_view kRecentFilePrompts[] = {
    FIGUREL_TEXT("strings", "Open this day"),
    FIGUREL_TEXT("strings", "Open this day"),
    FIGUREL_TEXT("strings", "Open this day"),
    FIGUREL_TEXT("strings", "Open this day"),
};
// Status-bar lock indicators: CAP, NUM, SCRL.
constexpr std::string_view kLockIndicators[] = {
    FIGUREL_TEXT("strings", "CAP"),
    FIGUREL_TEXT("strings", "NUM"),
    FIGUREL_TEXT("strings", "SCRL"),
};

// A block of consecutive numbers whose texts are found by subtraction instead of by search. Only
// the first number is stored, so inserting a text in the middle of an array renumbers all that
// follow it, and every index that callers add to the first number must move with it. New texts are
// therefore best added at the end of a run.
struct NumberedRun {
    // The number of the text at index 0. A command number such as ID_FILE_MRU_FILE1 can stand here
    // because it is a constant that fits an unsigned; a negative constant would be refused by the
    // compiler as a narrowing conversion.
    unsigned first;
    // A view of one of the arrays above, not a copy. Its length comes from the array, so the run
    // ends where the array ends and there is no separate count to keep in step.
    std::span<const std::string_view> texts;

    // True when the number falls inside the run, which also makes id - first a valid index into
    // texts. The lower bound is tested first so that the unsigned subtraction does not wrap. For
    // the meals, with first 700 and six texts, 705 gives 5 and is held, while 706 gives 6 and is
    // not: it is the first food group.
    constexpr bool Holds(unsigned id) const { return id >= first && id - first < texts.size(); }
    // Tells whether the run shares a number with the block of count numbers that starts at from.
    // It takes a plain start and length instead of another run, so that the built-in foods, which
    // have no NumberedRun, can be tested in the same way.
    constexpr bool Overlaps(unsigned from, std::size_t count) const
    {
        // Both blocks are half open, so neighbours that merely touch do not overlap. The meals end
        // before 700 + 6 = 706 and the food groups start at 706: 706 < 706 is false, and the two
        // runs may stand side by side. With <= in place of < that layout would be rejected.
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

// One text with a number of its own, for numbers that follow no index. Texts may hold the
// placeholders %1 to %9, which FormatMessage fills in; the comments in string_ids.h say what each
// one stands for, and a changed text has to keep those meanings.
struct NumberedString {
    // The sort key of kStrings. A new entry goes where its number belongs and not at the end:
    // kDayFilePattern, 799, stands between the small numbers up to 22 and the messages from 20001
    // on. Gaps are allowed and simply name no text, as 20051 does between kOneUnit and kUnits.
    unsigned id;
    // The English text. Two entries made up of placeholders and punctuation alone, "%1 (%2)" and
    // "%1, %2", are stored without FIGUREL_TEXT; those with words or units in them go through it.
    std::string_view text;
};

// The texts numbered one by one, sorted by number.
constexpr NumberedString kStrings[] = {
    // Main frame title and the document template's strings
    {strings::kAppTitle, FIGUREL_TEXT("strings", "Calvane Figurel")},
    {strings::kDocTemplate, FIGUREL_TEXT("strings", "\nCV\nCV Document\nCalvane (*.fg3)\n.fg3\nCalvane30\nCalvane 3.0 File")},
    // Texts
    {strings::kNoPrinterContext, FIGUREL_TEXT("strings", "Cannot get printer device context.")},
    {strings::kNoPrinterDefaults, FIGUREL_TEXT("strings", "Cannot get printer device defaults.")},
    {strings::kUnavailable, FIGUREL_TEXT("strings", "Unavailable")},
    {strings::kDiskFree, FIGUREL_TEXT("strings", "%lu KB Free")},
    {strings::kNoCoprocessor, FIGUREL_TEXT("strings", "Not present")},
    {strings::kCoprocessor, FIGUREL_TEXT("strings", "Present")},
    {strings::kMemoryFree, FIGUREL_TEXT("strings", "%lu KB Free")},
    {strings::kDayFilePattern, FIGUREL_TEXT("strings", "*.fg3")},
    // Messages, settings sections and keys, control property names
    {strings::kCurrentDay, FIGUREL_TEXT("strings", "current day")},
    {strings::kFoodItem, FIGUREL_TEXT("strings", "food item")},
    {strings::kGraphTitle, FIGUREL_TEXT("strings", "GraphTitle")},
    {strings::kNutrientsFrom, FIGUREL_TEXT("strings", "Nutrients from ")},
    {strings::kNumPoints, FIGUREL_TEXT("strings", "NumPoints")},
    {strings::kLabelText, FIGUREL_TEXT("strings", "LabelText")},
    {strings::kGraphData, FIGUREL_TEXT("strings", "GraphData")},
    {strings::kDrawMode, FIGUREL_TEXT("strings", "DrawMode")},
    {strings::kCalories, FIGUREL_TEXT("strings", " calories")},
    {strings::kSearchPrompt, FIGUREL_TEXT("strings", "Enter text to be searched")},
    {strings::kSortAscending, FIGUREL_TEXT("strings", "Sort ASCENDING:")},
    {strings::kSortDescending, FIGUREL_TEXT("strings", "Sort DESCENDING:")},
    {strings::kGraphType, FIGUREL_TEXT("strings", "GraphType")},
    {strings::kGraphStyle, FIGUREL_TEXT("strings", "GraphStyle")},
    {strings::kLegendText, FIGUREL_TEXT("strings", "LegendText")},
    {strings::kDataReset, FIGUREL_TEXT("strings", "DataReset")},
    {strings::kPercentageFromEachMeal, FIGUREL_TEXT("strings", " Percentage from Each Meal")},
    {strings::kPrintStyle, FIGUREL_TEXT("strings", "PrintStyle")},
    {strings::kKeyNutrient, FIGUREL_TEXT("strings", "Nutrient")},
    {strings::kSectionGraph, FIGUREL_TEXT("strings", "CalvaneGraph")},
    {strings::kForeColor, FIGUREL_TEXT("strings", "ForeColor")},
    {strings::kSectionNip, FIGUREL_TEXT("strings", "NIP")},
    {strings::kSectionCaloricNeed, FIGUREL_TEXT("strings", "Caloric Need")},
    {strings::kKeyAge, FIGUREL_TEXT("strings", "Age")},
    {strings::kDelay, FIGUREL_TEXT("strings", "Delay")},
    {strings::kKeyHeight, FIGUREL_TEXT("strings", "Height")},
    {strings::kKeyFrame, FIGUREL_TEXT("strings", "Frame")},
    {strings::kKeySex, FIGUREL_TEXT("strings", "Sex")},
    {strings::kSpinOrientation, FIGUREL_TEXT("strings", "SpinOrientation")},
    {strings::kBorderThickness, FIGUREL_TEXT("strings", "BorderThickness")},
    {strings::kTdThickness, FIGUREL_TEXT("strings", "TdThickness")},
    {strings::kKeyCurrentWeight, FIGUREL_TEXT("strings", "Current Weight")},
    {strings::kKeyActivityLevel, FIGUREL_TEXT("strings", "Activity Level")},
    {strings::kKeyDays, FIGUREL_TEXT("strings", "Days")},
    {strings::kNotEnoughMemory, FIGUREL_TEXT("strings", "Not enough memory to display all items!")},
    {strings::kNameMissing, FIGUREL_TEXT("strings", "9999;Name missing from database!")},
    {strings::kDeletedFood, FIGUREL_TEXT("strings", "9999;Food has been deleted from personal database!")},
    {strings::kPer100g, FIGUREL_TEXT("strings", "(per 100g of food)")},
    {strings::kKeyWeight, FIGUREL_TEXT("strings", "Weight")},
    {strings::kKeyActivity, FIGUREL_TEXT("strings", "Activity")},
    {strings::kOneUnit, FIGUREL_TEXT("strings", "1 unit")},
    {strings::kUnits, FIGUREL_TEXT("strings", " units")},
    {strings::kFindLowest, FIGUREL_TEXT("strings", "Find food lowest in:")},
    {strings::kFindHighest, FIGUREL_TEXT("strings", "Find food highest in:")},
    {strings::kNoEntryFound, FIGUREL_TEXT("strings", "No entry found!")},
    {strings::kNoPersonalFoods, FIGUREL_TEXT("strings", "You don't have a personal food database!")},
    {strings::kNoFoodInFile, FIGUREL_TEXT("strings", "There is no food in this file!")},
    {strings::kMealEmpty, FIGUREL_TEXT("strings", "Meal is empty!")},
    {strings::kClipboardEmpty, FIGUREL_TEXT("strings", "Clipboard is empty! Nothing to paste.")},
    {strings::kKeyDuration, FIGUREL_TEXT("strings", "Duration")},
    {strings::kKeyFavoriteActivity, FIGUREL_TEXT("strings", "Favorite Activity")},
    {strings::kSectionCalExp, FIGUREL_TEXT("strings", "CalExp")},
    {strings::kSectionWeightControlPlan, FIGUREL_TEXT("strings", "Weight Control Plan")},
    {strings::kSectionRecommendedWeight, FIGUREL_TEXT("strings", "Recommended Weight")},
    {strings::kSectionBmi, FIGUREL_TEXT("strings", "BMI")},
    {strings::kKeyIdealWeight, FIGUREL_TEXT("strings", "Ideal Weight")},
    {strings::kPickFavorite, FIGUREL_TEXT("strings", "Please select your favorite exercise from Caloric Expenditure Dialog.")},
    // Where the system has no default printer for the weight control plan
    {strings::kNoDefaultPrinterQuestion, FIGUREL_TEXT("strings", "There is no default printer.\nDo you want to choose a printer in the print dialog?")},
    // What start-up found wrong with the personal food database, and the most a day holds
    {strings::kPersonalFoodsNotAFile, FIGUREL_TEXT("strings", "%1 is not a plain text file!\nThe personal food database is not used.")},
    {strings::kPersonalFoodsTruncated, FIGUREL_TEXT("strings", "%1 holds more foods than there are food numbers!\nThe last %2 were not read; a personal food database holds at most %3 foods.")},
    {strings::kDayFull, FIGUREL_TEXT("strings", "A day holds at most %1 foods!\nNothing was added.")},
    {strings::kPersonalFoodsUnreadable, FIGUREL_TEXT("strings", "%1 cannot be read: %2!\nThe personal food database is not used; its foods in your days show as deleted.")},
    {strings::kPersonalFoodsUncounted, FIGUREL_TEXT("strings", "%1 holds more lines than food numbers reach!\nThe rest was not read; a personal food database holds at most %2 foods.")},
    // Names assistive tools read
    {strings::kNameFatWarning, FIGUREL_TEXT("strings", "Fat warning")},
    {strings::kNameFoodGraph, FIGUREL_TEXT("strings", "Food graph")},
    {strings::kNameSortAscending, FIGUREL_TEXT("strings", "Sort ascending")},
    {strings::kNameSortDescending, FIGUREL_TEXT("strings", "Sort descending")},
    {strings::kNameNormalOrder, FIGUREL_TEXT("strings", "Normal order")},
    {strings::kNameReverseOrder, FIGUREL_TEXT("strings", "Reverse order")},
    {strings::kNameGlobalSearch, FIGUREL_TEXT("strings", "Global search")},
    {strings::kNameLocalSearch, FIGUREL_TEXT("strings", "Local search")},
    {strings::kNameAmount, FIGUREL_TEXT("strings", "Amount")},
    {strings::kNameSearchText, FIGUREL_TEXT("strings", "Search text")},
    {strings::kNameMealChoice, FIGUREL_TEXT("strings", "Meal")},
    {strings::kNameFoodGroupChoice, FIGUREL_TEXT("strings", "Food group")},
    {strings::kNameMealFoods, FIGUREL_TEXT("strings", "Foods of the meal")},
    {strings::kNameFoods, FIGUREL_TEXT("strings", "Foods")},
    {strings::kNamePlanGraph, FIGUREL_TEXT("strings", "Graph of the plan")},
    {strings::kNameAnalysisPanel, FIGUREL_TEXT("strings", "Nutritional analysis")},
    {strings::kNameCaloricAnalysis, FIGUREL_TEXT("strings", "Caloric analysis")},
    {strings::kNameNutrientChoice, FIGUREL_TEXT("strings", "Nutrient to chart")},
    {strings::kNamePlanDays, FIGUREL_TEXT("strings", "Days of the plan")},
    // Days handed to the running program
    {strings::kMoreNotOpened, FIGUREL_TEXT("strings", "Since then, %1 more could not be opened:")},
    {strings::kMoreNotListed, FIGUREL_TEXT("strings", "(%1 more not listed)")},
    {strings::kDayNotTaken, FIGUREL_TEXT("strings", "The running program did not take %1; this one opens it.")},
    {strings::kSocketFolderNotPrivate,
     FIGUREL_TEXT("strings", "%1 is not a folder of this user's alone (theirs, mode 0700, no symbolic link); this program runs on its own.")},
    {strings::kSocketReplaced, FIGUREL_TEXT("strings", "%1 was not a running program's socket; it has been replaced.")},
    {strings::kSocketInTheWay, FIGUREL_TEXT("strings", "%1 is in the way of the program's socket; this program runs on its own.")},
    {strings::kSocketNotLocked, FIGUREL_TEXT("strings", "Could not lock %1 in time; this program runs on its own.")},
    {strings::kAskToOverwriteChanged, FIGUREL_TEXT("strings", "This day was changed by another program. Overwrite it?")},
    {strings::kSettingsNotWritten, FIGUREL_TEXT("strings", "%1 could not be written!\nChanged settings are not kept until it can be written again.")},
    {strings::kFatAboveWarning, FIGUREL_TEXT("strings", "Energy from fat is above your warning level")},
    {strings::kFatWithinWarning, FIGUREL_TEXT("strings", "Energy from fat is within your warning level")},
    {strings::kBandUnder, FIGUREL_TEXT("strings", "below the range")},
    {strings::kBandWithin, FIGUREL_TEXT("strings", "in range")},
    {strings::kBandALittleOver, FIGUREL_TEXT("strings", "a little above the range")},
    {strings::kBandOver, FIGUREL_TEXT("strings", "above the range")},
    {strings::kDayEntryPrompt, FIGUREL_TEXT("strings", "Activate this window")},
    {strings::kNamePlanList, FIGUREL_TEXT("strings", "Your %1-day plan")},
    // Adding to the personal food file, the USDA foods window, a meal kept as a food
    {strings::kNothingWritten, FIGUREL_TEXT("strings", "%1; nothing was written")},
    {strings::kFoodNameEmpty, FIGUREL_TEXT("strings", "the name is empty")},
    {strings::kEntryValueOutOfRange, FIGUREL_TEXT("strings", "%1 %2 %3 is not %4 to %5, as an entry holds it")},
    {strings::kUsdaGivesNoValue, FIGUREL_TEXT("strings", "USDA gives no value for %1 of food %2")},
    {strings::kPersonalFoodsFull, FIGUREL_TEXT("strings", "%1 already holds %2 foods, as many as food numbers reach")},
    {strings::kNotARegularFile, FIGUREL_TEXT("strings", "%1 is not a regular file")},
    {strings::kLineMisread, FIGUREL_TEXT("strings", "the new line would not read back as written")},
    {strings::kCannotBeRead, FIGUREL_TEXT("strings", "%1 cannot be read")},
    {strings::kNameShortened, FIGUREL_TEXT("strings", "the name is shortened to fit one entry of %1 characters: %2")},
    {strings::kUsdaValueColumn, "%1 (%2)"},
    {strings::kUsdaFoodsTitle, FIGUREL_TEXT("strings", "USDA Foods")},
    {strings::kUsdaSearchLabel, FIGUREL_TEXT("strings", "&Search:")},
    {strings::kUsdaFoodColumn, FIGUREL_TEXT("strings", "Food")},
    {strings::kUsdaMeasuresLabel, FIGUREL_TEXT("strings", "&Measures:")},
    {strings::kUsdaGramsLabel, FIGUREL_TEXT("strings", "&Grams:")},
    {strings::kUsdaAddToMyFoods, FIGUREL_TEXT("strings", "Add to My &Foods")},
    {strings::kUsdaAddAndEat, FIGUREL_TEXT("strings", "Add and &Eat")},
    {strings::kUsdaHundredGrams, FIGUREL_TEXT("strings", "100 g: %1")},
    {strings::kUsdaMeasureRow, FIGUREL_TEXT("strings", "%1, %2 g: %3")},
    {strings::kUsdaFoodsListed, FIGUREL_TEXT("strings", "%1 of %2 foods")},
    {strings::kUsdaTableUnreadable, FIGUREL_TEXT("strings", "The USDA table cannot be read: %1")},
    {strings::kPersonalFoodsToBeMade, FIGUREL_TEXT("strings", "There is no personal food file yet.\nThe first food you add creates %1.")},
    {strings::kPersonalFoodAdded, FIGUREL_TEXT("strings", "Added as food %1: %2")},
    {strings::kGramsNotANumber, FIGUREL_TEXT("strings", "the grams are not a number of at most two decimals")},
    {strings::kNoValueGiven, FIGUREL_TEXT("strings", "no value")},
    {strings::kNameUsdaSearch, FIGUREL_TEXT("strings", "Search USDA foods")},
    {strings::kNameUsdaFoods, FIGUREL_TEXT("strings", "USDA foods")},
    {strings::kNameUsdaMeasures, FIGUREL_TEXT("strings", "Measures")},
    {strings::kNameUsdaGrams, FIGUREL_TEXT("strings", "Grams")},
    {strings::kUsdaServingValues, FIGUREL_TEXT("strings", "%1 kcal, %2 g protein, %3 g carbohydrate, %4 g fat")},
    {strings::kSaveMealAsFoodTitle, FIGUREL_TEXT("strings", "Save Meal as Food")},
    {strings::kSaveMealAsFoodPrompt, FIGUREL_TEXT("strings", "Name of the new food:")},
    {strings::kMealFoodName, "%1, %2"},
    {strings::kMealSavedAsFood, FIGUREL_TEXT("strings", "The meal is saved as food %1, \"%2\", a serving of %3 g.")},
    {strings::kPersonalFoodsLost, FIGUREL_TEXT("strings", "%1 now holds %3 foods instead of %2!\nFoods of the open days past the last one show as deleted.")},
    // The days overview
    {strings::kDayUnreadable, FIGUREL_TEXT("strings", "unreadable")},
    {strings::kDaysOverviewTitle, FIGUREL_TEXT("strings", "Days Overview")},
    {strings::kDaysColumnFile, FIGUREL_TEXT("strings", "File")},
    {strings::kDaysColumnDate, FIGUREL_TEXT("strings", "Date")},
    {strings::kDaysColumnFoods, FIGUREL_TEXT("strings", "Foods")},
    {strings::kDaysColumnEnergyRda, FIGUREL_TEXT("strings", "Energy % RDA")},
    {strings::kDaysAverageRow, FIGUREL_TEXT("strings", "Average of %1 days")},
    {strings::kDaysFolderLabel, FIGUREL_TEXT("strings", "&Folder:")},
    {strings::kDaysChooseFolder, FIGUREL_TEXT("strings", "C&hoose...")},
    {strings::kDaysOpenDay, FIGUREL_TEXT("strings", "&Open")},
    {strings::kDaysExportCsv, FIGUREL_TEXT("strings", "&Export CSV...")},
    {strings::kDaysAddToPlan, FIGUREL_TEXT("strings", "Add to &Plan")},
    {strings::kDaysPrintChart, FIGUREL_TEXT("strings", "P&rint Chart")},
    {strings::kDaysChartTitle, FIGUREL_TEXT("strings", "Energy per day")},
    {strings::kDaysTableName, FIGUREL_TEXT("strings", "Days in %1")},
    {strings::kDaysCsvFilter, FIGUREL_TEXT("strings", "CSV files (*.csv)")},
    {strings::kDaysExportFailed, FIGUREL_TEXT("strings", "%1 could not be written.")},
    {strings::kDaysUnreadableRow, FIGUREL_TEXT("strings", "unreadable: %1")},
    {strings::kDaysChartReference, FIGUREL_TEXT("strings", "Reference intake: %1 kcal")},
    {strings::kDaysChartPreferred, FIGUREL_TEXT("strings", "Preferred intake: %1 to %2 kcal")},
    {strings::kDaysChartPoint, FIGUREL_TEXT("strings", "%1: %2 kcal")},
    {strings::kDaysChooseFolderCaption, FIGUREL_TEXT("strings", "Choose the folder of your days")},
    {strings::kDaysFolderNotRead, FIGUREL_TEXT("strings", "The folder %1 cannot be read.")},
    {strings::kDaysCountText, FIGUREL_TEXT("strings", "%1 day files, %2 unreadable")},
    {strings::kDaysFolderNotMade, FIGUREL_TEXT("strings", "The folder %1 could not be made.")},
    {strings::kDaysClose, FIGUREL_TEXT("strings", "&Close")},
    // The journal of unsaved days
    {strings::kRecoveryCaption, FIGUREL_TEXT("strings", "Recover Unsaved Days")},
    {strings::kRecoveryIntro, FIGUREL_TEXT("strings", "The program stopped before these days were saved:")},
    {strings::kRecoveryRecover, FIGUREL_TEXT("strings", "&Recover")},
    {strings::kRecoveryDiscard, FIGUREL_TEXT("strings", "&Discard")},
    {strings::kRecoveryLater, FIGUREL_TEXT("strings", "&Later")},
    {strings::kRecoveryDayOneFood, FIGUREL_TEXT("strings", "%1, kept %2, 1 food")},
    {strings::kRecoveryDayFoods, FIGUREL_TEXT("strings", "%1, kept %2, %3 foods")},
    {strings::kRecoveryUntitled, FIGUREL_TEXT("strings", "untitled (%1)")},
    {strings::kRecoveryListName, FIGUREL_TEXT("strings", "Unsaved days")},
    {strings::kJournalFolderRefused,
     FIGUREL_TEXT("strings", "%1 is not a folder of this user's alone (theirs, mode 0700, no symbolic link); unsaved days are not kept.")},
    {strings::kJournalNotWritten, FIGUREL_TEXT("strings", "Unsaved days could not be kept in %1: %2")},
    {strings::kJournalSkipped, FIGUREL_TEXT("strings", "%1 was skipped and left as it is: %2.")},
    {strings::kFirstJournalSkipReason + 0, FIGUREL_TEXT("strings", "it is not a regular file")},
    {strings::kFirstJournalSkipReason + 1, FIGUREL_TEXT("strings", "it belongs to another user")},
    {strings::kFirstJournalSkipReason + 2, FIGUREL_TEXT("strings", "it cannot be read")},
    {strings::kFirstJournalSkipReason + 3, FIGUREL_TEXT("strings", "it is too large to be a day's journal")},
    {strings::kFirstJournalSkipReason + 4, FIGUREL_TEXT("strings", "it is not a journal of unsaved days")},
    {strings::kFirstJournalSkipReason + 5, FIGUREL_TEXT("strings", "it is damaged or cut short")},
    {strings::kRecoveryChoices, FIGUREL_TEXT("strings", "Recover opens them; Discard deletes them; Later keeps them.")},
    {strings::kRepeatTimes, FIGUREL_TEXT("strings", "%1 times.")},
    {strings::kRepeatUnknown, FIGUREL_TEXT("strings", "? times.")},
    {strings::kCaloricEquivalence, FIGUREL_TEXT("strings", "Caloric equivalence: %1 minutes of %2")},
    {strings::kHeightCentimetres, FIGUREL_TEXT("strings", "%1 cm")},
    // Status-bar prompts of the commands, and the status bar's own texts
    {ID_DESIRABLE_WEIGHT, FIGUREL_TEXT("strings", "Find your ideal weight")},
    {ID_CALORIC_NEED, FIGUREL_TEXT("strings", "Find your daily caloric need and nutrient requirements")},
    {ID_SEARCH_MODE, FIGUREL_TEXT("strings", "Find foods by a part of their names")},
    {ID_FOOD_GROUPS_MODE, FIGUREL_TEXT("strings", "Choose foods by their food group")},
    {ID_BODY_MASS_INDEX, FIGUREL_TEXT("strings", "Find your body mass index")},
    {ID_PERSONAL_FOODS, FIGUREL_TEXT("strings", "List the foods of your personal food database")},
    {ID_PRINTER_FONT, FIGUREL_TEXT("strings", "Choose the font of the printed analysis")},
    {ID_WEIGHT_CONTROL_PLAN, FIGUREL_TEXT("strings", "Project your weight from the days of a plan")},
    {ID_FAT_WARNING_LEVEL, FIGUREL_TEXT("strings", "Set the share of calories from fat that marks a food")},
    {ID_CALORIC_ANALYSIS, FIGUREL_TEXT("strings", "Chart the calories from protein, carbohydrate and fat")},
    {ID_NUTRIENT_ANALYSIS, FIGUREL_TEXT("strings", "Chart a nutrient meal by meal")},
    {ID_SCREEN_COLOR, FIGUREL_TEXT("strings", "Choose the background color of the day window")},
    {ID_INTAKE_PREFERENCE, FIGUREL_TEXT("strings", "Set the daily intake you prefer for each nutrient")},
    {ID_GRAMS_QUICK_INPUT, FIGUREL_TEXT("strings", "Right mouse button down on window will display common serving sizes in grams.")},
    {ID_OUNCES_QUICK_INPUT, FIGUREL_TEXT("strings", "Right mouse button down on window will display common serving sizes in ounces.")},
    {ID_CALORIC_EXPENDITURE, FIGUREL_TEXT("strings", "Find the calories you spend in an activity")},
    {ID_FIND_LOWEST, FIGUREL_TEXT("strings", "Find the food lowest in a nutrient")},
    {ID_FIND_HIGHEST, FIGUREL_TEXT("strings", "Find the food highest in a nutrient")},
    {ID_USDA_FOODS, FIGUREL_TEXT("strings", "Search the USDA foods and add them to your personal food database")},
    {ID_SAVE_MEAL_AS_FOOD, FIGUREL_TEXT("strings", "Keep the current meal as one food of your personal food database")},
    {ID_FILE_TODAY, FIGUREL_TEXT("strings", "Open the day of today's date from your days folder")},
    {ID_FILE_DAYS_OVERVIEW, FIGUREL_TEXT("strings", "List the days of a folder with their totals and a chart")},
    {ID_METRIC_UNITS, FIGUREL_TEXT("strings", "Show your weight in kg and your height in cm in the calculators and the plan")},
    {strings::kIdlePrompt, FIGUREL_TEXT("strings", "For Help, press F1")},
    {ID_FILE_NEW, FIGUREL_TEXT("strings", "Start a new day")},
    {ID_FILE_OPEN, FIGUREL_TEXT("strings", "Open a saved day")},
    {ID_FILE_CLOSE, FIGUREL_TEXT("strings", "Close the active day")},
    {ID_FILE_SAVE, FIGUREL_TEXT("strings", "Save the active day")},
    {ID_FILE_SAVE_AS, FIGUREL_TEXT("strings", "Save the active day under a new name")},
    {ID_FILE_PRINT_SETUP, FIGUREL_TEXT("strings", "Choose a printer and its settings")},
    {ID_FILE_PRINT, FIGUREL_TEXT("strings", "Print the nutritional analysis of the active day")},
    {ID_EDIT_CLEAR, FIGUREL_TEXT("strings", "Delete all foods from current meal")},
    {ID_EDIT_COPY, FIGUREL_TEXT("strings", "Copy all foods from current meal to clipboard")},
    {ID_EDIT_CUT, FIGUREL_TEXT("strings", "Move all foods from current meal to clipboard")},
    {ID_EDIT_PASTE, FIGUREL_TEXT("strings", "Insert all foods from clipboard to current meal")},
    {ID_WINDOW_ARRANGE, FIGUREL_TEXT("strings", "Line up the icons of minimized day windows")},
    {ID_WINDOW_CASCADE, FIGUREL_TEXT("strings", "Arrange the day windows so they overlap")},
    {ID_WINDOW_TILE, FIGUREL_TEXT("strings", "Arrange the day windows side by side")},
    {ID_APP_ABOUT, FIGUREL_TEXT("strings", "Show the program's name and facts about this computer")},
    {ID_APP_EXIT, FIGUREL_TEXT("strings", "Quit the program, asking to save the days that changed")},
    {ID_HELP_INDEX, FIGUREL_TEXT("strings", "List the help topics")},
    {ID_HELP_USING, FIGUREL_TEXT("strings", "Learn how to use help")},
    {ID_CONTEXT_HELP, FIGUREL_TEXT("strings", "Click a button or menu item to get help on it")},
    {ID_VIEW_TOOLBAR, FIGUREL_TEXT("strings", "Show or hide the toolbar")},
    {ID_VIEW_STATUS_BAR, FIGUREL_TEXT("strings", "Show or hide the status bar")},
    // Document file errors
    {strings::kInvalidFilename, FIGUREL_TEXT("strings", "Invalid filename.")},
    {strings::kFailedToOpen, FIGUREL_TEXT("strings", "Failed to open document.")},
    {strings::kFailedToSave, FIGUREL_TEXT("strings", "Failed to save document.")},
    {strings::kAskToSave, FIGUREL_TEXT("strings", "Save changes to %1?")},
    // Data exchange errors
    {strings::kParseInt, FIGUREL_TEXT("strings", "Please enter an integer.")},
    {strings::kParseIntRange, FIGUREL_TEXT("strings", "Please enter an integer between %1 and %2.")},
    {strings::kUnexpectedFormat, FIGUREL_TEXT("strings", "Unexpected file format.")},
    {strings::kFileNotFound, FIGUREL_TEXT("strings", "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.")},
    {strings::kDiskFull, FIGUREL_TEXT("strings", "Destination disk drive is full.")},
    {strings::kReadAccessDenied, FIGUREL_TEXT("strings", "Unable to read from %1, it is opened by someone else.")},
    {strings::kWriteAccessDenied, FIGUREL_TEXT("strings", "Unable to write to %1, it is read-only or opened by someone else.")},
    {strings::kReadError, FIGUREL_TEXT("strings", "An unexpected error occured while reading %1.")},
    {strings::kWriteError, FIGUREL_TEXT("strings", "An unexpected error occured while writing %1.")},
};

// The food display strings follow the food table's order, from kFirstFoodName.
constexpr bool IsFoodString(unsigned id)
{
    // The first test keeps the subtraction from wrapping for numbers below 1000, and the second
    // bounds the offset by the number of built-in foods. FindString uses the same offset as an
    // index into kFoodStrings, so that table needs at least kBuiltInFoodCount entries.
    return id >= strings::kFirstFoodName && id - strings::kFirstFoodName < kBuiltInFoodCount;
}

// Checks the three sources of texts (the foods, the runs and the single strings) against each
// other and each against itself, so that no number can be found in two places. It also checks the
// sort order that the binary search in FindString depends on. Being constexpr, it runs during
// compilation through the static_assert below and costs nothing when the program runs.
constexpr bool EachNumberOnce()
{
    // The single strings come first: none may have the number of a food, and each must be greater
    // than the one before it. Comparing neighbours is enough, because a list in which every step
    // rises is sorted as a whole.
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        // The >= catches an entry out of order and also a number used twice in a row, which a
        // plain > would let through. The test i > 0 has to come before the comparison, since the
        // first entry has no predecessor and i - 1 would wrap to an index far outside the array.
        if (IsFoodString(kStrings[i].id) || (i > 0 && kStrings[i - 1].id >= kStrings[i].id))
            return false;
    }
    // Next the runs, each compared with the foods, with the runs after it and with all single
    // strings. The runs need not be sorted, because FindString tries them one by one; they only
    // have to be disjoint.
    for (std::size_t r = 0; r < std::size(kRuns); ++r) {
        const NumberedRun& run = kRuns[r];
        // The nearest run below the foods is kShortUnits, 950 to 954. Since 1000 < 955 is false,
        // it passes; with more than fifty texts it would reach into the food numbers and fail
        // here.
        if (run.Overlaps(strings::kFirstFoodName, kBuiltInFoodCount))
            return false;
        // Overlapping is mutual, so each pair is tested once, from r + 1 on. Starting at r would
        // compare a run with itself, which always overlaps, and the check could never succeed. The
        // eleven runs make 55 pairs.
        for (std::size_t other = r + 1; other < std::size(kRuns); ++other)
            if (run.Overlaps(kRuns[other].first, kRuns[other].texts.size()))
                return false;
        // A single string inside a run would never be returned, because FindString looks at the
        // runs first. Several numbers come close: 799 stands just below the nutrient names at 800,
        // and the recent files, 57616 to 57619, lie between the commands 57607 and 57633 of
        // kStrings.
        for (const NumberedString& single : kStrings)
            if (run.Holds(single.id))
                return false;
    }
    // Reached only when no number is claimed twice and the single strings are in strictly rising
    // order.
    return true;
}
// A wrong table stops the build, so FindString can rely on the order without testing it. When this
// fails after an edit, the usual places to look are an entry of kStrings added out of order and an
// array that has grown into the next run.
static_assert(EachNumberOnce(), "each number names one text; the single texts are sorted by number");

}  // namespace

// Looks in the foods, then in the runs, then in the single strings, and returns nullopt for a
// number that names no text. That differs from a text that is present but empty, a difference
// LoadString drops. The result is the stored English: no translator is called and no placeholder
// is filled in here. For runs and single strings the view refers to constants, so it stays valid
// after the call.
std::optional<std::string_view> FindString(unsigned id)
{
    // The foods are reached by plain subtraction, with no search. Because EachNumberOnce proves
    // the sources disjoint, the order of the three lookups affects only speed and never which text
    // is found.
    if (IsFoodString(id))
        return kFoodStrings[id - strings::kFirstFoodName];
    // With only eleven runs a linear scan is enough. Number 703 is held by the meals, and 703 -
    // 700 = 3 picks "SNACK - Afternoon"; Holds has already shown that this index is inside the
    // array. A number just past a run, such as 630 after the last activity, is passed over and
    // goes on to the search below.
    for (const NumberedRun& run : kRuns)
        if (run.Holds(id))
            return run.texts[id - run.first];
    // A binary search that gives the first entry whose number is not less than id. It needs the
    // rising order that the static_assert guarantees; in an unsorted table it could miss an entry
    // that is there. The comparison takes an entry on the left and a bare number on the right, so
    // no dummy NumberedString has to be built for the search.
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const NumberedString& s, unsigned key) { return s.id < key; });
    // The search gives a position even when the number is absent, so the entry's own number has to
    // be compared. For 20051 it stops at kUnits, 20052, which is not a match. For a number above
    // the last entry, kWriteError at 61734, it gives the end, which must be tested first because
    // it cannot be dereferenced.
    if (it == std::end(kStrings) || it->id != id)
        return std::nullopt;
    // A match is unique, since no number stands in the table twice.
    return it->text;
}

}  // namespace figurel::res

// The lookup for callers that want a string in any case: an unknown number gives an empty string
// and no error. A caller that must tell a missing text from an empty one has to ask FindString.
// The text comes back as stored, with any %1 still in it, ready to be passed to FormatMessage.
std::string LoadString(unsigned id)
{
    // Copies the view into a string that belongs to the caller. The conversion is written out
    // because std::string does not convert from a string_view implicitly.
    return std::string(figurel::res::FindString(id).value_or(std::string_view{}));
}

// Shorthand for messages with a single value. It goes through FormatMessage, so the installed
// translator applies here too. Only %1 is filled in; a %2 in the message would stay visible as it
// is.
std::string FormatMessage1(std::string_view message, std::string_view argument)
{
    // The braces build a list of one view that lives until the call is over. That is long enough,
    // because the result is a new string that does not refer to the argument.
    return FormatMessage(message, {argument});
}

namespace {

// The one piece of state that can change here, shared by all calls of FormatMessage. While it is
// null, messages stay in English. It is read without a lock, so it should be set while no other
// thread is formatting a message.
MessageTranslator g_messageTranslator = nullptr;

}  // namespace

// Replaces the translator for all later messages; strings already formatted keep their language.
// Passing nullptr goes back to English. What is passed has to stay callable for as long as
// messages are formatted.
void SetMessageTranslator(MessageTranslator translator)
{
    g_messageTranslator = translator;
}

// Translates the message first and then puts the arguments in place of %1 to %9. In this order the
// translator receives the text with its placeholders, the same for all values, and a translation
// can arrange them as its grammar needs. The number chooses the argument, not the position in the
// text: kPersonalFoodsLost uses %3 before %2. "%1 of %2 foods" with "12" and "80" gives "12 of 80
// foods". The arguments themselves are not translated.
std::string FormatMessage(std::string_view english, std::initializer_list<std::string_view> arguments)
{
    // Kept in a named variable because the view on the next line points into it; a temporary would
    // be gone before the loop reads the message. Without a translator it stays empty and is not
    // used.
    const std::string translated = g_messageTranslator ? g_messageTranslator(english) : std::string();
    // The choice depends on whether a translator is set and not on what it returned. An empty
    // result is therefore taken as the message; a translator that has no text for a message must
    // return the English itself.
    const std::string_view message = g_messageTranslator ? std::string_view(translated) : english;
    std::string result;
    // Goes through the message once, byte by byte. Where the text is UTF-8 this is harmless, since
    // no byte of a multi-byte character equals '%'.
    for (std::size_t i = 0; i < message.size(); ++i) {
        // Turns the character after the current one into an argument index: '1' gives 0 and '2'
        // gives 1. A character below '1', such as '0' or a space, gives a negative difference that
        // becomes a huge unsigned value and fails the range test. At the last character there is
        // nothing to read ahead, so n is set to the number of arguments, which fails the same
        // test.
        const auto n = i + 1 < message.size() ? static_cast<std::size_t>(message[i + 1] - '1') : arguments.size();
        // Only a '%' followed by the number of a given argument is a placeholder. The '%' in "%
        // RDA" is kept, and so is "%2" when a single argument was passed. Just one digit is read,
        // so "%12" means argument 1 followed by a "2".
        if (message[i] == '%' && n < arguments.size()) {
            // The argument goes straight to the result and is not scanned again, so a file name
            // that contains "%1" comes out unchanged. A placeholder may occur more than once. The
            // index is applied to begin() because an initializer_list has no subscript operator.
            result += arguments.begin()[n];
            // Steps over the digit as well as the '%'. Without it the digit would be printed after
            // the value, and food 12 would show as "121".
            ++i;
        } else {
            // Copies one character only. After a '%' that starts no placeholder, the next
            // character gets its own turn, so in "%%1" the first '%' is copied and "%1" is still
            // replaced. There is no way to write a literal "%1" in a message that has an argument.
            result += message[i];
        }
    }
    // The result owns its characters, so neither the message nor the arguments have to outlive the
    // call.
    return result;
}
