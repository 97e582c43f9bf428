// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog template, and the dialogs the builder makes of them.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include "controls/command_3d.h"
#include "controls/dialog.h"
#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "res/dialogs/ids/about.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/dialogs/ids/intake_preference.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/dialogs/ids/weight_plan.h"

namespace ids = figurel::ids;
using figurel::res::ControlKind;
using figurel::res::DialogTemplate;

// Checks the templates first as plain data, for ids, rectangles, captions and texts, then builds
// CDialog objects from them and checks the widgets, geometry, colours, results, accessible names
// and fonts that come out. Templates are looked up by dialog id and widgets by control id, with
// one namespace of ids for each dialog. The _data slots supply the rows for the slots of the same
// name. The application's font is the one setting shared between tests: the last test changes it
// and puts it back.
class DialogTemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void templatesAreWellFormed_data();
    void templatesAreWellFormed();
    void captionsAndTexts_data();
    void captionsAndTexts();
    void dialogUnitsConvertCornerByCorner();
    void builderMakesTheControlKinds();
    void dialogColoursAndFrame();
    void okAndEscEndTheDialog();
    void controlsAreNamedByTheirLabels_data();
    void controlsAreNamedByTheirLabels();
    void desktopFontSizeSetsTheDialogFont_data();
    void desktopFontSizeSetsTheDialogFont();
};

void DialogTemplatesTest::templatesAreWellFormed_data()
{
    QTest::addColumn<unsigned>("id");
    // One row for each template, taken from the list itself, so a template added there is checked
    // without a change here.
    for (const DialogTemplate& dialog : figurel::res::AllDialogTemplates())
        QTest::newRow(QByteArray::number(dialog.id).constData()) << unsigned{dialog.id};
}

void DialogTemplatesTest::templatesAreWellFormed()
{
    QFETCH(unsigned, id);
    // The row carries only the id, so finding the template again also tests the lookup.
    const DialogTemplate* dialog = figurel::res::FindDialogTemplate(id);
    QVERIFY(dialog);
    QSet<int> ids;
    for (const auto& control : dialog->controls) {
        const QString where = QStringLiteral("control %1 \"%2\"").arg(control.id).arg(control.text);
        // Controls with no id of their own share kNoId, which may therefore repeat. Any other id
        // must occur once in its dialog, or asking for a control by id would be ambiguous.
        if (control.id != figurel::res::kNoId) {
            QVERIFY2(!ids.contains(control.id), qPrintable(where + " repeats an id"));
            ids.insert(control.id);
        }
        // A position of 0 is allowed, a width or height of 0 is not. A failed check ends the row,
        // so only the first bad control is reported.
        QVERIFY2(control.x >= 0 && control.y >= 0 && control.cx > 0 && control.cy > 0, qPrintable(where));
        // A drop-down list's height includes its list, which may drop past the dialog.
        const int bottom = control.kind == ControlKind::DropDownList ? control.y + 1 : control.y + control.cy;
        // A control may touch the dialog's right or bottom edge but not pass it. For a drop-down
        // list only the top line counts: in a dialog 100 units high, y = 99 passes and y = 100
        // fails.
        QVERIFY2(control.x + control.cx <= dialog->cx && bottom <= dialog->cy,
                 qPrintable(where + " lies outside the dialog"));
    }
}

