// SPDX-License-Identifier: GPL-3.0-or-later
// The program's numbered texts.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace figurel::res {
// The text with this number, or nothing when there is none.
std::optional<std::string_view> FindString(unsigned id);
}  // namespace figurel::res

// The text with this number, or "" when there is none.
std::string LoadString(unsigned id);

// Replaces every "%1" of a message with the argument.
std::string FormatMessage1(std::string_view message, std::string_view argument);
// Replaces every "%N" of a message, N from 1 to 9, with argument N.
std::string FormatMessage(std::string_view message, std::initializer_list<std::string_view> arguments);

// A program that shows its messages in another language sets, once at
// start, what puts a message's English words into it; FormatMessage then
// fills the translated message. Only messages pass through it, never the
// names the files and settings are keyed by; figurel-cli sets none.
using MessageTranslator = std::string (*)(std::string_view english);
void SetMessageTranslator(MessageTranslator translator);
