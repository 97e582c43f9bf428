// SPDX-License-Identifier: GPL-3.0-or-later
// Body mass index from weight and height, charted against the average and
// the obese index of the chosen sex.
#pragma once

#include <cstdint>

#include "controls/graph_dialog.h"
#include "data/sex.h"

class CBodyMassIndexDlg : public CGraphDialog {
    Q_OBJECT
public:
    explicit CBodyMassIndexDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void SetUpChart();
    void OnSexChosen(Sex sex);
    void OnPrint();
    // Shows weight, height and index, and charts the index.
    void ShowMeasurements();
    void RefreshChart();

    std::uint16_t m_weight = 0;  // pounds or kilograms
    std::uint16_t m_height = 0;  // inches or centimetres
    float m_bmi = 0.0f;
    Sex m_sex = Sex::male;
};
