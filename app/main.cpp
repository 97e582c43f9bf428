// figurel: the desktop program.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "app/app_icon.h"
#include "app/dialog_launcher.h"
#include "app/kes_app.h"
#include "app/launch_options.h"
#include "app/main_frame.h"
#include "app/single_instance.h"
#include "app/startup_notice.h"
#include "app/when_waiting.h"
#include "app/window_picture.h"
#include "controls/dialog.h"
#include "data/personal_food_db.h"
#include "res/project.h"

namespace {

// Shows the dialog, saves a picture of it once it has been painted, and ends.
int SaveDialogScreenshot(CDialog& dialog, const QString& path)
{
    dialog.InitDialog();
    dialog.show();
    QTimer::singleShot(500, &dialog, [&dialog, path] {
        const bool saved = dialog.grab().save(path);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save", qPrintable(path));
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}

int RunDialog(const CLaunchOptions& options)
{
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(options.dialog);
    if (!dialog) {
        std::fprintf(stderr, "figurel: no dialog named %s\n", qPrintable(options.dialog));
        return 2;
    }
    if (!options.screenshot.isEmpty())
        return SaveDialogScreenshot(*dialog, options.screenshot);
    dialog->DoModal();
    return 0;
}

// --screenshot and --quit-after-start end the program once it waits for the user.
void EndOnceStarted(CKesApp& app, const CLaunchOptions& options)
{
    if (options.screenshot.isEmpty() && !options.quitAfterStart)
        return;
    WhenWaitingForUser(
        app, [&app]() -> QWidget* { return app.MainFrame(); }, [&app] { return app.Started(); },
        [&app, options] {
            if (options.screenshot.isEmpty()) {
                EndProgram(0);
                return;
            }
            const bool saved = SavePictureOfWindow(*app.MainFrame(), options.screenshot);
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save",
                         qPrintable(options.screenshot));
            EndProgram(saved ? 0 : 1);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before the window system is reached, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("figurel %s\n", FIGUREL_VERSION);
        return 0;
    }
    const QByteArray startupId = StartupNotificationId();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Figurel"));
    QApplication::setDesktopFileName(QStringLiteral(FIGUREL_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    PersonalFoods().Open(kPersonalFoodFileName);

    const CLaunchOptions options = ParseLaunchOptions(QApplication::arguments().mid(1));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "figurel: %s\n%s", qPrintable(options.error), qPrintable(LaunchUsage(DialogNames())));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(LaunchUsage(DialogNames())), stdout);
        return 0;
    }
    if (!options.dialog.isEmpty())
        return RunDialog(options);

    // A day for a program that runs already goes to it; this one ends. A run
    // that is to end by itself once started keeps its day.
    CSingleInstance instance(CSingleInstance::DefaultServerName());
    const bool endsByItself = !options.screenshot.isEmpty() || options.quitAfterStart;
    const bool handsOver = StartKindOf(options.commandLine) == StartKind::OpenFile && !endsByItself;
    const QString file = handsOver ? QFileInfo(options.commandLine).absoluteFilePath() : QString();
    if (instance.Start(file) == CSingleInstance::Role::Forwarded) {
        EndStartupNotification(startupId);
        return 0;
    }

    CKesApp app;
    QObject::connect(&instance, &CSingleInstance::OpenRequested, &app, &CKesApp::OpenRequested);
    // Started from the event loop, so a question asked during start-up runs
    // inside it like every later one.
    QTimer::singleShot(0, &app, [&app, &options] { app.InitInstance(options.commandLine); });
    EndOnceStarted(app, options);
    return QApplication::exec();
}
