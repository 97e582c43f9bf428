// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/intake_preference_dlg.h"

#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "controls/command_3d.h"
#include "controls/ui_text.h"
#include "data/profile_file.h"
#include "data/reference_intake.h"
#include "data/settings.h"
#include "res/dialogs/ids/intake_preference.h"
#include "res/strings/string_ids.h"

using namespace figurel::ids::intake_preference;

namespace {

// The fields and buttons of the bounded nutrients, from energy on.
constexpr int kFromFields[] = {IDC_FROMENERGY, IDC_FROMPROTEIN, IDC_FROMCARBOHYDRATE, IDC_FROMFAT};
constexpr int kToFields[] = {IDC_TOENERGY, IDC_TOPROTEIN, IDC_TOCARBOHYDRATE, IDC_TOFAT};
constexpr int kUseRdaButtons[] = {IDC_RDAENERGY, IDC_RDAPROTEIN, IDC_RDACARBOHYDRATE, IDC_RDAFAT};
static_assert(std::size(kFromFields) == kLastBoundedNutrient - kFirstBoundedNutrient + 1);
static_assert(std::size(kToFields) == std::size(kFromFields) && std::size(kUseRdaButtons) == std::size(kFromFields));

int FromField(int nutrient) { return kFromFields[nutrient - kFirstBoundedNutrient]; }
int ToField(int nutrient) { return kToFields[nutrient - kFirstBoundedNutrient]; }
int UseRdaButton(int nutrient) { return kUseRdaButtons[nutrient - kFirstBoundedNutrient]; }

constexpr std::int32_t kMinIntake = 0, kMaxIntake = 999999;

// Blanks around it, an optional sign and at least one digit. Long digit runs
// are held at a value beyond any range, so they are reported as out of range
// rather than as no integer at all.
std::optional<long long> ParseWholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        negative = trimmed[i++] == u'-';
    if (i == trimmed.size())
        return std::nullopt;
    constexpr long long kHeld = 1'000'000'000'000LL;
    long long magnitude = 0;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = std::min(kHeld, magnitude * 10 + (c.unicode() - u'0'));
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

CNutrients StoredReferenceIntake()
{
    CProfileFile profile = ProgramProfile();
    // GetReferenceIntake asks until answers are stored, so it is only handed
    // a question that is never put when they already are.
    if (ReadSetting(profile, Setting::ReferenceAge) != 0 && ReadSetting(profile, Setting::ReferenceIdealWeight) != 0)
        return GetReferenceIntake(profile, [] {});
    return ComputeReferenceIntake(static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedAge)),
                                  static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedIdealWeight)),
                                  static_cast<std::uint16_t>(ReadSetting(profile, Setting::CaloricNeedActivity)));
}

CIntakePreferenceDlg::CIntakePreferenceDlg(QWidget* parent, ReferenceIntakeSource referenceIntake)
    : CDialog(IDD, parent), m_referenceIntakeSource(std::move(referenceIntake))
{
}

bool CIntakePreferenceDlg::OnInitDialog()
{
    m_rda = RdaIntakeBounds(m_referenceIntakeSource());
    const CProfileFile profile = ProgramProfile();
    m_bounds = IsIntakePreferenceStored(profile) ? ReadIntakeBounds(profile, IntakeBoundsReader::kDialog) : m_rda;

    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i)
        connect(Item<CCommand3D>(UseRdaButton(i)), &CCommand3D::Click, this, [this, i] { UseRda(i); });
    UpdateData(false);
    CenterWindow();
    return true;
}

bool CIntakePreferenceDlg::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i) {
            SetDlgItemText(FromField(i), QString::number(m_bounds.from[i]));
            SetDlgItemText(ToField(i), QString::number(m_bounds.to[i]));
        }
        return true;
    }

    IntakeBounds entered;
    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i) {
        if (!ReadField(FromField(i), entered.from[i]) || !ReadField(ToField(i), entered.to[i]))
            return false;
    }
    m_bounds = entered;
    return true;
}

bool CIntakePreferenceDlg::ReadField(int id, std::int32_t& value)
{
    auto* field = Item<QLineEdit>(id);
    const std::optional<long long> number = ParseWholeNumber(field->text());
    QString message;
    if (!number)
        message = UiText(figurel::strings::kParseInt);
    else if (*number < kMinIntake || *number > kMaxIntake)
        message = UiText(figurel::strings::kParseIntRange).arg(kMinIntake).arg(kMaxIntake);
    if (!message.isEmpty()) {
        QMessageBox(QMessageBox::Warning, AppTitle(), message, QMessageBox::Ok, this).exec();
        // After the message, so that its closing does not take the focus back.
        field->setFocus();
        field->selectAll();
        return false;
    }
    value = static_cast<std::int32_t>(*number);
    return true;
}

void CIntakePreferenceDlg::UseRda(int nutrient)
{
    m_bounds.from[nutrient] = m_rda.from[nutrient];
    m_bounds.to[nutrient] = m_rda.to[nutrient];
    // Every field is rewritten, so what was typed elsewhere since the last
    // exchange is replaced by the values held.
    UpdateData(false);
}

void CIntakePreferenceDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i) {
        if (m_bounds.from[i] > m_bounds.to[i])
            std::swap(m_bounds.from[i], m_bounds.to[i]);
    }
    CProfileFile profile = ProgramProfile();
    WriteIntakeBounds(profile, m_bounds);
    SetPreferredIntakeBounds(m_bounds);
    CDialog::OnOK();
}
