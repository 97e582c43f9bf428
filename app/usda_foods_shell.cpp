// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/usda_foods_shell.h"

#include <stdexcept>

#include "app/help_context.h"
#include "app/personal_food_follow.h"
#include "controls/ui_text.h"
#include "foods/program_usda_table.h"
#include "foods/usda_foods_window.h"
#include "res/menus/commands.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "view/kes_view.h"

// Answers the foods window by asking the program afresh on each call. The shell keeps only a
// callback for the owner window, so a day opened or closed between two calls needs no update here.
// The function at the end builds the window itself, fetching the table first so that a failure
// leaves no window half made.
std::string CUsdaFoodsShell::PersonalFoodPath() const
{
    return PersonalFoodFilePath();
}

void CUsdaFoodsShell::PersonalFoodsChanged()
{
    FollowPersonalFoodFile(m_owner());
}

bool CUsdaFoodsShell::HasActiveDay() const
{
    return CKesView::CurrentView() != nullptr;
}

bool CUsdaFoodsShell::EatServing(std::uint16_t food)
{
    CKesView* view = CKesView::CurrentView();
    // With no active day nothing is eaten and the answer is false, so a caller need not ask
    // HasActiveDay first.
    return view && view->EatServing(food);
}

std::unique_ptr<CUsdaFoodsWindow> MakeUsdaFoodsWindow(CUsdaFoodsHost& host, QWidget* parent)
{
    const CUsdaTable* table = nullptr;
    try {
        table = &ProgramUsdaTable();
    } catch (const std::runtime_error& e) {
        // Puts the reader's own reason into the message meant for the user; other exception types
        // pass through unchanged.
        throw std::runtime_error(
            FormatMessage1(UiText(figurel::strings::kUsdaTableUnreadable).toStdString(), e.what()));
    }
    auto window = std::make_unique<CUsdaFoodsWindow>(*table, host, parent);
    SetHelpCommand(*window, figurel::res::ID_USDA_FOODS);
    return window;
}
