// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/graph_dialog.h"

#include <stdexcept>
#include <string>

#include "controls/graph_control.h"
#include "res/strings/string_table.h"

namespace {

// Turns graph properties into calls on the chart controls, in two steps. SetGraph looks up the
// property's name in the string table by its enum number and passes it to the virtual
// SetGraphProperty. That finds the control by id and sets the property, so an override sees each
// SetGraph call before the control does.
std::string NameOf(GraphProperty property)
{
    return LoadString(static_cast<unsigned>(property));
}

}  // namespace

void CGraphDialog::SetGraph(int graphId, GraphProperty property, int value)
{
    // The name is a temporary string that lives until this call returns; an override that keeps
    // the view must copy it.
    SetGraphProperty(graphId, NameOf(property), value);
}

void CGraphDialog::SetGraph(int graphId, GraphProperty property, float value)
{
    SetGraphProperty(graphId, NameOf(property), value);
}

void CGraphDialog::SetGraph(int graphId, GraphProperty property, const QString& text)
{
    SetGraphProperty(graphId, NameOf(property), text);
}

void CGraphDialog::SetGraphProperty(int graphId, std::string_view name, int value)
{
    Graph(graphId).SetProperty(name, value);
}

void CGraphDialog::SetGraphProperty(int graphId, std::string_view name, float value)
{
    Graph(graphId).SetProperty(name, value);
}

void CGraphDialog::SetGraphProperty(int graphId, std::string_view name, const QString& text)
{
    Graph(graphId).SetProperty(name, text);
}

CGraphControl& CGraphDialog::Graph(int graphId) const
{
    auto* graph = Item<CGraphControl>(graphId);
    // The templates are fixed data: a missing graph is a programming error.
    if (!graph)
        throw std::logic_error("dialog " + std::to_string(TemplateId()) + " has no graph " + std::to_string(graphId));
    return *graph;
}
