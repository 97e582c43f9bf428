// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/spin_binding.h"

#include <algorithm>

#include "controls/spin_button.h"

void BindSpinToValue(CSpinButton& spin, std::uint16_t& value, int low, int high, std::function<void()> changed,
                     int step)
{
    // The clamp works on int, before the narrowing: with low 0, stepping down from 0 gives -1 and
    // then 0, not 65535.
    const auto set = [&value, low, high, changed](int wanted) {
        value = static_cast<std::uint16_t>(std::clamp(wanted, low, high));
        changed();
    };
    QObject::connect(&spin, &CSpinButton::SpinUp, &spin, [&spin, &value, set, step] {
        set(value + step);
        // Comes after set, so changed() has run and the notification compares the texts it left
        // behind.
        spin.NotifyValueChanged();
    });
    QObject::connect(&spin, &CSpinButton::SpinDown, &spin, [&spin, &value, set, step] {
        set(value - step);
        spin.NotifyValueChanged();
    });
    spin.SetValue({[&value] { return int{value}; }, set, low, high, step});
}
