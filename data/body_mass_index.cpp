// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_mass_index.h"

#include "data/format.h"

float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches)
{
    const float kilograms = PoundsToKilograms(pounds);
    const float metres = InchesToMetres(inches);
    return kilograms / (metres * metres);
}

ReferenceIndexes ReferenceIndexesOf(Sex sex)
{
    return sex == Sex::male ? ReferenceIndexes{22.7f, 26.1f} : ReferenceIndexes{22.1f, 25.2f};
}
