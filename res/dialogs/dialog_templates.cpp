// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/dialogs/dialog_templates.h"

#include <algorithm>
#include <iterator>

#include "res/dialogs/ids/about.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/dialogs/ids/intake_preference.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/dialogs/ids/recovery.h"
#include "res/dialogs/ids/startup_banner.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/project.h"
#include "res/strings/translatable.h"

namespace figurel::res {
namespace {

using K = ControlKind;
using namespace figurel::ids;

// The buttons every dialog understands.
enum : std::uint16_t { IDOK = 1, IDCANCEL = 2 };

// Each row gives an id, a kind, a text, then x, y, width and height; kNoId marks controls that
// have no id of their own. The three information rows are 8 units apart, with their values
// starting at x 127. The bracketed value texts are not wrapped in FIGUREL_TEXT, unlike the
// captions beside them. The OK button ends at 215 + 40 = 255, level with the right end of the rule
// at 55 + 200.
constexpr ControlTemplate kControls100[] = {
    {about::IDC_ICON, K::OwnerDrawButton, "", 6, 6, 38, 40},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Calvane Figurel for Windows"), 54, 6, 164, 8},
    {kNoId, K::BlackRule, "", 55, 50, 200, 1},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Available Memory:"), 55, 59, 63, 8},
    {about::IDC_FREE_MEMORY, K::Label, "(Avail mem)", 127, 59, 129, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Math Co-processor:"), 55, 67, 64, 8},
    {about::IDC_COPROCESSOR, K::Label, "(Math coprocessor)", 127, 67, 129, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Disk Space:"), 55, 75, 70, 8},
    {about::IDC_DISK_SPACE, K::Label, "(Disk space)", 127, 75, 128, 8},
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 215, 6, 40, 14},
};

// The two group boxes fill the left side, from x 5 to 149. The direction word shares y 163 with
// the monthly figure, the middle of the rates at 153, 163 and 173. The day count ends at 176 + 10
// = 186, exactly where "-day plan:" begins, so moving one means moving the other. Each list is 66
// wide with its button below at the same x: 159 for the plan, 258 for the files. The target
// sentence is pieced together from labels and value controls on two rows, so a longer wording
// needs its neighbours shifted.
constexpr ControlTemplate kControls111[] = {
    {kNoId, K::GroupBox, FIGUREL_TEXT("dialogs", "Current Status"), 5, 8, 144, 94},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your weight"), 13, 26, 48, 8},
    {weight_plan::IDC_TEXTWEIGHT, K::RightText, "", 62, 26, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs."), 92, 26, 13, 8},
    {weight_plan::IDC_SPINWEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 110, 23, 26, 15},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Activity level"), 14, 50, 43, 8},
    {weight_plan::IDC_TEXTACTIVITY, K::RightText, "", 62, 50, 20, 8},
    {weight_plan::IDC_SPINACTIVITY, K::SpinButton, "SPIN.VBX;SpinButton;Spin2", 110, 42, 26, 15},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "[ 1 = Sedentary   to   10 = Strenuous ]"), 14, 64, 130, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Calories required to maintain your"), 13, 77, 110, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "current weight:"), 13, 88, 50, 8},
    {weight_plan::IDC_MAINTENANCE, K::RightText, "", 66, 88, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Calories a day."), 97, 88, 49, 8},
    {kNoId, K::GroupBox, FIGUREL_TEXT("dialogs", "Projection"), 5, 104, 144, 89},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Average daily caloric intake:"), 17, 122, 94, 8},
    {weight_plan::IDC_AVERAGEENERGY, K::Text, "", 119, 123, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Average fat content of plan:"), 17, 132, 93, 8},
    {weight_plan::IDC_AVERAGEFAT, K::Text, "99", 119, 132, 10, 8},
    {kNoId, K::Label, "%", 132, 133, 7, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "With this plan, on average, you"), 17, 143, 103, 8},
    {weight_plan::IDC_PERWEEK, K::RightText, "", 42, 153, 20, 8},
    {weight_plan::IDC_DIRECTION, K::Text, FIGUREL_TEXT("dialogs", "LOSE"), 16, 163, 23, 8},
    {weight_plan::IDC_PERMONTH, K::RightText, "", 42, 163, 20, 8},
    {weight_plan::IDC_PERQUARTER, K::RightText, "", 42, 173, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs. per week."), 77, 153, 60, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs. per month."), 77, 163, 60, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs. per quarter."), 77, 173, 60, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your"), 160, 10, 16, 8},
    {weight_plan::IDC_DAYCOUNT, K::RightText, "99", 176, 10, 10, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "-day plan:"), 186, 10, 34, 8},
    {weight_plan::IDC_LISTPLAN, K::ListBox, "", 159, 22, 66, 88},
    {weight_plan::IDC_CMDGRAPH, K::Command3D, "THREED.VBX;SSCommand;", 229, 22, 23, 25},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Daily consumption:"), 258, 10, 63, 8},
    {weight_plan::IDC_LISTFILES, K::SortedListBox, "", 258, 22, 66, 88},
    {weight_plan::IDC_REMOVE, K::PushButton, FIGUREL_TEXT("dialogs", "&Remove from Plan"), 159, 118, 66, 14},
    {weight_plan::IDC_ADD, K::PushButton, FIGUREL_TEXT("dialogs", "&Add to Plan"), 258, 118, 66, 14},
    {kNoId, K::GroupBox, "", 158, 136, 166, 34},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "In other words, you should weigh"), 170, 144, 108, 8},
    {weight_plan::IDC_TARGET, K::Text, "", 170, 155, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs. in"), 195, 155, 21, 8},
    {weight_plan::IDC_TEXTDAYS, K::Text, "", 224, 155, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "days."), 249, 155, 19, 8},
    {weight_plan::IDC_SPINDAY, K::SpinButton, "SPIN.VBX;SpinButton;Spin3", 284, 149, 26, 15},
    {weight_plan::IDC_PRINTPLAN, K::PushButton, FIGUREL_TEXT("dialogs", "&Print Plan"), 159, 174, 66, 14},
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "&Done"), 258, 175, 66, 14},
};

