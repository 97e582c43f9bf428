/*
 * Computes a body mass index from weight and height and charts it beside two reference values for
 * the chosen sex. OnInitDialog loads the stored values into the members, fills the texts and the
 * chart, and then connects the controls. A change of weight or height goes through
 * ShowMeasurements, which recomputes the index and ends in RefreshChart; a change of sex goes
 * straight to RefreshChart. The members are the shared state, so they must be set before either is
 * called. OnOK writes weight and height back to the profile.
 */
#include "tools/body_mass_index_dlg.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <iterator>
#include <string_view>

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/strings/string_table.h"

namespace {

enum : int {
    IDC_GRAPHBMI = 138,
    IDC_SPINWEIGHT = 154,
    IDC_TEXTHEIGHT = 160,
    IDC_SPINHEIGHT = 161,
    IDC_MALE = 162,
    IDC_FEMALE = 163,
    IDC_TEXTWEIGHT = 167,
    IDC_TEXTBMI = 173,
    IDC_PRINT = 222,
};

// Weight moves in steps of 5 pounds, while height is bound without a step argument and takes the
// default.
constexpr int kMinWeight = 50, kMaxWeight = 400, kWeightStep = 5;
constexpr int kMinHeight = 48, kMaxHeight = 85;
constexpr int kMale = 1, kFemale = 0;

// The one graph property with no numbered string to name it.
constexpr std::string_view kColorData = "ColorData";

// The chart's points: the average and the obese index of the sex, then the user's.
const char* const kPointNames[] = {"Avg.", "Obese", "You"};
// One colour for each entry of kPointNames, in the same order. SetUpChart takes the number of
// points from kPointNames, so the two arrays must grow together.
constexpr int kPointColours[] = {1, 8, 4};
// The first entry is the average and the second the obese index, the order in which RefreshChart
// sends them.
constexpr float kMaleIndexes[] = {22.7f, 26.1f};
constexpr float kFemaleIndexes[] = {22.1f, 25.2f};

// Kilograms divided by metres squared: 150 pounds at 70 inches is about 68 kg and 1.78 m, an index
// near 21.5. The height must not be 0, since it ends up in the divisor.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches)
{
    const float kilograms = PoundsToKilograms(pounds);
    const float metres = InchesToMetres(inches);
    return kilograms / (metres * metres);
}

}  // namespace

CBodyMassIndexDlg::CBodyMassIndexDlg(QWidget* parent) : CGraphDialog(113, parent) {}

bool CBodyMassIndexDlg::OnInitDialog()
{
    // The title the graph is created with, before the dialog fills it.
    SetGraph(IDC_GRAPHBMI, GraphProperty::title, QStringLiteral("Comparison BMI Values"));
    CenterWindow();

    const CProfileFile profile = ProgramProfile();
    m_weight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::BmiWeight));
    m_height = static_cast<std::uint16_t>(ReadSetting(profile, Setting::BmiHeight));
    // Only 0 is female; any other stored value counts as male, the default,
    // so the chart never looks up a sex it has no values for.
    m_sex = ReadSetting(profile, Setting::BmiSex) == kFemale ? kFemale : kMale;
    // setChecked doesn't emit clicked, so choosing the button here never runs OnSexChosen. The sex
    // must already be set, because the next call charts its reference values.
    Item<QRadioButton>(m_sex == kMale ? IDC_MALE : IDC_FEMALE)->setChecked(true);
    ShowMeasurements();

    auto* weightSpin = Item<CSpinButton>(IDC_SPINWEIGHT);
    auto* heightSpin = Item<CSpinButton>(IDC_SPINHEIGHT);
    for (CSpinButton* spin : {weightSpin, heightSpin}) {
        spin->SetProperty(LoadString(CSpinButton::IDS_DELAY), 50);
        spin->SetProperty(LoadString(CSpinButton::IDS_FORECOLOR), 0x00FF00FF);
    }
    SetUpChart();

    // Both spins share this callback, which rebuilds the texts, the index and the chart from the
    // members.
    const auto show = [this] { ShowMeasurements(); };
    BindSpinToValue(*weightSpin, m_weight, kMinWeight, kMaxWeight, show, kWeightStep);
    BindSpinToValue(*heightSpin, m_height, kMinHeight, kMaxHeight, show);
    connect(Item<QAbstractButton>(IDC_MALE), &QAbstractButton::clicked, this, [this] { OnSexChosen(kMale); });
    connect(Item<QAbstractButton>(IDC_FEMALE), &QAbstractButton::clicked, this, [this] { OnSexChosen(kFemale); });
    connect(Item<QAbstractButton>(IDC_PRINT), &QAbstractButton::clicked, this, &CBodyMassIndexDlg::OnPrint);
    return true;
}

void CBodyMassIndexDlg::SetUpChart()
{
    SetGraph(IDC_GRAPHBMI, GraphProperty::numPoints, static_cast<int>(std::size(kPointNames)));
    // These calls name no point, so their order is what ties a label, legend or colour to its
    // point. It must stay the order of the values in RefreshChart.
    for (const char* name : kPointNames)
        SetGraph(IDC_GRAPHBMI, GraphProperty::labelText, QString::fromLatin1(name));
    for (const char* name : kPointNames)
        SetGraph(IDC_GRAPHBMI, GraphProperty::legendText, QString::fromLatin1(name));
    for (int colour : kPointColours)
        SetGraphProperty(IDC_GRAPHBMI, kColorData, colour);
    // The redraw is requested last, once all the points have their texts and colours.
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphRedraw);
}

void CBodyMassIndexDlg::OnSexChosen(std::int16_t sex)
{
    m_sex = sex;
    RefreshChart();  // the index itself does not depend on sex
}

void CBodyMassIndexDlg::OnPrint()
{
    // The print style has to be in place before the draw mode asks for printing.
    SetGraph(IDC_GRAPHBMI, GraphProperty::printStyle, 1);
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphPrint);
}

void CBodyMassIndexDlg::ShowMeasurements()
{
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_weight));
    SetDlgItemText(IDC_TEXTHEIGHT, QString::fromStdString(FeetInchesText(m_height)));
    // The index is stored before RefreshChart runs, since the chart reads m_bmi and doesn't
    // compute it.
    m_bmi = BodyMassIndex(m_weight, m_height);
    SetDlgItemText(IDC_TEXTBMI, QString::fromStdString(FourDigitText(m_bmi)));
    RefreshChart();
}

void CBodyMassIndexDlg::RefreshChart()
{
    const float* reference = m_sex == kMale ? kMaleIndexes : kFemaleIndexes;
    // The old data is reset first and all three points are sent again, even when a single one
    // changed. For a male the values are 22.7, 26.1 and then the user's index.
    SetGraph(IDC_GRAPHBMI, GraphProperty::dataReset, 1);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, reference[0]);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, reference[1]);
    SetGraph(IDC_GRAPHBMI, GraphProperty::data, m_bmi);
    SetGraph(IDC_GRAPHBMI, GraphProperty::drawMode, kGraphRedraw);
}

void CBodyMassIndexDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::BmiWeight, m_weight);
    WriteSetting(profile, Setting::BmiHeight, m_height);
    // The base class ends the dialog's OK handling, so the settings are written before it is
    // called.
    CGraphDialog::OnOK();
}
