// SPDX-License-Identifier: GPL-3.0-or-later
// What the day view shows of its totals, and what every change tells others.
#include <QLineEdit>

#include "controls/display_tests.h"
#include "data/fat_warning.h"
#include "data/format.h"
#include "data/intake_bounds.h"
#include "view/analysis_panel_accessible.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

void CKesView::ShowFatIndicator()
{
    m_controls.ShowFatIndicator(ShowsFatAlert(m_itemValues, GetFatWarningLevel()));
}

void CKesView::ClearFoodItem()
{
    m_panel.servingsText.clear();
    m_controls.amount->clear();
    m_controls.HideFatIndicator();
}

// The intake bounds and the reference are shared by every day window and
// may have changed since this one last painted.
void CKesView::SyncPanelState()
{
    m_panel.hasSelection = m_controls.mealList->SelectedRow() >= 0;
    m_panel.item = m_itemValues;
    m_panel.meal = Totals().Meal(m_nCurMeal);
    m_panel.day = Totals().Day();
    m_panel.reference = DayViewShared().referenceIntake;
    const IntakeBounds& bounds = GetPreferredIntakeBounds();
    for (int i = 0; i < kNutrientCount; ++i) {
        m_panel.lower[static_cast<std::size_t>(i)] = bounds.from[i];
        m_panel.upper[static_cast<std::size_t>(i)] = bounds.to[i];
    }
    m_panel.highResolution = IsHighResolutionDisplay();
}

void CKesView::RedrawPanel()
{
    SyncPanelState();
    if (const auto& layout = DayViewShared().layout)
        update(layout->panelBackground.ToRect());
    NotifyPanelChanged(*m_controls.panel, *m_controls.announcer);
}

void CKesView::Notify(std::int32_t energy)
{
    m_selectedEnergy = energy;
    emit SelectedItemChanged(energy);
}

void CKesView::MarkModified()
{
    m_document.SetModifiedFlag(true);
    emit DocumentChanged();
}