// The rows are not in screen order: the height value comes first, while its label, also at y 10,
// is the ninth row. Pair labels and values by their y, not by their place in the list. Both spin
// buttons carry the same text, ending in Spin1, so the control id is what tells them apart.
constexpr ControlTemplate kControls101[] = {
    {desirable_weight::IDC_TEXTHEIGHT, K::RightText, "", 60, 10, 30, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Sex:"), 14, 30, 30, 8},
    {desirable_weight::IDC_MALE, K::AutoRadioButton, FIGUREL_TEXT("dialogs", "&Male"), 56, 28, 35, 10},
    {desirable_weight::IDC_FEMALE, K::AutoRadioButton, FIGUREL_TEXT("dialogs", "&Female"), 99, 28, 35, 10},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Frame:"), 14, 50, 30, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Recommended Weight:"), 14, 73, 76, 8},
    {desirable_weight::IDC_RECOMMENDED, K::RightText, "999", 102, 73, 14, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs."), 121, 73, 13, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your Height:"), 14, 10, 42, 8},
    {desirable_weight::IDC_SPINHEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 113, 5, 24, 16},
    {desirable_weight::IDC_TEXTFRAME, K::RightText, "large", 57, 50, 33, 8},
    {desirable_weight::IDC_SPINFRAME, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 113, 46, 24, 16},
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 50, 101, 50, 14},
};

// Inputs and results keep to the left of the graph, which starts at x 121. The spin buttons end at
// 88 + 25 = 113 and the index label at 7 + 101 = 108, so a wider label soon runs into the graph.
// The OK button is the first row although it stands at the bottom, at y 125. The weight, height
// and index controls start with sample texts such as "999" and "bmi".
constexpr ControlTemplate kControls113[] = {
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 56, 125, 50, 14},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your weight:"), 7, 17, 42, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your height:"), 7, 41, 41, 8},
    {body_mass_index::IDC_SPINWEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 88, 13, 25, 15},
    {body_mass_index::IDC_SPINHEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin2", 88, 37, 25, 15},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your BMI value:"), 7, 85, 54, 8},
    {body_mass_index::IDC_TEXTBMI, K::Text, "bmi", 72, 85, 20, 8},
    {body_mass_index::IDC_GRAPHBMI, K::Graph, "GRAPH.VBX;GRAPH;Graph1", 121, 9, 133, 102},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Sex:"), 7, 64, 14, 8},
    {body_mass_index::IDC_MALE, K::AutoRadioButton, FIGUREL_TEXT("dialogs", "&Male"), 35, 62, 27, 10},
    {body_mass_index::IDC_FEMALE, K::AutoRadioButton, FIGUREL_TEXT("dialogs", "&Female"), 75, 62, 34, 10},
    {body_mass_index::IDC_TEXTWEIGHT, K::RightText, "999", 52, 17, 14, 8},
    {body_mass_index::IDC_TEXTHEIGHT, K::RightText, "5'10\"", 58, 41, 19, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "lbs."), 68, 17, 13, 8},
    {body_mass_index::IDC_PRINT, K::PushButton, FIGUREL_TEXT("dialogs", "Print"), 163, 125, 50, 14},
    {body_mass_index::IDC_INDEXLABEL, K::Text, "", 7, 104, 101, 8},
};

