// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/caloric_expenditure_dlg.h"

#include <QAbstractButton>
#include <QListWidget>

#include <optional>

#include "controls/shown_language.h"
#include "controls/spin_binding.h"
#include "controls/spin_button.h"
#include "controls/ui_text.h"
#include "data/activities.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/strings/string_ids.h"

using namespace figurel::ids::caloric_expenditure;

// Works out the energy an activity costs and keeps the result current while the user changes
// weight, duration or activity. OnInitDialog loads the stored answers into the members, then ties
// the spins and the list to them; a change of any of them ends in ShowValues, which recomputes the
// results from the members. OnOK writes the members back, while the favourite activity is stored
// by its own button. A list row doubles as the activity's number, and kNoActivity stands for an
// empty selection.
CCaloricExpenditureDlg::CCaloricExpenditureDlg(QWidget* parent) : CDialog(IDD, parent) {}

bool CCaloricExpenditureDlg::OnInitDialog()
{
    CenterWindow();
    const CProfileFile profile = ProgramProfile();
    m_weight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CalExpCurrentWeight, BodyUnitsShown()));
    m_duration = static_cast<std::uint16_t>(ReadSetting(profile, Setting::CalExpDuration));

    auto* list = Item<QListWidget>(IDC_ACTIVITIES);
    // Rows are added in activity order, because the row number is later passed to ActivityFactor
    // and stored; sorting the list would break that.
    for (int row = 0; row < kActivityCount; ++row)
        list->addItem(UiWords(ActivityName(row)));
    m_activity = static_cast<std::int16_t>(ReadSetting(profile, ActivitySetting::CalExpActivity, kActivityCount));
    list->setCurrentRow(m_activity);

    // Connected after setCurrentRow, so the first selection does not run OnActivityChanged; the
    // ShowValues below fills the first display.
    connect(list, &QListWidget::itemSelectionChanged, this, &CCaloricExpenditureDlg::OnActivityChanged);
    connect(Item<QAbstractButton>(IDC_SETFAVORITE), &QAbstractButton::clicked, this,
            &CCaloricExpenditureDlg::OnSetFavoriteActivity);
    const auto show = [this] { ShowValues(); };
    const SettingBounds weights = SettingRange(Setting::CalExpCurrentWeight, BodyUnitsShown());
    const SettingBounds durations = SettingRange(Setting::CalExpDuration);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINWEIGHT), m_weight, weights.low, weights.high, show);
    BindSpinToValue(*Item<CSpinButton>(IDC_SPINDURATION), m_duration, durations.low, durations.high, show);
    ShowValues();
    return true;
}

void CCaloricExpenditureDlg::OnActivityChanged()
{
    // Ctrl+click can leave the list with no row selected.
    const auto* list = Item<QListWidget>(IDC_ACTIVITIES);
    // Asks for the selection and not the current row, which Qt can keep on an item that is no
    // longer selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    m_activity = selected.isEmpty() ? kNoActivity : static_cast<std::int16_t>(list->row(selected.first()));
    ShowValues();
}

void CCaloricExpenditureDlg::OnSetFavoriteActivity()
{
    // With no row selected this stores -1, which reads back as no favourite.
    CProfileFile profile = ProgramProfile();
    // Stored at the click, so leaving the dialog without OK does not undo it.
    WriteSetting(profile, ActivitySetting::FavoriteActivity, m_activity);
}

void CCaloricExpenditureDlg::ShowValues()
{
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_weight));
    SetDlgItemText(IDC_TEXTDURATION, QString::number(m_duration));
    // With no activity chosen nothing is spent.
    const auto pounds = static_cast<std::uint16_t>(
        StoredValueFor(ProgramProfile(), Setting::CalExpCurrentWeight, BodyUnitsShown(), m_weight));
    // The calculation takes pounds whatever unit is shown. The test also keeps -1 from reaching
    // ActivityFactor.
    const std::int32_t energy =
        m_activity == kNoActivity ? 0 : ExpendedEnergy(pounds, m_duration, ActivityFactor(m_activity));
    SetDlgItemText(IDC_ENERGY, QString::fromStdString(LongText(energy)));
    // An empty result means there is no count to show, and the text for an unknown count is used.
    const std::optional<double> count = RepeatCount(energy, BodyUnitsShown());
    SetDlgItemText(IDC_REPEATCOUNT, count ? UiText(figurel::strings::kRepeatTimes)
                                                .arg(ShownNumber(QString::fromStdString(OneDecimalText(*count))))
                                          : UiText(figurel::strings::kRepeatUnknown));
}

void CCaloricExpenditureDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    WriteSetting(profile, Setting::CalExpCurrentWeight, BodyUnitsShown(), m_weight);
    WriteSetting(profile, Setting::CalExpDuration, m_duration);
    // "Activity" has no value for none: -1 would read back as the last row,
    // so without a selection the stored row stays as it was.
    if (m_activity != kNoActivity)
        WriteSetting(profile, ActivitySetting::CalExpActivity, m_activity);
    CDialog::OnOK();
}
