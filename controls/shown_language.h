// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks on screen and in print: English, the
// language its texts are written in, unless a translation for the desktop's
// language was loaded at start. Numbers on screen follow it; files and
// figurel-cli never do.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

// Called once at start by whoever loaded the translation, with the
// translation's locale.
void SetShownLanguage(const QLocale& locale);

// The shown language's name, "en" while the program speaks English.
QString ShownLanguage();

// The locale numbers are shown in: the C locale under English, so that
// English screens stay exactly as the program has always written them.
const QLocale& ShownLocale();

// A number the program's own rules wrote ("2.5", "-0.25", "12"), with the
// shown language's decimal mark: "2,5" in German. Other text is returned
// as it is.
QString ShownNumber(const QString& number);
std::string ShownNumber(const std::string& number);
