/*
 * Edits one stored percentage with a spin button and a text item beside it. OnInitDialog loads the
 * level from the program profile, m_level holds it while the dialog is open, and OnOK alone passes
 * it on, to the profile and to the shared warning level.
 */
#include "prefs/fat_warning_dlg.h"

#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/strings/string_table.h"

namespace {

enum : int {
    IDC_TEXTFAT = 174,
    IDC_SPINFAT = 175,
};

constexpr int kMinLevel = 0, kMaxLevel = 99;
constexpr int kSpinDelay = 50;

}  // namespace

CFatWarningDlg::CFatWarningDlg(QWidget* parent) : CDialog(116, parent) {}

bool CFatWarningDlg::OnInitDialog()
{
    CenterWindow();
    auto* spin = Item<CSpinButton>(IDC_SPINFAT);
    spin->SetProperty(LoadString(CSpinButton::IDS_DELAY), kSpinDelay);
    BindSpinToValue(*spin, m_level, kMinLevel, kMaxLevel, [this] { ShowLevel(); });

    m_level = static_cast<std::uint16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningPercent));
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
    // A level within the spin range, 0 to 99, passes through the signed 16-bit type unchanged.
    SetFatWarningLevel(static_cast<std::int16_t>(m_level));
    CDialog::OnOK();
}
