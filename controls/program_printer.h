// SPDX-License-Identifier: GPL-3.0-or-later
// The program's printer: every print-out and chart prints on it, and File >
// Print Setup changes it; it keeps the user's choices until the program ends.
#pragma once

class QPrinter;

QPrinter& ProgramPrinter();
