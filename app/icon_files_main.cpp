// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-icon-files DIR: writes the program's icon into DIR as a desktop
// icon theme lays it out (DIR/48x48/apps/figurel.png, ...), so the desktop
// shows the same apple and scale as the program's own windows.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "controls/pictures/program_icon.h"

namespace {

// The sizes desktops look up in the hicolor theme.
constexpr int kThemeSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv)
{
    // The build runs this, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: figurel-icon-files DIR\n", stderr);
        return 2;
    }
    const QDir themeDir(QString::fromLocal8Bit(argv[1]));
    for (const int size : kThemeSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = themeDir.filePath(folder + QStringLiteral("/figurel.png"));
        if (!themeDir.mkpath(folder) || !DrawProgramIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "figurel-icon-files: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
