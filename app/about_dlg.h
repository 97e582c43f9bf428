// The about box (dialog 100): the program's icon and name, and how much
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

    enum : int { IDC_ICON = 130, IDC_FREE_MEMORY = 131, IDC_COPROCESSOR = 134, IDC_DISK_SPACE = 135 };

protected:
    // Centred over its owner, with the icon drawn on button 130.
    bool OnInitDialog() override;

private:
    SystemFactsProvider m_facts;
    CIconButton m_icon;
};
