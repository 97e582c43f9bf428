// SPDX-License-Identifier: GPL-3.0-or-later
// The help window as assistive tools read it: a window of its own, its page
// a document named by the page's title, with the text of the page and a
// child for each of its links.
#pragma once

class CHelpPageView;
class QAccessibleInterface;

// Once, before the first window shows.
void InstallHelpAccessibles();

// Link index of page, for the page to register and keep.
QAccessibleInterface* MakeHelpLinkAccessible(CHelpPageView& page, int index);
