// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up timing: a bare Qt window, shown maximised,
// that ends once it is on screen and its event loop is idle, as
// figurel --quit-after-start does. With --memory it prints its resident
// memory first, the yardstick of figurel_ten_days.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "bench/process_memory.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool reportMemory = QCoreApplication::arguments().contains(QStringLiteral("--memory"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // As large as figurel's, also where no window manager maximises it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, &window, [&window, reportMemory] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        if (reportMemory)
            std::printf("%s\n", ResidentMemoryLine().c_str());
        QCoreApplication::exit(0);
    });
    idle.start(0);
    return QApplication::exec();
}
