// SPDX-License-Identifier: GPL-3.0-or-later
// Where a day's or a food's energy comes from: the percent of energy from
// protein, carbohydrate and fat beside their grams. A popup that goes at the
// first key or click.
#pragma once

#include "controls/graph_dialog.h"

class QKeyEvent;
class QMouseEvent;

class CCaloricAnalysisDlg : public CGraphDialog {
    Q_OBJECT
public:
    // Charts what the caloric analysis hand-over names (see
    // data/caloric_analysis_handover.h) when it opens.
    explicit CCaloricAnalysisDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Dismiss();
};
