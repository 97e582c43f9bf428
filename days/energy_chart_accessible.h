// SPDX-License-Identifier: GPL-3.0-or-later
// The energy chart for assistive tools: a chart named by its title whose
// description is every day's energy as text, as the program's other charts.
#pragma once

// Once, after the application object is made.
void InstallDaysAccessibles();
