// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/body_mass_index_dlg.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QRadioButton>

#include <iterator>
#include <string_view>

#include "controls/body_units_choice.h"
#include "controls/shown_language.h"
#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/body_mass_index.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::ids::body_mass_index;

namespace {

// Five pounds a step; two kilograms are near that.
constexpr int kWeightStep = 5;
constexpr int kMetricWeightStep = 2;

// The one graph property with no numbered string to name it.
constexpr std::string_view kColorData = "ColorData";

// The chart's points: the average and the obese index of the sex, then the user's.
const char* const kPointNames[] = {QT_TRANSLATE_NOOP("CBodyMassIndexDlg", "Avg."),
                                   QT_TRANSLATE_NOOP("CBodyMassIndexDlg", "Obese"),
                                   QT_TRANSLATE_NOOP("CBodyMassIndexDlg", "You")};
// Paired by position with kPointNames, so the third point, the user's, gets 4. SetUpChart takes
// the point count from the names alone; a new name needs a colour here too.
constexpr int kPointColours[] = {1, 8, 4};

}  // namespace

CBodyMassIndexDlg::CBodyMassIndexDlg(QWidget* parent) : CGraphDialog(IDD, parent) {}

// The stored values must be in the members before ShowMeasurements, which computes m_bmi from
// them, and before the spins are bound, since the bindings work on the members themselves.
bool CBodyMassIndexDlg::OnInitDialog()
{
    // The title the graph is created with, before the dialog fills it.
    SetGraph(IDC_GRAPHBMI, GraphProperty::title, QCoreApplication::translate("CBodyMassIndexDlg", "Comparison BMI Values"));
    CenterWindow();

    const CProfileFile profile = ProgramProfile();
    m_weight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::BmiWeight, BodyUnitsShown()));
    m_height = static_cast<std::uint16_t>(ReadSetting(profile, Setting::BmiHeight, BodyUnitsShown()));
    m_sex = ReadSetting(profile, SexSetting::Bmi);
    // setChecked() does not emit clicked(), so showing the stored sex does not run OnSexChosen.
    Item<QRadioButton>(m_sex == Sex::male ? IDC_MALE : IDC_FEMALE)->setChecked(true);
    ShowMeasurements();

    auto* weightSpin = Item<CSpinButton>(IDC_SPINWEIGHT);
    auto* heightSpin = Item<CSpinButton>(IDC_SPINHEIGHT);
    for (CSpinButton* spin : {weightSpin, heightSpin}) {
        spin->SetProperty(LoadString(figurel::strings::kDelay), 50);
        spin->SetProperty(LoadString(figurel::strings::kForeColor), 0x00FF00FF);
    }
    SetUpChart();

    // Runs after a spin has changed m_weight or m_height through its reference, so the index, its
    // text and the chart follow.
    const auto show = [this] { ShowMeasurements(); };
    const SettingBounds weights = SettingRange(Setting::BmiWeight, BodyUnitsShown());
    const SettingBounds heights = SettingRange(Setting::BmiHeight, BodyUnitsShown());
    // Weight alone gets a step of its own: 2 in metric units, 5 otherwise.
    const int weightStep = BodyUnitsShown() == BodyUnits::metric ? kMetricWeightStep : kWeightStep;
    BindSpinToValue(*weightSpin, m_weight, weights.low, weights.high, show, weightStep);
    BindSpinToValue(*heightSpin, m_height, heights.low, heights.high, show);
    connect(Item<QAbstractButton>(IDC_MALE), &QAbstractButton::clicked, this, [this] { OnSexChosen(Sex::male); });
    connect(Item<QAbstractButton>(IDC_FEMALE), &QAbstractButton::clicked, this, [this] { OnSexChosen(Sex::female); });
    connect(Item<QAbstractButton>(IDC_PRINT), &QAbstractButton::clicked, this, &CBodyMassIndexDlg::OnPrint);
    return true;
}

// The repeated properties carry no point index: the order of the calls decides which point gets a
// label, legend or colour. The three loops therefore keep the order of the points, the same in
// which RefreshChart sends its data.
void CBodyMassIndexDlg::SetUpChart()
{
    SetGraph(IDC_GRAPHBMI, GraphProperty::numPoints, static_cast<int>(std::size(kPointNames)));
    for (const char* name : kPointNames)
        SetGraph(IDC_GRAPHBMI, GraphProperty::labelText, QCoreApplication::translate("CBodyMassIndexDlg", name));
    for (const char* name : kPointNames)
        SetGraph(IDC_GRAPHBMI, GraphProperty::legendText, QCoreApplication::translate("CBodyMassIndexDlg", name));
    for (int colour : kPointColours)
        SetGraphProperty(IDC_GRAPHBMI, kColorData, colour);
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphRedraw);
}

void CBodyMassIndexDlg::OnSexChosen(Sex sex)
{
    m_sex = sex;
    RefreshChart();  // the index itself does not depend on sex
}

// The style is set first because setting drawMode to kGraphPrint is what starts the printing.
void CBodyMassIndexDlg::OnPrint()
{
    SetGraph(IDC_GRAPHBMI, GraphProperty::printStyle, 1);
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphPrint);
}

// m_bmi is computed here alone, so this must run after a change of weight or height; RefreshChart
// by itself would chart the old index.
void CBodyMassIndexDlg::ShowMeasurements()
{
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_weight));
    SetDlgItemText(IDC_TEXTHEIGHT, HeightText(m_height, BodyUnitsShown()));
    m_bmi = BodyMassIndex(m_weight, m_height, BodyUnitsShown());
    SetDlgItemText(IDC_TEXTBMI, ShownNumber(QString::fromStdString(FourDigitText(m_bmi))));
    RefreshChart();
}

// Sends the values in the order average, obese, user's, to match the names and colours of
// SetUpChart; swapping two would put a value under the wrong label. The reset comes before the new
// values and the redraw after them, once all three are in.
void CBodyMassIndexDlg::RefreshChart()
{
    const ReferenceIndexes reference = ReferenceIndexesOf(m_sex);
    SetGraph(IDC_GRAPHBMI, GraphProperty::dataReset, 1);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, reference.average);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, reference.obese);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, m_bmi);
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphRedraw);
}

// Until here the spins have changed only the members, so leaving the dialog without OK keeps the
// stored weight and height. Both are written with the unit system they are shown in.
void CBodyMassIndexDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::BmiWeight, BodyUnitsShown(), m_weight);
    WriteSetting(profile, Setting::BmiHeight, BodyUnitsShown(), m_height);
    CGraphDialog::OnOK();
}
