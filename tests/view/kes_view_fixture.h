// SPDX-License-Identifier: GPL-3.0-or-later
// What the day view tests share: a test class that starts each case afresh
// in a folder of its own, a day view on a day of its own in a window of a
// fixed size, the view's controls by name, and catchers for the message
// boxes, dialogs and popups it opens.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

#include "app/day_view_dialogs.h"
#include "controls/dialog.h"
#include "controls/ui_text.h"
#include "data/document.h"
#include "data/food.h"
#include "data/food_table.h"
#include "data/intake_bounds.h"
#include "data/personal_food_db.h"
#include "res/menus/commands.h"
#include "res/strings/string_ids.h"
#include "tests/support/popup_catcher.h"
#include "tests/view/scratch_folder.h"
#include "view/bitmap_button.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

// Every first-run answer stored: age, ideal weight and activity, a preferred
// intake, a current weight.
inline const QByteArray kAnsweredSettings =
    "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n"
    "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=70\nT3=300\nT4=60\n"
    "[CalExp]\nCurrent Weight=180\n";

// The reference intake of age 40, 180 lb, activity 1.
inline const CNutrients kAnsweredReference(1, 2010, 65, 251, 67);

// Two personal foods: a cookie of 30 g a serving and a milkshake of 300 g.
inline const QByteArray kTwoPersonalFoods = "\"Oatmeal cookie, home-made\",30,135,2,20,6\n"
                                            "\"Milkshake, MALTED\",300,350,10,60,8\n";

// A day view on its own day, as the shell hosts it: inside a window of the
// given size, shown, then initialised.
class OpenDayView {
public:
    explicit OpenDayView(QSize size = QSize(1280, 1000), bool initialise = true)
    {
        m_window.resize(size);
        view = new CKesView(document, m_dialogs, &m_window);
        QObject::connect(view, &CKesView::SelectedItemChanged,
                         [this](std::int32_t energy) { m_selectedItemEnergy = energy; });
        view->setGeometry(m_window.rect());
        m_window.show();
        // Active from the start, so that focus moves as it would for a user
        // even when the machine is slow to activate windows.
        Activate();
        if (initialise)
            view->OnInitialUpdate();
    }

    template <class Control>
    Control* Item(const char* name) const
    {
        auto* control = view->findChild<Control*>(QLatin1String(name));
        if (!control)
            qWarning("no control %s", name);
        return control;
    }
    QComboBox* MealCombo() const { return Item<QComboBox>("IDC_MEAL_COMBO"); }
    QComboBox* GroupCombo() const { return Item<QComboBox>("IDC_GROUP_COMBO"); }
    CRowListBox* MealList() const { return Item<CRowListBox>("IDC_MEAL_LIST"); }
    CRowListBox* FoodList() const { return Item<CRowListBox>("IDC_FOOD_LIST"); }
    QPushButton* IEat() const { return Item<QPushButton>("IDC_I_EAT"); }
    QPushButton* Delete() const { return Item<QPushButton>("IDC_DELETE"); }
    QPushButton* AmountOk() const { return Item<QPushButton>("IDC_AMOUNT_OK"); }
    QLineEdit* Amount() const { return Item<QLineEdit>("IDC_AMOUNT"); }
    QLineEdit* SearchText() const { return Item<QLineEdit>("IDC_SEARCH_TEXT"); }
    CBitmapButton* Button(const char* name) const { return Item<CBitmapButton>(name); }
    QWidget* Panel() const { return Item<QWidget>("analysisPanel"); }

    // The user's choice in a drop-down list.
    static void Choose(QComboBox* combo, int position)
    {
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    }
    static void ClickRow(CRowListBox* list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->RowRect(row).center());
    }
    // A widget's double click in QtTest is the second press alone.
    static void DoubleClickRow(CRowListBox* list, int row)
    {
        const QPoint point = list->RowRect(row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
    }
    static QStringList Rows(const CRowListBox* list)
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->RowText(i);
        return rows;
    }

    void ChooseGroup(int position) const { Choose(GroupCombo(), position); }
    void ChooseMeal(int meal) const { Choose(MealCombo(), meal); }
    // Lists the food's group and double-clicks the food's row.
    void Eat(std::uint16_t number) const;
    void TypeAmount(const QString& text) const
    {
        Amount()->clear();
        QTest::keyClicks(Amount(), text);
        QTest::mouseClick(AmountOk(), Qt::LeftButton);
    }
    void Search(const QString& text, const char* button = "IDC_GLOBAL_SEARCH") const
    {
        view->OnCommand(figurel::res::ID_SEARCH_MODE);
        SearchText()->setText(text);
        QTest::mouseClick(Button(button), Qt::LeftButton);
    }
    // A point of the view's own area between the two halves, away from
    // every control and the panel.
    static QPoint Background()
    {
        const CViewLayout& layout = *DayViewShared().layout;
        return QPoint(layout.H, layout.Y1 + layout.LH);
    }

    // The selected item energy the view last told the frame.
    std::int32_t SelectedItemEnergy() const { return m_selectedItemEnergy; }

    QWidget& Window() { return m_window; }
    // Makes the view's window the active one, so focus can move in it.
    bool Activate()
    {
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

    CKesDoc document;
    CKesView* view = nullptr;

private:
    static constexpr std::int32_t kNothingTold = std::numeric_limits<std::int32_t>::min();
    // The program's own: the first-run questions and the dialogs, as a user meets them.
    CDayViewDialogs m_dialogs;
    QWidget m_window;
    std::int32_t m_selectedItemEnergy = kNothingTold;
};

