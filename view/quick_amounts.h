// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the amounts the day view's popups offer (data/amounts.h).
#pragma once

#include <QString>

QString PortionText(int portion);   // ".25"
QString ServingGramsText(int size);  // "10 g"
QString OuncesText(int ounces);      // "3 oz."