void DialogTemplatesTest::captionsAndTexts_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("about") << ids::about::IDD << "About Calvane Figurel" << int(ids::about::IDC_FREE_MEMORY)
                           << "(Avail mem)";
    QTest::newRow("desirable weight") << ids::desirable_weight::IDD << "DESIRABLE WEIGHT"
                                      << int(ids::desirable_weight::IDC_FEMALE) << "&Female";
    QTest::newRow("caloric need") << ids::caloric_need::IDD << "CALORIC NEED and NUTRIENT REQUIREMENTS"
                                  << int(ids::caloric_need::IDC_ENERGY) << "9999";
    QTest::newRow("plan") << ids::weight_plan::IDD << "Weight Control Plan" << int(CDialog::IDOK) << "&Done";
    QTest::newRow("body mass index") << ids::body_mass_index::IDD << "Body Mass Index"
                                     << int(ids::body_mass_index::IDC_TEXTHEIGHT) << "5'10\"";
    QTest::newRow("fat warning") << ids::fat_warning::IDD << "SET FAT WARNING LEVEL"
                                 << int(ids::fat_warning::IDC_TEXTFAT) << "99";
    QTest::newRow("nutrient graph") << ids::nutrient_graph::IDD << "CalvaneGraph" << int(ids::nutrient_graph::IDC_PRINT)
                                    << "Print";
    // This template has no caption, which the empty string stands for.
    QTest::newRow("caloric analysis") << ids::caloric_analysis::IDD << QString()
                                      << int(ids::caloric_analysis::IDC_GRAPHFATPERCENT) << "GRAPH.VBX;GRAPH;Graph2";
    // The template holds the whole string with its semicolons. The button built from it shows only
    // the last part, as builderMakesTheControlKinds checks.
    QTest::newRow("intake preference") << ids::intake_preference::IDD << "NUTRIENT INTAKE PREFERENCE"
                                       << int(ids::intake_preference::IDC_RDAENERGY) << "THREED.VBX;SSCommand;Use RDA";
    QTest::newRow("caloric expenditure") << ids::caloric_expenditure::IDD << "Caloric Expenditure"
                                         << int(ids::caloric_expenditure::IDC_SETFAVORITE) << "Set Favorite Activity";
}

void DialogTemplatesTest::captionsAndTexts()
{
    QFETCH(unsigned, id);
    QFETCH(QString, caption);
    QFETCH(int, control);
    QFETCH(QString, text);
    const DialogTemplate* dialog = figurel::res::FindDialogTemplate(id);
    QVERIFY(dialog);
    // A null caption must not reach fromUtf8's comparison as a special case: it becomes an empty
    // QString, and Qt compares null and empty strings as equal.
    QCOMPARE(dialog->caption ? QString::fromUtf8(dialog->caption) : QString(), caption);
    const auto& controls = dialog->controls;
    const auto it = std::find_if(controls.begin(), controls.end(), [control](const auto& c) { return c.id == control; });
    // Must come before the text is read, since the end iterator points at no control.
    QVERIFY(it != controls.end());
    QCOMPARE(QString::fromUtf8(it->text), text);
}

void DialogTemplatesTest::dialogUnitsConvertCornerByCorner()
{
    const CDialogUnits units(6, 13);
    // Left 10 -> 15, right 10 + 30 -> 60; top 10 -> 16 (16.25), bottom 18 -> 29 (29.25).
    QCOMPARE(units.ToPixels(10, 10, 30, 8), QRect(15, 16, 45, 13));
    // From the origin, 150 * 6 / 4 = 225 exactly and 127 * 13 / 8 = 206.375, rounded to 206.
    QCOMPARE(units.ToPixels(0, 0, 150, 127), QRect(0, 0, 225, 206));
    // Rounded halves go away from zero, as the system's MulDiv did.
    QCOMPARE(CDialogUnits(5, 12).ToPixels(2, 1, 0, 0).topLeft(), QPoint(3, 2));
}

