/*
 * Fills the about box as it opens. The constructor only stores the function that supplies the
 * system facts; OnInitDialog calls it once and turns the result into texts for three controls,
 * worded by the string table.
 */
#include "app/about_dlg.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "res/strings/string_table.h"

namespace {

constexpr unsigned kAboutTemplate = 100;
constexpr unsigned IDS_UNAVAILABLE = 18;
constexpr unsigned IDS_DISK_FREE = 19;
constexpr unsigned IDS_NO_COPROCESSOR = 20;
constexpr unsigned IDS_COPROCESSOR = 21;
constexpr unsigned IDS_MEMORY_FREE = 22;

// Whole kilobytes through the text's "%lu"; where unsigned long is narrower
// than the count, the most it holds rather than a wrapped small number.
QString KilobytesText(unsigned format, std::uint64_t bytes)
{
    const std::uint64_t kilobytes =
        std::min<std::uint64_t>(bytes / 1024, std::numeric_limits<unsigned long>::max());
    // The format's length is not known here, so snprintf cuts the text to 79 bytes and still ends
    // it. 1,572,864 bytes show as 1536, and anything under 1024 as 0.
    char text[80];
    std::snprintf(text, sizeof text, LoadString(format).c_str(), static_cast<unsigned long>(kilobytes));
    return QString::fromUtf8(text);
}

QString KilobytesOrUnavailable(unsigned format, const std::optional<std::uint64_t>& bytes)
{
    // Only a missing value counts as unavailable; a count of 0 is shown as a number.
    return bytes ? KilobytesText(format, *bytes) : QString::fromStdString(LoadString(IDS_UNAVAILABLE));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner, SystemFactsProvider facts)
    : CDialog(kAboutTemplate, owner), m_facts(std::move(facts))
{
}

bool CAboutDlg::OnInitDialog()
{
    CenterWindow();
    m_icon.SubclassDlgItem(IDC_ICON, *this);

    const CSystemFacts facts = m_facts();
    SetDlgItemText(IDC_FREE_MEMORY, KilobytesOrUnavailable(IDS_MEMORY_FREE, facts.freeMemoryBytes));
    SetDlgItemText(IDC_COPROCESSOR,
                   QString::fromStdString(LoadString(facts.coprocessor ? IDS_COPROCESSOR : IDS_NO_COPROCESSOR)));
    SetDlgItemText(IDC_DISK_SPACE, KilobytesOrUnavailable(IDS_DISK_FREE, facts.freeDiskBytes));
    return true;
}
