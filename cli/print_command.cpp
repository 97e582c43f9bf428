// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_command.h"

#include <QGuiApplication>
#include <QPrinter>

#include <optional>

#include "cli/commands.h"
#include "data/document.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "print/print_day.h"

namespace {

constexpr long kDefaultResolution = 300, kMinResolution = 72, kMaxResolution = 2400;

struct PrintArguments {
    std::string day;
    std::string pdf;
    long resolution = kDefaultResolution;
};

PrintArguments ParsePrintArguments(const std::vector<std::string>& args)
{
    PrintArguments parsed;
    std::optional<std::string> pdf, resolution;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--pdf" || arg == "--resolution") {
            std::optional<std::string>& value = arg == "--pdf" ? pdf : resolution;
            if (i + 1 == args.size() || value)
                throw CliError(arg + " needs one value, given once", true);
            value = args[++i];
        } else if (arg.starts_with("--")) {
            throw CliError("unknown option " + arg + " (a file of that name can be given as ./" + arg + ")", true);
        } else if (!parsed.day.empty()) {
            throw CliError("print takes one day FILE", true);
        } else {
            parsed.day = arg;
        }
    }
    if (parsed.day.empty() || !pdf)
        throw CliError("print needs a day FILE and --pdf OUT", true);
    parsed.pdf = *pdf;
    if (resolution)
        parsed.resolution = ParseNumber(*resolution, "DPI", kMinResolution, kMaxResolution);
    return parsed;
}

}  // namespace

void PrintDayToPdf(const std::vector<std::string>& args)
{
    const PrintArguments parsed = ParsePrintArguments(args);
    CKesDoc document;
    const DayFileStatus status = document.OnOpenDocument(parsed.day);
    if (!status.Ok())
        throw CliError(status.Message(parsed.day));
    // Marked as the day view marks it, from the same setting.
    SetFatWarningLevel(static_cast<std::int16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningLevel)));

    // Fonts and the PDF writer need an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "figurel-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(static_cast<int>(parsed.resolution));
    printer.setOutputFileName(QString::fromStdString(parsed.pdf));
    if (!PrintAnalysisOn(printer, document))
        throw CliError("cannot write " + parsed.pdf);
}
