// SPDX-License-Identifier: GPL-3.0-or-later
// USDA foods written to the personal food file the way figurel-cli adds
// them, seen by the day view: listed, found and eaten as one serving.
#include "data/personal_food_line.h"
#include "data/usda_table.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"

using namespace figurel::res;

namespace {

struct Added {
    std::uint32_t ndb;
    Hundredths grams;
};

// Human milk by the cup, a brisket steak (a '"' in its name), a coffee
// powder whose name is too long for one entry.
const Added kAdded[] = {{1107, 246'00}, {23658, 434'00}, {14232, 5'00}};

}  // namespace

class KesViewUsdaFoodsTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void listedInThePersonalFoodMode()
    {
        WriteUsdaFoods();
        const OpenDayView day;
        QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
        QCOMPARE(OpenDayView::Rows(day.FoodList()),
                 QStringList({"691;Milk, human, mature, fluid",
                              "692;Beef, brisket, flat half, separable lean and fat, trimmed to 1/8'' fat, choice, raw",
                              "693;" + QString::fromStdString(m_lines[2].name)}));
        QVERIFY(m_lines[2].shortened);
    }

    void foundByTheGlobalSearch()
    {
        WriteUsdaFoods();
        OpenDayView day;
        QVERIFY(day.Activate());
        day.Search(QStringLiteral("BRISKET, FLAT HALF, SEPARABLE LEAN AND FAT, TRIMMED TO 1/8''"));
        QCOMPARE(OpenDayView::Rows(day.FoodList()),
                 QStringList({"692;Beef, brisket, flat half, separable lean and fat, trimmed to 1/8'' fat, choice, raw"}));
    }

    void eatenAsOneServing()
    {
        WriteUsdaFoods();
        const OpenDayView day;
        QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
        OpenDayView::ClickRow(day.FoodList(), 1);
        OpenDayView::DoubleClickRow(day.FoodList(), 1);
        QCOMPARE(day.document.Meal(0).GetSize(), 1u);
        QCOMPARE(day.document.Meal(0)[0].GetNumber(), 692);
        QCOMPARE(day.view->PanelState().item, CNutrients(434, 1207, 79, 1, 96));
    }

private:
    // The personal food file of the foods above.
    void WriteUsdaFoods()
    {
        const CUsdaTable table = CUsdaTable::ReadFile(FIGUREL_USDA_TABLE_FILE);
        QByteArray file;
        m_lines.clear();
        for (const Added& added : kAdded) {
            const UsdaFood* food = table.Find(added.ndb);
            QVERIFY(food);
            m_lines.push_back(BuildPersonalFoodLine(food->description, *UsdaValuesOf(*food, added.grams)));
            file += QByteArray::fromStdString(m_lines.back().text);
        }
        WritePersonalFoods(file);
    }

    std::vector<PersonalFoodLine> m_lines;
};

QTEST_MAIN(KesViewUsdaFoodsTest)
#include "kes_view_usda_foods_test.moc"
