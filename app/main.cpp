// SPDX-License-Identifier: GPL-3.0-or-later
// figurel: the desktop program.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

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
#include "app/translations.h"
#include "app/usda_foods_shell.h"
#include "app/startup_notice.h"
#include "app/when_waiting.h"
#include "app/window_picture.h"
#include "controls/dialog.h"
#include "controls/pictures/program_icon.h"
#include "controls/ui_text.h"
#include "data/personal_food_db.h"
#include "days/days_folder.h"
#include "days/energy_chart_accessible.h"
#include "foods/usda_foods_window.h"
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
    if (!options.dialog.isEmpty() && !LaunchNames().contains(options.dialog))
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

// The same for a window that is no dialog, made by make. The timer is set
// before the window is made: making it may ask a question first, pictured
// then as a dialog's is.
int RunWindow(const CLaunchOptions& options, const std::function<std::unique_ptr<QWidget>()>& make)
{
    std::unique_ptr<QWidget> window;
    if (!options.screenshot.isEmpty())
        QTimer::singleShot(500, qApp, [&window, path = options.screenshot] {
            QWidget* question = QApplication::activeModalWidget();
            QWidget* shown = question ? question : window.get();
            const bool saved = shown && shown->grab().save(path);
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save", qPrintable(path));
            std::fflush(nullptr);
            if (question)
                std::_Exit(saved ? 0 : 1);
            QApplication::exit(saved ? 0 : 1);
        });
    try {
        window = make();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "figurel: %s\n", e.what());
        return 1;
    }
    const CProgramHelp help([&window]() -> QWidget* { return window.get(); });
    // Closed, or left with Esc, a window that is a dialog ends the run.
    if (auto* dialog = qobject_cast<QDialog*>(window.get()))
        QObject::connect(dialog, &QDialog::finished, qApp, &QApplication::quit);
    window->show();
    return QApplication::exec();
}

int RunDialog(const CLaunchOptions& options)
{
    if (options.dialog == QLatin1String(kUsdaFoodsName)) {
        // No day is open: Add and Eat stays greyed.
        CUsdaFoodsShell shell([]() -> QWidget* { return nullptr; });
        return RunWindow(options, [&shell] { return std::unique_ptr<QWidget>(MakeUsdaFoodsWindow(shell)); });
    }
    if (!DialogNames().contains(options.dialog))
        return RunWindow(options, [&options] { return MakeWindowByName(options.dialog); });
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
    if (!options.error.isEmpty() || options.help) {
        // The usage in the desktop's language, still without a display.
        int noArguments = 1;
        QCoreApplication core(noArguments, argv);
        InstallTranslations(core);
        const QByteArray usage = LaunchUsage(LaunchNames()).toLocal8Bit();
        if (options.help) {
            std::fputs(usage.constData(), stdout);
            return 0;
        }
        std::fprintf(stderr, "figurel: %s\n%s", options.error.toLocal8Bit().constData(), usage.constData());
        return 2;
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
    InstallTranslations(application);
    InstallAccessibleInterfaces();
    InstallHelpAccessibles();
    InstallDaysAccessibles();
    PersonalFoods().Open(kPersonalFoodFileName);

    if (!options.dialog.isEmpty())
        return RunDialog(options);

    // A day for a program that runs already goes to it; this one ends. A run
    // that is to end by itself once started keeps its day, and takes no day
    // from later starts: it may end with a question open, too soon to
    // remove its socket, or before it has opened what was handed to it.
    // Today's day is opened as a day named on the command line is, by the
    // program running already if there is one.
    // Without it the program starts without a day, having said why; a run
    // that ends by itself is not held up by the message.
    const bool endsByItself = !options.screenshot.isEmpty() || options.quitAfterStart;
    QByteArray commandLine = options.commandLine;
    if (options.today) {
        const CDatedDay today = MakeDatedDay(QDate::currentDate());
        if (today.path.isEmpty()) {
            std::fprintf(stderr, "figurel: %s\n", qPrintable(today.failure));
            if (!endsByItself)
                QMessageBox::warning(nullptr, AppTitle(), today.failure);
        }
        commandLine = today.path.isEmpty() ? QByteArrayLiteral("-e") : QFile::encodeName(today.path);
    }

    CKesApp app;
    CSingleInstance instance(CSingleInstance::DefaultServerName());
    instance.SetTaker([&app](const QByteArray& path) { return app.HandOver(path); });
    const bool handsOver = StartKindOf(commandLine) == StartKind::OpenFile;
    const QByteArray file = handsOver ? FullLocalPath(commandLine) : QByteArray();
    if (!endsByItself && instance.Start(file) == CSingleInstance::Role::Forwarded) {
        EndStartupNotification(startupId);
        return 0;
    }

    // Started from the event loop, so a question asked during start-up runs
    // inside it like every later one.
    QTimer::singleShot(0, &app, [&app, commandLine] { app.InitInstance(commandLine); });
    WhenStarted(app, options);
    return QApplication::exec();
}
