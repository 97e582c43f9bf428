/*
 * Reads window and document names from the string table, splitting the template string on each
 * call.
 */
#include "app/doc_template_strings.h"

#include <QStringList>

#include "res/strings/string_table.h"

namespace {
constexpr unsigned kAppTitle = 2;
constexpr unsigned kDocTemplate = 3;
}  // namespace

QString GetDocString(DocString field)
{
    const QStringList fields = QString::fromStdString(LoadString(kDocTemplate)).split(QLatin1Char('\n'));
    // The enumerator's value is the field's position: FilterExt is 4, the fifth field. A string
    // with too few fields gives an empty result.
    const auto index = static_cast<qsizetype>(field);
    return index < fields.size() ? fields[index] : QString();
}

QString AppTitle()
{
    return QString::fromStdString(LoadString(kAppTitle));
}
