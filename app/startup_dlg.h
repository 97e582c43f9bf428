// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up banner (dialog 129): the program's icon, name and version
// and a notice, shown over the main window while the program settles.
#pragma once

#include "controls/dialog.h"
#include "controls/icon_button.h"

class CStartupDlg : public CDialog {
    Q_OBJECT
public:
    explicit CStartupDlg(QWidget* owner);

protected:
    // Centred over its owner (over the screen without one), with the icon
    // drawn on button 130.
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    CIconButton m_icon;
};
