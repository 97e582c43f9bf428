// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_command.h"

#include <QGuiApplication>
#include <QPrinter>

#include "cli/commands.h"
#include "data/document.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "print/print_day.h"

namespace {

constexpr long kDefaultResolution = 300, kMinResolution = 72, kMaxResolution = 2400;

QtMessageHandler g_qtMessages = nullptr;

// Qt looks for a display server in the runtime folder even on the offscreen
// platform, and without XDG_RUNTIME_DIR warns of a folder this program never
// uses: a command-line user would read it as a fault of the print. Every
// other message goes on as Qt would write it.
void WithoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    g_qtMessages(type, context, message);
}

}  // namespace

void PrintDayToPdf(const Arguments& arguments)
{
    const std::string& day = arguments.operands[0];
    const std::string& pdf = *arguments.Value("--pdf");
    const std::string* resolutionText = arguments.Value("--resolution");
    const long resolution =
        resolutionText ? ParseNumber(*resolutionText, "DPI", kMinResolution, kMaxResolution) : kDefaultResolution;
    CKesDoc document;
    const DayFileStatus status = document.OnOpenDocument(day);
    if (!status.Ok())
        throw CliError(status.Message(day));
    // Marked as the day view marks it, from the same setting.
    SetFatWarningLevel(static_cast<std::int16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningLevel)));

    // Fonts and the PDF writer need an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "figurel-cli";
    char* argv[] = {name, nullptr};
    g_qtMessages = qInstallMessageHandler(WithoutRuntimeFolderWarning);
    QGuiApplication application(argc, argv);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(static_cast<int>(resolution));
    printer.setOutputFileName(QString::fromStdString(pdf));
    if (!PrintAnalysisOn(printer, document))
        throw CliError("cannot write " + pdf);
}
