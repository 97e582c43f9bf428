// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of this process, as the kernel counts it.
#pragma once

#include <string>

// "VmHWM <kB> VmRSS <kB>": resident at its peak and now, one line for
// scripts/bench to read; what it cannot read stays out.
std::string ResidentMemoryLine();
