// SPDX-License-Identifier: GPL-3.0-or-later
// The energy an activity spends for a body weight and duration, how often it
// would have to be repeated to lose a pound (or a kilogram), and the
// favourite activity.
#pragma once

#include <cstdint>

#include "controls/dialog.h"

class CCaloricExpenditureDlg : public CDialog {
    Q_OBJECT
public:
    explicit CCaloricExpenditureDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static constexpr std::int16_t kNoActivity = -1;

    void OnActivityChanged();
    void OnSetFavoriteActivity();
    void ShowValues();

    std::uint16_t m_weight = 0;  // pounds or kilograms
    std::uint16_t m_duration = 0;
    std::int16_t m_activity = kNoActivity;
};
