#include "prefs/intake_preference_dlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "controls/command_3d.h"
#include "data/profile_file.h"
#include "data/reference_intake.h"
#include "data/settings.h"
#include "res/strings/string_table.h"

namespace {

// Edit fields from 224 (energy) to 227 (fat) and to 231 to 234; "Use RDA"
// buttons 238 to 241, all in nutrient order from energy.
constexpr int kFirstFromField = 224;
constexpr int kFirstToField = 231;
constexpr int kFirstUseRdaButton = 238;

int FromField(int nutrient) { return kFirstFromField + nutrient - kFirstBoundedNutrient; }
int ToField(int nutrient) { return kFirstToField + nutrient - kFirstBoundedNutrient; }
int UseRdaButton(int nutrient) { return kFirstUseRdaButton + nutrient - kFirstBoundedNutrient; }

constexpr std::int32_t kMinIntake = 0, kMaxIntake = 999999;

// The framework's data exchange messages.
constexpr unsigned IDS_PARSE_INT = 61712;
constexpr unsigned IDS_PARSE_INT_RANGE = 61713;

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
    : CDialog(137, parent), m_referenceIntakeSource(std::move(referenceIntake))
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
        message = QString::fromStdString(LoadString(IDS_PARSE_INT));
    else if (*number < kMinIntake || *number > kMaxIntake)
        message = QString::fromStdString(LoadString(IDS_PARSE_INT_RANGE)).arg(kMinIntake).arg(kMaxIntake);
    if (!message.isEmpty()) {
        QMessageBox(QMessageBox::Warning, QApplication::applicationName(), message, QMessageBox::Ok, this).exec();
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
