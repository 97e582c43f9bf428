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

using figurel::res::ControlKind;
using figurel::res::DialogTemplate;

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row. The
// template tests read the raw tables, while the later tests build real CDialog objects from the
// same ids, so a wrong template can fail in both halves.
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
};

void DialogTemplatesTest::templatesAreWellFormed_data()
{
    QTest::addColumn<unsigned>("id");
    // Rows come from the table itself, so a new template is covered without touching this test.
    // The braces give the value the column's exact type, which Qt Test checks when a row is
    // filled.
    for (const DialogTemplate& dialog : figurel::res::AllDialogTemplates())
        QTest::newRow(QByteArray::number(dialog.id).constData()) << unsigned{dialog.id};
}

void DialogTemplatesTest::templatesAreWellFormed()
{
    QFETCH(unsigned, id);
    const DialogTemplate* dialog = figurel::res::FindDialogTemplate(id);
    QVERIFY(dialog);
    QSet<int> ids;
    for (const auto& control : dialog->controls) {
        const QString where = QStringLiteral("control %1 \"%2\"").arg(control.id).arg(control.text);
        // Controls marked kNoId may occur many times. Every other id must be unique within its
        // dialog, because the dialog tests look controls up by id.
        if (control.id != figurel::res::kNoId) {
            QVERIFY2(!ids.contains(control.id), qPrintable(where + " repeats an id"));
            ids.insert(control.id);
        }
        // An origin of 0 is fine, but an empty width or height is not.
        QVERIFY2(control.x >= 0 && control.y >= 0 && control.cx > 0 && control.cy > 0, qPrintable(where));
        // A drop-down list's height includes its list, which may drop past the dialog.
        const int bottom = control.kind == ControlKind::DropDownList ? control.y + 1 : control.y + control.cy;
        // Touching the edge is allowed: in a dialog 150 units wide, a control at x 113 with width
        // 37 still passes.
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
    QTest::newRow("about") << 100u << "About Calvane Figurel" << 131 << "(Avail mem)";
    QTest::newRow("desirable weight") << 101u << "DESIRABLE WEIGHT" << 163 << "&Female";
    QTest::newRow("caloric need") << 103u << "CALORIC NEED and NUTRIENT REQUIREMENTS" << 170 << "9999";
    QTest::newRow("plan") << 111u << "Weight Control Plan" << 1 << "&Done";
    QTest::newRow("body mass index") << 113u << "Body Mass Index" << 160 << "5'10\"";
    QTest::newRow("fat warning") << 116u << "SET FAT WARNING LEVEL" << 174 << "99";
    QTest::newRow("nutrient graph") << 118u << "CalvaneGraph" << 222 << "Print";
    // This template has no caption, which the empty QString stands for. Its text, like that of the
    // next row, holds three parts parted by semicolons.
    QTest::newRow("caloric analysis") << 120u << QString() << 184 << "GRAPH.VBX;GRAPH;Graph2";
    QTest::newRow("intake preference") << 137u << "NUTRIENT INTAKE PREFERENCE" << 238 << "THREED.VBX;SSCommand;Use RDA";
    QTest::newRow("caloric expenditure") << 260u << "Caloric Expenditure" << 253 << "Set Favorite Activity";
}

void DialogTemplatesTest::captionsAndTexts()
{
    QFETCH(unsigned, id);
    QFETCH(QString, caption);
    QFETCH(int, control);
    QFETCH(QString, text);
    const DialogTemplate* dialog = figurel::res::FindDialogTemplate(id);
    QVERIFY(dialog);
    // A null caption must not reach the conversion as if it were text, so it becomes an empty
    // QString and compares equal to the empty one in the row.
    QCOMPARE(dialog->caption ? QString::fromUtf8(dialog->caption) : QString(), caption);
    const auto& controls = dialog->controls;
    // Taking the first match is enough, since templatesAreWellFormed insists on unique ids.
    const auto it = std::find_if(controls.begin(), controls.end(), [control](const auto& c) { return c.id == control; });
    QVERIFY(it != controls.end());
    QCOMPARE(QString::fromUtf8(it->text), text);
}

void DialogTemplatesTest::dialogUnitsConvertCornerByCorner()
{
    // With base units 6 and 13, x is scaled by 6/4 and y by 13/8. Both corners are converted and
    // rounded first, and the size is the difference between them.
    const CDialogUnits units(6, 13);
    // Left 10 -> 15, right 10 + 30 -> 60; top 10 -> 16 (16.25), bottom 18 -> 29 (29.25).
    QCOMPARE(units.ToPixels(10, 10, 30, 8), QRect(15, 16, 45, 13));
    QCOMPARE(units.ToPixels(0, 0, 150, 127), QRect(0, 0, 225, 206));
    // Rounded halves go away from zero, as the system's MulDiv did.
    QCOMPARE(CDialogUnits(5, 12).ToPixels(2, 1, 0, 0).topLeft(), QPoint(3, 2));
}

void DialogTemplatesTest::builderMakesTheControlKinds()
{
    CDialog plan(111);
    // Item gives null when the control has another type than the one asked for, so this pair shows
    // that id 1 is a push button and not a group box.
    QVERIFY(plan.Item<QGroupBox>(1) == nullptr);
    QVERIFY(plan.Item<QPushButton>(1));
    QVERIFY(plan.Item<QPushButton>(1)->isDefault());
    QCOMPARE(plan.GetDlgItemText(1), QStringLiteral("&Done"));
    QVERIFY(plan.Item<CSpinButton>(134));
    QCOMPARE(plan.Item<CSpinButton>(134)->ForeColour(), QColor(255, 255, 0));
    QVERIFY(plan.Item<QListWidget>(129)->isSortingEnabled());
    QVERIFY(!plan.Item<QListWidget>(142)->isSortingEnabled());
    QVERIFY(plan.Item<CCommand3D>(218));
    // The mask leaves out the vertical alignment bits, which may have any value here.
    QCOMPARE(plan.Item<QLabel>(145)->alignment() & Qt::AlignRight, Qt::AlignRight);

    CDialog preference(137);
    QVERIFY(preference.Item<QLineEdit>(224));
    // The template text of this control is "THREED.VBX;SSCommand;Use RDA"; only its last part ends
    // up on the button.
    QCOMPARE(preference.Item<CCommand3D>(238)->text(), QStringLiteral("Use RDA"));

    CDialog graph(118);
    QVERIFY(graph.Item<QComboBox>(182));
    QVERIFY(graph.Item<CGraphControl>(181));
    // The template's height of a drop-down list includes its list.
    QVERIFY(graph.Item<QComboBox>(182)->height() < graph.Units().ToPixels(0, 0, 0, 58).height());

    CDialog weight(101);
    QVERIFY(weight.Item<QRadioButton>(162));
    // The expected pixels are worked out with the dialog's own units, so the test doesn't depend
    // on the size of the font in use.
    const QRect expected = weight.Units().ToPixels(113, 5, 24, 16);
    QCOMPARE(weight.GetDlgItem(161)->geometry(), expected);
    // The origin 10, 10 matters because corners are rounded one by one. With units 6 and 13, top
    // 10 gives 16 and bottom 137 gives 223, a height of 207, whereas the same 127 units from 0
    // give 206.
    QCOMPARE(weight.size(), weight.Units().ToPixels(10, 10, 150, 127).size());
}

void DialogTemplatesTest::dialogColoursAndFrame()
{
    CDialog weight(101);
    QCOMPARE(weight.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(weight.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(weight.windowTitle(), QStringLiteral("DESIRABLE WEIGHT"));

    // Template 120 is the one checked above for having no caption, and its dialog has no frame.
    CDialog analysis(120);
    QVERIFY(analysis.windowFlags() & Qt::FramelessWindowHint);
}

void DialogTemplatesTest::okAndEscEndTheDialog()
{
    CDialog fat(116);
    // The dialog is shown rather than executed, so the test keeps control and can send the events
    // itself.
    fat.show();
    QTest::mouseClick(fat.GetDlgItem(1), Qt::LeftButton);
    QCOMPARE(fat.result(), int(CDialog::IDOK));
    QVERIFY(!fat.isVisible());

    // The same dialog is shown again with IDOK left from the first round, so the Escape key has to
    // replace that result.
    fat.show();
    QTest::keyClick(&fat, Qt::Key_Escape);
    QCOMPARE(fat.result(), int(CDialog::IDCANCEL));
}

QTEST_MAIN(DialogTemplatesTest)
#include "dialog_templates_test.moc"
