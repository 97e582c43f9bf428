// SPDX-License-Identifier: GPL-3.0-or-later
// The sex the calculators ask for. Each settings key stores it with numbers
// of its own; data/settings.h reads and writes it as this.
#pragma once

enum class Sex { male, female };
