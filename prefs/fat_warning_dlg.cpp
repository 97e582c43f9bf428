#include "prefs/fat_warning_dlg.h"

#include <algorithm>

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
constexpr unsigned IDS_DELAY = 20034;
constexpr int kSpinDelay = 50;

}  // namespace

CFatWarningDlg::CFatWarningDlg(QWidget* parent) : CDialog(116, parent) {}

bool CFatWarningDlg::OnInitDialog()
{
    CenterWindow();
    auto* spin = Item<CSpinButton>(IDC_SPINFAT);
    spin->SetProperty(LoadString(IDS_DELAY), kSpinDelay);
    connect(spin, &CSpinButton::SpinUp, this, [this] { Step(+1); });
    connect(spin, &CSpinButton::SpinDown, this, [this] { Step(-1); });

    m_level = static_cast<std::uint16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningPercent));
    ShowLevel();
    return true;
}

void CFatWarningDlg::Step(int step)
{
    m_level = static_cast<std::uint16_t>(std::clamp(m_level + step, kMinLevel, kMaxLevel));
    ShowLevel();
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
    CDialog::OnOK();
}
