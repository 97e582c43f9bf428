// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the program's icon and name, and how much
// memory and disk space are free and whether there is a maths coprocessor.
#pragma once

#include "app/system_facts.h"
#include "controls/dialog.h"
#include "controls/icon_button.h"

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    // The facts are asked for when the dialog opens.
    explicit CAboutDlg(QWidget* owner = nullptr, SystemFactsProvider facts = ReadSystemFacts);

protected:
    // Centred over its owner, with the icon drawn on its button.
    bool OnInitDialog() override;

private:
    SystemFactsProvider m_facts;
    CIconButton m_icon;
};
