// SPDX-License-Identifier: GPL-3.0-or-later
// What the USDA foods window tests share: each case in a folder of its own
// (the current directory, home and XDG folders), the program's USDA table,
// the window's controls by name, and figurel-cli run beside it.
#pragma once

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "data/usda_table.h"
#include "foods/usda_food_model.h"
#include "foods/usda_foods_window.h"
#include "res/dialogs/ids/usda_foods.h"
#include "tests/view/kes_view_fixture.h"

// The table the program installs, read once for every case.
inline const CUsdaTable& TestUsdaTable()
{
    static const CUsdaTable table = CUsdaTable::ReadFile(FIGUREL_USDA_TABLE_FILE);
    return table;
}

// The scratch folder is home and every XDG folder too, so nothing reaches
// the user's own files.
inline void KeepToFolder(const ScratchFolder& folder)
{
    const QByteArray path = QFile::encodeName(folder.FilePath(QString()));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, path);
}

class UsdaFoodsWindowControls {
public:
    explicit UsdaFoodsWindowControls(CUsdaFoodsWindow& window) : m_window(window) {}

    template <class Control>
    Control* Item(const figurel::ids::usda_foods::Control& control) const
    {
        auto* widget = m_window.findChild<Control*>(QLatin1String(control.name));
        if (!widget)
            qWarning("no control %s", control.name);
        return widget;
    }
    QLineEdit* Search() const { return Item<QLineEdit>(figurel::ids::usda_foods::kSearchText); }
    QTableView* Foods() const { return Item<QTableView>(figurel::ids::usda_foods::kFoodTable); }
    QListWidget* Measures() const { return Item<QListWidget>(figurel::ids::usda_foods::kMeasureList); }
    QLineEdit* Grams() const { return Item<QLineEdit>(figurel::ids::usda_foods::kGrams); }
    QPushButton* Add() const { return Item<QPushButton>(figurel::ids::usda_foods::kAddToMyFoods); }
    QPushButton* AddAndEat() const { return Item<QPushButton>(figurel::ids::usda_foods::kAddAndEat); }
    const CUsdaFoodModel& Model() const { return *qobject_cast<const CUsdaFoodModel*>(Foods()->model()); }

    // Types text into the search field, key by key, as a user does.
    void Type(const QString& text) const
    {
        Search()->setFocus();
        QTest::keyClicks(Search(), text);
    }
    // Clicks the row of the food in the list, which must list it.
    void ChooseFood(std::uint32_t ndb) const
    {
        const int row = Model().RowOf(TestUsdaTable().Find(ndb));
        QVERIFY2(row >= 0, "the list does not show the food");
        Foods()->scrollTo(Model().index(row, 0));
        QTest::mouseClick(Foods()->viewport(), Qt::LeftButton, {}, Foods()->visualRect(Model().index(row, 0)).center());
    }
    // Chooses the measure whose row starts with name.
    void ChooseMeasure(const QString& name) const
    {
        for (int row = 0; row < Measures()->count(); ++row)
            if (Measures()->item(row)->text().startsWith(name + QLatin1Char(','))) {
                Measures()->setCurrentRow(row);
                return;
            }
        QFAIL("no such measure");
    }

private:
    CUsdaFoodsWindow& m_window;
};

// What figurel-cli prints and writes for arguments, run in folder on a
// personal food file of its own, userfood-cli.txt.
struct CliRun {
    QByteArray out;
    QByteArray file;
};

inline CliRun RunCli(const ScratchFolder& folder, const QStringList& arguments)
{
    QProcess cli;
    cli.setWorkingDirectory(folder.FilePath(QString()));
    cli.start(QStringLiteral(FIGUREL_CLI), QStringList{QStringLiteral("--userfood"), QStringLiteral("userfood-cli.txt")} + arguments);
    if (!cli.waitForFinished() || cli.exitCode() != 0)
        qWarning("figurel-cli failed: %s", cli.readAllStandardError().constData());
    QFile file(folder.FilePath(QStringLiteral("userfood-cli.txt")));
    return {cli.readAllStandardOutput(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
}

inline QByteArray FileBytes(const ScratchFolder& folder, const QString& name)
{
    QFile file(folder.FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
