// SPDX-License-Identifier: GPL-3.0-or-later
// The daily intake ranges the user aims for, per nutrient; they colour the
// day view's %RDA bars.
#pragma once

#include <cstdint>
#include <functional>

#include "controls/dialog.h"
#include "data/intake_bounds.h"
#include "data/nutrients.h"

// The reference intake from the stored caloric need answers, without asking
// for them: prefs/ cannot reach the caloric need dialog, so when no answers
// are stored the intake comes from the values that dialog opens with.
CNutrients StoredReferenceIntake();

class CIntakePreferenceDlg : public CDialog {
    Q_OBJECT
public:
    // Where the reference intake for "Use RDA" comes from. A day view hands
    // in the one that runs the caloric need dialog until its answers are
    // stored.
    using ReferenceIntakeSource = std::function<CNutrients()>;

    explicit CIntakePreferenceDlg(QWidget* parent = nullptr,
                                  ReferenceIntakeSource referenceIntake = StoredReferenceIntake);

protected:
    bool OnInitDialog() override;
    // Stores the bounds, each pair in order, and makes them the shared ones.
    void OnOK() override;

private:
    // false writes the members into the eight edit fields. true reads and
    // checks the fields in tab order; the first wrong one is reported, keeps
    // the focus with its text selected, and the members stay as they were.
    bool UpdateData(bool saveAndValidate);
    // One field as a whole number in range; on failure it is reported and
    // left focused and selected for correction.
    bool ReadField(int id, std::int32_t& value);
    void UseRda(int nutrient);

    ReferenceIntakeSource m_referenceIntakeSource;
    IntakeBounds m_rda;
    IntakeBounds m_bounds;
};
