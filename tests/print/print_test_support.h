// SPDX-License-Identifier: GPL-3.0-or-later
// What the print-out tests share: a 300 dpi recording page, a personal food
// file with short, predictable entries, days built from it, and a weight
// control plan over a day file of the current folder.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/day_file.h"
#include "data/document.h"
#include "data/personal_food_db.h"
#include "tests/print/recording_canvas.h"
#include "print/weight_plan_printout.h"

// 300 dots per inch, 2400 dots across; the device's own font is 50 high and
// 25 wide, and so is every font made from a 50-high description.
inline constexpr int kDpi = 300, kPageWidth = 2400, kFontHeight = 50, kCharWidth = 25;

// A page whose print area ends at bottom: half an inch above the page's edge.
inline CRecordingCanvas PageCanvas(int bottom, int externalLeading = 0)
{
    return CRecordingCanvas({kDpi, kDpi, kPageWidth, bottom + kDpi / 2}, {kFontHeight, kCharWidth, externalLeading});
}

// Personal foods of 100 g a serving: "F01" to "F20" with no fat, "Fatty"
// with nothing but fat, and one whose name takes two lines in the analysis.
class TestFoods {
public:
    static constexpr std::uint16_t kFatty = kFirstPersonalFood + 20;
    static constexpr std::uint16_t kLongName = kFirstPersonalFood + 21;
    static constexpr std::uint16_t kDeleted = kFirstPersonalFood + 22;  // past the file's end

    static std::uint16_t Plain(int n) { return static_cast<std::uint16_t>(kFirstPersonalFood + n - 1); }
    static std::string PlainEntry(int n) { return QString::asprintf("F%02d [ x 1.0]", n).toStdString(); }

    void Install()
    {
        const std::string path = m_folder.filePath("userfood.txt").toStdString();
        std::ofstream file(path);
        for (int n = 1; n <= 20; ++n)
            file << QString::asprintf("\"F%02d\",100,100,5,20,0\n", n).toStdString();
        file << "\"Fatty\",100,900,0,0,100\n";
        file << "\"A personal food with a name long enough to wrap\",100,100,5,20,0\n";
        file.close();
        QVERIFY(PersonalFoods().Open(path));
        QCOMPARE(PersonalFoods().Count(), 22);
    }

private:
    QTemporaryDir m_folder;
};

// A day of (meal, food number) pairs, each food one serving of 100 g.
inline void FillDay(CKesDoc& day, const std::vector<std::pair<int, std::uint16_t>>& foods)
{
    day.DeleteContents();
    day.SetTitle("day.fg3");
    for (const auto& [meal, number] : foods)
        day.Day().Add(meal, CFood(number, 100));
}

// (meal, count) pairs: each meal gets the next count plain foods.
inline std::vector<std::pair<int, std::uint16_t>> PlainFoods(const std::vector<std::pair<int, int>>& meals)
{
    std::vector<std::pair<int, std::uint16_t>> foods;
    int n = 1;
    for (const auto& [meal, count] : meals)
        for (int i = 0; i < count; ++i)
            foods.emplace_back(meal, TestFoods::Plain(n++));
    return foods;
}

// Plan entries are day files in the current folder: makes folder the current
// one and writes "mon.fg3" there, 246 g of food 0 at breakfast (172 kcal, 2,
// 17, 9 g) and 42 g of food 688 at dinner (110 kcal, 0, 0, 0 g).
inline void EnterFolderWithMonday(const QTemporaryDir& folder)
{
    QVERIFY(QDir::setCurrent(folder.path()));
    CDay monday;
    monday.Add(0, CFood(0, 246));
    monday.Add(4, CFood(688, 42));
    QVERIFY(WriteDayFile("mon.fg3", monday).Ok());
}

// A plan of these day files that loses weight: 180 lbs., activity 5, 2520
// calories to keep it, 2020 eaten with 31 % from fat, 171 lbs. in 60 days.
inline CWeightPlanPrintout SamplePlan(std::vector<std::string> entries)
{
    CWeightPlanPrintout plan;
    plan.entries = std::move(entries);
    plan.weight = 180;
    plan.activity = 5;
    plan.maintenance = 2520;
    plan.averageEnergy = 2020;
    plan.fatPercent = 31;
    plan.gain = false;
    plan.perWeek = 1.09375;
    plan.perMonth = 4.6875;
    plan.perQuarter = 14.0625;
    plan.target = 171;
    plan.days = 60;
    return plan;
}
