// SPDX-License-Identifier: GPL-3.0-or-later
// The items of the day view's sorting, finding and value popups: their
// texts and the command each one sends, titles and values sending none.
#include <QtTest>

#include "view/ranking_popups.h"

namespace {

// A popup's items as "text -> command", readable where a comparison fails.
QStringList Described(const CPopupItems& items)
{
    QStringList described;
    // Keeps the popup's own order, so a swapped, missing or extra item fails the comparison as
    // surely as a wrong text.
    for (const CPopupItem& item : items)
        described << QStringLiteral("%1 -> %2").arg(item.text).arg(item.command);
    return described;
}

}  // namespace

// Qt Test pairs the two slots by name: items_data() fills a table of popups, then items() runs
// once for each row of it. A new popup case needs just a new row.
class RankingPopupsTest : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
};

void RankingPopupsTest::items_data()
{
    // The column names and types must match the QFETCH lines in items(), which look them up by
    // name at run time.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sort ascending") << Described(SortPopupItems(SortDirection::kAscending))
                                    << QStringList({"Sort ASCENDING: -> 0", "(per 100g of food) -> 0",
                                                    "Energy -> 32836", "Protein -> 32837",
                                                    "Carbohydrate -> 32838", "Total Fat -> 32839"});
    // Carries the same four commands as the ascending popup, 32836 to 32839, and differs just in
    // its title. A command alone therefore does not tell the direction.
    QTest::newRow("sort descending") << Described(SortPopupItems(SortDirection::kDescending))
                                     << QStringList({"Sort DESCENDING: -> 0", "(per 100g of food) -> 0",
                                                     "Energy -> 32836", "Protein -> 32837",
                                                     "Carbohydrate -> 32838", "Total Fat -> 32839"});
    QTest::newRow("find lowest") << Described(FindPopupItems(FindDirection::kLowest))
                                 << QStringList({"Find food lowest in: -> 0", "Energy -> 32939",
                                                 "Protein -> 32940", "Carbohydrate -> 32941",
                                                 "Total Fat -> 32942"});
    // As with sorting, lowest and highest share their commands, here 32939 to 32942, so the title
    // is the sole difference.
    QTest::newRow("find highest") << Described(FindPopupItems(FindDirection::kHighest))
                                  << QStringList({"Find food highest in: -> 0", "Energy -> 32939",
                                                  "Protein -> 32940", "Carbohydrate -> 32941",
                                                  "Total Fat -> 32942"});
    // 100 g of human milk: 70 kcal, 1 g protein, 7 g carbohydrate, 4 g fat.
    QTest::newRow("value of energy") << Described(ValuePopupItems(kEnergy, 0))
                                     << QStringList({"Energy: -> 65535", "70 kcal -> 65535"});
    // In the value popups both the title and the value carry 65535, whereas the titles of the sort
    // and find popups carry 0. Protein, carbohydrate and fat read "gm", energy "kcal".
    QTest::newRow("value of protein") << Described(ValuePopupItems(kProtein, 0))
                                      << QStringList({"Protein: -> 65535", "1 gm -> 65535"});
    QTest::newRow("value of carbohydrate") << Described(ValuePopupItems(kCarbohydrate, 0))
                                           << QStringList({"Carbohydrate: -> 65535", "7 gm -> 65535"});
    QTest::newRow("value of fat") << Described(ValuePopupItems(kFat, 0))
                                  << QStringList({"Total Fat: -> 65535", "4 gm -> 65535"});
}

void RankingPopupsTest::items()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    // Compares whole lists, so a failure names the first index that differs and shows both "text
    // -> command" strings.
    QCOMPARE(items, expected);
}

QTEST_MAIN(RankingPopupsTest)
#include "ranking_popups_test.moc"
