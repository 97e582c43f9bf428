// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ui_text.h"

#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

QString UiText(unsigned id)
{
    return QString::fromStdString(LoadString(id));
}

QString AppTitle()
{
    return UiText(figurel::strings::kAppTitle);
}
