// SPDX-License-Identifier: GPL-3.0-or-later
// The sex the calculators ask for. Each dialog stores it with numbers of its
// own, so only the dialogs translate between the two.
#pragma once

enum class Sex { male, female };