// Each dialog's ids are opened in a block of their own because every one of these namespaces
// defines IDD, and two open at once would make the name ambiguous.
void DialogTemplatesTest::builderMakesTheControlKinds()
{
    {
        using namespace ids::weight_plan;
        CDialog plan(IDD);
        // Item gives null when the control is there but of another type: IDOK is a push button, as
        // the next check shows, not a group box.
        QVERIFY(plan.Item<QGroupBox>(CDialog::IDOK) == nullptr);
        QVERIFY(plan.Item<QPushButton>(CDialog::IDOK));
        // Safe to dereference only because the check before it returns from the test on null.
        QVERIFY(plan.Item<QPushButton>(CDialog::IDOK)->isDefault());
        QCOMPARE(plan.GetDlgItemText(CDialog::IDOK), QStringLiteral("&Done"));
        QVERIFY(plan.Item<CSpinButton>(IDC_SPINDAY));
        QCOMPARE(plan.Item<CSpinButton>(IDC_SPINDAY)->ForeColour(), QColor(255, 255, 0));
        // The two lists differ on purpose: the files are kept sorted, while the plan keeps the
        // order in which its lines are added.
        QVERIFY(plan.Item<QListWidget>(IDC_LISTFILES)->isSortingEnabled());
        QVERIFY(!plan.Item<QListWidget>(IDC_LISTPLAN)->isSortingEnabled());
        QVERIFY(plan.Item<CCommand3D>(IDC_CMDGRAPH));
        // Masked because alignment() also carries the vertical flags, which this check leaves
        // open.
        QCOMPARE(plan.Item<QLabel>(IDC_TEXTWEIGHT)->alignment() & Qt::AlignRight, Qt::AlignRight);
    }
    {
        using namespace ids::intake_preference;
        CDialog preference(IDD);
        QVERIFY(preference.Item<QLineEdit>(IDC_FROMENERGY));
        QCOMPARE(preference.Item<CCommand3D>(IDC_RDAENERGY)->text(), QStringLiteral("Use RDA"));
    }
    {
        using namespace ids::nutrient_graph;
        CDialog graph(IDD);
        QVERIFY(graph.Item<QComboBox>(IDC_NUTRIENTLIST));
        QVERIFY(graph.Item<CGraphControl>(IDC_GRAPH));
        // The template's height of a drop-down list includes its list.
        QVERIFY(graph.Item<QComboBox>(IDC_NUTRIENTLIST)->height() < graph.Units().ToPixels(0, 0, 0, 58).height());
    }
    using namespace ids::desirable_weight;
    CDialog weight(IDD);
    QVERIFY(weight.Item<QRadioButton>(IDC_MALE));
    // Converted with the dialog's own units, so the expected place follows whatever font the
    // dialog was built with.
    const QRect expected = weight.Units().ToPixels(113, 5, 24, 16);
    QCOMPARE(weight.GetDlgItem(IDC_SPINHEIGHT)->geometry(), expected);
    // The size depends on the dialog's position in the template, because the corners are rounded
    // separately. With units of 6 by 13, top 10 -> 16 and bottom 137 -> 223 give a height of 207,
    // one more than the 206 the same height gives from the origin.
    QCOMPARE(weight.size(), weight.Units().ToPixels(10, 10, 150, 127).size());
}

