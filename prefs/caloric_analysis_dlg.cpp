#include "prefs/caloric_analysis_dlg.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <iterator>

#include "controls/graph_control.h"
#include "data/caloric_analysis_handover.h"
#include "data/day_file.h"
#include "data/nutrients.h"
#include "res/strings/string_table.h"

namespace {

enum : int {
    IDC_GRAPHDAYINFO = 183,
    IDC_GRAPHFATPERCENT = 184,
};

constexpr unsigned IDS_CURRENT_DAY = 20001;
constexpr unsigned IDS_FOOD_ITEM = 20002;
constexpr unsigned IDS_NUTRIENTS_FROM = 20004;
constexpr unsigned IDS_CALORIES = 20009;
constexpr unsigned IDS_FIRST_NUTRIENT_NAME = 800;
constexpr int kPercentPie = 4;
constexpr int kParts[] = {kProtein, kCarbohydrate, kFat};
constexpr int kPartCount = static_cast<int>(std::size(kParts));

QString String(unsigned id)
{
    return QString::fromStdString(LoadString(id));
}

struct Subject {
    CNutrients totals;
    QString text;
};

Subject FindSubject()
{
    const CCaloricAnalysisHandover& handover = GetCaloricAnalysisHandover();
    if (handover.day)
        return {handover.record, String(IDS_CURRENT_DAY)};
    if (handover.foodItem)
        return {handover.record, String(IDS_FOOD_ITEM)};
    // A file that opens but holds no day is charted as an empty day, like one
    // that cannot be opened: a message from inside this popup would only get
    // in the way, and the title still names the file.
    const CNutrients totals = LoadDayTotals(handover.subject).value_or(CNutrients{});
    return {totals, QFile::decodeName(QByteArray::fromStdString(handover.subject))};
}

}  // namespace

CCaloricAnalysisDlg::CCaloricAnalysisDlg(QWidget* parent) : CGraphDialog(120, parent) {}

bool CCaloricAnalysisDlg::OnInitDialog()
{
    // The totals are charted at their full 32 bits, so a total above 32767
    // shows as it is rather than wrapped to a negative number.
    const Subject subject = FindSubject();
    const CNutrients& totals = subject.totals;

    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::title, QString::number(totals[kEnergy]) + String(IDS_CALORIES));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromProtein()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromCarbohydrate()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::data, static_cast<float>(totals.PercentFromFat()));
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::drawMode, kGraphRedraw);
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::style, kPercentPie);
    SetGraph(IDC_GRAPHDAYINFO, GraphProperty::numPoints, kPartCount);

    SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::title, String(IDS_NUTRIENTS_FROM) + subject.text);
    SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::numPoints, kPartCount);
    for (int part : kParts)
        SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::labelText, String(IDS_FIRST_NUTRIENT_NAME + unsigned(part)));
    for (int part : kParts)
        SetGraph(IDC_GRAPHFATPERCENT, GraphProperty::data, static_cast<float>(totals[part]));

    for (int graph : {IDC_GRAPHDAYINFO, IDC_GRAPHFATPERCENT})
        connect(Item<CGraphControl>(graph), &CGraphControl::Click, this, &CCaloricAnalysisDlg::Dismiss);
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
