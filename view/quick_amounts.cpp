// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/quick_amounts.h"

#include "data/amounts.h"

// Turns a popup choice into its label: portion and size are indexes into their tables, while
// ounces is itself the number shown.
QString PortionText(int portion)
{
    return QString::fromLatin1(kPortionTexts[static_cast<std::size_t>(portion)]);
}

QString ServingGramsText(int size)
{
    return QString::number(kServingGrams[static_cast<std::size_t>(size)]) + QStringLiteral(" g");
}

QString OuncesText(int ounces)
{
    return QString::number(ounces) + QStringLiteral(" oz.");
}