// The left half takes the inputs and shows the energy figure; the group box on the right, from x
// 162 to 327, holds the other nutrients at y 29, 46 and 63. Its row comes after the rows of the
// controls it encloses, so list order says nothing about grouping. The three nutrient values start
// as "N/A", while energy starts as "9999". OK is a plain push button here, not the default one as
// in most of the other dialogs.
constexpr ControlTemplate kControls103[] = {
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your age:"), 9, 14, 46, 8},
    {caloric_need::IDC_TEXTAGE, K::RightText, "999", 76, 14, 14, 8},
    {caloric_need::IDC_SPINAGE, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 116, 6, 29, 17},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Ideal weight (lbs.):"), 9, 35, 62, 8},
    {caloric_need::IDC_TEXTWEIGHT, K::RightText, "999", 76, 35, 14, 8},
    {caloric_need::IDC_SPINWEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin2", 116, 28, 29, 17},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Activity level:"), 9, 57, 46, 8},
    {caloric_need::IDC_TEXTACTIVITY, K::RightText, "99", 80, 57, 10, 8},
    {caloric_need::IDC_SPINACTIVITY, K::SpinButton, "SPIN.VBX;SpinButton;Spin3", 116, 50, 29, 17},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "[ 1 = Sedentary to 10 = Strenuous ]"), 9, 70, 116, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Daily caloric need:"), 9, 99, 62, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Protein:"), 168, 29, 26, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Carbohydrate (minimum):"), 168, 46, 81, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Total Fat (Maximum):"), 168, 63, 80, 8},
    {caloric_need::IDC_ENERGY, K::RightText, "9999", 85, 99, 18, 8},
    {caloric_need::IDC_PROTEIN, K::RightText, "N/A", 260, 29, 18, 8},
    {caloric_need::IDC_CARBOHYDRATE, K::RightText, "N/A", 260, 46, 18, 8},
    {caloric_need::IDC_FAT, K::RightText, "N/A", 260, 63, 18, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "kcalories"), 114, 99, 30, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "grams"), 286, 29, 20, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "grams"), 286, 46, 21, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "grams"), 286, 63, 20, 8},
    {kNoId, K::GroupBox, FIGUREL_TEXT("dialogs", "Recommended intake"), 162, 10, 165, 76},
    {IDOK, K::PushButton, FIGUREL_TEXT("dialogs", "OK"), 220, 103, 50, 14},
};

// One sentence is spread over four controls, 16 units apart at y 87, 103, 119 and 135, and ends in
// the repeat count. The list holds its second line before its first, so read it by y when changing
// the wording. Only the last part has an id, which lets it be addressed separately from the fixed
// words. The two spin buttons have identical texts and differ by id and position.
constexpr ControlTemplate kControls260[] = {
    {caloric_expenditure::IDC_SETFAVORITE, K::PushButton, FIGUREL_TEXT("dialogs", "Set Favorite Activity"), 80, 4, 82, 14},
    {caloric_expenditure::IDC_ACTIVITIES, K::ListBox, "", 8, 22, 154, 153},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Activity:"), 8, 7, 28, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your weight (lbs.):"), 176, 15, 60, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Duration (minutes):"), 176, 34, 63, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Calories expended:"), 176, 55, 63, 8},
    {caloric_expenditure::IDC_TEXTWEIGHT, K::RightText, "999", 248, 15, 14, 8},
    {caloric_expenditure::IDC_TEXTDURATION, K::RightText, "999", 248, 34, 14, 8},
    {caloric_expenditure::IDC_ENERGY, K::RightText, "9999", 244, 55, 18, 8},
    {caloric_expenditure::IDC_SPINWEIGHT, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 269, 8, 25, 18},
    {caloric_expenditure::IDC_SPINDURATION, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 269, 30, 25, 18},
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 213, 161, 50, 14},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "this activity should result in one"), 182, 103, 104, 8},
    {caloric_expenditure::IDC_REPEATCOUNT, K::Text, "x.x times!", 182, 135, 105, 8},
    {kNoId, K::GroupBox, FIGUREL_TEXT("dialogs", "[ Information only, not an advice ]"), 175, 69, 121, 83},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Everything else being the same,"), 182, 87, 105, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "pound weight loss if repeated"), 182, 119, 97, 8},
};

