// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/shown_language.h"

namespace {

QLocale& Shown()
{
    static QLocale shown = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c;
    }();
    return shown;
}

}  // namespace

void SetShownLanguage(const QLocale& locale)
{
    QLocale shown = locale.language() == QLocale::English || locale.language() == QLocale::C ? QLocale::c() : locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    Shown() = shown;
}

QString ShownLanguage()
{
    const QLocale& shown = Shown();
    return shown.language() == QLocale::C ? QStringLiteral("en") : shown.name().section(QLatin1Char('_'), 0, 0);
}

const QLocale& ShownLocale()
{
    return Shown();
}
