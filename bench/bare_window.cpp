// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up timing: a bare Qt window, shown maximised,
// that ends once it is on screen and its event loop is idle, as
// figurel --quit-after-start does. With --memory it prints its resident
// memory first, the yardstick of figurel_ten_days. With --furnished it has
// what every document window of its kind has: a menu bar, a toolbar, a
// status bar's text and one maximised window in a multiple-document area,
// so the fonts and the parts any such program loads are loaded.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <cstdio>

#include "bench/process_memory.h"

namespace {

void Furnish(QMainWindow& window)
{
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&New"));
    window.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    area->addSubWindow(new QWidget)->showMaximized();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool reportMemory = QCoreApplication::arguments().contains(QStringLiteral("--memory"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (QCoreApplication::arguments().contains(QStringLiteral("--furnished")))
        Furnish(window);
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
