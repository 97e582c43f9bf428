// A dialog that fills its charts by named properties, all through one place,
// so a test can see every property in order (and keep "DrawMode" 5 from
// opening the print dialog).
#pragma once

#include <QString>

#include <string_view>

#include "controls/dialog.h"

class CGraphControl;

// The graph properties by the number of the string that names them.
enum class GraphProperty : unsigned {
    title = 20003,
    numPoints = 20005,
    labelText = 20006,
    data = 20007,
    drawMode = 20008,
    type = 20013,
    style = 20014,
    legendText = 20015,
    dataReset = 20016,
    printStyle = 20018,
};

// Values of "DrawMode".
inline constexpr int kGraphRedraw = 3;
inline constexpr int kGraphPrint = 5;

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
