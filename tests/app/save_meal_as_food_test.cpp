// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Save Meal as Food: a meal kept as one personal food, its serving
// the meal's weight and its values the meal's totals, the same line
// figurel-cli recipe writes.
#include <QInputDialog>

#include "data/day_file.h"
#include "tests/foods/foods_fixture.h"

using namespace figurel::res;

class SaveMealAsFoodTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void keptAsTheCommandLineKeepsIt()
    {
        KeepToFolder(Folder());
        // Human milk by the cup (246 g) and a tablespoon of butter (14 g).
        const auto day = DayOf({{4, 0, 0}, {4, 565, 0}});
        day->ChooseMeal(4);
        QString suggested;
        const ModalCatcher catcher([&suggested](QWidget& modal) {
            if (auto* ask = qobject_cast<QInputDialog*>(&modal)) {
                suggested = ask->textValue();
                ask->setTextValue(QStringLiteral("Milk and butter"));
                ask->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                box->accept();
            }
        });
        QVERIFY(day->view->OnCommand(ID_SAVE_MEAL_AS_FOOD));

        QVERIFY(suggested.startsWith(QStringLiteral("DINNER, ")));
        const QByteArray line = "\"Milk and butter\",260,272,2,17,20\n";
        QCOMPARE(FileBytes(Folder(), QString::fromLatin1(kPersonalFoodFileName)), line);
        QVERIFY(WriteDayFile(Folder().FilePath(QStringLiteral("day.fg3")).toStdString(), day->document.Day()).Ok());
        const CliRun cli = RunCli(Folder(), {"recipe", "day.fg3", "dinner", "--name", "Milk and butter"});
        QCOMPARE(cli.out, line);
        QCOMPARE(cli.file, line);
        // Told where the file is made, then which food it is; at once a food.
        QCOMPARE(catcher.Messages().size(), 2);
        QCOMPARE(catcher.Messages()[1], QStringLiteral("The meal is saved as food 691, \"Milk and butter\", a serving of 260 g."));
        QCOMPARE(PersonalFoods().Count(), 1);
    }

    void greyedForAnEmptyMeal()
    {
        KeepToFolder(Folder());
        const auto day = DayOf({{4, 0, 0}});
        CCmdUI ui;
        QVERIFY(day->view->OnUpdateCommandUI(ID_SAVE_MEAL_AS_FOOD, ui));
        QVERIFY(!ui.enabled);
        day->ChooseMeal(4);
        QVERIFY(day->view->OnUpdateCommandUI(ID_SAVE_MEAL_AS_FOOD, ui));
        QVERIFY(ui.enabled);
    }

    // A name left empty is refused, and the file stays as it was.
    void anEmptyNameWritesNothing()
    {
        KeepToFolder(Folder());
        WritePersonalFoods(kTwoPersonalFoods);
        const auto day = DayOf({{0, 5, 0}});
        const ModalCatcher catcher([](QWidget& modal) {
            if (auto* ask = qobject_cast<QInputDialog*>(&modal)) {
                ask->setTextValue(QStringLiteral("  "));
                ask->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                box->accept();
            }
        });
        QVERIFY(day->view->OnCommand(ID_SAVE_MEAL_AS_FOOD));
        QCOMPARE(catcher.Messages(), QStringList{QStringLiteral("the name is empty; nothing was written")});
        QCOMPARE(FileBytes(Folder(), QString::fromLatin1(kPersonalFoodFileName)), kTwoPersonalFoods);
    }
};

QTEST_MAIN(SaveMealAsFoodTest)
#include "save_meal_as_food_test.moc"
