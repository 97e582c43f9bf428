// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/doc_template_strings.h"

#include <QStringList>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

// Splits the template string at newlines and indexes it by the enum's value, so both must keep the
// same order; a missing field comes back empty.
QString GetDocString(DocString field)
{
    const QStringList fields = UiText(figurel::strings::kDocTemplate).split(QLatin1Char('\n'));
    const auto index = static_cast<qsizetype>(field);
    return index < fields.size() ? fields[index] : QString();
}
