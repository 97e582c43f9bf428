// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/fat_warning_dlg.h"

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::ids::fat_warning;

namespace {
// Lets the user step the fat percentage with a spin. Opening loads the stored setting into
// m_level, ShowLevel draws it both then and as the spin's callback, and OK saves it and passes it
// to SetFatWarningLevel.
constexpr int kSpinDelay = 50;
}  // namespace

CFatWarningDlg::CFatWarningDlg(QWidget* parent) : CDialog(IDD, parent) {}

bool CFatWarningDlg::OnInitDialog()
{
    CenterWindow();
    auto* spin = Item<CSpinButton>(IDC_SPINFAT);
    spin->SetProperty(LoadString(figurel::strings::kDelay), kSpinDelay);
    const SettingBounds range = SettingRange(Setting::FatWarningPercent);
    BindSpinToValue(*spin, m_level, range.low, range.high, [this] { ShowLevel(); });

    m_level = static_cast<std::uint16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningPercent));
    // The level was assigned directly, not through the spin, so its text must be drawn here.
    ShowLevel();
    return true;
}

void CFatWarningDlg::ShowLevel()
{
    SetDlgItemText(IDC_TEXTFAT, QString::number(m_level));
}

void CFatWarningDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::FatWarningPercent, m_level);
    SetFatWarningLevel(static_cast<std::int16_t>(m_level));
    // Closing comes last, once the profile and the shared level both hold the new value.
    CDialog::OnOK();
}
