// SPDX-License-Identifier: GPL-3.0-or-later
// What a day view needs to know before it can judge a day, asked for until
// the settings file holds an answer: a new user cannot skip these.
#pragma once

class QWidget;

// Makes the stored intake preference the shared one. Without one, asks for
// the caloric need answers (until an age is stored), then for the preference,
// whose dialog shares what it stores.
void ReadOrAskIntakePreference(QWidget* parent);

// Opens the caloric expenditure dialog until a current weight is stored.
void AskForCurrentWeight(QWidget* parent);
