// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/caloric_need_dlg.h"

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/nutrients.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/caloric_need.h"

using namespace figurel::ids::caloric_need;

// Computes daily energy, protein, carbohydrate and fat from age, ideal weight and activity level.
// OnInitDialog loads the three stored answers and binds a spin to each; a change by a spin calls
// ShowValues, which recomputes the whole intake. Only OnOK writes the answers back.
CCaloricNeedDlg::CCaloricNeedDlg(QWidget* parent) : CDialog(IDD, parent) {}

bool CCaloricNeedDlg::OnInitDialog()
{
    CenterWindow();
    const CProfileFile profile = ProgramProfile();
    m_age = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedAge));
    m_activity = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedActivity));
    m_idealWeight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedIdealWeight, BodyUnitsShown()));

    // Shared by all three spins, as each answer goes into the intake.
    const auto show = [this] { ShowValues(); };
    const SettingBounds ages = SettingRange(Setting::CaloricNeedAge);
    const SettingBounds weights = SettingRange(Setting::CaloricNeedIdealWeight, BodyUnitsShown());
    const SettingBounds levels = SettingRange(Setting::CaloricNeedActivity);
    // The limits come from the settings, with the weight's in the shown unit, the unit
    // m_idealWeight is held in.
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINAGE), m_age, ages.low, ages.high, show);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINWEIGHT), m_idealWeight, weights.low, weights.high, show);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINACTIVITY), m_activity, levels.low, levels.high, show);
    ShowValues();
    return true;
}

void CCaloricNeedDlg::ShowValues()
{
    SetDlgItemText(IDC_TEXTAGE, QString::number(m_age));
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_idealWeight));
    SetDlgItemText(IDC_TEXTACTIVITY, QString::number(m_activity));

    // From the pounds the file will hold, so the day windows judge by the
    // same figures.
    const auto pounds = static_cast<std::uint16_t>(
        StoredValueFor(ProgramProfile(), Setting::CaloricNeedIdealWeight, BodyUnitsShown(), m_idealWeight));
    // All three arguments are plain integers, so the compiler would not notice a swapped order:
    // age, pounds, activity.
    const CNutrients intake = ComputeReferenceIntake(m_age, pounds, m_activity);
    SetDlgItemText(IDC_ENERGY, QString::number(intake[kEnergy]));
    SetDlgItemText(IDC_PROTEIN, QString::number(intake[kProtein]));
    SetDlgItemText(IDC_CARBOHYDRATE, QString::number(intake[kCarbohydrate]));
    SetDlgItemText(IDC_FAT, QString::number(intake[kFat]));
}

// The weight goes out with the shown unit system, as it was read. The intake itself is not stored,
// only the three answers it is computed from.
void CCaloricNeedDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::CaloricNeedAge, m_age);
    WriteSetting(profile, Setting::CaloricNeedIdealWeight, BodyUnitsShown(), m_idealWeight);
    WriteSetting(profile, Setting::CaloricNeedActivity, m_activity);
    CDialog::OnOK();
}
