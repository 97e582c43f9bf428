// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/weight_plan_dlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "controls/command_3d.h"
#include "controls/pictures/graph_button_picture.h"
#include "controls/shown_language.h"
#include "controls/spin_button.h"
#include "controls/ui_text.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "prefs/caloric_analysis_dlg.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::ids::weight_plan;

namespace {

// Builds a plan of day files and shows where the user's weight would go when eating like them.
// OnInitDialog loads weight, activity and days, works out the maintenance calories and then adds
// any start days; after that the buttons and spins drive the updates. m_plan keeps its days in
// step with the rows of the plan list, while m_maintenance and m_projection hold results that
// later updates and the print-out read. Maintenance therefore has to be refreshed before the
// projection, and the projection before the target weight.
constexpr int kWeightDelay = 100, kActivityDelay = 150, kDaysDelay = 100;

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A name as the file list shows it, spelt as the file system does.
std::string FileSystemName(const QString& shown)
{
    return QFile::encodeName(shown).toStdString();
}

// Null means nothing is selected. The selection is asked for rather than the current item, because
// a list can keep a current item after clearSelection, which OnRemove relies on.
QListWidgetItem* SelectedItem(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

}  // namespace

CWeightPlanDlg::CWeightPlanDlg(QWidget* parent) : CDialog(IDD, parent)
{
    Item<CCommand3D>(IDC_CMDGRAPH)->SetPicture(CaloricGraphPicture());
    Item<CCommand3D>(IDC_CMDGRAPH)->setAccessibleName(UiText(figurel::strings::kNamePlanGraph));
    // Its line reads "... lbs. in 30 days.", which names no label the spin could take.
    Item<CSpinButton>(IDC_SPINDAY)->setAccessibleName(UiText(figurel::strings::kNamePlanDays));

    connect(Item<QPushButton>(IDC_ADD), &QPushButton::clicked, this, &CWeightPlanDlg::OnAdd);
    connect(Item<QListWidget>(IDC_LISTFILES), &QListWidget::itemDoubleClicked, this, &CWeightPlanDlg::OnAdd);
    connect(Item<QPushButton>(IDC_REMOVE), &QPushButton::clicked, this, &CWeightPlanDlg::OnRemove);
    connect(Item<CCommand3D>(IDC_CMDGRAPH), &CCommand3D::Click, this, &CWeightPlanDlg::OnShowGraphs);
    connect(Item<QPushButton>(IDC_PRINTPLAN), &QPushButton::clicked, this, &CWeightPlanDlg::OnPrintPlan);

    // m_weight is held in the body units shown, so its range is asked for in those units too;
    // activity and days have no units.
    BindSpin(IDC_SPINWEIGHT, m_weight, SettingRange(Setting::PlanCurrentWeight, BodyUnitsShown()),
             &CWeightPlanDlg::OnWeightOrActivityChanged);
    BindSpin(IDC_SPINACTIVITY, m_activity, SettingRange(Setting::PlanActivityLevel),
             &CWeightPlanDlg::OnWeightOrActivityChanged);
    BindSpin(IDC_SPINDAY, m_days, SettingRange(Setting::PlanDays), &CWeightPlanDlg::OnDaysChanged);
}

bool CWeightPlanDlg::OnInitDialog()
{
    CenterWindow();
    FillDayFileList();

    const CProfileFile profile = ProgramProfile();
    m_weight = static_cast<std::uint16_t>(ReadSetting(profile, Setting::PlanCurrentWeight, BodyUnitsShown()));
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_weight));
    SetSpinProperties(IDC_SPINWEIGHT, kWeightDelay);

    m_activity = static_cast<std::uint16_t>(ReadSetting(profile, Setting::PlanActivityLevel));
    SetDlgItemText(IDC_TEXTACTIVITY, QString::number(m_activity));
    SetSpinProperties(IDC_SPINACTIVITY, kActivityDelay);

    SetDlgItemText(IDC_MAINTENANCE, QString::number(ComputeMaintenanceCalories()));

    m_days = static_cast<std::uint16_t>(ReadSetting(profile, Setting::PlanDays));
    SetDlgItemText(IDC_TEXTDAYS, QString::number(m_days));
    SetSpinProperties(IDC_SPINDAY, kDaysDelay);

    ClearProjection();
    EnablePrintPlan();
    // Start days come last because AddDay projects at once from m_weight, m_maintenance and
    // m_days. The row shows the bare file name, while m_plan gets the whole path.
    for (const QString& path : m_startDays)
        AddDay(QFileInfo(path).fileName(), FileSystemName(path));
    return true;
}

