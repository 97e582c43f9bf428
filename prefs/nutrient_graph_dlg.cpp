// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/nutrient_graph_dlg.h"

#include <QAbstractButton>
#include <QComboBox>

#include "controls/accessible_controls.h"
#include "controls/ui_text.h"
#include "data/food_table.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/strings/string_ids.h"

using namespace figurel::ids::nutrient_graph;

// Charts how much of one nutrient each meal of a day holds. OnInitDialog fills the nutrient list,
// restores the stored choice and sends the first chart; later picks reach OnNutrientChosen, which
// sends title and values again. m_nutrient ties these together: it is the row in the list, the
// index into each meal's totals and the number OnOK stores, so the rows must stay in nutrient
// order.
CNutrientGraphDlg::CNutrientGraphDlg(const MealTotals& mealTotals, QWidget* parent)
    : CGraphDialog(IDD, parent), m_mealTotals(mealTotals)
{
    NameByLabel(*Item<QComboBox>(IDC_NUTRIENTLIST), UiText(figurel::strings::kNameNutrientChoice));
}

bool CNutrientGraphDlg::OnInitDialog()
{
    CenterWindow();
    auto* list = Item<QComboBox>(IDC_NUTRIENTLIST);
    for (int n = 0; n < kNutrientCount; ++n)
        list->addItem(UiText(figurel::strings::kFirstNutrientName + static_cast<unsigned>(n)));
    m_nutrient = static_cast<std::uint16_t>(ReadSetting(ProgramProfile(), Setting::GraphNutrient));
    list->setCurrentIndex(m_nutrient);

    SetGraph(IDC_GRAPH, GraphProperty::type, kGraphBarType);
    SetGraph(IDC_GRAPH, GraphProperty::numPoints, kMealCount);
    ShowTitle();
    SetGraph(IDC_GRAPH, GraphProperty::dataReset, kGraphResetData);
    // The legend texts go out in meal order, the order in which ShowValues sends the amounts, so
    // that each text belongs to its own value.
    for (int meal = 0; meal < kMealCount; ++meal)
        SetGraph(IDC_GRAPH, GraphProperty::legendText,
                 UiText(figurel::strings::kFirstMealName + static_cast<unsigned>(meal)));
    ShowValues();

    // Connected only now, so that selecting the stored nutrient above does
    // not count as the user choosing one.
    connect(list, &QComboBox::currentIndexChanged, this, &CNutrientGraphDlg::OnNutrientChosen);
    connect(Item<QAbstractButton>(IDC_PRINT), &QAbstractButton::clicked, this, &CNutrientGraphDlg::OnPrint);
    return true;
}

void CNutrientGraphDlg::OnNutrientChosen(int row)
{
    // ShowValues only sends amounts and clears nothing, so the old ones are reset before it runs.
    SetGraph(IDC_GRAPH, GraphProperty::dataReset, kGraphResetData);
    // Set before the next two calls, because ShowTitle and ShowValues both read the member, not
    // the row.
    m_nutrient = static_cast<std::uint16_t>(row);
    ShowTitle();
    ShowValues();
    SetGraph(IDC_GRAPH, GraphProperty::drawMode, kGraphRedraw);
}

void CNutrientGraphDlg::OnPrint()
{
    // The style has to be in place before the next assignment starts the printing.
    SetGraph(IDC_GRAPH, GraphProperty::printStyle, kGraphColourPrint);
    SetGraph(IDC_GRAPH, GraphProperty::drawMode, kGraphPrint);
}

void CNutrientGraphDlg::ShowTitle()
{
    // The name is read back from the list, so the list must be filled before this runs.
    const QString name = Item<QComboBox>(IDC_NUTRIENTLIST)->itemText(m_nutrient);
    SetGraph(IDC_GRAPH, GraphProperty::title, name + UiText(figurel::strings::kPercentageFromEachMeal));
}

void CNutrientGraphDlg::ShowValues()
{
    // The whole 32-bit total: a meal above 32767 g or kcal is charted as it is.
    for (const CNutrients& meal : m_mealTotals)
        SetGraph(IDC_GRAPH, GraphProperty::data, static_cast<float>(meal[m_nutrient]));
}

void CNutrientGraphDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::GraphNutrient, m_nutrient);
    CDialog::OnOK();
}
