// SPDX-License-Identifier: GPL-3.0-or-later
// Where the manual speaks of each command, dialog and day-view control.
// A topic is a page of res/help and, after '#', a place on it.
#pragma once

#include <span>
#include <string_view>

namespace figurel::res {

inline constexpr const char* kHelpHomeTopic = "index.html";
inline constexpr const char* kHelpUsingTopic = "using-help.html";
inline constexpr const char* kHelpMainWindowTopic = "getting-started.html#main-window";
inline constexpr const char* kHelpDayViewTopic = "recording-a-day.html";
inline constexpr const char* kHelpAnalysisPanelTopic = "analysis.html";
// The Window menu: its commands and the open days listed in it.
inline constexpr const char* kHelpWindowsTopic = "recording-a-day.html#windows";

// The topic of a command of the menus, the toolbar, the accelerators or the
// day view's popups; nullptr for a number that is none of them.
const char* CommandHelpTopic(int command);

// The topic of a dialog by its number; nullptr for an unknown number.
const char* DialogHelpTopic(unsigned dialogId);

// The topic of a day-view control by its id's name ("IDC_MEAL_LIST");
// nullptr for any other name.
const char* DayViewControlHelpTopic(std::string_view idName);

// The pages of the manual in the order of its contents.
std::span<const char* const> HelpPages();

}  // namespace figurel::res