inline void OpenDayView::Eat(std::uint16_t number) const
{
    for (int group = 0; group < kFoodGroupCount; ++group) {
        const FoodGroup& g = kFoodGroups[static_cast<std::size_t>(group)];
        if (number >= g.first && number < g.first + g.count) {
            ChooseGroup(group);
            DoubleClickRow(FoodList(), number - g.first);
            return;
        }
    }
    QFAIL("not a built-in food");
}

// A food of a meal, for days made up before their view opens.
struct MealFood {
    int meal;
    std::uint16_t number;
    std::uint16_t amount;
};

// A day view on a day of these foods.
inline std::unique_ptr<OpenDayView> DayOf(const QList<MealFood>& foods)
{
    auto day = std::make_unique<OpenDayView>(QSize(1280, 1000), false);
    for (const MealFood& food : foods)
        day->document.Day().Add(food.meal, CFood(food.number, food.amount));
    day->view->OnInitialUpdate();
    return day;
}

// Answers every modal window that comes up while it lives, and keeps what
// each one was: a message box's text, a dialog's template number.
class ModalCatcher {
public:
    // answer gets each modal window and closes it; by default with Esc.
    explicit ModalCatcher(std::function<void(QWidget&)> answer = {}) : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }

    QStringList Messages() const { return m_messages; }
    QList<unsigned> Dialogs() const { return m_dialogs; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            m_messages << box->text();
        if (auto* dialog = qobject_cast<CDialog*>(modal))
            m_dialogs << dialog->TemplateId();
        // Asking without end is a fault of its own.
        if (m_messages.size() + m_dialogs.size() > kMostAnswers)
            qFatal("modal windows keep coming");
        if (m_answer)
            m_answer(*modal);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }

    static constexpr qsizetype kMostAnswers = 20;
    std::function<void(QWidget&)> m_answer;
    QTimer m_poll;
    QStringList m_messages;
    QList<unsigned> m_dialogs;
};

// Each test starts a run afresh: no layout yet, the initial group order and
// quick input unit, no personal food database unless it writes one.
inline void StartAfresh(const ScratchFolder& folder, const QByteArray& settings = kAnsweredSettings)
{
    DayViewShared() = CDayViewShared{};
    SetPreferredIntakeBounds({});
    if (!settings.isEmpty())
        folder.StoreSettings(settings);
    PersonalFoods().Open(kPersonalFoodFileName);
}

// What QCOMPARE prints for nutrient records that differ.
inline char* toString(const CNutrients& values)
{
    return QTest::toString(QStringLiteral("%1 g, %2 kcal, %3/%4/%5 g")
                               .arg(values[kWeight])
                               .arg(values[kEnergy])
                               .arg(values[kProtein])
                               .arg(values[kCarbohydrate])
                               .arg(values[kFat]));
}

// The panel shows what the document holds, totalled afresh from its foods.
inline void VerifyTotalsMatchTheDay(const OpenDayView& day, int meal)
{
    const CPanelState& panel = day.view->PanelState();
    CNutrients afresh;
    for (int m = 0; m < kMealCount; ++m)
        afresh += day.document.Meal(m).GetTotals();
    QCOMPARE(panel.meal, day.document.Meal(meal).GetTotals());
    QCOMPARE(panel.day, afresh);
}

// The base of the day view test classes: each case starts afresh in a
// folder of its own, so no case sees another's settings, shared view state
// or personal foods.
class DayViewTestCase : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_folder = std::make_unique<ScratchFolder>();
        StartAfresh(*m_folder);
    }
    void cleanup() { m_folder.reset(); }

protected:
    const ScratchFolder& Folder() const { return *m_folder; }
    // Writes the personal food file and opens it.
    void WritePersonalFoods(const QByteArray& text) const
    {
        Folder().Write(QString::fromLatin1(kPersonalFoodFileName), text);
        QVERIFY(PersonalFoods().Open(kPersonalFoodFileName));
    }

private:
    std::unique_ptr<ScratchFolder> m_folder;
};
