// SPDX-License-Identifier: GPL-3.0-or-later
// The day files of one folder as a table: a row a day, with its date, its
// totals and its energy against the reference intake, then their average.
// The folder is watched, so days saved, added or removed show up while the
// table is open; each file is read again only when it changed.
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

#include "data/days_table.h"
#include "data/nutrients.h"

class CDayFolderModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // kEnergy and the others name columns here; the nutrients' are ::kEnergy.
    enum Column { kFile, kDate, kFoods, kWeight, kEnergy, kProtein, kCarbohydrate, kFat, kEnergyRda, kColumnCount };

    // A day file as it was read: what tells whether it changed since, and
    // what it held.
    struct Day {
        QString fileName;
        QDate date;
        qint64 size = -1;
        qint64 modified = 0;  // ms since the epoch
        quint64 inode = 0;
        DayRow row;
    };

    // reference gives the % RDA of the energy.
    explicit CDayFolderModel(const CNutrients& reference, QObject* parent = nullptr);

    // Lists the day files of folder; false when it cannot be read, leaving
    // the table empty.
    bool SetFolder(const QString& folder);
    const QString& Folder() const { return m_folder; }
    // Reads the folder again now, as its watcher would.
    void Rescan();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The average stays the last row whatever the order.
    void sort(int column, Qt::SortOrder order) override;

    int DayCount() const { return static_cast<int>(m_days.size()); }
    // The day of a row; nullptr for the average.
    const Day* DayAt(int row) const;
    QString PathOf(const Day& day) const;
    // The days in the order shown, as the table's CSV lists them.
    std::vector<DayRow> RowsShown() const;
    const std::optional<DaysAverage>& Average() const { return m_average; }
    int UnreadableCount() const;
    // The row that shows fileName, -1 when none does.
    int RowOf(const QString& fileName) const;

signals:
    // The days were read again (a day added, removed or changed).
    void DaysChanged();

private:
    QVariant Cell(const Day& day, int column) const;
    QVariant AverageCell(int column) const;
    // The key of a column of numbers; unreadable days have the lowest.
    qint64 NumberKey(const Day& day, int column) const;
    void Reorder();
    void UpdateAverage();
    // Reads the folder; keeps the days whose files are as they were.
    void Scan();

    CNutrients m_reference;
    QString m_folder;
    std::vector<Day> m_days;
    std::optional<DaysAverage> m_average;
    int m_sortColumn = kDate;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QFileSystemWatcher m_watcher;
    // A save makes a temporary file, writes it and renames it: one rescan
    // once the folder is quiet.
    QTimer m_rescan;
};
