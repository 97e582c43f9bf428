// figurel: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include "app/dialog_launcher.h"
#include "controls/dialog.h"
#include "data/personal_food_db.h"

namespace {

// Shows the dialog, saves a picture of it once it has been painted, and ends.
int SaveScreenshot(CDialog& dialog, const QString& path)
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

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Figurel"));
    PersonalFoods().Open(kPersonalFoodFileName);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("dialog"), QStringLiteral("Open one dialog: %1.").arg(DialogNames().join(", ")),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Save a picture of the dialog and quit."),
                      QStringLiteral("file")});
    parser.process(application);

    if (!parser.isSet(QStringLiteral("dialog")))
        parser.showHelp(1);
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(parser.value(QStringLiteral("dialog")));
    if (!dialog) {
        std::fprintf(stderr, "figurel: no dialog named %s\n", qPrintable(parser.value(QStringLiteral("dialog"))));
        return 2;
    }
    if (parser.isSet(QStringLiteral("screenshot")))
        return SaveScreenshot(*dialog, parser.value(QStringLiteral("screenshot")));
    dialog->DoModal();
    return 0;
}
