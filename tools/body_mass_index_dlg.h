// Body mass index from weight and height, charted against the average and
// the obese index of the chosen sex.
#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

#include "controls/dialog.h"

class CBodyMassIndexDlg : public CDialog {
    Q_OBJECT
public:
    explicit CBodyMassIndexDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

    // Every property the dialog gives its chart goes through here, so a test
    // can see them in order (and keep "DrawMode" 5 from opening the print
    // dialog).
    virtual void SetGraphProperty(std::string_view name, int value);
    virtual void SetGraphProperty(std::string_view name, float value);
    virtual void SetGraphProperty(std::string_view name, const QString& text);

private:
    void SetUpChart();
    void OnSexChosen(std::int16_t sex);
    void OnPrint();
    // Shows weight, height and index, and charts the index.
    void ShowMeasurements();
    void RefreshChart();

    std::uint16_t m_weight = 0;  // pounds
    std::uint16_t m_height = 0;  // inches
    float m_bmi = 0.0f;
    std::int16_t m_sex = 1;      // 1 male, 0 female
};
