// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/days_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "controls/ui_text.h"
#include "data/day_file.h"
#include "data/profile_file.h"
#include "days/day_date.h"
#include "res/strings/string_ids.h"

namespace {

// Keeps the user's days folder in the program profile and makes the day of a given date inside it.
// The folder is looked up again on each request, so a newly remembered one counts from the next
// call on. Failures come back as text for the user.
constexpr const char* kSection = "Days";
constexpr const char* kFolderKey = "Folder";
constexpr const char* kDefaultFolderName = "Figurel";

}  // namespace

QString DaysFolder()
{
    // The path is kept as encodeName's bytes, so decodeName has to read it back; an empty value
    // falls through to the default.
    const std::string kept = ProgramProfile().GetProfileString(kSection, kFolderKey);
    if (!kept.empty())
        return QFile::decodeName(QByteArray::fromStdString(kept));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QLatin1String(kDefaultFolderName));
}

void RememberDaysFolder(const QString& folder)
{
    // A longer path would read back cut short, naming another folder.
    const std::string path = QFile::encodeName(folder).toStdString();
    if (path.size() <= CProfileFile::kMaxProfileString)
        ProgramProfile().WriteProfileString(kSection, kFolderKey, path);
}

CDatedDay MakeDatedDay(const QDate& date)
{
    const QString folder = DaysFolder();
    // mkpath also succeeds when the folder is there already, so this stops only when there is no
    // folder to write into.
    if (!QDir().mkpath(folder))
        return {{}, UiText(figurel::strings::kDaysFolderNotMade).arg(folder)};
    const QString path = QDir(folder).filePath(DayFileNameOf(date));
    const std::string file = QFile::encodeName(path).toStdString();
    const DayFileStatus status = CreateDayFileIfAbsent(file);
    if (!status.Ok())
        return {{}, QString::fromStdString(UiFormat(status.messageId, {file}))};
    return {path, {}};
}
