// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that fills its charts by named properties, all through one place,
// so a test can see every property in order (and keep kGraphPrint from
// opening the print dialog).
#pragma once

#include <QString>

#include <string_view>

#include "controls/dialog.h"
#include "controls/graph_control.h"
#include "res/strings/string_ids.h"

// The graph properties by the number of the string that names them.
enum class GraphProperty : unsigned {
    title = figurel::strings::kGraphTitle,
    numPoints = figurel::strings::kNumPoints,
    labelText = figurel::strings::kLabelText,
    data = figurel::strings::kGraphData,
    drawMode = figurel::strings::kDrawMode,
    type = figurel::strings::kGraphType,
    style = figurel::strings::kGraphStyle,
    legendText = figurel::strings::kLegendText,
    dataReset = figurel::strings::kDataReset,
    printStyle = figurel::strings::kPrintStyle,
};

class CGraphDialog : public CDialog {
    Q_OBJECT
public:
    using CDialog::CDialog;

protected:
    void SetGraph(int graphId, GraphProperty property, int value);
    void SetGraph(int graphId, GraphProperty property, float value);
    void SetGraph(int graphId, GraphProperty property, const QString& text);

    virtual void SetGraphProperty(int graphId, std::string_view name, int value);
    virtual void SetGraphProperty(int graphId, std::string_view name, float value);
    virtual void SetGraphProperty(int graphId, std::string_view name, const QString& text);

private:
    CGraphControl& Graph(int graphId) const;
};
