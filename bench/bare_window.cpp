// The yardstick of the start-up timing: a bare Qt window, shown maximised,
// that ends once it is on screen and its event loop is idle, as
// figurel --quit-after-start does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.showMaximized();
    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, &window, [&window] {
        if (window.windowHandle() && window.windowHandle()->isExposed())
            QCoreApplication::exit(0);
    });
    idle.start(0);
    return QApplication::exec();
}
