// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_launcher.h"

#include <QDir>

#include "app/about_dlg.h"
#include "app/days_overview_launch.h"
#include "app/tool_commands.h"
#include "controls/dialog.h"
#include "data/day.h"
#include "data/day_totals.h"
#include "days/days_overview.h"

namespace {

constexpr char kAboutName[] = "about";
constexpr char kDaysOverviewName[] = "days-overview";

// A day to chart: one serving each of a few foods, the evening snack skipped.
CDay SampleDay()
{
    CDay day;
    for (std::uint16_t food : {312, 5, 406})  // oatmeal, skim milk, orange juice
        day.Add(0, CFood(food, 0));
    day.Add(1, CFood(3, 0));  // fruit yogurt
    for (std::uint16_t food : {139, 224})  // tossed salad with chicken, whole-wheat bread
        day.Add(2, CFood(food, 0));
    day.Add(3, CFood(268, 0));  // oatmeal raisin cookie
    for (std::uint16_t food : {53, 310})  // roast chicken breast, white rice
        day.Add(4, CFood(food, 0));
    return day;
}

}  // namespace

// The tools as their commands open them, the day's over the sample day; then
// the Help menu's about box.
std::unique_ptr<CDialog> MakeDialogByName(const QString& name, QWidget* parent)
{
    if (name == QLatin1String(kAboutName))
        return std::make_unique<CAboutDlg>(parent);
    for (const CToolCommand& tool : ToolCommands())
        if (name == QLatin1String(tool.dialogName)) {
            const CDayTotals totals = SampleDay().Totals();
            return tool.make(parent, CToolDay{totals.AllMeals(), totals.Day()});
        }
    return nullptr;
}

std::unique_ptr<QWidget> MakeWindowByName(const QString& name, QWidget* parent)
{
    if (name != QLatin1String(kDaysOverviewName))
        return nullptr;
    // No days to open them in; the plan takes them as it does in the program.
    std::unique_ptr<QWidget> overview(MakeDaysOverview(QDir::currentPath(), nullptr, parent));
    overview->setAttribute(Qt::WA_DeleteOnClose, false);
    return overview;
}

QStringList DialogNames()
{
    QStringList names;
    for (const CToolCommand& tool : ToolCommands())
        names << QString::fromLatin1(tool.dialogName);
    return names << QString::fromLatin1(kAboutName);
}

QStringList LaunchNames()
{
    return DialogNames() << QString::fromLatin1(kDaysOverviewName) << QString::fromLatin1(kUsdaFoodsName);
}
