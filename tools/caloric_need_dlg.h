// SPDX-License-Identifier: GPL-3.0-or-later
// Daily caloric need and nutrient requirements from age, ideal weight and
// activity level; its answers are the source of the reference intake.
#pragma once

#include <cstdint>

#include "controls/dialog.h"

class CCaloricNeedDlg : public CDialog {
    Q_OBJECT
public:
    explicit CCaloricNeedDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowValues();

    std::uint16_t m_idealWeight = 0;
    std::uint16_t m_age = 0;
    std::uint16_t m_activity = 0;
};
