// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/day_date.h"

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr qsizetype kDateLength = 10;

}  // namespace

QDate DayFileDate(const QString& fileName, const QDateTime& modified)
{
    // Only the first ten characters are parsed, so text after the date does no harm. A day that
    // does not exist, such as 2027-02-30, is invalid and falls back to the modification date.
    const QDate named = QDate::fromString(fileName.left(kDateLength), QLatin1String(kDateFormat));
    return named.isValid() ? named : modified.date();
}

QString DayFileNameOf(const QDate& date)
{
    // "*.fg3" gives the extension.
    return date.toString(QLatin1String(kDateFormat)) + UiText(figurel::strings::kDayFilePattern).mid(1);
}
