// Ties a spin button to one number of its dialog. The control holds no value
// and limits nothing, so the dialog keeps the number within its bounds.
#pragma once

#include <cstdint>
#include <functional>

class CSpinButton;

// "SPINUP" adds one and "SPINDOWN" takes one away, never leaving low..high;
// then changed() shows the new value. value must outlive the spin.
void BindSpinToValue(CSpinButton& spin, std::uint16_t& value, int low, int high, std::function<void()> changed);
