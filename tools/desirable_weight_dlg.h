// SPDX-License-Identifier: GPL-3.0-or-later
// Recommended weight from height, sex and body frame.
#pragma once

#include <cstdint>

#include "controls/dialog.h"
#include "data/sex.h"

class CDesirableWeightDlg : public CDialog {
    Q_OBJECT
public:
    explicit CDesirableWeightDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowHeight();
    void ShowFrame();
    void ShowRecommendedWeight();

    std::uint16_t m_height = 0;  // inches or centimetres
    std::uint16_t m_frame = 0;   // 0 small, 1 medium, 2 large
    Sex m_sex = Sex::male;
};
