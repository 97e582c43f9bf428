// SPDX-License-Identifier: GPL-3.0-or-later
// The program as assistive tools read it, and as a dark desktop theme shows it.
#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/dialog_launcher.h"
#include "controls/announcer.h"
#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "data/rda_bands.h"
#include "data/settings.h"
#include "res/dialogs/ids/about.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/menus/commands.h"
#include "tests/support/contrast.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/popup_catcher.h"
#include "view/analysis_panel.h"
#include "view/analysis_panel_accessible.h"
#include "view/analysis_panel_focus.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace {

// Drives the day view and the dialogs through Qt's accessibility interfaces and compares names,
// values, focus and announcements with what the widgets show. The helpers walk the accessible tree
// and gather faults as text, so that one run reports them together. Most tests make a ShellFolder
// first, then start the program or build a dialog by name, and show it before reading, as hidden
// elements are passed over and focus needs an active window. The last test instead measures the
// contrast of pictures grabbed under a dark palette.
QString RoleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Decides whether a user can get at an element: it takes the focus, or it offers a press, toggle
// or increase action. CollectUnspoken asks for words only from such elements.
bool Reachable(QAccessibleInterface* element)
{
    const QAccessible::State state = element->state();
    // Comes first, so that a greyed or hidden button isn't counted for its press action.
    if (state.disabled || state.invisible)
        return false;
    if (state.focusable)
        return true;
    // Plain texts and containers may have no action interface at all.
    QAccessibleActionInterface* actions = element->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction()) ||
           names.contains(QAccessibleActionInterface::increaseAction());
}

// Every element a user can reach that has no name, or a role that says
// nothing (the bridge reads client and blank space as "filler").
void CollectUnspoken(QAccessibleInterface* element, const QString& path, QStringList& faults)
{
    // Stops the whole branch, not just this element: the children of something invisible aren't
    // visited. A window that was not shown would therefore pass without being checked.
    if (!element || !element->isValid() || element->state().invisible)
        return;
    // The path tells where a fault sits, with a role and a quoted name for each level, such as
    // /Window'Day'/Button'' for a nameless button.
    const QString here = path + QLatin1Char('/') + RoleName(element->role()) + QLatin1Char('\'') +
                         element->text(QAccessible::Name) + QLatin1Char('\'');
    static const std::set<QAccessible::Role> kSilentRoles = {QAccessible::NoRole, QAccessible::Client,
                                                              QAccessible::Whitespace};
    // A table's cell may be empty, as it shows; its headers still read.
    const bool mayBeEmpty = element->role() == QAccessible::Cell && element->tableCellInterface();
    // An empty cell is excused from having a name, but not from having a telling role.
    if (Reachable(element) && ((!mayBeEmpty && element->text(QAccessible::Name).trimmed().isEmpty()) ||
                               kSilentRoles.count(element->role())))
        faults << here;
    // Goes on below an element that is at fault or out of reach, since its children may still be
    // reachable.
    for (int i = 0; i < element->childCount(); ++i)
        CollectUnspoken(element->child(i), here, faults);
}

// Searches depth first, the element itself before its children, and returns the first match in
// tree order, or null when the role doesn't occur.
QAccessibleInterface* FindRole(QAccessibleInterface* element, QAccessible::Role role)
{
    if (!element || !element->isValid())
        return nullptr;
    if (element->role() == role)
        return element;
    for (int i = 0; i < element->childCount(); ++i)
        if (QAccessibleInterface* found = FindRole(element->child(i), role))
            return found;
    return nullptr;
}

// Combo boxes read by their current text and named by the label they are
// labelled by; those that have none.
QStringList UnlabelledCombos(const QWidget& window)
{
    QStringList faults;
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        QStringList names;
        // Asks which elements act as label of the combo. The current text doesn't count as a name
        // here, so a filled but unlabelled combo is still reported.
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(combo)->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        // Labels whose texts are all blank count the same as no label.
        if (names.join(QString()).trimmed().isEmpty())
            faults << combo->objectName();
    }
    return faults;
}

// Returns null when there is no day view or more than one, so a test can't pick the wrong one by
// accident.
CKesView* OnlyView(const CKesApp& app)
{
    const QList<CKesView*> views = app.MainFrame()->findChildren<CKesView*>();
    return views.size() == 1 ? views.first() : nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dayViewSpeaks_data();
    void dayViewSpeaks();
    void panelReadsTheDrawnNumbers();
    void rowsAreFocusedOnlyWithTheirList_data();
    void rowsAreFocusedOnlyWithTheirList();
    void dialogsSpeak_data();
    void dialogsSpeak();
    void picturesAndFiguresAreNamedAsShown();
    void desirableWeightTabsAsItReads();
    void popupsAreTheViewsChildrenWhileOpen();
    void spinsReportAndSetTheirValue_data();
    void spinsReportAndSetTheirValue();
    void spinStepAnnouncesItsResult();
    void darkThemeKeepsTextReadable_data();
    void darkThemeKeepsTextReadable();
};