void CWeightPlanDlg::OnOK()
{
    CProfileFile profile = ProgramProfile();
    // The weight goes back with the same units argument it was read with, as m_weight is a figure
    // in shown units rather than in pounds.
    WriteSetting(profile, Setting::PlanCurrentWeight, BodyUnitsShown(), m_weight);
    WriteSetting(profile, Setting::PlanActivityLevel, m_activity);
    WriteSetting(profile, Setting::PlanDays, m_days);
    CDialog::OnOK();
}

void CWeightPlanDlg::FillDayFileList()
{
    const std::string pattern(figurel::res::FindString(figurel::strings::kDayFilePattern).value_or("*.*"));
    // Plain files only: no folders, hidden files or devices.
    const QStringList names = QDir::current().entryList({Text(pattern)}, QDir::Files);
    // The names carry no folder, so OnAdd's later use of them depends on the current directory
    // staying the same.
    Item<QListWidget>(IDC_LISTFILES)->addItems(names);  // the list sorts them
}

// The lambdas keep a reference to value, so it must live as long as the connections do; the
// callers pass members of this dialog. The range is copied and stays as it was when the spin was
// bound.
void CWeightPlanDlg::BindSpin(int id, std::uint16_t& value, SettingBounds range, void (CWeightPlanDlg::*changed)())
{
    // At a bound a press changes nothing, not even a text.
    auto* spin = Item<CSpinButton>(id);
    connect(spin, &CSpinButton::SpinUp, this, [this, &value, range, changed] {
        if (value < range.high) {
            ++value;
            (this->*changed)();
        }
    });
    connect(spin, &CSpinButton::SpinDown, this, [this, &value, range, changed] {
        if (value > range.low) {
            --value;
            (this->*changed)();
        }
    });
    // Qt runs slots in the order they were connected, so these notices go out after the steps
    // above and find value already changed.
    connect(spin, &CSpinButton::SpinUp, spin, &CSpinButton::NotifyValueChanged);
    connect(spin, &CSpinButton::SpinDown, spin, &CSpinButton::NotifyValueChanged);
    const auto set = [this, &value, range, changed](int wanted) {
        // Clamping happens on the int, before narrowing. Cast first, a wanted 70000 would wrap to
        // 4464 and could pass as a value in range.
        value = static_cast<std::uint16_t>(std::clamp<int>(wanted, range.low, range.high));
        (this->*changed)();
    };
    spin->SetValue({[&value] { return int{value}; }, set, range.low, range.high, 1});
}

void CWeightPlanDlg::SetSpinProperties(int id, int delay)
{
    auto* spin = Item<CSpinButton>(id);
    spin->SetProperty(LoadString(figurel::strings::kDelay), delay);
    spin->SetProperty(LoadString(figurel::strings::kSpinOrientation), 1);
    spin->SetProperty(LoadString(figurel::strings::kBorderThickness), 1);
    spin->SetProperty(LoadString(figurel::strings::kTdThickness), 2);
}

void CWeightPlanDlg::OnAdd()
{
    const QListWidgetItem* selected = SelectedItem(*Item<QListWidget>(IDC_LISTFILES));
    if (selected)
        AddDay(selected->text(), FileSystemName(selected->text()));
}

