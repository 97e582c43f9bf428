/*
 * Finds the program's texts by number and fills an argument into messages. The texts come from two
 * places: the food display strings are reached by direct index into the food table, and the others
 * by binary search in the sorted table here, whose order is checked while compiling. FindString
 * reports a missing number as no value, and LoadString builds on it but turns that into an empty
 * string. Messages that contain "%1", such as 61729, are meant to go through FormatMessage1 after
 * loading.
 */
#include "res/strings/string_table.h"

#include <algorithm>
#include <cstddef>

#include "res/foods/food_rows.h"

namespace figurel::res {
namespace {

struct NumberedString {
    // The search key. It has to be unique and larger than that of the entry before it.
    unsigned id;
    std::string_view text;
};

// Sorted by number; the food display strings 1000..1690 live in the food table.
constexpr NumberedString kStrings[] = {
    // Meal names
    {700, "BREAKFAST"},
    {701, "SNACK - Morning"},
    {702, "LUNCH"},
    {703, "SNACK - Afternoon"},
    {704, "DINNER"},
    {705, "SNACK - Evening"},
    // Food group names
    {706, "MILK, Milk Drinks"},
    {707, "CREAM, Cream Substitutes"},
    {708, "MILK DESSERTS, SAUCES, GRAVIES"},
    {709, "CHEESES"},
    {710, "BEEF"},
    {711, "PORK"},
    {712, "LAMB, VEAL, GAME"},
    {713, "POULTRY"},
    {714, "ORGAN MEATS"},
    {715, "SAUSAGES, LUNCH MEATS"},
    {716, "FISH, SHELLFISH"},
    {717, "MIXED DISHES w/ sauce"},
    {718, "MIXED DISHES w/ starch"},
    {719, "MIXED DISHES w/ starch and vegetables"},
    {720, "MIXED DISHES w/ vegetables"},
    {721, "SANDWICHES"},
    {722, "FROZEN MEALS, w/ meat, poultry, fish base"},
    {723, "EGGS, EGG PRODUCTS"},
    {724, "LEGUMES"},
    {725, "NUTS, SEEDS"},
    {726, "BREADS (yeast), ROLLS, FLOUR"},
    {727, "BREADS, QUICK"},
    {728, "CAKES"},
    {729, "COOKIES"},
    {730, "PIES, PASTRIES"},
    {731, "CRACKERS, SNACKS from grain products"},
    {732, "PANCAKES, other grain products"},
    {733, "PASTAS, cooked CEREALS, RICE"},
    {734, "CEREALS not cooked or NS"},
    {735, "GRAIN MIXTURES DISHES"},
    {736, "GRAIN MIXTURES, Frozen Meals"},
    {737, "GRAIN MIXTURES, Soups"},
    {738, "FRUITS, citrus, juices"},
    {739, "FRUITS, dried"},
    {740, "FRUITS, other"},
    {741, "FRUIT JUICES, Nectars (non-citrus)"},
    {742, "VEGETABLES, starchy"},
    {743, "VEGETABLES, dark green"},
    {744, "VEGETABLES, deep yellow"},
    {745, "TOMATOES, tomato mixtures"},
    {746, "VEGETABLES, other, raw"},
    {747, "VEGETABLES, other, cooked"},
    {748, "PICKLES, RELISHES, OLIVES"},
    {749, "VEGETABLE SOUPS"},
    {750, "VEGETABLES w/ meat, poultry, fish"},
    {751, "FATS, table, cooking, other"},
    {752, "OILS"},
    {753, "SALAD DRESSINGS"},
    {754, "SUGARS, SWEETS"},
    {755, "BEVERAGES, non-alcoholic"},
    {756, "BEVERAGES, alcoholic"},
    // Nutrient names and units
    {800, "Weight"},
    {801, "Energy"},
    {802, "Protein"},
    {803, "Carbohydrate"},
    {804, "Total Fat"},
    {850, "Weight"},
    {851, "Energy"},
    {852, "Protein"},
    {853, "Carbohydrate"},
    {854, "Total Fat"},
    {860, "Wt."},
    {861, "Ener."},
    {862, "Prot."},
    {863, "Carb."},
    {864, "Fat"},
    {900, "gram"},
    {901, "kcalorie"},
    {902, "gram"},
    {903, "gram"},
    {904, "gram"},
    {950, "gm"},
    {951, "kcal"},
    {952, "gm"},
    {953, "gm"},
    {954, "gm"},
    // Messages, settings sections and keys
    {20019, "Nutrient"},
    {20020, "CalvaneGraph"},
    {20031, "NIP"},
    {20032, "Caloric Need"},
    {20033, "Age"},
    {20035, "Height"},
    {20036, "Frame"},
    {20037, "Sex"},
    {20041, "Current Weight"},
    {20042, "Activity Level"},
    {20043, "Days"},
    {20044, "Not enough memory to display all items!"},
    {20045, "9999;Name missing from database!"},
    {20046, "9999;Food has been deleted from personal database!"},
    {20048, "Weight"},
    {20049, "Activity"},
    {20055, "No entry found!"},
    {20056, "You don't have a personal food database!"},
    {20061, "Duration"},
    {20062, "Favorite Activity"},
    {20063, "CalExp"},
    {20064, "Weight Control Plan"},
    {20065, "Recommended Weight"},
    {20066, "BMI"},
    {20067, "Ideal Weight"},
    // Document file errors
    {61696, "Invalid filename."},
    {61697, "Failed to open document."},
    {61698, "Failed to save document."},
    {61728, "Unexpected file format."},
    {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {61730, "Destination disk drive is full."},
    {61731, "Unable to read from %1, it is opened by someone else."},
    {61732, "Unable to write to %1, it is read-only or opened by someone else."},
    {61733, "An unexpected error occured while reading %1."},
    {61734, "An unexpected error occured while writing %1."},
};

// Compares each entry with its neighbour. Using >= rejects repeats as well as wrong order: 756
// followed by 800 passes, a second 756 after the first does not.
constexpr bool StrictlyAscending()
{
    for (std::size_t i = 1; i < std::size(kStrings); ++i)
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    return true;
}
// The binary search in FindString relies on this order. Without the check, a misplaced entry would
// compile and could then go unfound at run time.
static_assert(StrictlyAscending(), "the string table must be sorted by number, without repeats");

// Food number 0 has string 1000 and the last of the 691 foods has 1690. FindString tests this
// range first, so an entry of kStrings with a number inside it would never be returned.
constexpr unsigned kFirstFoodString = 1000;

}  // namespace

// The view points into static text, so it stays valid after the call.
std::optional<std::string_view> FindString(unsigned id)
{
    // Both bounds are needed before the subtraction: a smaller id would wrap round to a huge
    // index, and 1691 would give index 691, one past the last food.
    if (id >= kFirstFoodString && id < kFirstFoodString + kBuiltInFoodCount)
        return kFoodStrings[id - kFirstFoodString];
    // Gives the first entry whose number is not below id, which need not be a match: 757 lands on
    // the entry for 800.
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const NumberedString& s, unsigned key) { return s.id < key; });
    // The end test has to come first, because for ids above 61734 there is no entry to look at.
    if (it == std::end(kStrings) || it->id != id)
        return std::nullopt;
    return it->text;
}

}  // namespace figurel::res

// Returns a copy the caller owns. A missing number and an empty text look the same here; call
// FindString where the difference matters.
std::string LoadString(unsigned id)
{
    return std::string(figurel::res::FindString(id).value_or(std::string_view{}));
}

// Goes through the message once and never rescans what it has inserted, so a file name that itself
// contains "%1" comes out unchanged and cannot cause endless replacement.
std::string FormatMessage1(std::string_view message, std::string_view argument)
{
    std::string result;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // The length test keeps a '%' at the very end from reading past the message; such a '%' is
        // copied like any other character. No digit after the 1 is looked at, so "%10" becomes the
        // argument followed by "0".
        if (message[i] == '%' && i + 1 < message.size() && message[i + 1] == '1') {
            result += argument;
            // Moves onto the '1'; the loop's own step then moves past it.
            ++i;
        } else {
            result += message[i];
        }
    }
    return result;
}
