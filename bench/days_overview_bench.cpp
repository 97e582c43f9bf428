// SPDX-License-Identifier: GPL-3.0-or-later
// The days overview, timed: a folder of 365 and of 3,650 days listed and
// charted until on screen, the heap the window holds for them, and a
// re-sort of 3,650 rows until repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableView>

#include <malloc.h>

#include <map>
#include <memory>

#include "bench/bench_workspace.h"
#include "bench/sample_day.h"
#include "data/day_file.h"
#include "data/intake_bounds.h"
#include "days/day_folder_model.h"
#include "days/days_overview.h"

namespace {

constexpr std::size_t kFoodsPerDay = 20;

CBenchWorkspace& Workspace()
{
    static CBenchWorkspace workspace("days");
    return workspace;
}

// A folder of days named for their dates, made once for each count.
QString FolderOf(int days)
{
    static std::map<int, QString> folders;
    if (const auto made = folders.find(days); made != folders.end())
        return made->second;
    const QString folder = QString::fromStdString(Workspace().PathOf("days-" + std::to_string(days)));
    QDir().mkpath(folder);
    const QDate first(2017, 1, 1);
    for (int i = 0; i < days; ++i) {
        const QString name = first.addDays(i).toString(Qt::ISODate) + QStringLiteral(".fg3");
        const CDay day = MakeSampleDay(kFoodsPerDay, static_cast<unsigned>(i));
        if (!WriteDayFile((folder + QLatin1Char('/') + name).toStdString(), day).Ok())
            qFatal("cannot write the days to time");
    }
    return folders[days] = folder;
}

CNutrients Reference()
{
    CNutrients reference;
    reference[kEnergy] = 2200;
    return reference;
}

std::unique_ptr<CDaysOverview> ShowOverview(const QString& folder)
{
    auto overview = std::make_unique<CDaysOverview>(folder, Reference(), RdaIntakeBounds(Reference()));
    overview->resize(1000, 800);
    overview->show();
    QApplication::processEvents();
    overview->repaint();
    return overview;
}

void BM_DaysOverviewOpen(benchmark::State& state)
{
    const QString folder = FolderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto overview = ShowOverview(folder);
        benchmark::DoNotOptimize(overview->Model().DayCount());
        state.PauseTiming();
        overview.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DaysOverviewOpen)->ArgName("days")->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

// The heap in use with the window open over its before, in MB.
void BM_DaysOverviewHeap(benchmark::State& state)
{
    const QString folder = FolderOf(static_cast<int>(state.range(0)));
    double megabytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto overview = ShowOverview(folder);
        megabytes = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        state.PauseTiming();
        overview.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["heap_mb"] = megabytes;
}
BENCHMARK(BM_DaysOverviewHeap)->ArgName("days")->Arg(3650)->Iterations(3)->Unit(benchmark::kMillisecond);

// A click on a column's head each time, the order turning, until repainted.
void BM_DaysOverviewSort(benchmark::State& state)
{
    auto overview = ShowOverview(FolderOf(static_cast<int>(state.range(0))));
    QHeaderView& header = *overview->Table().horizontalHeader();
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        header.setSortIndicator(CDayFolderModel::kEnergy, order);
        QApplication::processEvents();
        overview->Table().viewport()->repaint();
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(BM_DaysOverviewSort)->ArgName("days")->Arg(3650)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a display is chosen: the figures are the program's own work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Workspace();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
