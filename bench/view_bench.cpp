// SPDX-License-Identifier: GPL-3.0-or-later
// The day view and the print-out, timed: "I Eat" on a meal of 500 foods up
// to the repainted window, the food list filled with 60,000 personal foods,
// and a day's analysis printed to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "bench/bench_workspace.h"
#include "bench/day_window.h"
#include "bench/personal_food_file.h"
#include "bench/sample_day.h"
#include "bench/widget_bench.h"
#include "data/day_file.h"
#include "data/document.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"
#include "print/print_day.h"
#include "res/menus/commands.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace {

using namespace figurel::res;

// Times the day window and the PDF print-out through the program's own controls: a benchmark finds
// a control by name, clicks it or sends a command, and ends its timed part once DayWindow has
// shown the changes. What puts the window back for the next run happens with the timer paused. The
// two list benchmarks share one template and one guard, which swaps the program-wide personal
// foods for its own and opens the workspace's file again at the end.
constexpr std::size_t kFoodsInMeal = 500;
constexpr std::size_t kPersonalFoodsListed = 60000;

void BM_AddFoodToMealOf500AndRepaint(benchmark::State& state)
{
    CDay meals;
    // The number wraps at kBuiltInFoods, so the meal can be longer than the food table without
    // naming a food outside it.
    for (std::size_t i = 0; i < kFoodsInMeal; ++i)
        meals.Add(0, CFood(static_cast<std::uint16_t>(i % kBuiltInFoods), 100));
    DayWindow day(meals);
    CKesDoc& document = day.document;
    ControlOf<CRowListBox>(*day.view, "IDC_FOOD_LIST").SelectRow(0);
    QPushButton& iEat = ControlOf<QPushButton>(*day.view, "IDC_I_EAT");
    QPushButton& remove = ControlOf<QPushButton>(*day.view, "IDC_DELETE");
    for (auto _ : state) {
        iEat.click();
        day.ShowChanges();

        // Untimed, but needed: without the delete the meal would grow by one food a run, and later
        // runs would repaint more than 500.
        state.PauseTiming();
        remove.click();  // the food just added is the selected one
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // One add and one delete a run cancel out. If the deletes did nothing, 20 runs would end at
    // 520 foods.
    if (document.Meal(0).GetSize() != kFoodsInMeal)
        state.SkipWithError("the meal did not keep its 500 foods");
}
BENCHMARK(BM_AddFoodToMealOf500AndRepaint)->Unit(benchmark::kMillisecond);

// A day's window from its file's bytes to its first painting.
void BM_OpenDay(benchmark::State& state)
{
    // Made before the loop, so building the sample and its bytes is not timed.
    const std::string bytes = DayFileBytes(MakeSampleDay(static_cast<std::size_t>(state.range(0)), 1));
    for (auto _ : state) {
        CDay read;
        ReadDayFileBytes(bytes, read);
        // Lives inside the loop, so a run pays for taking the window down as well as for opening
        // it.
        DayWindow day(read);
        day.ShowChanges();
    }
}
BENCHMARK(BM_OpenDay)->ArgName("foods")->Arg(0)->Arg(10)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The program's personal foods for one benchmark, the workspace's again after it.
class CPersonalFoodsListed {
public:
    CPersonalFoodsListed() { PersonalFoods().Load(PersonalFoodLines(kPersonalFoodsListed)); }
    ~CPersonalFoodsListed() { PersonalFoods().Open(kPersonalFoodFileName); }
    // A copy's destructor would open the workspace's file again while the first guard still needs
    // the 60,000 foods.
    CPersonalFoodsListed(const CPersonalFoodsListed&) = delete;
    CPersonalFoodsListed& operator=(const CPersonalFoodsListed&) = delete;
};

// From the click to the list's rows on screen, and back to a food group
// between the runs.
template <class Show>
void TimeFoodListOf60000(benchmark::State& state, Show show)
{
    // Declared before the window and so destroyed after it: the 60,000 foods stay loaded for as
    // long as the window lives.
    const CPersonalFoodsListed personal;
    DayWindow day;
    const CRowListBox& list = ControlOf<CRowListBox>(*day.view, "IDC_FOOD_LIST");
    for (auto _ : state) {
        show(day);
        day.ShowChanges();

        state.PauseTiming();
        if (list.count() != static_cast<int>(kPersonalFoodsListed))
            state.SkipWithError("the list does not hold the 60,000 foods");
        // Leaves the filled list, so that the next show() has to fill it again.
        day.view->OnCommand(ID_FOOD_GROUPS_MODE);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_PersonalFoodModeOf60000(benchmark::State& state)
{
    TimeFoodListOf60000(state, [](DayWindow& day) { day.view->OnCommand(ID_PERSONAL_FOODS); });
}
BENCHMARK(BM_PersonalFoodModeOf60000)->Unit(benchmark::kMillisecond);

void BM_GlobalSearchOf60000PersonalFoods(benchmark::State& state)
{
    TimeFoodListOf60000(state, [](DayWindow& day) {
        day.view->OnCommand(ID_SEARCH_MODE);
        // This text has to bring up exactly 60,000 rows, or the count check in TimeFoodListOf60000
        // reports an error.
        ControlOf<QLineEdit>(*day.view, "IDC_SEARCH_TEXT").setText(QStringLiteral("home-made dish"));
        ControlOf<QAbstractButton>(*day.view, "IDC_GLOBAL_SEARCH").click();
    });
}
BENCHMARK(BM_GlobalSearchOf60000PersonalFoods)->Unit(benchmark::kMillisecond);

// Qt's PDF writer gives the page tree's size as "/Count N".
int PageCountOfPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search. The first match is the one used.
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
    // Each run prints to the same path, so this counts the pages of the file as the loop left it;
    // 0 also stands for a file that did not open.
    const int pages = PageCountOfPdf(path);
    if (pages == 0)
        state.SkipWithError("the PDF has no pages");
    state.counters["pages"] = pages;
    // An item is a page: 20 runs of a 3-page print-out count as 60 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pages));
}
BENCHMARK(BM_PrintDayToPdf)->ArgName("foods")->Arg(10)->Arg(250)->Arg(1000)->Arg(2200)->Unit(benchmark::kMillisecond);

}  // namespace

CBenchWorkspace& Workspace()
{
    // Built on the first call, which main() makes before it opens the personal food file.
    static CBenchWorkspace workspace("view");
    return workspace;
}
