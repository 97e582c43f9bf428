// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the desktop's language: its own translation, compiled in,
// and Qt's for its stock dialogs, from the system's Qt translations.
#pragma once

class QCoreApplication;

// Loads the translation for the first of the desktop's languages the
// program has one for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), and Qt's
// own for the same language; English, the texts' own language, loads none.
// Key names stay English. Tells the shown language (controls/shown_language.h).
void InstallTranslations(QCoreApplication& application);