// The whole dialog reads as one sentence: the first line at y 12, then "from fat exceeds", the
// percentage and "%." along y 27. The value is 10 units wide and ends at x 77, just before the
// sign at 81, so there is little room for more than the two digits of its sample text.
constexpr ControlTemplate kControls116[] = {
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 138, 23, 50, 14},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Warn me when percentage of calories"), 5, 12, 124, 8},
    {fat_warning::IDC_TEXTFAT, K::Text, "99", 67, 27, 10, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "from fat exceeds"), 6, 27, 55, 8},
    {fat_warning::IDC_SPINFAT, K::SpinButton, "SPIN.VBX;SpinButton;Spin1", 98, 23, 28, 14},
    {kNoId, K::Label, "%.", 81, 27, 9, 8},
};

// The start-up banner.
constexpr ControlTemplate kControls129[] = {
    {startup_banner::IDC_ICON, K::OwnerDrawButton, "", 6, 6, 38, 40},
    {kNoId, K::Label, "Calvane Figurel, Version " FIGUREL_VERSION_SHORT, 54, 8, 176, 8},
    {kNoId, K::BlackRule, "", 54, 20, 176, 1},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Your day by day diet record and weight planner."), 54, 27, 176, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "Its figures are estimates, not medical advice."), 54, 37, 176, 8},
};

// The four nutrients form a grid with a step of 18 units: edit fields at y 25, 43, 61 and 79, and
// their labels 4 units lower at 29, 47, 65 and 83. A new nutrient needs one entry in each column
// and a lower OK button. The text of each RDA button joins a fixed prefix and the caption by
// placing them side by side, which compiles only while FIGUREL_TEXT yields a string literal. The
// caption follows the second semicolon; the graph button of the weight plan leaves that part
// empty.
constexpr ControlTemplate kControls137[] = {
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "My preferred daily intake of "), 12, 10, 92, 8},
    {intake_preference::IDC_FROMENERGY, K::Edit, "", 98, 25, 40, 12},
    {intake_preference::IDC_TOENERGY, K::Edit, "", 169, 25, 40, 12},
    {intake_preference::IDC_FROMPROTEIN, K::Edit, "", 98, 43, 40, 12},
    {intake_preference::IDC_TOPROTEIN, K::Edit, "", 169, 43, 40, 12},
    {intake_preference::IDC_FROMCARBOHYDRATE, K::Edit, "", 98, 61, 40, 12},
    {intake_preference::IDC_TOCARBOHYDRATE, K::Edit, "", 169, 61, 40, 12},
    {intake_preference::IDC_FROMFAT, K::Edit, "", 98, 79, 40, 12},
    {intake_preference::IDC_TOFAT, K::Edit, "", 169, 79, 40, 12},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "is from"), 66, 29, 23, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "is from"), 66, 47, 23, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "is from"), 66, 65, 23, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "is from"), 66, 83, 23, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "to"), 150, 29, 8, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "to"), 150, 47, 8, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "to"), 150, 65, 8, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "to"), 150, 83, 8, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "kcal"), 217, 29, 15, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "gm"), 217, 47, 11, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "gm"), 217, 65, 11, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "gm"), 217, 83, 11, 8},
    {intake_preference::IDC_RDAENERGY, K::Command3D, "THREED.VBX;SSCommand;" FIGUREL_TEXT("dialogs", "Use RDA"), 245, 25, 40, 12},
    {intake_preference::IDC_RDAPROTEIN, K::Command3D, "THREED.VBX;SSCommand;" FIGUREL_TEXT("dialogs", "Use RDA"), 245, 43, 40, 12},
    {intake_preference::IDC_RDACARBOHYDRATE, K::Command3D, "THREED.VBX;SSCommand;" FIGUREL_TEXT("dialogs", "Use RDA"), 245, 61, 40, 12},
    {intake_preference::IDC_RDAFAT, K::Command3D, "THREED.VBX;SSCommand;" FIGUREL_TEXT("dialogs", "Use RDA"), 245, 79, 40, 12},
    {IDOK, K::PushButton, FIGUREL_TEXT("dialogs", "OK"), 128, 113, 50, 14},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "energy"), 12, 29, 23, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "protein"), 12, 47, 24, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "carbohydrate"), 12, 65, 44, 8},
    {kNoId, K::Label, FIGUREL_TEXT("dialogs", "fat"), 12, 83, 10, 8},
};

