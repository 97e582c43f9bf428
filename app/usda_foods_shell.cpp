// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/usda_foods_shell.h"

#include "app/personal_food_follow.h"
#include "view/kes_view.h"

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
    return view && view->EatServing(food);
}
