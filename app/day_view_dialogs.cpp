// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_view_dialogs.h"

#include <QColorDialog>

#include <cstdint>

#include "app/first_run_questions.h"
#include "app/tool_commands.h"
#include "controls/dialog.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "prefs/caloric_analysis_dlg.h"
#include "print/choose_printer_font.h"
#include "print/print_day.h"

namespace {

constexpr int kCustomColourCount = 16;

// 0x00BBGGRR, as the settings keep it.
std::uint32_t ColourRef(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

}  // namespace

CNutrients CDayViewDialogs::AskFirstRunQuestions(QWidget& window)
{
    return ::AskFirstRunQuestions(&window);
}

bool CDayViewDialogs::IsDayTool(int command) const
{
    return DayToolCommand(command) != nullptr;
}

bool CDayViewDialogs::RunTool(int command, const CToolDay& day, QWidget& window)
{
    const CToolCommand* tool = DayToolCommand(command);
    return tool && tool->make(&window, day)->DoModal() == CDialog::IDOK;
}

void CDayViewDialogs::ShowFoodItemAnalysis(const CNutrients& values, QWidget& window)
{
    CCaloricAnalysisDlg(CCaloricAnalysisSubject::FoodItem(values), &window).DoModal();
}

void CDayViewDialogs::PrintDay(const CKesDoc& document, QWidget& window)
{
    ::PrintDay(document, &window);
}

void CDayViewDialogs::ChoosePrinterFont(QWidget& window)
{
    ::ChoosePrinterFont(&window);
}

bool CDayViewDialogs::ChooseScreenColour(QWidget& window)
{
    QColorDialog dialog(Qt::black, &window);
    // Our own dialog, so it always offers the custom colours.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    for (int i = 0; i < kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    CProfileFile profile = ProgramProfile();
    WriteWindowColour(profile, ColourRef(dialog.selectedColor()));
    return true;
}