void AccessibilityTest::initTestCase()
{
    // Runs before any interface is asked for: Qt keeps the interface it first made for an object,
    // so a later installation would miss objects already queried.
    InstallAccessibleInterfaces();
}

void AccessibilityTest::dayViewSpeaks_data()
{
    QTest::addColumn<bool>("withDay");
    QTest::newRow("a new day") << false;
    QTest::newRow("a saved day") << true;
}

void AccessibilityTest::dayViewSpeaks()
{
    QFETCH(bool, withDay);
    const ShellFolder folder;
    // With no saved day the path stays empty, and the program starts on a new one. The folder is
    // declared before the program and so outlives it.
    const QString path = withDay ? folder.Write(QStringLiteral("DAY.CV"), kExampleDay) : QString();
    const auto app = StartProgram(path);
    // Without this wait the walk below could meet invisible elements, skip them and report no
    // faults.
    QVERIFY(QTest::qWaitForWindowExposed(app->MainFrame()));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(app->MainFrame());
    QVERIFY(!frame->text(QAccessible::Name).isEmpty());
    QStringList faults;
    CollectUnspoken(frame, QString(), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(UnlabelledCombos(*app->MainFrame()), QStringList());

    // Toolbar buttons by their short names, their keys as key binding.
    QAccessibleInterface* toolbar = FindRole(frame, QAccessible::ToolBar);
    QVERIFY(toolbar);
    // Gathers the buttons by name; other children, such as separators, are left out by their role.
    QMap<QString, QStringList> keys;
    for (int i = 0; i < toolbar->childCount(); ++i)
        if (QAccessibleInterface* button = toolbar->child(i); button->role() == QAccessible::Button)
            keys[button->text(QAccessible::Name)] =
                button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // Compared as whole lists, so a missing or an extra key fails, and so does a changed order
    // where there are two.
    QCOMPARE(keys.value(QStringLiteral("New")), QStringList{QStringLiteral("Ctrl+N")});
    QCOMPARE(keys.value(QStringLiteral("Cut Meal")), (QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("Shift+Del")}));
    QVERIFY(keys.value(QStringLiteral("About")).join(QString()).isEmpty());  // no key is bound to it
    QVERIFY(keys.contains(QStringLiteral("Help")));

    // Menu items read by their words, their key apart from them.
    QMenu* file = app->MainFrame()->menuBar()->actions().first()->menu();
    // The first entry of the first menu. Its name has to come without the shortcut, which has a
    // property of its own.
    QAccessibleInterface* fileNew = QAccessible::queryAccessibleInterface(file)->child(0);
    QCOMPARE(fileNew->text(QAccessible::Name), QStringLiteral("New"));
    QCOMPARE(fileNew->text(QAccessible::Accelerator), QStringLiteral("Ctrl+N"));

    // List rows read as the screen shows them, without the food number.
    QStringList rows;
    for (const char* list : {"IDC_MEAL_LIST", "IDC_FOOD_LIST"}) {
        QAccessibleInterface* shown =
            QAccessible::queryAccessibleInterface(OnlyView(*app)->findChild<CRowListBox*>(QLatin1String(list)));
        for (int i = 0; i < shown->childCount(); ++i)
            rows << shown->child(i)->text(QAccessible::Name);
    }
    // Keeps the loop below from passing merely because there were no rows to look at.
    QVERIFY(!rows.isEmpty());
    for (const QString& row : rows)
        QVERIFY2(row.startsWith(QLatin1String("- ")) && !row.contains(QLatin1Char(';')), qPrintable(row));
    if (withDay)
        QVERIFY2(rows.contains(QStringLiteral("- Milk, human [1 cup]")), qPrintable(rows.join(QLatin1Char('|'))));

    // The fat warning's two pictures tell their state in words.
    QStringList fatStates;
    for (const char* button : {"IDC_FAT_WARNING", "IDC_FAT_WARNING_ALERT"})
        fatStates << QAccessible::queryAccessibleInterface(OnlyView(*app)->findChild<QWidget*>(QLatin1String(button)))
                         ->text(QAccessible::Description);
    // An empty description equals QString(), so the first half asks that both pictures have one;
    // the second asks that the two differ.
    QVERIFY2(!fatStates.contains(QString()) && fatStates.front() != fatStates.back(),
             qPrintable(fatStates.join(QLatin1Char('|'))));

    QAccessibleInterface* panel = FindRole(QAccessible::queryAccessibleInterface(OnlyView(*app)), QAccessible::Table);
    QVERIFY(panel);
    QAccessibleTableInterface* table = panel->tableInterface();
    QVERIFY(table);
    // A table row is a nutrient, so the row constants such as kEnergy serve directly as row
    // indexes.
    QCOMPARE(table->rowCount(), kNutrientCount);
    QCOMPARE(table->columnDescription(3), QStringLiteral("Day Total"));
    QCOMPARE(table->rowDescription(kEnergy), QStringLiteral("Energy"));
}

