// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dlg.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "controls/ui_text.h"
#include "res/dialogs/ids/about.h"
#include "res/strings/string_ids.h"

using namespace figurel::ids::about;
namespace strings = figurel::strings;

namespace {

// Whole kilobytes in place of the shown text's "%lu"; where unsigned long is
// narrower than the count, the most it holds rather than a wrapped small
// number. The text is never a format: a translation cannot misread it.
QString KilobytesText(unsigned format, std::uint64_t bytes)
{
    const std::uint64_t kilobytes =
        std::min<std::uint64_t>(bytes / 1024, std::numeric_limits<unsigned long>::max());
    return UiText(format).replace(QLatin1String("%lu"), QString::number(static_cast<unsigned long>(kilobytes)));
}

QString KilobytesOrUnavailable(unsigned format, const std::optional<std::uint64_t>& bytes)
{
    return bytes ? KilobytesText(format, *bytes) : UiText(strings::kUnavailable);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner, SystemFactsProvider facts)
    : CDialog(IDD, owner), m_facts(std::move(facts))
{
}

bool CAboutDlg::OnInitDialog()
{
    CenterWindow();
    m_icon.SubclassDlgItem(IDC_ICON, *this);
    // A picture only: it reads as the program it shows.
    GetDlgItem(IDC_ICON)->setAccessibleName(AppTitle());

    const CSystemFacts facts = m_facts();
    SetDlgItemText(IDC_FREE_MEMORY, KilobytesOrUnavailable(strings::kMemoryFree, facts.freeMemoryBytes));
    SetDlgItemText(IDC_COPROCESSOR,
                   UiText(facts.coprocessor ? strings::kCoprocessor : strings::kNoCoprocessor));
    SetDlgItemText(IDC_DISK_SPACE, KilobytesOrUnavailable(strings::kDiskFree, facts.freeDiskBytes));
    return true;
}
