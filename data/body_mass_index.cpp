// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_mass_index.h"

#include "data/format.h"

// Brings weight and height to kilograms and metres, then divides by the height squared, so height
// must not be zero: 70 kg at 175 cm gives 70 / 3.0625, about 22.9.
float BodyMassIndex(std::uint16_t weight, std::uint16_t height, BodyUnits units)
{
    const bool metric = units == BodyUnits::metric;
    const float kilograms = metric ? static_cast<float>(weight) : PoundsToKilograms(weight);
    const float metres = metric ? static_cast<float>(height) / 100.0f : InchesToMetres(height);
    return kilograms / (metres * metres);
}

ReferenceIndexes ReferenceIndexesOf(Sex sex)
{
    return sex == Sex::male ? ReferenceIndexes{22.7f, 26.1f} : ReferenceIndexes{22.1f, 25.2f};
}
