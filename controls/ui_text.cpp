// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ui_text.h"

#include <QCoreApplication>

#include <string>
#include <string_view>

#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "res/strings/translatable.h"

// Turns text numbers and English words into the shown language. Each function goes through a Qt
// translation lookup; what sets them apart is the context the English is looked up in: string
// table, print-outs or dialogs. The formatting ones translate the pattern first and fill in its
// arguments afterwards, so the lookup key does not vary with them.
QString UiText(unsigned id)
{
    // The translators look a text up by its English words, in the context
    // the string table marks it with.
    return QCoreApplication::translate(kStringsContext, LoadString(id).c_str());
}

QString AppTitle()
{
    return UiText(figurel::strings::kAppTitle);
}

QString UiWords(const std::string& english)
{
    return QCoreApplication::translate(kStringsContext, english.c_str());
}

std::string UiFormat(unsigned id, std::initializer_list<std::string_view> arguments)
{
    return FormatMessage(UiText(id).toStdString(), arguments);
}

std::string PrintedWords(const char* english, std::initializer_list<std::string_view> arguments)
{
    return FormatMessage(QCoreApplication::translate(kPrintoutsContext, english).toStdString(), arguments);
}

QString DialogText(const char* text)
{
    return QCoreApplication::translate(kDialogsContext, text);
}

QString Command3DCaption(const char* text)
{
    const std::string_view name(text);
    const std::size_t semicolon = name.rfind(';');
    // Only the last piece is the key: "a;b;Close" looks up "Close", a text without ';' is looked
    // up whole.
    return DialogText(std::string(semicolon == std::string_view::npos ? name : name.substr(semicolon + 1)).c_str());
}