// The rows of both lists that assistive tools read as focused.
QStringList FocusedRows(const CKesView& view)
{
    // Each entry carries its list's name, as in "IDC_MEAL_LIST:- Milk, human [1 cup]", so a
    // failure tells which list claims the focus.
    QStringList focused;
    for (const char* name : {"IDC_MEAL_LIST", "IDC_FOOD_LIST"}) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view.findChild<CRowListBox*>(QLatin1String(name)));
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().focused)
                focused << QLatin1String(name) + QLatin1Char(':') + list->child(i)->text(QAccessible::Name);
    }
    return focused;
}

void AccessibilityTest::rowsAreFocusedOnlyWithTheirList_data()
{
    // The control is the button that holds the focus and receives the key, also for the Alt keys,
    // which may act on something other than that button.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("I Eat by Space") << "IDC_I_EAT" << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Delete by Space") << "IDC_DELETE" << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+R") << "IDC_I_EAT" << int(Qt::Key_R) << int(Qt::AltModifier);
    QTest::newRow("Alt+N") << "IDC_I_EAT" << int(Qt::Key_N) << int(Qt::AltModifier);
    QTest::newRow("Alt+G") << "IDC_I_EAT" << int(Qt::Key_G) << int(Qt::AltModifier);
}

// A button that changes a list leaves the focus on itself, and no row says it
// has it; the row is focused once its list is.
void AccessibilityTest::rowsAreFocusedOnlyWithTheirList()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const ShellFolder folder;
    // Starts with a saved day so that the meal has a row to select and delete.
    const auto app = StartProgram(folder.Write(QStringLiteral("DAY.CV"), kExampleDay));
    app->MainFrame()->show();
    // Focus is given only in an active window, so being exposed isn't enough here.
    QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
    CKesView& view = *OnlyView(*app);
    auto* meal = view.findChild<CRowListBox*>(QStringLiteral("IDC_MEAL_LIST"));
    auto* foods = view.findChild<CRowListBox*>(QStringLiteral("IDC_FOOD_LIST"));
    auto* button = view.findChild<QWidget*>(control);
    QVERIFY(meal && foods && button);
    // A row is selected in both lists first. Two selected rows but one focused row is the state
    // that tells selection and focus apart.
    foods->setFocus();
    QTest::keyClick(foods, Qt::Key_Down);
    meal->setFocus();
    QTest::keyClick(meal, Qt::Key_Down);
    QVERIFY(meal->SelectedRow() >= 0 && foods->SelectedRow() >= 0);
    QCOMPARE(FocusedRows(view).size(), 1);

    button->setFocus();
    QCOMPARE(FocusedRows(view), QStringList());
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Checked before the rows: had the key moved the focus to a list, a focused row would be right
    // and the next check would mean nothing.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(FocusedRows(view), QStringList());

    // Back in the list, its selected row is the focused one, and the keys go on from it.
    for (CRowListBox* list : {meal, foods}) {
        const int selected = list->SelectedRow();
        // The key may have left a list with no selected row, such as a meal whose food was
        // deleted; there is then no row to expect the focus on.
        if (selected < 0)
            continue;
        list->setFocus();
        QCOMPARE(FocusedRows(view).size(), 1);
        QVERIFY(QAccessible::queryAccessibleInterface(list)->child(selected)->state().focused);
    }
}

