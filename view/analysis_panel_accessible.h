// SPDX-License-Identifier: GPL-3.0-or-later
// The day view as assistive tools read it: its controls, and the analysis
// panel it paints as a table of the texts drawn in it.
#pragma once

class CAnnouncer;
class CPanelFocus;
class QAccessibleInterface;
class QObject;
class QString;

// Installs the interfaces of the program's own controls and of the day
// view; once, before the first window shows.
void InstallAccessibleInterfaces();

// Tells assistive tools which of the panel's cells now read differently,
// and says the new figures once where the focus is elsewhere.
void NotifyPanelChanged(CPanelFocus& panel, CAnnouncer& announcer);
