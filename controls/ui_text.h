// SPDX-License-Identifier: GPL-3.0-or-later
// The program's numbered texts as the widgets take them.
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

// The text with this number, or "" when there is none.
QString UiText(unsigned id);

// The program's title, string 2: the main frame's and every message box's.
QString AppTitle();

// Words of the string table the core gives in English (a nutrient's, a
// meal's, an activity's name), in the shown language.
QString UiWords(const std::string& english);

// The numbered text in the shown language with %1, %2 … filled in as
// FormatMessage fills them; UTF-8.
std::string UiFormat(unsigned id, std::initializer_list<std::string_view> arguments);

// Words of a print-out (marked FIGUREL_TEXT("printouts", …) where they are
// drawn) in the shown language, %1 … filled in as FormatMessage fills them.
std::string PrintedWords(const char* english, std::initializer_list<std::string_view> arguments = {});

// A dialog template's text (a caption, a label, a button) as the dialog
// shows it, in the shown language.
QString DialogText(const char* text);
// A 3-D button's caption: what follows the last ';' of its template text.
QString Command3DCaption(const char* text);
