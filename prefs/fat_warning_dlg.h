// SPDX-License-Identifier: GPL-3.0-or-later
// The percentage of calories from fat above which foods are flagged.
#pragma once

#include <cstdint>

#include "controls/dialog.h"

class CFatWarningDlg : public CDialog {
    Q_OBJECT
public:
    explicit CFatWarningDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    // Stores the level and makes it the shared one at once, so the day view
    // and the next print-out use it without being reopened.
    void OnOK() override;

private:
    void ShowLevel();

    std::uint16_t m_level = 0;
};
