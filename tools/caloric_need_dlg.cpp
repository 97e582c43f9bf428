/*
 * Shows the daily energy and nutrient needs that follow from age, ideal weight and activity level.
 * OnInitDialog loads the three stored inputs, binds a spin to each and fills the texts. When a
 * value changes, ShowValues writes the inputs and recomputes all the results from them, so no
 * result is kept in a member. OnOK stores the three inputs and not the results.
 */
#include "tools/caloric_need_dlg.h"

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/nutrients.h"
#include "data/profile_file.h"
#include "data/settings.h"

namespace {

enum : int {
    IDC_TEXTACTIVITY = 146,
    IDC_SPINWEIGHT = 154,
    IDC_SPINACTIVITY = 155,
    IDC_TEXTWEIGHT = 167,
    IDC_TEXTAGE = 168,
    IDC_SPINAGE = 169,
    IDC_ENERGY = 170,
    IDC_FAT = 171,
    IDC_PROTEIN = 172,
    IDC_CARBOHYDRATE = 175,
};

// Limits handed to the spins, both ends given as smallest and largest value; age and ideal weight
// here don't share ranges with the other dialogs.
constexpr int kMinAge = 20, kMaxAge = 65;
constexpr int kMinIdealWeight = 100, kMaxIdealWeight = 300;
constexpr int kMinActivity = 1, kMaxActivity = 10;

}  // namespace

CCaloricNeedDlg::CCaloricNeedDlg(QWidget* parent) : CDialog(103, parent) {}

bool CCaloricNeedDlg::OnInitDialog()
{
    CenterWindow();
    const CProfileFile profile = ProgramProfile();
    m_age = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedAge));
    m_activity = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedActivity));
    m_idealWeight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedIdealWeight));

    // One callback serves all three spins, because each input affects the same set of results.
    const auto show = [this] { ShowValues(); };
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINAGE), m_age, kMinAge, kMaxAge, show);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINWEIGHT), m_idealWeight, kMinIdealWeight, kMaxIdealWeight, show);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINACTIVITY), m_activity, kMinActivity, kMaxActivity, show);
    // The first display comes after all three members are loaded, since the intake is computed
    // from them together.
    ShowValues();
    return true;
}

void CCaloricNeedDlg::ShowValues()
{
    SetDlgItemText(IDC_TEXTAGE, QString::number(m_age));
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_idealWeight));
    SetDlgItemText(IDC_TEXTACTIVITY, QString::number(m_activity));

    // The order is age, weight, activity. All three members have the same type, so swapped
    // arguments would compile and give wrong results.
    const CNutrients intake = ComputeReferenceIntake(m_age, m_idealWeight, m_activity);
    // Results are picked by nutrient constant, not by position on the dialog, so each control must
    // be paired with its own constant.
    SetDlgItemText(IDC_ENERGY, QString::number(intake[kEnergy]));
    SetDlgItemText(IDC_PROTEIN, QString::number(intake[kProtein]));
    SetDlgItemText(IDC_CARBOHYDRATE, QString::number(intake[kCarbohydrate]));
    SetDlgItemText(IDC_FAT, QString::number(intake[kFat]));
}

void CCaloricNeedDlg::OnOK()
{
    // The profile is opened again here, as the one in OnInitDialog was local to it. The inputs are
    // written before the base class handles OK.
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::CaloricNeedAge, m_age);
    WriteSetting(profile, Setting::CaloricNeedIdealWeight, m_idealWeight);
    WriteSetting(profile, Setting::CaloricNeedActivity, m_activity);
    CDialog::OnOK();
}
