// SPDX-License-Identifier: GPL-3.0-or-later
#include "foods/new_food_file_note.h"

#include <QMessageBox>

#include <filesystem>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

// Shows a modal note over owner when nothing exists at path, at most once a run. symlink_status
// does not follow links, so a dangling link counts as something there, and a failed lookup also
// keeps quiet.
void TellOnceOfNewPersonalFoodFile(const std::string& path, QWidget& owner)
{
    static bool told = false;
    std::error_code error;
    if (told || std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return;
    told = true;
    const std::string text = FormatMessage1(UiText(figurel::strings::kPersonalFoodsToBeMade).toStdString(), path);
    QMessageBox(QMessageBox::Information, AppTitle(), QString::fromStdString(text), QMessageBox::Ok, &owner).exec();
}
