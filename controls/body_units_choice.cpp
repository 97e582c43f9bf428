// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/body_units_choice.h"

#include <QLocale>
#include <QStringList>

#include "controls/ui_text.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/strings/string_ids.h"

// Decides between US and metric units and words heights accordingly. A choice stored in the
// profile wins; otherwise the locale name from the environment is cut to language and country and
// judged by QLocale.
BodyUnits ChosenBodyUnits()
{
    return ReadBodyUnits(ProgramProfile()).value_or(LocaleBodyUnits(MeasurementLocaleName()));
}

QString HeightText(int height, BodyUnits units)
{
    if (units == BodyUnits::metric)
        return UiText(figurel::strings::kHeightCentimetres).arg(height);
    return QString::fromStdString(FeetInchesText(static_cast<std::uint16_t>(height)));
}

BodyUnits LocaleBodyUnits(const QString& localeName)
{
    // "de_DE.UTF-8@euro" names the language and country before the dot.
    const QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return BodyUnits::us;
    const QLocale locale(name);
    // QLocale turns an unknown name into the C locale, which has no territory, hence US units.
    // en_GB has its own imperial system, not the US one, and so gives metric.
    if (locale.territory() == QLocale::AnyTerritory || locale.measurementSystem() == QLocale::ImperialUSSystem)
        return BodyUnits::us;
    return BodyUnits::metric;
}

QString MeasurementLocaleName()
{
    // A variable set to an empty value counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return value;
    return {};
}