// The drop-down list is 58 high from y 131, which reaches 189 in a dialog only 152 high. In
// Windows dialog templates this height includes the opened list, so it is not the height of the
// closed field. The OK button ends at 207 + 35 = 242, flush with the right edge of the graph at 20
// + 222.
constexpr ControlTemplate kControls118[] = {
    {IDOK, K::DefaultPushButton, FIGUREL_TEXT("dialogs", "OK"), 207, 130, 35, 14},
    {nutrient_graph::IDC_GRAPH, K::Graph, "GRAPH.VBX;GRAPH;Graph1", 20, 11, 222, 111},
    {nutrient_graph::IDC_NUTRIENTLIST, K::DropDownList, "", 20, 131, 103, 58},
    {nutrient_graph::IDC_PRINT, K::PushButton, FIGUREL_TEXT("dialogs", "Print"), 153, 130, 35, 14},
};

// Two graphs of equal size fill the dialog completely: the first spans x 0 to 111, the second 120
// to 231, with a gap of 9 between them, and both are as high as the dialog's 117. There is no
// button among the controls, so nothing here offers OK or Cancel.
constexpr ControlTemplate kControls120[] = {
    {caloric_analysis::IDC_GRAPHDAYINFO, K::Graph, "GRAPH.VBX;GRAPH;Graph1", 0, 0, 111, 117},
    {caloric_analysis::IDC_GRAPHFATPERCENT, K::Graph, "GRAPH.VBX;GRAPH;Graph2", 120, 0, 111, 117},
};

// Its texts come from the string table when it opens.
constexpr ControlTemplate kControls5300[] = {
    {recovery::IDC_INTRO, K::Label, "", 7, 7, 266, 8},
    {recovery::IDC_DAYS, K::ListBox, "", 7, 19, 266, 66},
    {recovery::IDC_CHOICES, K::Label, "", 7, 90, 266, 8},
    {recovery::IDC_RECOVER, K::DefaultPushButton, "", 111, 106, 50, 14},
    {recovery::IDC_DISCARD, K::PushButton, "", 167, 106, 50, 14},
    {recovery::IDC_LATER, K::PushButton, "", 223, 106, 50, 14},
};

// Ties each dialog id to its place, size, font, title, frame and control list; a new dialog needs
// both a control array and a row here, or the lookup will not find it. Ids must be unique, because
// the search stops at the first match. The order of the rows otherwise has no effect on the
// lookup. The two thin-border dialogs have a null title, while the recovery dialog has an empty
// one, so code reading titles has to cope with both.
constexpr DialogTemplate kDialogs[] = {
    {about::IDD, 80, 40, 261, 99, "Helv", 8, FIGUREL_TEXT("dialogs", "About Calvane Figurel"), DialogFrame::Modal, kControls100},
    {desirable_weight::IDD, 10, 10, 150, 127, "System", 8, FIGUREL_TEXT("dialogs", "DESIRABLE WEIGHT"), DialogFrame::Modal, kControls101},
    {caloric_need::IDD, 0, 0, 333, 135, "MS Sans Serif", 8, FIGUREL_TEXT("dialogs", "CALORIC NEED and NUTRIENT REQUIREMENTS"), DialogFrame::Modal, kControls103},
    {weight_plan::IDD, 0, 0, 332, 198, "MS Sans Serif", 8, FIGUREL_TEXT("dialogs", "Weight Control Plan"), DialogFrame::Modal, kControls111},
    {body_mass_index::IDD, 0, 0, 261, 150, "System", 8, FIGUREL_TEXT("dialogs", "Body Mass Index"), DialogFrame::Modal, kControls113},
    {fat_warning::IDD, 0, 0, 195, 49, "System", 8, FIGUREL_TEXT("dialogs", "SET FAT WARNING LEVEL"), DialogFrame::Modal, kControls116},
    {nutrient_graph::IDD, 0, 0, 263, 152, "System", 8, FIGUREL_TEXT("dialogs", "CalvaneGraph"), DialogFrame::Modal, kControls118},
    {caloric_analysis::IDD, 0, 0, 231, 117, "System", 8, nullptr, DialogFrame::ThinBorder, kControls120},
    {startup_banner::IDD, 0, 0, 236, 54, "Helv", 8, nullptr, DialogFrame::ThinBorder, kControls129},
    {intake_preference::IDD, 0, 0, 306, 141, "MS Sans Serif", 8, FIGUREL_TEXT("dialogs", "NUTRIENT INTAKE PREFERENCE"), DialogFrame::Modal, kControls137},
    {caloric_expenditure::IDD, 0, 0, 302, 182, "MS Sans Serif", 8, FIGUREL_TEXT("dialogs", "Caloric Expenditure"), DialogFrame::Modal, kControls260},
    {recovery::IDD, 0, 0, 280, 127, "MS Sans Serif", 8, "", DialogFrame::Modal, kControls5300},
};

}  // namespace

