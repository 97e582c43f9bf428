// SPDX-License-Identifier: GPL-3.0-or-later
// A graph dialog that writes down, per graph, every property it gives its
// charts, and passes each on except the one that would open the print dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string_view>
#include <utility>

// A value as the log writes it: in full, unless a test compares against the
// rounded text a dialog shows.
struct PlainFloatText {
    QString operator()(float value) const { return QString::number(value); }
};

template <class Dialog, class FloatText = PlainFloatText>
class GraphCallLog : public Dialog {
public:
    using Dialog::Dialog;

    // "Name=value" in the order given since the last call.
    QStringList TakeCalls(int graphId) { return std::exchange(m_calls[graphId], {}); }

protected:
    void SetGraphProperty(int graphId, std::string_view name, int value) override
    {
        Record(graphId, name, QString::number(value));
        if (!(name == "DrawMode" && value == 5))
            Dialog::SetGraphProperty(graphId, name, value);
    }
    void SetGraphProperty(int graphId, std::string_view name, float value) override
    {
        Record(graphId, name, FloatText{}(value));
        Dialog::SetGraphProperty(graphId, name, value);
    }
    void SetGraphProperty(int graphId, std::string_view name, const QString& text) override
    {
        Record(graphId, name, text);
        Dialog::SetGraphProperty(graphId, name, text);
    }

private:
    void Record(int graphId, std::string_view name, const QString& value)
    {
        m_calls[graphId] << QString::fromUtf8(name.data(), qsizetype(name.size())) + u'=' + value;
    }

    std::map<int, QStringList> m_calls;
};
