// SPDX-License-Identifier: GPL-3.0-or-later
// The days overview: the day files of a folder in a table with their totals
// and average, a chart of their energy, and the days opened, exported or
// handed to the weight control plan from there.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

#include "data/intake_bounds.h"
#include "data/nutrients.h"

class CDayFolderModel;
class CEnergyChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the overview asks of the program around it.
struct CDaysOverviewHooks {
    std::function<void(const QString& path)> openDay;
    // The days, by path, for the weight control plan's list.
    std::function<void(const QStringList& paths)> addToPlan;
};

class CDaysOverview : public QWidget {
    Q_OBJECT
public:
    // reference gives the % RDA and the chart's line, preferred its band.
    CDaysOverview(const QString& folder, const CNutrients& reference, const IntakeBounds& preferred,
                  QWidget* parent = nullptr);

    // Without them, Open and Add to Plan are greyed.
    void SetHooks(CDaysOverviewHooks hooks);

    // Lists folder's days; a folder that cannot be read is reported.
    void ShowFolder(const QString& folder);

    CDayFolderModel& Model() const { return *m_model; }
    QTableView& Table() const { return *m_table; }
    CEnergyChartView& Chart() const { return *m_chart; }

    // The days and their average as figurel-cli days --csv writes them, in
    // the order shown; false, with the reason told, when file cannot be written.
    bool ExportCsv(const QString& file);
    // The days of the selected rows that hold a day, in the order shown.
    QStringList SelectedDayPaths() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDaysChanged();
    void FitColumns();
    void SpanUnreadableRows();
    void OnChooseFolder();
    void OnOpen();
    void OnExport();
    void OnAddToPlan();
    void OnPrint();
    void MarkRow(int row);
    // By column, ascending; the column it is sorted by already, reversed.
    void SortByKey(int column);
    void UpdateButtons();

    CDaysOverviewHooks m_hooks;
    CNutrients m_reference;
    IntakeBounds m_preferred;
    CDayFolderModel* m_model;
    QLineEdit* m_folder;
    QTableView* m_table;
    QLabel* m_count;
    CEnergyChartView* m_chart;
    QPushButton* m_open;
    QPushButton* m_addToPlan;
    // The file name of each bar, in date order.
    QStringList m_barFiles;
};
