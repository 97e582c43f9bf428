// SPDX-License-Identifier: GPL-3.0-or-later
// Which units the calculators and the plan measure the user in: the units
// the user chose, or before any choice those of the desktop's country.
#pragma once

#include <QString>

#include "data/body_units.h"

// Read from the settings file each time, so a window opened after the
// choice follows it.
BodyUnits ChosenBodyUnits();

// A height as the calculators show it: 5'6" or 168 cm.
QString HeightText(int height, BodyUnits units);

// The units a locale name such as "de_DE.UTF-8" measures people in: US
// units where the country does and for names of no country ("C", "POSIX",
// "C.UTF-8", none), else metric.
BodyUnits LocaleBodyUnits(const QString& localeName);

// The locale that decides measurements: LC_ALL, else LC_MEASUREMENT, else
// LANG, the first that is set.
QString MeasurementLocaleName();