// The cells read what the panel paints, and follow each edit.
void AccessibilityTest::panelReadsTheDrawnNumbers()
{
    const ShellFolder folder;
    const auto app = StartProgram(folder.Write(QStringLiteral("DAY.CV"), kExampleDay));
    CKesView* view = OnlyView(*app);
    QVERIFY(view);
    QAccessibleTableInterface* table =
        FindRole(QAccessible::queryAccessibleInterface(view), QAccessible::Table)->tableInterface();
    // Fetches the cell anew at each call, so the same lambda reads the numbers before and after
    // the edit at the end.
    const auto cell = [table](int row, int column) { return table->cellAt(row, column)->text(QAccessible::Name); };

    // Adds up the meals from the document itself, so the expected numbers don't come from the
    // panel being tested.
    CNutrients day;
    for (int meal = 0; meal < kMealCount; ++meal)
        day += view->GetDocument().Meal(meal).GetTotals();
    // The later check for 0 would prove nothing on a day that was empty to begin with.
    QVERIFY(day[kEnergy] > 0);
    for (int row = 0; row < kNutrientCount; ++row) {
        // Column 3 is compared with the sums made here, column 5 with the text function given the
        // panel's state.
        QCOMPARE(cell(row, 3), QString::number(day[row]));
        QCOMPARE(cell(row, 5), PanelCellText(view->PanelState(), row, 5));
    }
    // A bar reads its percent and, in words, the band its colour shows.
    const std::map<IntakeBand, QString> bandWords = {{IntakeBand::kUnder, QStringLiteral("below the range")},
                                                     {IntakeBand::kWithin, QStringLiteral("in range")},
                                                     {IntakeBand::kALittleOver, QStringLiteral("a little above the range")},
                                                     {IntakeBand::kOver, QStringLiteral("above the range")}};
    const CPanelState& state = view->PanelState();
    // Starts at kEnergy, as the row above it isn't expected to read a percent and a band.
    for (int row = kEnergy; row < kNutrientCount; ++row) {
        const auto i = static_cast<std::size_t>(row);
        // The percent is taken from the reference amount and the band from the lower and upper
        // bounds, so the two come from different figures. A cell reads like "95%, in range".
        QCOMPARE(cell(row, 4), QString::number(RdaPercent(day[row], state.reference[row])) + QStringLiteral("%, ") +
                                   bandWords.at(IntakeBandOf(day[row], state.lower[i], state.upper[i])));
    }

    // Each cell reads with its column's head and its row's nutrient.
    QAccessibleTableCellInterface* dayEnergy = table->cellAt(kEnergy, kDayColumn)->tableCellInterface();
    // The header lists are read with value(0), which gives null for an empty list where an index
    // would go out of bounds.
    QCOMPARE(dayEnergy->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Day Total"));
    QCOMPARE(dayEnergy->rowHeaderCells().value(0)->text(QAccessible::Name),
             PanelCellText(state, kEnergy, kInformationColumn));

    // Tab reaches the panel last; its current cell is focused only while it
    // has the focus, and the arrows move it.
    auto* panel = view->findChild<CPanelFocus*>();
    QVERIFY(panel);
    const auto focused = [table](int row, int column) { return table->cellAt(row, column)->state().focused; };
    // Cell 0, 0 is current from the start, yet must not say it is focused while the panel itself
    // is not.
    QVERIFY(!focused(0, 0));
    // The sort button is the stop just before the panel, so a single Tab has to land there.
    view->findChild<QWidget*>(QStringLiteral("IDC_SORT_DESCENDING"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    QVERIFY(focused(0, 0));
    // From cell 0, 0 Down leads to the kEnergy row and End to the last column, kUnitColumn.
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_End);
    QVERIFY(!focused(0, 0));
    QVERIFY(focused(kEnergy, kUnitColumn));
    // The panel's focusChild and the table's cellAt must give the same interface object, not just
    // equal texts.
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->focusChild(), table->cellAt(kEnergy, kUnitColumn));
    // Tab leaves the panel instead of moving between its cells; the arrows do that.
    QTest::keyClick(panel, Qt::Key_Tab);
    QVERIFY(!focused(kEnergy, kUnitColumn));

    // Clearing the meal on show leaves a day of nothing, and says so once,
    // wherever the focus is.
    auto* announcer = view->findChild<CAnnouncer*>();
    QVERIFY(announcer);
    // Remembered because the announcer may already have spoken; only a new text counts as this
    // edit's announcement.
    const QString before = announcer->LastSaid();
    // Set up ahead of the command, because a modal box opened inside it would hold the test there
    // until answered.
    const MessageBoxAnswers yes({QMessageBox::Yes, QMessageBox::Ok});
    QVERIFY(view->OnCommand(figurel::res::ID_EDIT_CLEAR));
    QCOMPARE(cell(kEnergy, 3), QStringLiteral("0"));
    QCOMPARE(cell(kEnergy, 2), QStringLiteral("0"));
    QVERIFY(announcer->LastSaid() != before);
    // Looks for a part of the sentence, so the rest of the announcement may change without failing
    // here.
    QVERIFY2(announcer->LastSaid().contains(QStringLiteral("Day Total 0")), qPrintable(announcer->LastSaid()));
}

void AccessibilityTest::dialogsSpeak_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the launcher's own list, so a dialog added there is tested without a
    // change here.
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::dialogsSpeak()
{
    QFETCH(QString, name);
    const ShellFolder folder;
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(name);
    QVERIFY(dialog);
    // The contents are filled before the window is shown, and it is shown before the walk, which
    // skips what is invisible.
    dialog->InitDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.get());
    QVERIFY2(!window->text(QAccessible::Name).isEmpty(), "the dialog has no name");
    // A dialog without a title still needs a name from somewhere, as the check above asks; with a
    // title, the two must agree.
    if (!dialog->windowTitle().isEmpty())
        QCOMPARE(window->text(QAccessible::Name), dialog->windowTitle());
    QStringList faults;
    CollectUnspoken(window, QString(), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(UnlabelledCombos(*dialog), QStringList());
    // A chart is named by its title and reads its points.
    for (const auto* graph : dialog->findChildren<CGraphControl*>()) {
        // The query takes a non-const object, hence the cast; nothing is changed through it.
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(const_cast<CGraphControl*>(graph));
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), graph->Title().trimmed());
        // One line a point with breaks between them and none at the end: 3 points make 2 line
        // breaks.
        QCOMPARE(chart->text(QAccessible::Description).count(QLatin1Char('\n')), graph->PointCount() - 1);
    }
    dialog->done(CDialog::IDCANCEL);
}

