// SPDX-License-Identifier: GPL-3.0-or-later
// Ties a spin button to one number of its dialog. The control holds no value
// and limits nothing, so the dialog keeps the number within its bounds.
#pragma once

#include <cstdint>
#include <functional>

class CSpinButton;

// "SPINUP" adds step and "SPINDOWN" takes it away; the result is then brought
// back within low..high, so a value off the step's grid still reaches the
// bound. changed() follows every press, at a bound too. value must outlive
// the spin.
void BindSpinToValue(CSpinButton& spin, std::uint16_t& value, int low, int high, std::function<void()> changed,
                     int step = 1);
