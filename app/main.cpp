// SPDX-License-Identifier: GPL-3.0-or-later
// figurel: the desktop program.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/dialog_launcher.h"
#include "app/help_accessible.h"
#include "app/help_book.h"
#include "app/kes_app.h"
#include "app/launch_options.h"
#include "app/local_path.h"
#include "app/main_frame.h"
#include "app/help_window.h"
#include "app/program_help.h"
#include "app/single_instance.h"
#include "app/startup_notice.h"
#include "app/when_waiting.h"
#include "app/window_picture.h"
#include "controls/dialog.h"
#include "controls/pictures/program_icon.h"
#include "data/personal_food_db.h"
#include "res/help/help_topics.h"
#include "res/menus/commands.h"
#include "res/project.h"
#include "view/analysis_panel_accessible.h"

namespace {

// What is wrong with the names given to --dialog and --help-topic, if
// anything; they are checked before the window system is reached, so a
// wrong one is told where there is no display as well.
QString WrongName(const CLaunchOptions& options)
{
    if (!options.dialog.isEmpty() && !DialogNames().contains(options.dialog))
        return QStringLiteral("no dialog named %1").arg(options.dialog);
    if (!options.helpTopic.isEmpty() && !CHelpBook::HasTopic(options.helpTopic)) {
        QStringList pages;
        for (const char* page : figurel::res::HelpPages())
            pages << QString::fromLatin1(page);
        return QStringLiteral("no help topic %1; the manual's pages are %2")
            .arg(options.helpTopic, pages.join(QStringLiteral(", ")));
    }
    return {};
}

// Shows the dialog, saves a picture of it once it has been painted, and ends.
// A dialog that first asks a question (the intake preference before the
// caloric need is answered) is pictured with that question open, and the
// run still ends: closing the question would only bring it back.
int SaveDialogScreenshot(CDialog& dialog, const QString& path)
{
    QTimer::singleShot(500, &dialog, [&dialog, path] {
        QWidget* question = QApplication::activeModalWidget();
        const bool saved = (question ? question : &dialog)->grab().save(path);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save", qPrintable(path));
        if (question) {
            // Inside the question's own loop, which asks again when left.
            std::fflush(nullptr);
            std::_Exit(saved ? 0 : 1);
        }
        QApplication::exit(saved ? 0 : 1);
    });
    dialog.InitDialog();
    dialog.show();
    return QApplication::exec();
}

int RunDialog(const CLaunchOptions& options)
{
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(options.dialog);
    if (!options.screenshot.isEmpty())
        return SaveDialogScreenshot(*dialog, options.screenshot);
    // F1 and Shift+F1 work as they do when the program opens the dialog.
    const CProgramHelp help([&dialog]() -> QWidget* { return dialog.get(); });
    dialog->DoModal();
    return 0;
}

// Once the program waits for the user: --help-topic opens the help window;
// --screenshot saves a picture of it, or of the main window, and ends, as
// --quit-after-start does.
void WhenStarted(CKesApp& app, const CLaunchOptions& options)
{
    if (options.helpTopic.isEmpty() && options.screenshot.isEmpty() && !options.quitAfterStart)
        return;
    WhenWaitingForUser(
        app, [&app]() -> QWidget* { return app.MainFrame(); }, [&app] { return app.Started(); },
        [&app, options] {
            if (!options.helpTopic.isEmpty())
                app.Help().ShowTopic(options.helpTopic);
            if (options.screenshot.isEmpty()) {
                // As File > Exit ends it, with the same closing and saving;
                // a question still open leaves no menu to choose it from.
                if (options.quitAfterStart && !QApplication::activeModalWidget())
                    app.OnCommand(figurel::res::ID_APP_EXIT);
                else if (options.quitAfterStart)
                    EndProgram(0);
                return;
            }
            // The help window on its own: without a window manager it may stand under the frame.
            const bool saved = options.helpTopic.isEmpty()
                                   ? SavePictureOfWindow(*app.MainFrame(), options.screenshot)
                                   : app.Help().Window()->grab().save(options.screenshot);
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save",
                         qPrintable(options.screenshot));
            EndProgram(saved ? 0 : 1);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    // The options are read before the window system is reached, so --help,
    // --version and a wrong option need no display; as bytes, so a file name
    // in any encoding reaches the file it names.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    CLaunchOptions options = ParseLaunchOptions(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "figurel: %s\n%s", qPrintable(options.error), qPrintable(LaunchUsage(DialogNames())));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(LaunchUsage(DialogNames())), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("figurel %s\n", FIGUREL_VERSION);
        return 0;
    }
    if (const QString wrong = WrongName(options); !wrong.isEmpty()) {
        std::fprintf(stderr, "figurel: %s\n", qPrintable(wrong));
        return 2;
    }
    const QByteArray startupId = StartupNotificationId();
    // Qt takes its own options out of what it is given; a "--" and what
    // follows it are not for Qt, and the path is what Qt leaves.
    int qtArgc = ArgumentCountForQt(argc, argv);
    const QByteArrayList afterOptions = arguments.mid(qtArgc - 1);
    QApplication application(qtArgc, argv);
    QByteArrayList leftByQt;
    for (int i = 1; i < qtArgc; ++i)
        leftByQt << QByteArray(argv[i]);
    options.commandLine = ParseLaunchOptions(leftByQt + afterOptions).commandLine;
    QApplication::setApplicationName(QStringLiteral("Figurel"));
    QApplication::setDesktopFileName(QStringLiteral(FIGUREL_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    InstallAccessibleInterfaces();
    InstallHelpAccessibles();
    PersonalFoods().Open(kPersonalFoodFileName);

    if (!options.dialog.isEmpty())
        return RunDialog(options);

    // A day for a program that runs already goes to it; this one ends. A run
    // that is to end by itself once started keeps its day, and takes no day
    // from later starts: it may end with a question open, too soon to
    // remove its socket, or before it has opened what was handed to it.
    CKesApp app;
    CSingleInstance instance(CSingleInstance::DefaultServerName());
    instance.SetTaker([&app](const QByteArray& path) { return app.HandOver(path); });
    const bool endsByItself = !options.screenshot.isEmpty() || options.quitAfterStart;
    const bool handsOver = StartKindOf(options.commandLine) == StartKind::OpenFile;
    const QByteArray file = handsOver ? FullLocalPath(options.commandLine) : QByteArray();
    if (!endsByItself && instance.Start(file) == CSingleInstance::Role::Forwarded) {
        EndStartupNotification(startupId);
        return 0;
    }

    // Started from the event loop, so a question asked during start-up runs
    // inside it like every later one.
    QTimer::singleShot(0, &app, [&app, &options] { app.InitInstance(options.commandLine); });
    WhenStarted(app, options);
    return QApplication::exec();
}
