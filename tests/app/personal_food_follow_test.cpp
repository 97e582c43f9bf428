// SPDX-License-Identifier: GPL-3.0-or-later
// The personal food file followed while the program runs: what figurel-cli
// or an editor writes is seen by the open days without a restart, and foods
// an open day uses that the file lost are told of once.
#include "app/personal_food_follow.h"
#include "tests/foods/foods_fixture.h"

using namespace figurel::res;

namespace {

const QString kUserFood = QString::fromLatin1(kPersonalFoodFileName);

}  // namespace

class PersonalFoodFollowTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void anAppendByTheCommandLineIsListed()
    {
        KeepToFolder(Folder());
        WritePersonalFoods(kTwoPersonalFoods);
        const OpenDayView day;
        QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
        const CPersonalFoodWatch watch([]() -> QWidget* { return nullptr; });
        QProcess cli;
        cli.setWorkingDirectory(Folder().FilePath(QString()));
        cli.start(QStringLiteral(FIGUREL_CLI), {"usda", "add", "1107"});
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.readAllStandardOutput(), QByteArray("693\n"));
        QTRY_COMPARE(day.FoodList()->count(), 3);
        QCOMPARE(OpenDayView::Rows(day.FoodList()).last(), QStringLiteral("693;Milk, human, mature, fluid"));
    }

    // An editor changed a food's values and dropped the last line, which a
    // day uses: the day is totalled by what the file now holds, and the
    // loss is told once.
    void anEditorsChangesReachTheDays()
    {
        KeepToFolder(Folder());
        WritePersonalFoods(kTwoPersonalFoods);
        const auto day = DayOf({{0, 691, 0}, {0, 692, 0}});
        QCOMPARE(day->document.Day().Totals().Meal(0), CNutrients(330, 485, 12, 80, 14));
        const CPersonalFoodWatch watch([]() -> QWidget* { return nullptr; });
        const ModalCatcher catcher([](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                box->accept();
        });
        Folder().Write(kUserFood, "\"Oatmeal cookie, home-made\",30,150,3,21,7\n");
        QTRY_COMPARE(PersonalFoods().Count(), 1);
        QTRY_COMPARE(catcher.Messages().size(), 1);
        QVERIFY(catcher.Messages()[0].startsWith(QStringLiteral("userfood.txt now holds 1 foods instead of 2!")));
        // The deleted food weighs 1 g and counts nothing.
        QCOMPARE(day->document.Day().Totals().Meal(0), CNutrients(31, 150, 3, 21, 7));
        QCOMPARE(day->view->PanelState().meal, CNutrients(31, 150, 3, 21, 7));
        QCOMPARE(OpenDayView::Rows(day->MealList())[1].section(QLatin1Char(';'), 1),
                 UiText(figurel::strings::kDeletedFood).section(QLatin1Char(';'), 1));

        // Written again with nothing lost: nothing more to tell.
        Folder().Write(kUserFood, "\"Oatmeal cookie, home-made\",30,150,3,21,7\n\"Tea\",200\n");
        QTRY_COMPARE(PersonalFoods().Count(), 2);
        QCOMPARE(catcher.Messages().size(), 1);
    }

    // Replaced by a folder: the loss is told as why the file is not used.
    void aFileThatIsNoLongerOneSaysWhy()
    {
        KeepToFolder(Folder());
        WritePersonalFoods(kTwoPersonalFoods);
        const auto day = DayOf({{0, 692, 0}});
        const CPersonalFoodWatch watch([]() -> QWidget* { return nullptr; });
        const ModalCatcher catcher([](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                box->accept();
        });
        QVERIFY(QFile::remove(Folder().FilePath(kUserFood)));
        QVERIFY(QDir(Folder().FilePath(QString())).mkdir(kUserFood));
        QTRY_COMPARE(catcher.Messages().size(), 1);
        QCOMPARE(catcher.Messages()[0],
                 QStringLiteral("userfood.txt is not a plain text file!\nThe personal food database is not used."));
        QCOMPARE(PersonalFoods().Count(), 0);
    }
};

QTEST_MAIN(PersonalFoodFollowTest)
#include "personal_food_follow_test.moc"
