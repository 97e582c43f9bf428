/*
 * Connects a spin button's two signals to one clamped update of a number.
 */
#include "controls/spin_binding.h"

#include <algorithm>

#include "controls/spin_button.h"

void BindSpinToValue(CSpinButton& spin, std::uint16_t& value, int low, int high, std::function<void()> changed,
                     int step)
{
    // The sum is an int, so 0 - 1 is clamped instead of wrapping to 65535; low and high must fit
    // 16 bits.
    const auto move = [&value, low, high, changed](int delta) {
        value = static_cast<std::uint16_t>(std::clamp(value + delta, low, high));
        changed();
    };
    QObject::connect(&spin, &CSpinButton::SpinUp, &spin, [move, step] { move(+step); });
    QObject::connect(&spin, &CSpinButton::SpinDown, &spin, [move, step] { move(-step); });
}
