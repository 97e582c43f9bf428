// SPDX-License-Identifier: GPL-3.0-or-later
// Before the program first writes a personal food file there was none of:
// the user is told where it goes, once a run.
#pragma once

#include <string>

class QWidget;

// Says, over owner, that adding creates the file at path, when nothing is
// there and this has not been said before in this run.
void TellOnceOfNewPersonalFoodFile(const std::string& path, QWidget& owner);
