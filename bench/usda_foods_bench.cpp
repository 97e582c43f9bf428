// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA foods window, timed: its first opening of a run (the table read,
// the window on screen), the memory the table takes, a key typed in its
// search over all 8,858 foods up to the list on screen, and an add up to
// the new food listed in an open day's personal food mode.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <malloc.h>

#include <fstream>

#include "app/usda_foods_shell.h"
#include "bench/bench_workspace.h"
#include "bench/day_window.h"
#include "bench/widget_bench.h"
#include "data/personal_food_db.h"
#include "data/usda_table.h"
#include "foods/usda_foods_window.h"
#include "res/dialogs/ids/usda_foods.h"
#include "res/menus/commands.h"
#include "view/row_list_box.h"

namespace {

namespace ids = figurel::ids::usda_foods;

constexpr std::size_t kFoodsListedBefore = 100;

CUsdaTable ReadTable()
{
    return CUsdaTable::ReadFile(InstalledUsdaTablePath());
}

const CUsdaTable& Table()
{
    static const CUsdaTable table = ReadTable();
    return table;
}

CUsdaFoodsShell& Shell()
{
    static CUsdaFoodsShell shell([]() -> QWidget* { return nullptr; });
    return shell;
}

// The window shown, laid out and painted once.
void ShowWhole(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    window.repaint();
}

// What Options > USDA Foods costs the first time in a run; the heap the
// table holds, in MB, beside it.
void BM_OpenUsdaFoodsFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        const CUsdaTable table = ReadTable();
        CUsdaFoodsWindow window(table, Shell());
        ShowWhole(window);
    }
    const std::size_t before = mallinfo2().uordblks;
    const CUsdaTable table = ReadTable();
    state.counters["table_MB"] = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenUsdaFoodsFirstTime)->Unit(benchmark::kMillisecond);

void Type(QWidget& field, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &release);
}

// One key in the search field, from every food listed to those holding a
// letter (arg 0) or back to every food (arg 1), up to the list on screen;
// the list sorted by energy, so every key sorts what it finds too.
void BM_UsdaSearchKey(benchmark::State& state)
{
    CUsdaFoodsWindow window(Table(), Shell());
    ShowWhole(window);
    ControlOf<QTableView>(window, ids::kFoodTable.name).sortByColumn(1, Qt::DescendingOrder);
    auto& search = ControlOf<QLineEdit>(window, ids::kSearchText.name);
    search.setFocus();
    const bool widening = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (widening)
            Type(search, Qt::Key_C, QStringLiteral("c"));
        QApplication::processEvents();
        state.ResumeTiming();

        if (widening)
            Type(search, Qt::Key_Backspace, {});
        else
            Type(search, Qt::Key_C, QStringLiteral("c"));
        QApplication::processEvents();
        window.repaint();

        state.PauseTiming();
        if (!widening)
            Type(search, Qt::Key_Backspace, {});
        state.ResumeTiming();
    }
    if (!search.text().isEmpty())
        state.SkipWithError("the search field did not take the keys");
}
BENCHMARK(BM_UsdaSearchKey)->ArgName("widening")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WritePersonalFoods(std::size_t count)
{
    std::ofstream file(kPersonalFoodFileName, std::ios::trunc);
    for (std::size_t k = 0; k < count; ++k)
        file << "\"Home-made dish " << k << "\",250,400,20,40,15\n";
}

// From the click on Add to My Foods to the new food on screen in the day's
// personal food mode; the file back as it was between the runs.
void BM_AddListedInPersonalMode(benchmark::State& state)
{
    WritePersonalFoods(kFoodsListedBefore);
    PersonalFoods().Open(kPersonalFoodFileName);
    DayWindow day;
    day.view->OnCommand(figurel::res::ID_PERSONAL_FOODS);
    const auto& list = ControlOf<CRowListBox>(*day.view, "IDC_FOOD_LIST");
    CUsdaFoodsWindow window(Table(), Shell());
    ShowWhole(window);
    auto& foods = ControlOf<QTableView>(window, ids::kFoodTable.name);
    foods.setCurrentIndex(foods.model()->index(0, 0));
    auto& add = ControlOf<QPushButton>(window, ids::kAddToMyFoods.name);
    for (auto _ : state) {
        add.click();
        day.ShowChanges();

        state.PauseTiming();
        if (list.count() != static_cast<int>(kFoodsListedBefore + 1))
            state.SkipWithError("the personal food mode does not list the new food");
        WritePersonalFoods(kFoodsListedBefore);
        PersonalFoods().Open(kPersonalFoodFileName);
        day.view->OnCommand(figurel::res::ID_PERSONAL_FOODS);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddListedInPersonalMode)->Unit(benchmark::kMillisecond);

}  // namespace

CBenchWorkspace& Workspace()
{
    static CBenchWorkspace workspace("usda");
    return workspace;
}