// A name read where the screen shows a number or a picture says what the
// screen does: the plan's list with its number of days, the about box's
// picture as the program it shows.
void AccessibilityTest::picturesAndFiguresAreNamedAsShown()
{
    const ShellFolder folder;
    const std::unique_ptr<CDialog> plan = MakeDialogByName(QStringLiteral("weight-control-plan"));
    plan->InitDialog();
    // A fresh folder has no plan yet, so the number in the name is 0. Names can be read without
    // showing the dialog.
    QCOMPARE(QAccessible::queryAccessibleInterface(plan->GetDlgItem(figurel::ids::weight_plan::IDC_LISTPLAN))
                 ->text(QAccessible::Name),
             QStringLiteral("Your 0-day plan"));
    const std::unique_ptr<CDialog> about = MakeDialogByName(QStringLiteral("about"));
    about->InitDialog();
    QCOMPARE(QAccessible::queryAccessibleInterface(about->GetDlgItem(figurel::ids::about::IDC_ICON))
                 ->text(QAccessible::Name),
             QStringLiteral("Calvane Figurel"));

    // The pie names its slices, and the window starts with the focus on it.
    const std::unique_ptr<CDialog> analysis = MakeDialogByName(QStringLiteral("caloric-analysis"));
    analysis->InitDialog();
    analysis->show();
    QVERIFY(QTest::qWaitForWindowActive(analysis.get()));
    // Whatever has the focus after opening is taken; the cast gives null, and the test fails, if
    // that isn't a chart.
    auto* pie = qobject_cast<CGraphControl*>(QApplication::focusWidget());
    QVERIFY(pie);
    const QStringList slices =
        QAccessible::queryAccessibleInterface(pie)->text(QAccessible::Description).split(QLatin1Char('\n'));
    QCOMPARE(slices.size(), 3);
    // The order of the slices is left open: each beginning has to turn up in some line.
    for (const QString& start : {QStringLiteral("Protein: "), QStringLiteral("Carbohydrate: "), QStringLiteral("Total Fat: ")})
        QVERIFY2(std::any_of(slices.begin(), slices.end(), [&](const QString& s) { return s.startsWith(start); }),
                 qPrintable(slices.join(QLatin1Char('|'))));
    analysis->done(CDialog::IDCANCEL);

    // A point's legend that repeats its label is read once.
    const std::unique_ptr<CDialog> bmi = MakeDialogByName(QStringLiteral("body-mass-index"));
    bmi->InitDialog();
    auto* chart = bmi->findChild<CGraphControl*>();
    for (const QString& line : QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QStringLiteral(": "));
        // A set drops repeats, so equal sizes mean that all parts differ. A line like "Ideal: 22:
        // Ideal" has 3 parts but 2 distinct ones and would fail.
        QVERIFY2(QSet<QString>(parts.begin(), parts.end()).size() == parts.size(), qPrintable(line));
    }
}

