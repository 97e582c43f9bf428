// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user has it with fifty days open: the maximised main
// window with a window for each day. Once idle it prints its resident memory,
// for scripts/bench to set beside figurel_bare_window --memory.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "app/kes_app.h"
#include "app/main_frame.h"
#include "app/when_waiting.h"
#include "bench/bench_workspace.h"
#include "bench/process_memory.h"
#include "bench/sample_day.h"
#include "data/day_file.h"
#include "data/personal_food_db.h"

namespace {

constexpr unsigned kDays = 50;
// Foods in a day, as real days vary.
constexpr std::size_t FoodsOfDay(unsigned day) { return 20 + day * 7 % 30; }

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Figurel"));
    const CBenchWorkspace workspace("open-days");
    PersonalFoods().Open(kPersonalFoodFileName);

    QByteArrayList paths;
    for (unsigned d = 0; d < kDays; ++d) {
        const std::string path = workspace.PathOf("day" + std::to_string(d + 1) + ".fg3");
        WriteWholeFile(path, DayFileBytes(MakeSampleDay(FoodsOfDay(d), d)));
        paths << QByteArray::fromStdString(path);
    }

    // The first day as the command line gives it, the others as later
    // starts hand theirs over.
    CKesApp app;
    QTimer::singleShot(0, &app, [&app, &paths] {
        app.InitInstance(paths.first());
        for (qsizetype d = 1; d < paths.size(); ++d)
            app.HandOver(paths[d]);
    });
    // The handed-over days open one by one from the event loop.
    WhenWaitingForUser(
        app, [&app]() -> QWidget* { return app.MainFrame(); },
        [&app] { return app.Started() && app.HandOvers().Waiting() == 0; },
        [&app] {
            const int open = app.MainFrame()->Documents().GetCount();
            std::printf("days %d %s\n", open, ResidentMemoryLine().c_str());
            std::fflush(stdout);
            EndProgram(open == static_cast<int>(kDays) ? 0 : 1);
        });
    return QApplication::exec();
}
