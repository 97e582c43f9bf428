// SPDX-License-Identifier: GPL-3.0-or-later
// The date a day file stands for.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The date its name holds as YYYY-MM-DD ("2027-01-02.fg3", "2027-01-02
// lunch out.fg3"), else the date it was last modified.
QDate DayFileDate(const QString& fileName, const QDateTime& modified);

// The name of the day file of date: "2027-01-02.fg3".
QString DayFileNameOf(const QDate& date);
