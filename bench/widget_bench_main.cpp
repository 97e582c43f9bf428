// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that drive the program's windows: a Qt
// application over the benchmarks' own workspace and personal food file.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/widget_bench.h"
#include "data/personal_food_db.h"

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
