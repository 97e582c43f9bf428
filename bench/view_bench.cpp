// The day view and the print-out, timed: "I Eat" on a meal of 500 foods up
// to the repainted window, and a day's analysis printed to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "bench/bench_workspace.h"
#include "bench/sample_day.h"
#include "data/document.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"
#include "print/print_day.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace {

constexpr std::size_t kFoodsInMeal = 500;

CBenchWorkspace& Workspace()
{
    static CBenchWorkspace workspace("view");
    return workspace;
}

template <class Control>
Control& ControlOf(const CKesView& view, const char* name)
{
    auto* control = view.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("the day view has no control %s", name);
    return *control;
}

void BM_AddFoodToMealOf500AndRepaint(benchmark::State& state)
{
    CKesDoc document;
    for (std::size_t i = 0; i < kFoodsInMeal; ++i)
        document.Meal(0).Add(CFood(static_cast<std::uint16_t>(i % kBuiltInFoods), 100));
    // In a window the size of a maximised day window.
    QWidget window;
    window.resize(1280, 1000);
    auto* view = new CKesView(document, &window);
    view->setGeometry(window.rect());
    window.show();
    view->OnInitialUpdate();
    QApplication::processEvents();

    ControlOf<CRowListBox>(*view, "IDC_FOOD_LIST").SelectRow(0);
    QPushButton& iEat = ControlOf<QPushButton>(*view, "IDC_I_EAT");
    QPushButton& remove = ControlOf<QPushButton>(*view, "IDC_DELETE");
    for (auto _ : state) {
        iEat.click();
        // What the event loop does next (the list's deferred layout, the
        // updates asked for), then the whole window painted once more, so
        // the figure is never less than the frame the user waits for.
        QApplication::processEvents();
        window.repaint();

        state.PauseTiming();
        remove.click();  // the food just added is the selected one
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (document.Meal(0).GetSize() != kFoodsInMeal)
        state.SkipWithError("the meal did not keep its 500 foods");
}
BENCHMARK(BM_AddFoodToMealOf500AndRepaint)->Unit(benchmark::kMillisecond);

// Qt's PDF writer gives the page tree's size as "/Count N".
int PageCountOfPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void BM_PrintDayToPdf(benchmark::State& state)
{
    CKesDoc document;
    document.Day() = MakeSampleDay(static_cast<std::size_t>(state.range(0)), 5);
    const QString path = QString::fromStdString(Workspace().PathOf("day.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    for (auto _ : state) {
        if (!PrintAnalysisOn(printer, document))
            state.SkipWithError("the print job failed");
    }
    const int pages = PageCountOfPdf(path);
    if (pages == 0)
        state.SkipWithError("the PDF has no pages");
    state.counters["pages"] = pages;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pages));
}
BENCHMARK(BM_PrintDayToPdf)->ArgName("foods")->Arg(10)->Arg(250)->Arg(1000)->Arg(2200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a display is chosen: the figures are the program's own work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Workspace();
    PersonalFoods().Open(kPersonalFoodFileName);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