void CWeightPlanDlg::AddDay(const QString& shown, const std::string& file)
{
    // A full plan ignores the request without a message.
    if (m_plan.IsFull())
        return;
    // A file that holds no day stays out of the plan, which would otherwise
    // count it as a day with nothing eaten.
    const DayFileStatus status = m_plan.Add(file);
    if (!status.Ok()) {
        QMessageBox(QMessageBox::Warning, AppTitle(), Text(UiFormat(status.messageId, {file})),
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    // The row is added only once m_plan has accepted the day, so a refused file cannot shift rows
    // against days.
    Item<QListWidget>(IDC_LISTPLAN)->addItem(shown);
    UpdatePlanTotals();
    UpdateProjection();
    EnablePrintPlan();
}

void CWeightPlanDlg::OnRemove()
{
    auto* plan = Item<QListWidget>(IDC_LISTPLAN);
    QListWidgetItem* selected = SelectedItem(*plan);
    if (!selected)
        return;
    // The row has to be read while the item is still in the list, since it is also the index of
    // the day in m_plan.
    const int row = plan->row(selected);
    // takeItem hands ownership to the caller, so the item must be deleted here.
    delete plan->takeItem(row);
    plan->clearSelection();  // the next Remove waits for the user's choice
    m_plan.Remove(static_cast<std::size_t>(row));
    UpdatePlanTotals();
    UpdateProjection();
    EnablePrintPlan();
}

void CWeightPlanDlg::OnShowGraphs()
{
    const QListWidget& plan = *Item<QListWidget>(IDC_LISTPLAN);
    const QListWidgetItem* selected = SelectedItem(plan);
    if (!selected) {
        QMessageBox(QMessageBox::NoIcon, AppTitle(), QCoreApplication::translate("CWeightPlanDlg", "Please select an item in your plan first."),
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    // The file is looked up by row in m_plan, not taken from the row's text, because a start day's
    // text lacks its folder.
    const std::string& file = m_plan.Days().at(static_cast<std::size_t>(plan.row(selected))).file;
    CCaloricAnalysisDlg(CCaloricAnalysisSubject::DayFile(file), this).DoModal();
}

// Serves both spins, so it rewrites both texts whichever one moved. ComputeMaintenanceCalories
// must run before UpdateProjection, which reads the m_maintenance it stores.
void CWeightPlanDlg::OnWeightOrActivityChanged()
{
    SetDlgItemText(IDC_TEXTWEIGHT, QString::number(m_weight));
    SetDlgItemText(IDC_TEXTACTIVITY, QString::number(m_activity));
    SetDlgItemText(IDC_MAINTENANCE, QString::number(ComputeMaintenanceCalories()));
    UpdateProjection();
}

// A new number of days redraws only the target, from the difference already held in m_projection.
// With an empty plan there is no projection, and the target stays blank.
void CWeightPlanDlg::OnDaysChanged()
{
    SetDlgItemText(IDC_TEXTDAYS, QString::number(m_days));
    if (m_plan.DayCount() > 0)
        UpdateTargetWeight();
}

// Converts the shown weight to pounds for the shared formula, then both stores and returns the
// result, so calling it for the text also refreshes what UpdateProjection and Printout use.
std::int16_t CWeightPlanDlg::ComputeMaintenanceCalories()
{
    const auto pounds = static_cast<std::uint16_t>(
        StoredValueFor(ProgramProfile(), Setting::PlanCurrentWeight, BodyUnitsShown(), m_weight));
    // The leading :: picks the free function; without it the member of the same name would hide
    // it.
    m_maintenance = ::ComputeMaintenanceCalories(pounds, m_activity);
    return m_maintenance;
}

void CWeightPlanDlg::UpdatePlanTotals()
{
    ShowDayCount(m_plan.DayCount());
    if (m_plan.DayCount() == 0)
        return;  // UpdateProjection empties the averages
    const CNutrients average = m_plan.Average();
    SetDlgItemText(IDC_AVERAGEENERGY, QString::number(average[kEnergy]));
    SetDlgItemText(IDC_AVERAGEFAT, QString::number(average.PercentFromFat()));
}

void CWeightPlanDlg::UpdateProjection()
{
    if (m_plan.DayCount() == 0) {
        ClearProjection();
        return;
    }
    // Passing the same units as UpdateTargetWeight keeps the weight and the projected changes on
    // one scale.
    m_projection = ProjectWeight(m_weight, m_maintenance, m_plan.Average()[kEnergy], m_days, BodyUnitsShown());
    SetDlgItemText(IDC_DIRECTION, UiWords(std::string(DirectionText(m_projection.gain))));
    SetDlgItemText(IDC_PERWEEK, ShownNumber(Text(OneDecimalText(m_projection.perWeek))));
    SetDlgItemText(IDC_PERMONTH, ShownNumber(Text(OneDecimalText(m_projection.perMonth))));
    SetDlgItemText(IDC_PERQUARTER, ShownNumber(Text(OneDecimalText(m_projection.perQuarter))));
    // The target is computed again and shown there, so a changed plan and a changed number of days
    // take the same path to the text.
    UpdateTargetWeight();
}

void CWeightPlanDlg::UpdateTargetWeight()
{
    m_projection.target = ProjectTargetWeight(m_weight, m_projection.difference, m_days, BodyUnitsShown());
    SetDlgItemText(IDC_TARGET, ShownNumber(Text(OneDecimalText(m_projection.target))));
}

// The plan's list is named by the words around it, the number with them.
void CWeightPlanDlg::ShowDayCount(std::size_t days)
{
    const QString count = QString::number(days);
    SetDlgItemText(IDC_DAYCOUNT, count);
    Item<QListWidget>(IDC_LISTPLAN)->setAccessibleName(UiText(figurel::strings::kNamePlanList).arg(count));
}

void CWeightPlanDlg::ClearProjection()
{
    // The direction word stays as it was.
    m_projection = {};
    // The count is given as 0 rather than read from m_plan, so this method suits only an empty
    // plan.
    ShowDayCount(0);
    for (int id : {IDC_AVERAGEENERGY, IDC_AVERAGEFAT, IDC_PERWEEK, IDC_PERMONTH, IDC_PERQUARTER, IDC_TARGET})
        SetDlgItemText(id, QString());
}

// Gathers the figures behind the dialog's texts, taking maintenance and projection as last
// computed rather than projecting again. It averages without checking for days; OnPrintPlan, its
// caller, does that first.
CWeightPlanPrintout CWeightPlanDlg::Printout() const
{
    CWeightPlanPrintout printout;
    for (const CWeightPlan::Day& day : m_plan.Days())
        printout.entries.push_back(day.file);
    printout.units = BodyUnitsShown();
    printout.weight = m_weight;
    printout.activity = m_activity;
    printout.maintenance = m_maintenance;
    const CNutrients average = m_plan.Average();
    printout.averageEnergy = average[kEnergy];
    printout.fatPercent = static_cast<std::int16_t>(average.PercentFromFat());
    printout.gain = m_projection.gain;
    printout.perWeek = m_projection.perWeek;
    printout.perMonth = m_projection.perMonth;
    printout.perQuarter = m_projection.perQuarter;
    printout.target = m_projection.target;
    printout.days = m_days;
    return printout;
}

void CWeightPlanDlg::OnPrintPlan()
{
    if (m_plan.DayCount() > 0)
        PrintWeightPlan(Printout(), this);
}

// Has to be called after each change to m_plan, as AddDay and OnRemove do; nothing else updates
// the button.
void CWeightPlanDlg::EnablePrintPlan()
{
    Item<QPushButton>(IDC_PRINTPLAN)->setEnabled(m_plan.DayCount() > 0);
}