void DialogTemplatesTest::dialogColoursAndFrame()
{
    CDialog weight(ids::desirable_weight::IDD);
    QCOMPARE(weight.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(weight.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(weight.windowTitle(), QStringLiteral("DESIRABLE WEIGHT"));

    CDialog analysis(ids::caloric_analysis::IDD);
    // The flags are a bit set, so the one wanted is picked out and the window's other flags do not
    // matter.
    QVERIFY(analysis.windowFlags() & Qt::FramelessWindowHint);
}

void DialogTemplatesTest::okAndEscEndTheDialog()
{
    CDialog fat(ids::fat_warning::IDD);
    fat.show();
    // Control 1 is this dialog's button that ends it with IDOK; ending also hides the dialog.
    QTest::mouseClick(fat.GetDlgItem(1), Qt::LeftButton);
    QCOMPARE(fat.result(), int(CDialog::IDOK));
    QVERIFY(!fat.isVisible());

    // The same object is shown a second time, so a dialog must be usable again after it has ended,
    // and Esc must replace the earlier result.
    fat.show();
    QTest::keyClick(&fat, Qt::Key_Escape);
    QCOMPARE(fat.result(), int(CDialog::IDCANCEL));
}

void DialogTemplatesTest::controlsAreNamedByTheirLabels_data()
{
    QTest::addColumn<unsigned>("dialog");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("name");
    using namespace ids;
    QTest::newRow("spin after its label") << unsigned(caloric_need::IDD) << int(caloric_need::IDC_SPINAGE) << "Your age";
    QTest::newRow("label with a unit") << unsigned(caloric_need::IDD) << int(caloric_need::IDC_SPINWEIGHT)
                                       << "Ideal weight (lbs.)";
    // What stands nearest this spin button is a value and its unit, which would not say what it
    // sets, so the name has to come from further back.
    QTest::newRow("spin past its value and unit") << unsigned(weight_plan::IDD) << int(weight_plan::IDC_SPINWEIGHT)
                                                  << "Your weight";
    QTest::newRow("field: from") << unsigned(intake_preference::IDD) << int(intake_preference::IDC_FROMENERGY)
                                 << "energy is from";
    // The word "to" alone would fit several fields, so the name carries the nutrient as well.
    QTest::newRow("field: to") << unsigned(intake_preference::IDD) << int(intake_preference::IDC_TOFAT) << "fat to";
    // The energy button is captioned "Use RDA" too; the added nutrient lets a screen reader tell
    // such buttons apart.
    QTest::newRow("shared caption told apart") << unsigned(intake_preference::IDD)
                                               << int(intake_preference::IDC_RDAPROTEIN) << "Use RDA protein";
    QTest::newRow("list under its heading") << unsigned(weight_plan::IDD) << int(weight_plan::IDC_LISTFILES)
                                            << "Daily consumption";
    QTest::newRow("list under a heading to its left")
        << unsigned(caloric_expenditure::IDD) << int(caloric_expenditure::IDC_ACTIVITIES) << "Activity";
}

void DialogTemplatesTest::controlsAreNamedByTheirLabels()
{
    QFETCH(unsigned, dialog);
    QFETCH(int, control);
    QFETCH(QString, name);
    const CDialog built(dialog);
    // The dialog is never shown here, so the names must be in place once the constructor has run.
    QCOMPARE(built.GetDlgItem(control)->accessibleName(), name);
}

void DialogTemplatesTest::desktopFontSizeSetsTheDialogFont_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("dialog");
    // Desktop sizes 7 and 9 both give a dialog font of 8 points, while 12 and 16 are taken over
    // unchanged. No row covers the sizes between 9 and 12.
    QTest::newRow("small desktop font") << 7 << 8;
    QTest::newRow("the usual desktop font") << 9 << 8;
    QTest::newRow("a larger one") << 12 << 12;
    QTest::newRow("a large one") << 16 << 16;
}

void DialogTemplatesTest::desktopFontSizeSetsTheDialogFont()
{
    QFETCH(int, desktop);
    QFETCH(int, dialog);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(desktop);
    // Set before any dialog is built, as each one is checked straight after its construction.
    QApplication::setFont(font);
    // Faults are collected, not checked in the loop, because a failing QVERIFY returns at once and
    // would leave the changed font in force for whatever runs next.
    QStringList faults;
    for (const DialogTemplate& shape : figurel::res::AllDialogTemplates()) {
        const CDialog built(shape.id);
        if (built.font().pointSize() != dialog)
            faults << QStringLiteral("%1: %2 pt").arg(shape.id).arg(built.font().pointSize());
        // The layout grows with the font (where each control then lies is
        // the dialog fonts test's).
        if (built.Units().BaseHeight() != QFontMetrics(built.font()).height())
            faults << QStringLiteral("%1: units of another font").arg(shape.id);
    }
    // Has to stay ahead of the check below, which leaves the function when it fails.
    QApplication::setFont(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(DialogTemplatesTest)
#include "dialog_templates_test.moc"
