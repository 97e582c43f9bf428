// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_view_dialogs.h"

#include <QColorDialog>
#include <QDate>
#include <QInputDialog>
#include <QMessageBox>

#include <cstdint>

#include "app/first_run_questions.h"
#include "app/personal_food_follow.h"
#include "app/tool_commands.h"
#include "controls/dialog.h"
#include "controls/ui_text.h"
#include "data/day.h"
#include "data/personal_food_line.h"
#include "foods/new_food_file_note.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "prefs/caloric_analysis_dlg.h"
#include "print/choose_printer_font.h"
#include "print/print_day.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// Opens the dialogs behind a day view's commands and either returns the outcome or stores it. The
// day tools come from one table, which IsDayTool and RunTool search in the same way. A meal saved
// as a food goes through a name prompt into the personal food file, which the program then
// follows. The screen colour goes into the profile, and the return value tells the caller whether
// it was stored.
constexpr int kCustomColourCount = 16;

// 0x00BBGGRR, as the settings keep it.
std::uint32_t ColourRef(const QColor& colour)
{
    // Red takes the lowest byte: red 255, green 128 and blue 0 give 0x000080FF.
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

}  // namespace

CNutrients CDayViewDialogs::AskFirstRunQuestions(QWidget& window)
{
    // Without the leading :: the name would find this method, which hides the free function.
    return ::AskFirstRunQuestions(&window);
}

bool CDayViewDialogs::IsDayTool(int command) const
{
    return DayToolCommand(command) != nullptr;
}

bool CDayViewDialogs::RunTool(int command, const CToolDay& day, QWidget& window)
{
    const CToolCommand* tool = DayToolCommand(command);
    // False for a command outside the table as well as for a dialog closed in another way than OK,
    // so true means that the user confirmed.
    return tool && tool->make(&window, day)->DoModal() == CDialog::IDOK;
}

void CDayViewDialogs::ShowFoodItemAnalysis(const CNutrients& values, QWidget& window)
{
    CCaloricAnalysisDlg(CCaloricAnalysisSubject::FoodItem(values), &window).DoModal();
}

void CDayViewDialogs::SaveMealAsFood(const CNutrients& totals, int meal, QWidget& window)
{
    namespace strings = figurel::strings;
    const std::string suggested = FormatMessage(LoadString(strings::kMealFoodName),
                                                {MealName(meal), QDate::currentDate().toString(Qt::ISODate).toStdString()});
    QInputDialog ask(&window);
    ask.setWindowTitle(UiText(strings::kSaveMealAsFoodTitle));
    ask.setLabelText(UiText(strings::kSaveMealAsFoodPrompt));
    ask.setTextValue(QString::fromStdString(suggested));
    // Cancelling ends here, before the personal food file is mentioned or added to.
    if (ask.exec() != QDialog::Accepted)
        return;
    const std::string path = PersonalFoodFilePath();
    TellOnceOfNewPersonalFoodFile(path, window);
    const auto tell = [&window](QMessageBox::Icon icon, const std::string& text) {
        QMessageBox(icon, AppTitle(), QString::fromStdString(text), QMessageBox::Ok, &window).exec();
    };
    AddedPersonalFood added;
    // Only a refusal is handled here; any other exception passes on to the caller. After a refusal
    // the method returns, so neither the following of the file nor the success message takes
    // place.
    try {
        added = AddPersonalFood(path, ask.textValue().toStdString(), PersonalFoodValues(totals));
    } catch (const PersonalFoodRefused& e) {
        tell(QMessageBox::Warning, e.what());
        return;
    }
    FollowPersonalFoodFile(&window);
    // The name comes from the line that was added, not from the prompt, because it may have been
    // shortened.
    std::string text = FormatMessage(UiText(strings::kMealSavedAsFood).toStdString(),
                                     {std::to_string(added.food), added.line.name, std::to_string(totals[kWeight])});
    if (const std::string note = ShortenedNameNote(added.line); !note.empty())
        text += "\n" + note;
    tell(QMessageBox::Information, text);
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
    // Qt keeps the custom colours for the whole program, not for one dialog, so without this loop
    // those from an earlier opening would still be there.
    for (int i = 0; i < kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after OK, so cancelling leaves the stored colour as it was.
    CProfileFile profile = ProgramProfile();
    WriteWindowColour(profile, ColourRef(dialog.selectedColor()));
    return true;
}
