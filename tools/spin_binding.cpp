/*
 * Turns the two signals of a spin button into clamped steps on a number the caller owns.
 */
#include "tools/spin_binding.h"

#include <algorithm>

#include "controls/spin_button.h"

void BindSpinToValue(CSpinButton& spin, std::uint16_t& value, int low, int high, std::function<void()> changed)
{
    // Both connections keep a copy of this lambda. The sum is an int, so 0 - 1 clamps to low
    // before the cast can wrap it.
    const auto step = [&value, low, high, changed](int delta) {
        value = static_cast<std::uint16_t>(std::clamp(value + delta, low, high));
        changed();
    };
    QObject::connect(&spin, &CSpinButton::SpinUp, &spin, [step] { step(+1); });
    QObject::connect(&spin, &CSpinButton::SpinDown, &spin, [step] { step(-1); });
}
