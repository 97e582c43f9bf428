// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/caloric_analysis_dlg.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <iterator>
#include <utility>

#include "controls/graph_control.h"
#include "controls/ui_text.h"
#include "data/day_file.h"
#include "data/food_table.h"
#include "data/nutrients.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/strings/string_ids.h"

using namespace figurel::ids::caloric_analysis;

namespace {

constexpr int kParts[] = {kProtein, kCarbohydrate, kFat};
constexpr int kPartCount = static_cast<int>(std::size(kParts));

struct Subject {
    CNutrients totals;
    QString text;
};

Subject FindSubject(const CCaloricAnalysisSubject& subject)
{
    using Kind = CCaloricAnalysisSubject::Kind;
    if (subject.kind == Kind::kDay)
        return {subject.record, UiText(figurel::strings::kCurrentDay)};
    if (subject.kind == Kind::kFoodItem)
        return {subject.record, UiText(figurel::strings::kFoodItem)};
    // A file that opens but holds no day is charted as an empty day, like one
    // that cannot be opened: a message from inside this popup would only get
    // in the way, and the title still names the file.
    const CNutrients totals = LoadDayTotals(subject.dayFile).value_or(CNutrients{});
    return {totals, QFile::decodeName(QByteArray::fromStdString(subject.dayFile))};
}

}  // namespace

CCaloricAnalysisDlg::CCaloricAnalysisDlg(CCaloricAnalysisSubject subject, QWidget* parent)
    : CGraphDialog(IDD, parent), m_subject(std::move(subject))
{
    // The window has no caption to be read by.
    setAccessibleName(UiText(figurel::strings::kNameCaloricAnalysis));
}

bool CCaloricAnalysisDlg::OnInitDialog()
{
    // The totals are charted at their full 32 bits, so a total above 32767
    // shows as it is rather than wrapped to a negative number.
    const Subject subject = FindSubject(m_subject);
    const CNutrients& totals = subject.totals;

    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::title, QString::number(totals[kEnergy]) + UiText(figurel::strings::kCalories));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromProtein()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromCarbohydrate()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromFat()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::drawMode, kGraphRedraw);
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::style, kGraphPercentPieStyle);
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::numPoints, kPartCount);
    // The pie tells its parts by the colours of the bars beside it; read out,
    // each slice is called by its nutrient.
    QStringList parts;
    for (int part : kParts)
        parts << UiText(figurel::strings::kFirstNutrientName + static_cast<unsigned>(part));
    auto* pie = Item<CGraphControl>(IDC_GRAPHDAYINFO);
    pie->SetSpokenNames(parts);

    SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::title, UiText(figurel::strings::kNutrientsFrom) + subject.text);
    SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::numPoints, kPartCount);
    for (int part : kParts)
        SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::labelText,
                 UiText(figurel::strings::kFirstNutrientName + static_cast<unsigned>(part)));
    for (int part : kParts)
        SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::data, static_cast<float>(totals[part]));

    for (int graph : {IDC_GRAPHDAYINFO, IDC_GRAPHFATPERCENT}) {
        auto* chart = Item<CGraphControl>(graph);
        connect(chart, &CGraphControl::Click, this, &CCaloricAnalysisDlg::Dismiss);
        // Focusable, so that a screen reader starts on the charts; any key
        // still closes the window (Tab too: see focusNextPrevChild).
        chart->setFocusPolicy(Qt::TabFocus);
    }
    pie->setFocus();
    return true;
}

void CCaloricAnalysisDlg::keyPressEvent(QKeyEvent* event)
{
    // Any key that types a character; Shift or an arrow alone does not.
    if (!event->text().isEmpty())
        Dismiss();
    else
        CGraphDialog::keyPressEvent(event);
}

// Tab types a character, and closes the window as every such key does,
// rather than moving between the charts.
bool CCaloricAnalysisDlg::focusNextPrevChild(bool)
{
    return false;
}

void CCaloricAnalysisDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Dismiss();
    else
        CGraphDialog::mousePressEvent(event);
}

void CCaloricAnalysisDlg::Dismiss()
{
    EndDialog(IDCANCEL);
}
