// SPDX-License-Identifier: GPL-3.0-or-later
// Projects how weight changes when one eats, on average, like a set of saved
// days: the current weight and activity level give the calories that keep
// the weight, the days of the plan the average intake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QStringList>

#include "controls/dialog.h"
#include "data/settings.h"
#include "data/weight_plan.h"
#include "print/weight_plan_printout.h"

class CWeightPlanDlg : public CDialog {
    Q_OBJECT
public:
    explicit CWeightPlanDlg(QWidget* parent = nullptr);

    // Days, by path, that the plan starts with, each added as Add to Plan
    // adds a day; call before the dialog runs.
    void StartWithDays(const QStringList& paths) { m_startDays = paths; }

protected:
    bool OnInitDialog() override;
    // "&Done": the weight, activity level and days are kept for next time.
    void OnOK() override;

private:
    void FillDayFileList();
    // Steps value by one within range on the spin's events, then calls changed.
    void BindSpin(int id, std::uint16_t& value, SettingBounds range, void (CWeightPlanDlg::*changed)());
    void SetSpinProperties(int id, int delay);

    void OnAdd();
    // Adds file, shown in the plan as shown, by the plan's rules.
    void AddDay(const QString& shown, const std::string& file);
    void OnRemove();
    void OnShowGraphs();
    void OnWeightOrActivityChanged();
    void OnDaysChanged();

    std::int16_t ComputeMaintenanceCalories();
    // Shows the day count, and with days the average intake and fat content.
    void UpdatePlanTotals();
    void UpdateProjection();
    void UpdateTargetWeight();
    void ClearProjection();
    void ShowDayCount(std::size_t days);
    void EnablePrintPlan();
    // "&Print Plan": the plan as the dialog shows it, on the default printer.
    void OnPrintPlan();
    CWeightPlanPrintout Printout() const;

    std::uint16_t m_weight = 0;
    std::uint16_t m_activity = 0;
    std::uint16_t m_days = 0;
    std::int16_t m_maintenance = 0;
    CWeightPlan m_plan;
    CWeightProjection m_projection;  // of a plan with days
    QStringList m_startDays;
};