// Looks the dialog up by id in the static table. The returned pointer stays valid for the whole
// run and must not be freed; an unknown id gives a null pointer, which callers have to check.
const DialogTemplate* FindDialogTemplate(unsigned id)
{
    // A linear scan is enough for a table this short, and it spares the rows from having to be
    // sorted by id.
    const auto* it = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                  [id](const DialogTemplate& d) { return d.id == id; });
    // The end position is one past the last row and must not be dereferenced, so it is turned into
    // null before it leaves the function.
    return it == std::end(kDialogs) ? nullptr : it;
}

// Finds the starting colour of a spin button from its dialog and control together. The table
// covers each spin button in the templates above; one added there without a row here gets 0.
std::uint32_t SpinInitialColour(unsigned dialogId, unsigned controlId)
{
    // Both ids form the key, so a control number may be used again in another dialog without the
    // colours getting mixed up.
    struct SpinColour {
        unsigned dialog, control;
        std::uint32_t colour;
    };
    // Spin buttons of one dialog share one colour, so a change normally touches all the rows of
    // that dialog. Some dialogs also use the same value, such as desirable weight and body mass
    // index.
    constexpr SpinColour kColours[] = {
        {desirable_weight::IDD, desirable_weight::IDC_SPINHEIGHT, 0x00FF00FF},
        {desirable_weight::IDD, desirable_weight::IDC_SPINFRAME, 0x00FF00FF},
        {caloric_need::IDD, caloric_need::IDC_SPINAGE, 0x0000FF00},
        {caloric_need::IDD, caloric_need::IDC_SPINWEIGHT, 0x0000FF00},
        {caloric_need::IDD, caloric_need::IDC_SPINACTIVITY, 0x0000FF00},
        {weight_plan::IDD, weight_plan::IDC_SPINWEIGHT, 0x0000FFFF},
        {weight_plan::IDD, weight_plan::IDC_SPINACTIVITY, 0x0000FFFF},
        {weight_plan::IDD, weight_plan::IDC_SPINDAY, 0x0000FFFF},
        {body_mass_index::IDD, body_mass_index::IDC_SPINWEIGHT, 0x00FF00FF},
        {body_mass_index::IDD, body_mass_index::IDC_SPINHEIGHT, 0x00FF00FF},
        {fat_warning::IDD, fat_warning::IDC_SPINFAT, 0x000000FF},
        {caloric_expenditure::IDD, caloric_expenditure::IDC_SPINWEIGHT, 0x0000FF00},
        {caloric_expenditure::IDD, caloric_expenditure::IDC_SPINDURATION, 0x0000FF00},
    };
    // Both ids have to match; a known dialog with an unlisted control goes on to the fallback.
    for (const SpinColour& c : kColours)
        if (c.dialog == dialogId && c.control == controlId)
            return c.colour;
    // No listed colour is 0, so this result can be told apart from a found one.
    return 0;
}

// Gives read-only access to the whole table, for code that has to go through the dialogs rather
// than ask for one by id.
std::span<const DialogTemplate> AllDialogTemplates()
{
    // The span takes its length from the array, so added rows are included without a count to
    // maintain. It copies nothing and stays valid because the table has static storage.
    return kDialogs;
}

}  // namespace figurel::res
