// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA foods window as a user drives it: searching, choosing a measure,
// adding to the personal food file exactly as figurel-cli does, eating in
// the active day, and every refusal leaving the file as it was.
#include <QAccessible>

#include "app/usda_foods_shell.h"
#include "tests/foods/foods_fixture.h"

using namespace figurel::res;

namespace {

constexpr std::uint32_t kGin = 14049;      // "jigger 1.5 fl oz" is 42 g, 263 kcal in 100 g
constexpr std::uint32_t kMartini = 14014;  // no value for fat
const QString kUserFood = QString::fromLatin1(kPersonalFoodFileName);

}  // namespace

class UsdaFoodsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_folder = std::make_unique<ScratchFolder>();
        KeepToFolder(*m_folder);
        StartAfresh(*m_folder);
        m_window = std::make_unique<CUsdaFoodsWindow>(TestUsdaTable(), m_shell);
        m_window->show();
    }
    void cleanup()
    {
        m_window.reset();
        m_folder.reset();
    }

    // Every key narrows or widens the list as usda search matches.
    void searchFiltersAsTyped()
    {
        const UsdaFoodsWindowControls c(*m_window);
        QCOMPARE(c.Model().rowCount(), 8858);
        c.Type(QStringLiteral("GIN, 90"));
        QCOMPARE(c.Model().rowCount(), 1);
        QCOMPARE(c.Model().Food(0).ndb, kGin);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(c.Search(), Qt::Key_Backspace);
        QCOMPARE(c.Search()->text(), QStringLiteral("GIN"));
        QVERIFY(c.Model().rowCount() > 1);
        c.Search()->clear();
        c.Type(QStringLiteral("!e"));
        for (int row = 0; row < c.Model().rowCount(); ++row)
            QVERIFY(!QString::fromStdString(c.Model().Food(row).description).contains(QLatin1Char('e'), Qt::CaseInsensitive));
    }

    void measuresOfTheChosenFood()
    {
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("gin"));
        c.ChooseFood(kGin);
        QCOMPARE(c.Measures()->count(), 3);
        QCOMPARE(c.Measures()->item(0)->text(), QStringLiteral("100 g: 263 kcal, 0 g protein, 0 g carbohydrate, 0 g fat"));
        QCOMPARE(c.Measures()->item(2)->text(),
                 QStringLiteral("jigger 1.5 fl oz, 42 g: 110 kcal, 0 g protein, 0 g carbohydrate, 0 g fat"));
        // The first measure is the serving, as usda add takes it.
        QCOMPARE(c.Grams()->text(), QStringLiteral("27.8"));
        c.ChooseMeasure(QStringLiteral("jigger 1.5 fl oz"));
        QCOMPARE(c.Grams()->text(), QStringLiteral("42"));
    }

    // The line written is the one figurel-cli writes for the same choice,
    // and the food is eaten in the active day at once.
    void addAndEatAsTheCommandLineAdds()
    {
        const OpenDayView day;
        const UsdaFoodsWindowControls c(*m_window);
        m_window->UpdateButtons();
        c.Type(QStringLiteral("gin"));
        c.ChooseFood(kGin);
        c.ChooseMeasure(QStringLiteral("jigger 1.5 fl oz"));
        const ModalCatcher catcher;
        QVERIFY(c.AddAndEat()->isEnabled());
        QTest::mouseClick(c.AddAndEat(), Qt::LeftButton);

        QCOMPARE(day.document.Meal(0).GetSize(), 1u);
        const CFood& eaten = day.document.Meal(0)[0];
        QCOMPARE(eaten.GetNumber(), 691);
        QCOMPARE(CFood::GetValues(eaten.GetNumber(), eaten.GetAmount()), CNutrients(42, 110, 0, 0, 0));
        const CliRun cli = RunCli(Folder(), {"usda", "add", "14049", "--measure", "jigger"});
        QCOMPARE(cli.out, QByteArray("691\n"));
        QCOMPARE(FileBytes(Folder(), kUserFood), cli.file);
        // The first add made the file and said so.
        QCOMPARE(catcher.Messages().size(), 1);
        QVERIFY(catcher.Messages()[0].contains(kUserFood));
    }

    // Listed in the personal mode and found by the global search of an open
    // day without a restart; told once that the file is made.
    void addedFoodsAreSeenAtOnce()
    {
        WritePersonalFoods(kTwoPersonalFoods);
        OpenDayView day;
        QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("gin, 90"));
        c.ChooseFood(kGin);
        const ModalCatcher catcher;
        QTest::mouseClick(c.Add(), Qt::LeftButton);
        QCOMPARE(OpenDayView::Rows(day.FoodList()).last(),
                 QStringLiteral("693;Alcoholic beverage, distilled, gin, 90 proof"));
        day.Search(QStringLiteral("distilled, gin, 90"));
        QCOMPARE(OpenDayView::Rows(day.FoodList()), QStringList{QStringLiteral("693;Alcoholic beverage, distilled, gin, 90 proof")});
        QCOMPARE(catcher.Messages(), QStringList());
    }

    void addAndEatNeedsADay()
    {
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("gin"));
        c.ChooseFood(kGin);
        QVERIFY(c.Add()->isEnabled());
        QVERIFY(!c.AddAndEat()->isEnabled());
        {
            const OpenDayView day;
            m_window->UpdateButtons();
            QVERIFY(c.AddAndEat()->isEnabled());
        }
        m_window->UpdateButtons();
        QVERIFY(!c.AddAndEat()->isEnabled());
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<std::uint32_t>("ndb");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("no value for fat") << kMartini << QString("28.2") << false
                                          << "USDA gives no value for Total Fat of food 14014; nothing was written";
        QTest::newRow("grams not a number") << kGin << QString("4,2") << false
                                            << "the grams are not a number of at most two decimals; nothing was written";
        QTest::newRow("a serving weighing nothing") << kGin << QString("0.4") << false
                                                    << "Weight 0 gm is not 1 to 32767, as an entry holds it; nothing was written";
        QTest::newRow("too much for an entry") << kGin << QString("20000") << false
                                               << "Energy 52600 kcal is not 0 to 32767, as an entry holds it; nothing was written";
        QTest::newRow("not a regular file") << kGin << QString("42") << true
                                            << "userfood.txt is not a regular file; nothing was written";
    }
    void refusalsWriteNothing()
    {
        QFETCH(std::uint32_t, ndb);
        QFETCH(QString, grams);
        QFETCH(bool, fileIsAFolder);
        QFETCH(QString, message);
        if (fileIsAFolder)
            QVERIFY(QDir(Folder().FilePath(QString())).mkdir(kUserFood));
        else
            Folder().Write(kUserFood, kTwoPersonalFoods);
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("alcoholic"));
        c.ChooseFood(ndb);
        c.Grams()->setText(grams);
        const ModalCatcher catcher;
        QTest::mouseClick(c.Add(), Qt::LeftButton);
        QCOMPARE(catcher.Messages(), QStringList{message});
        if (!fileIsAFolder)
            QCOMPARE(FileBytes(Folder(), kUserFood), kTwoPersonalFoods);
    }

    // A file as full as food numbers reach takes no more.
    void aFullFileIsRefused()
    {
        QByteArray full;
        for (std::size_t k = 0; k < kMaxPersonalFoods; ++k)
            full += "\"A\"\n";
        Folder().Write(kUserFood, full);
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("gin, 90"));
        c.ChooseFood(kGin);
        const ModalCatcher catcher;
        QTest::mouseClick(c.Add(), Qt::LeftButton);
        QCOMPARE(catcher.Messages(),
                 QStringList{"userfood.txt already holds 64845 foods, as many as food numbers reach; nothing was written"});
        QCOMPARE(FileBytes(Folder(), kUserFood), full);
    }

    // Sorting by a column keeps the chosen food chosen, and foods SR gives
    // no value for go below every value.
    void sortedByAColumn()
    {
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("martini"));
        c.ChooseFood(kMartini);
        c.Foods()->sortByColumn(4, Qt::AscendingOrder);
        const CUsdaFoodModel& model = c.Model();
        QCOMPARE(model.Food(0).ndb, kMartini);
        QCOMPARE(model.Food(c.Foods()->currentIndex().row()).ndb, kMartini);
        c.Foods()->sortByColumn(4, Qt::DescendingOrder);
        QCOMPARE(model.Food(model.rowCount() - 1).ndb, kMartini);
        c.Foods()->sortByColumn(1, Qt::AscendingOrder);
        for (int row = 1; row < model.rowCount(); ++row)
            QVERIFY(*model.Food(row - 1).per100g[kEnergy] <= *model.Food(row).per100g[kEnergy]);
    }

    // Everything by keyboard: Tab from the search through the list, the
    // measures and the grams to the buttons, the arrows choosing, the
    // letters of the labels and buttons.
    void usableByKeyboard()
    {
        const OpenDayView day;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("gin, 90"));
        const QList<QWidget*> order{c.Foods(), c.Measures(), c.Grams(), c.Add(), c.AddAndEat()};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            if (next == c.Foods())
                QTest::keyClick(c.Foods(), Qt::Key_Down);
            if (next == c.Measures())
                QTest::keyClick(c.Measures(), Qt::Key_Down);
        }
        QCOMPARE(c.Grams()->text(), QStringLiteral("42"));
        const ModalCatcher catcher([](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal))
                box->accept();
        });
        // Return adds in Grams only.
        QTest::keyClick(c.Grams(), Qt::Key_Return);
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), c.Search());
        QTest::keyClick(c.Search(), Qt::Key_Return);
        QCOMPARE(PersonalFoods().Count(), 1);
        QTest::keyClick(m_window.get(), Qt::Key_E, Qt::AltModifier);
        // A button's letter clicks it once it has shown itself pressed.
        QTRY_COMPARE(day.document.Meal(0).GetSize(), 1u);
        QCOMPARE(day.document.Meal(0)[0].GetNumber(), 692);
        QCOMPARE(day.document.Meal(0)[0].GetAmount(), 42);
        QVERIFY(m_window->isVisible());
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
    }

    // What assistive tools read: each control named, the list a table whose
    // columns have heads, an empty cell read as no value.
    void readsWellToAssistiveTools()
    {
        const UsdaFoodsWindowControls c(*m_window);
        c.Type(QStringLiteral("martini, prepared"));
        c.ChooseFood(kMartini);
        const auto read = [](QWidget* widget) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            return std::pair{face->role(), face->text(QAccessible::Name)};
        };
        QCOMPARE(read(c.Search()), std::pair(QAccessible::EditableText, QStringLiteral("Search USDA foods")));
        QCOMPARE(read(c.Foods()), std::pair(QAccessible::Table, QStringLiteral("USDA foods")));
        QCOMPARE(read(c.Measures()), std::pair(QAccessible::List, QStringLiteral("Measures")));
        QCOMPARE(read(c.Grams()), std::pair(QAccessible::EditableText, QStringLiteral("Grams")));
        QCOMPARE(read(c.Add()), std::pair(QAccessible::Button, QStringLiteral("Add to My Foods")));
        QCOMPARE(read(c.AddAndEat()), std::pair(QAccessible::Button, QStringLiteral("Add and Eat")));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(c.Foods())->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 5);
        QAccessibleInterface* fat = table->cellAt(0, 4);
        // Qt makes a new head for each call and leaves it to the caller, who
        // can free it only through the cache.
        const QList<QAccessibleInterface*> heads = fat->tableCellInterface()->columnHeaderCells();
        const QString head = heads.isEmpty() ? QString() : heads.first()->text(QAccessible::Name);
        for (QAccessibleInterface* made : heads)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
        QCOMPARE(head, QStringLiteral("Fat (gm)"));
        QCOMPARE(fat->text(QAccessible::Name), QStringLiteral("no value"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 QStringLiteral("Alcoholic beverage, martini, prepared-from-recipe"));
    }

private:
    const ScratchFolder& Folder() const { return *m_folder; }
    void WritePersonalFoods(const QByteArray& text) const
    {
        Folder().Write(kUserFood, text);
        QVERIFY(PersonalFoods().Open(kPersonalFoodFileName));
    }

    std::unique_ptr<ScratchFolder> m_folder;
    CUsdaFoodsShell m_shell{[]() -> QWidget* { return nullptr; }};
    std::unique_ptr<CUsdaFoodsWindow> m_window;
};

QTEST_MAIN(UsdaFoodsWindowTest)
#include "usda_foods_window_test.moc"
