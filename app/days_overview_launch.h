// SPDX-License-Identifier: GPL-3.0-or-later
// The days overview as the program opens it: with the reference intake and
// the preferred range of the day views, a day opened as File > Open opens
// it, and the days handed to the weight control plan.
#pragma once

#include <QString>
#include <QStringList>

class CDaysOverview;
class CDocManager;
class QWidget;

// The overview of folder; documents, when given, opens its days.
CDaysOverview* MakeDaysOverview(const QString& folder, CDocManager* documents, QWidget* parent);

// The folder the overview starts in: the active day's, else the days
// folder, made when missing.
QString DaysOverviewFolder(const CDocManager& documents);

// The weight control plan over owner, starting with the days of paths.
void RunPlanWithDays(QWidget* owner, const QStringList& paths);
