// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the program's tables for the translators' tools:
// `lupdate` takes FIGUREL_TEXT(context, text) as Qt's QT_TRANSLATE_NOOP
// (scripts/update-translations tells it so). The tables keep the English;
// the windows translate a text when they show it, in its table's context,
// while figurel-cli and the files keep the English words.
#pragma once

#define FIGUREL_TEXT(context, text) text

// The contexts, one a table.
inline constexpr char kStringsContext[] = "strings";
inline constexpr char kMenusContext[] = "menus";
inline constexpr char kDialogsContext[] = "dialogs";
// The print-outs' own words, written where they are drawn.
inline constexpr char kPrintoutsContext[] = "printouts";
