// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/shown_language.h"

#include <QRegularExpression>

namespace {

// Built on first use with the C locale, so numbers can be shown before SetShownLanguage is called.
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
    // Both kinds of English collapse to the C locale, which is how ShownLanguage later recognises
    // English: "en_GB" is reported as "en", while "de_DE" is cut at the underscore to "de".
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

QString ShownNumber(const QString& number)
{
    const QString mark = Shown().decimalPoint();
    if (mark == QLatin1String("."))
        return number;
    // Only a finished decimal is changed: "-0.25" becomes "-0,25", but "1.2.3" or "5." stays as it
    // is.
    static const QRegularExpression kDecimal(QStringLiteral("^-?[0-9]*\\.[0-9]+$"));
    if (!kDecimal.match(number).hasMatch())
        return number;
    QString shown = number;
    return shown.replace(QLatin1Char('.'), mark);
}

std::string ShownNumber(const std::string& number)
{
    return ShownNumber(QString::fromStdString(number)).toStdString();
}
