// SPDX-License-Identifier: GPL-3.0-or-later
// What a day view needs to know before it can judge a day, asked for until
// the settings file holds an answer: a new user cannot skip these.
#pragma once

#include "data/nutrients.h"

class QWidget;

// Makes the stored intake preference the shared one. Without one, asks for
// the caloric need answers (until an age is stored), then for the preference,
// whose dialog shares what it stores. Then takes the reference daily intake
// (asking for the caloric need answers while they are not stored) and opens
// the caloric expenditure dialog until a current weight is stored. Returns
// that reference intake.
CNutrients AskFirstRunQuestions(QWidget* parent);