// Tab from the sex on through the height, the frame and OK, and back round;
// Male and Female are one stop, the chosen one.
void AccessibilityTest::desirableWeightTabsAsItReads()
{
    const ShellFolder folder;
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(QStringLiteral("desirable-weight"));
    QVERIFY(dialog);
    dialog->InitDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    namespace ids = figurel::ids::desirable_weight;
    QWidget* sex = dialog->GetDlgItem(ids::IDC_MALE);
    // Which of the two is chosen depends on the settings, so the checked button is looked up
    // instead of assumed.
    if (!dialog->Item<QAbstractButton>(ids::IDC_MALE)->isChecked())
        sex = dialog->GetDlgItem(ids::IDC_FEMALE);
    // Lists the stops after the starting one and ends with it, so four Tabs have to close the
    // circle.
    const QList<QWidget*> ring = {dialog->GetDlgItem(ids::IDC_SPINHEIGHT), dialog->GetDlgItem(ids::IDC_SPINFRAME),
                                  dialog->GetDlgItem(CDialog::IDOK), sex};
    sex->setFocus();
    for (QWidget* next : ring) {
        // Sent to whichever widget has the focus by then, as a user's key would be, not to a fixed
        // one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    dialog->done(CDialog::IDCANCEL);
}

// How the next popup menu reads while open: its name, and whether the day
// view holds it as a child (Qt's own menus name the application as their
// parent, and the application leaves popups out of its children).
struct CPopupReading {
    // Null until a popup has been read, which ReadNextPopup uses as its sign that there is still
    // something to do.
    QString name;
    bool childOfTheView = false;
};

// Opens a popup through the callback and reads it from a timer, because the callback is held in
// the menu's event loop until the menu closes. If the callback returned without a menu having come
// up, the reading would stay empty.
CPopupReading ReadNextPopup(CKesView& view, const std::function<void()>& open)
{
    CPopupReading reading;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Passes over ticks before the menu appears, and after it has been read, while it is
        // closing.
        if (!menu || !reading.name.isNull())
            return;
        QAccessibleInterface* day = QAccessible::queryAccessibleInterface(&view);
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
        reading.name = popup->text(QAccessible::Name);
        const int at = day->indexOfChild(popup);
        // Asked in both directions: the view finds the popup among its children, and the child at
        // that index is the same interface.
        reading.childOfTheView = at >= 0 && day->child(at) == popup && popup->role() == QAccessible::PopupMenu;
        // Closes the menu without choosing anything, which lets the callback return.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Started before the callback, since no code after that call runs while the menu is open.
    poll.start();
    open();
    return reading;
}

// The sort and value popups hang in the tree under the day view while they
// are open; the value popup is named by the value it shows.
void AccessibilityTest::popupsAreTheViewsChildrenWhileOpen()
{
    const ShellFolder folder;
    const auto app = StartProgram(QString());
    app->MainFrame()->show();
    QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
    CKesView& view = *OnlyView(*app);
    QWidget* sort = view.findChild<QWidget*>(QStringLiteral("IDC_SORT_DESCENDING"));
    auto* foods = view.findChild<CRowListBox*>(QStringLiteral("IDC_FOOD_LIST"));
    QVERIFY(sort && foods && foods->count() > 1);

    const CPopupReading sortPopup = ReadNextPopup(view, [&] { QTest::mouseClick(sort, Qt::LeftButton); });
    QVERIFY(sortPopup.childOfTheView);
    {
        // Picks Energy in the sort menu, which the name of the value popup below is then expected
        // to begin with. The block ends the catcher's life before ReadNextPopup watches for a
        // popup of its own.
        const PopupCatcher energy(QStringLiteral("Energy"));
        QTest::mouseClick(sort, Qt::LeftButton);
        QVERIFY(energy.Opened());
    }
    const CPopupReading value = ReadNextPopup(view, [&] {
        // Clicks go to the viewport, the part of a scrolling list that shows the rows and receives
        // the mouse.
        QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, foods->RowRect(0).center());
    });
    QVERIFY(value.childOfTheView);
    QVERIFY2(QRegularExpression(QStringLiteral("^Energy: \\d+ kcal$")).match(value.name).hasMatch(),
             qPrintable(value.name));
}

