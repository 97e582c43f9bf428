// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/desirable_weight_dlg.h"

#include <QAbstractButton>
#include <QRadioButton>

#include "controls/body_units_choice.h"
#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "controls/ui_text.h"
#include "data/desirable_weight.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::ids::desirable_weight;

namespace {

// Shows a recommended weight for a height, sex and body frame. The two spins share the look set by
// SetUpSpin, and OnInitDialog binds them to m_height and m_frame. A change updates its member,
// then ShowRecommendedWeight works from all three members again, so they must be loaded before its
// first call. Nothing is stored until OnOK.
void SetUpSpin(CSpinButton& spin)
{
    spin.SetProperty(LoadString(figurel::strings::kDelay), 150);
    spin.SetProperty(LoadString(figurel::strings::kSpinOrientation), 1);
    spin.SetProperty(LoadString(figurel::strings::kForeColor), 0x00FF00FF);
    spin.SetProperty(LoadString(figurel::strings::kBorderThickness), 1);
    spin.SetProperty(LoadString(figurel::strings::kTdThickness), 2);
}

}  // namespace

CDesirableWeightDlg::CDesirableWeightDlg(QWidget* parent) : CDialog(IDD, parent) {}

bool CDesirableWeightDlg::OnInitDialog()
{
    CenterWindow();
    const CProfileFile profile = ProgramProfile();
    m_height = static_cast<std::uint16_t>(ReadSetting(profile, Setting::RecommendedHeight, BodyUnitsShown()));
    ShowHeight();
    m_sex = ReadSetting(profile, SexSetting::Recommended);
    // Any value but female checks the male button, so the dialog opens with one of the two
    // checked.
    Item<QRadioButton>(m_sex == Sex::female ? IDC_FEMALE : IDC_MALE)->setChecked(true);
    m_frame = static_cast<std::uint16_t>(ReadSetting(profile, Setting::RecommendedFrame));
    ShowFrame();

    auto* heightSpin = Item<CSpinButton>(IDC_SPINHEIGHT);
    auto* frameSpin = Item<CSpinButton>(IDC_SPINFRAME);
    SetUpSpin(*heightSpin);
    SetUpSpin(*frameSpin);
    const SettingBounds heights = SettingRange(Setting::RecommendedHeight, BodyUnitsShown());
    const SettingBounds frames = SettingRange(Setting::RecommendedFrame);
    // Each spin redraws its own text and then the recommendation; the other spin's text cannot
    // have changed.
    BindSpinToValue(*heightSpin, m_height, heights.low, heights.high, [this] {
        ShowHeight();
        ShowRecommendedWeight();
    });
    BindSpinToValue(*frameSpin, m_frame, frames.low, frames.high, [this] {
        ShowFrame();
        ShowRecommendedWeight();
    });
    const auto chooseSex = [this](Sex sex) {
        m_sex = sex;
        ShowRecommendedWeight();
    };
    // The lambdas copy chooseSex, which holds this; a reference to the local would dangle once
    // OnInitDialog returns.
    connect(Item<QAbstractButton>(IDC_MALE), &QAbstractButton::clicked, this, [chooseSex] { chooseSex(Sex::male); });
    connect(Item<QAbstractButton>(IDC_FEMALE), &QAbstractButton::clicked, this, [chooseSex] { chooseSex(Sex::female); });

    ShowRecommendedWeight();
    return true;
}

void CDesirableWeightDlg::ShowHeight()
{
    SetDlgItemText(IDC_TEXTHEIGHT, HeightText(m_height, BodyUnitsShown()));
}

void CDesirableWeightDlg::ShowFrame()
{
    // The frame is kept as a number and shown as a word: 1 stands for medium.
    SetDlgItemText(IDC_TEXTFRAME, UiWords(std::string(FrameWord(m_frame))));
}

void CDesirableWeightDlg::ShowRecommendedWeight()
{
    // The height is still in the shown unit, so the unit system goes along to tell 70 inches from
    // 70 centimetres.
    SetDlgItemText(IDC_RECOMMENDED, QString::number(RecommendedWeight(m_height, m_sex, m_frame, BodyUnitsShown())));
}

// Height alone is written with a unit system, as frame and sex have none.
void CDesirableWeightDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::RecommendedHeight, BodyUnitsShown(), m_height);
    WriteSetting(profile, Setting::RecommendedFrame, m_frame);
    WriteSetting(profile, SexSetting::Recommended, m_sex);
    CDialog::OnOK();
}
