/*
 * Charts one nutrient over the meals of a day in a graph control that is driven entirely by
 * property writes. The title and the values both follow m_nutrient, which starts from the stored
 * setting, changes with the list and is written back on OK. Values are sent only after a data
 * reset, one per meal.
 */
#include "prefs/nutrient_graph_dlg.h"

#include <QAbstractButton>
#include <QComboBox>

#include "data/profile_file.h"
#include "data/settings.h"
#include "res/strings/string_table.h"

namespace {

enum : int {
    IDC_GRAPH = 181,
    IDC_NUTRIENTLIST = 182,
    IDC_PRINT = 222,
};

constexpr unsigned IDS_FIRST_NUTRIENT_NAME = 800;  // "Weight" .. "Total Fat"
constexpr unsigned IDS_FIRST_MEAL_NAME = 700;      // "BREAKFAST" .. "SNACK - Evening"
constexpr unsigned IDS_PERCENTAGE_FROM_EACH_MEAL = 20017;
constexpr int kBarChart = 2;

QString String(unsigned id)
{
    return QString::fromStdString(LoadString(id));
}

}  // namespace

CNutrientGraphDlg::CNutrientGraphDlg(const MealTotals& mealTotals, QWidget* parent)
    : CGraphDialog(118, parent), m_mealTotals(mealTotals)
{
}

bool CNutrientGraphDlg::OnInitDialog()
{
    CenterWindow();
    auto* list = Item<QComboBox>(IDC_NUTRIENTLIST);
    for (int n = 0; n < kNutrientCount; ++n)
        list->addItem(String(IDS_FIRST_NUTRIENT_NAME + static_cast<unsigned>(n)));
    m_nutrient = static_cast<std::uint16_t>(ReadSetting(ProgramProfile(), Setting::GraphNutrient));
    list->setCurrentIndex(m_nutrient);

    SetGraph(IDC_GRAPH, GraphProperty::type, kBarChart);
    SetGraph(IDC_GRAPH, GraphProperty::numPoints, kMealCount);
    ShowTitle();
    SetGraph(IDC_GRAPH, GraphProperty::dataReset, 1);
    // The legend texts go out in the same meal order as the values in ShowValues, so the two match
    // by position.
    for (int meal = 0; meal < kMealCount; ++meal)
        SetGraph(IDC_GRAPH, GraphProperty::legendText, String(IDS_FIRST_MEAL_NAME + static_cast<unsigned>(meal)));
    ShowValues();

    // Connected only now, so that selecting the stored nutrient above does
    // not count as the user choosing one.
    connect(list, &QComboBox::currentIndexChanged, this, &CNutrientGraphDlg::OnNutrientChosen);
    connect(Item<QAbstractButton>(IDC_PRINT), &QAbstractButton::clicked, this, &CNutrientGraphDlg::OnPrint);
    return true;
}

void CNutrientGraphDlg::OnNutrientChosen(int row)
{
    // The values sent by ShowValues carry no index, so the old ones are cleared before the new
    // nutrient's are sent.
    SetGraph(IDC_GRAPH, GraphProperty::dataReset, 1);
    m_nutrient = static_cast<std::uint16_t>(row);
    ShowTitle();
    ShowValues();
    SetGraph(IDC_GRAPH, GraphProperty::drawMode, kGraphRedraw);
}

void CNutrientGraphDlg::OnPrint()
{
    // The style has to be in place before the next write, which starts the printing.
    SetGraph(IDC_GRAPH, GraphProperty::printStyle, 1);
    SetGraph(IDC_GRAPH, GraphProperty::drawMode, kGraphPrint);
}

void CNutrientGraphDlg::ShowTitle()
{
    // The rows were added in nutrient order, so m_nutrient is also the row of its name. The list
    // must be filled before this is called.
    const QString name = Item<QComboBox>(IDC_NUTRIENTLIST)->itemText(m_nutrient);
    SetGraph(IDC_GRAPH, GraphProperty::title, name + String(IDS_PERCENTAGE_FROM_EACH_MEAL));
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