void AccessibilityTest::spinsReportAndSetTheirValue_data()
{
    using namespace figurel::ids;
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("spin");
    // The control that displays the number, apart from the spin that changes it.
    QTest::addColumn<int>("shownText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("unit");  // shown between the number and the spin
    QTest::addColumn<bool>("metric");
    // The ids and settings are cast to int because the table's columns are plain int; the test
    // casts the setting back.
    QTest::newRow("age") << "caloric-need" << int(caloric_need::IDC_SPINAGE) << int(caloric_need::IDC_TEXTAGE)
                         << "Your age" << int(Setting::CaloricNeedAge) << 1 << QString() << false;
    QTest::newRow("height, in feet and inches")
        << "desirable-weight" << int(desirable_weight::IDC_SPINHEIGHT) << int(desirable_weight::IDC_TEXTHEIGHT)
        << "Your Height" << int(Setting::RecommendedHeight) << 1 << QString() << false;
    QTest::newRow("frame, in words") << "desirable-weight" << int(desirable_weight::IDC_SPINFRAME)
                                     << int(desirable_weight::IDC_TEXTFRAME) << "Frame"
                                     << int(Setting::RecommendedFrame) << 1 << QString() << false;
    QTest::newRow("ideal weight") << "caloric-need" << int(caloric_need::IDC_SPINWEIGHT)
                                  << int(caloric_need::IDC_TEXTWEIGHT) << "Ideal weight (lbs.)"
                                  << int(Setting::CaloricNeedIdealWeight) << 1 << QString() << false;
    QTest::newRow("duration") << "caloric-expenditure" << int(caloric_expenditure::IDC_SPINDURATION)
                              << int(caloric_expenditure::IDC_TEXTDURATION) << "Duration (minutes)"
                              << int(Setting::CalExpDuration) << 1 << QString() << false;
    QTest::newRow("fat level") << "fat-warning" << int(fat_warning::IDC_SPINFAT) << int(fat_warning::IDC_TEXTFAT)
                               << "Warn me when percentage of calories from fat exceeds" << int(Setting::FatWarningPercent) << 1 << QStringLiteral(" %.") << false;
    QTest::newRow("plan days") << "weight-control-plan" << int(weight_plan::IDC_SPINDAY)
                               << int(weight_plan::IDC_TEXTDAYS) << "Days of the plan" << int(Setting::PlanDays) << 1 << QStringLiteral(" days.") << false;
    QTest::newRow("plan weight") << "weight-control-plan" << int(weight_plan::IDC_SPINWEIGHT)
                                 << int(weight_plan::IDC_TEXTWEIGHT) << "Your weight"
                                 << int(Setting::PlanCurrentWeight) << 1 << QStringLiteral(" lbs.") << false;
    // One of the rows whose step isn't 1: a press changes the weight by 5 lbs., or by 2 kg in the
    // metric row below.
    QTest::newRow("bmi weight, in fives") << "body-mass-index" << int(body_mass_index::IDC_SPINWEIGHT)
                                          << int(body_mass_index::IDC_TEXTWEIGHT) << "Your weight"
                                          << int(Setting::BmiWeight) << 5 << QStringLiteral(" lbs.") << false;
    QTest::newRow("height, in centimetres")
        << "desirable-weight" << int(desirable_weight::IDC_SPINHEIGHT) << int(desirable_weight::IDC_TEXTHEIGHT)
        << "Your Height" << int(Setting::RecommendedHeight) << 1 << QString() << true;
    QTest::newRow("ideal weight, in kilograms") << "caloric-need" << int(caloric_need::IDC_SPINWEIGHT)
                                                << int(caloric_need::IDC_TEXTWEIGHT) << "Ideal weight (kg)"
                                                << int(Setting::CaloricNeedIdealWeight) << 1 << QString() << true;
    QTest::newRow("plan weight, in kilograms") << "weight-control-plan" << int(weight_plan::IDC_SPINWEIGHT)
                                               << int(weight_plan::IDC_TEXTWEIGHT) << "Your weight"
                                               << int(Setting::PlanCurrentWeight) << 1 << QStringLiteral(" kg") << true;
    QTest::newRow("bmi weight, in twos") << "body-mass-index" << int(body_mass_index::IDC_SPINWEIGHT)
                                         << int(body_mass_index::IDC_TEXTWEIGHT) << "Your weight"
                                         << int(Setting::BmiWeight) << 2 << QStringLiteral(" kg") << true;
    QTest::newRow("bmi height, in centimetres") << "body-mass-index" << int(body_mass_index::IDC_SPINHEIGHT)
                                                << int(body_mass_index::IDC_TEXTHEIGHT) << "Your height"
                                                << int(Setting::BmiHeight) << 1 << QString() << true;
}

void AccessibilityTest::spinsReportAndSetTheirValue()
{
    QFETCH(QString, dialog);
    QFETCH(int, spin);
    QFETCH(int, shownText);
    QFETCH(QString, name);
    QFETCH(int, setting);
    QFETCH(int, step);
    QFETCH(QString, unit);
    QFETCH(bool, metric);
    const ShellFolder folder;
    const BodyUnits units = metric ? BodyUnits::metric : BodyUnits::us;
    CProfileFile profile = ProgramProfile();
    // Written before the dialog is made, so that it finds these units when it reads its settings.
    WriteBodyUnits(profile, units);
    const std::unique_ptr<CDialog> shown = MakeDialogByName(dialog);
    shown->InitDialog();
    shown->show();
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(shown->GetDlgItem(spin));
    QCOMPARE(element->role(), QAccessible::SpinBox);
    QCOMPARE(element->text(QAccessible::Name), name);
    QAccessibleValueInterface* value = element->valueInterface();
    QVERIFY(value);
    // The bounds depend on the units too, so they are asked for in the same ones the dialog was
    // given.
    const SettingBounds bounds = SettingRange(static_cast<Setting>(setting), units);
    QCOMPARE(value->minimumValue().toInt(), bounds.low);
    QCOMPARE(value->maximumValue().toInt(), bounds.high);
    QCOMPARE(value->minimumStepSize().toInt(), step);
    // Read as the dialog shows the number, through the value and the text.
    const auto readsAsShown = [&] {
        // Joins the displayed number and the unit, for example "30" and " days." to "30 days.".
        // The value property and the whole text of the text interface must both equal it.
        const QString text = shown->GetDlgItemText(shownText) + unit;
        QAccessibleTextInterface* read = element->textInterface();
        return element->text(QAccessible::Value) == text && read && read->text(0, read->characterCount()) == text;
    };
    QVERIFY(readsAsShown());

    value->setCurrentValue(bounds.high + 7);  // beyond the bound: held at it
    QCOMPARE(value->currentValue().toInt(), bounds.high);
    QVERIFY(readsAsShown());
    value->setCurrentValue(bounds.low);
    // A step down from the lowest value has to stay there instead of wrapping round to the
    // highest.
    element->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(value->currentValue().toInt(), bounds.low);
    // Kept to show below that a step changes the displayed text too, not just the number behind
    // it.
    const QString atLow = shown->GetDlgItemText(shownText);
    element->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    // The step can't pass the upper bound, so on a range narrower than one step the result is the
    // bound itself.
    QCOMPARE(value->currentValue().toInt(), std::min(bounds.low + step, bounds.high));
    QVERIFY(readsAsShown());
    QVERIFY(shown->GetDlgItemText(shownText) != atLow);
    shown->done(CDialog::IDCANCEL);
}

// A step that changes a result describes the spin by it, with the result's
// caption, so that a screen reader speaks it where the focus is.
void AccessibilityTest::spinStepAnnouncesItsResult()
{
    using namespace figurel::ids::desirable_weight;
    const ShellFolder folder;
    const std::unique_ptr<CDialog> shown = MakeDialogByName(QStringLiteral("desirable-weight"));
    shown->InitDialog();
    shown->show();
    // GetDlgItem returns a plain widget, and the cast is needed to reach the SpinUp signal.
    auto* height = static_cast<CSpinButton*>(shown->GetDlgItem(IDC_SPINHEIGHT));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(height);
    const QString before = shown->GetDlgItemText(IDC_RECOMMENDED);
    // Raises the signal directly, which runs what is connected to it without a mouse or a key.
    emit height->SpinUp();
    // Makes sure the step did change the result; otherwise there would be nothing to announce and
    // the check below could mislead.
    QVERIFY(shown->GetDlgItemText(IDC_RECOMMENDED) != before);
    QCOMPARE(element->text(QAccessible::Description),
             QStringLiteral("Recommended Weight ") + shown->GetDlgItemText(IDC_RECOMMENDED));
    shown->done(CDialog::IDCANCEL);
}

void AccessibilityTest::darkThemeKeepsTextReadable_data()
{
    QTest::addColumn<QString>("name");
    // The empty name is what sends this row to the day view instead of a dialog.
    QTest::newRow("day view") << QString();
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::darkThemeKeepsTextReadable()
{
    QFETCH(QString, name);
    const QPalette before = QApplication::palette();
    // Set before the program or dialog is built, so its widgets are made and painted under the
    // dark palette.
    QApplication::setPalette(DarkPalette());
    const ShellFolder folder;
    QStringList faults;
    const auto check = [&faults](const QString& what, const QImage& picture) {
        const double contrast = TextContrast(picture);
        // A contrast of exactly 4.5 passes. Faults are collected instead of failing at once, so
        // one run names each picture that is too faint.
        if (contrast < 4.5)
            faults << QStringLiteral("%1: %2 : 1").arg(what).arg(contrast, 0, 'f', 2);
    };
    if (name.isEmpty()) {
        const auto app = StartProgram(folder.Write(QStringLiteral("DAY.CV"), kExampleDay));
        CKesView* view = OnlyView(*app);
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(app->MainFrame()));
        QTest::qWait(50);  // the lists lay out their rows once shown
        for (auto* list : view->findChildren<CRowListBox*>()) {
            // An empty list has no text whose contrast could be measured.
            QVERIFY2(list->count() > 0, qPrintable(list->objectName()));
            check(list->objectName(), list->viewport()->grab().toImage());
        }
        // The numbers panel is grabbed as an area of the view, using the rectangle that the shared
        // layout gives for its background.
        check(QStringLiteral("panel"), view->grab(DayViewShared().layout->panelBackground.ToRect()).toImage());
    } else {
        const std::unique_ptr<CDialog> dialog = MakeDialogByName(name);
        dialog->InitDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Blank and hidden labels are left out: with no text to see, a contrast figure would say
        // nothing about reading.
        for (auto* label : dialog->findChildren<QLabel*>())
            if (!label->text().trimmed().isEmpty() && label->isVisible())
                check(label->text(), label->grab().toImage());
        for (auto* list : dialog->findChildren<QListWidget*>())
            if (list->count() > 0)
                check(QStringLiteral("list"), list->viewport()->grab().toImage());
        dialog->done(CDialog::IDCANCEL);
    }
    // Put back before the verdict, so that a row failing on contrast doesn't hand the dark palette
    // to the next one.
    QApplication::setPalette(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
