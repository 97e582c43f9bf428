// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the user's days: the one last chosen for the days overview,
// else "Figurel" in the documents folder. Today's day is made there too.
#pragma once

#include <QDate>
#include <QString>

// The folder as the settings keep it, or the default.
QString DaysFolder();
// Keeps folder for the next time.
void RememberDaysFolder(const QString& folder);

// The day of date in the days folder ("2027-01-02.fg3"), with the folder and
// an empty day made when they are missing. On failure path is empty and
// failure says why.
struct CDatedDay {
    QString path;
    QString failure;
};
CDatedDay MakeDatedDay(const QDate& date);
