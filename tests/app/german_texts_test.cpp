// SPDX-License-Identifier: GPL-3.0-or-later
// Under the German translation every dialog and the day window draw their
// texts whole at every desktop font from 8 to 16 points: a German text wider
// than its control is shortened in the translation, never cut, never run
// into its neighbour and never drawn smaller to squeeze in. Its Alt+letters
// stay one per control of a menu, a dialog and the day window, and the menus
// show the keys of the English ones.
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include "app/about_dlg.h"
#include "controls/dialog.h"
#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "plan/weight_plan_dlg.h"
#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "prefs/nutrient_graph_dlg.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/menus/menus.h"
#include "res/strings/translatable.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/dialog_text_fit.h"
#include "tests/view/kes_view_fixture.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"

namespace {

// The dialogs as the program opens them, their figures filled in; each
// template alone as well, for the texts no figure replaces.
std::vector<NamedDialog> Dialogs()
{
    std::vector<NamedDialog> dialogs = {
        {"about", [] { return std::unique_ptr<CDialog>(OpenDialog<CAboutDlg>()); }},
        {"desirable weight", [] { return std::unique_ptr<CDialog>(OpenDialog<CDesirableWeightDlg>()); }},
        {"body mass index", [] { return std::unique_ptr<CDialog>(OpenDialog<CBodyMassIndexDlg>()); }},
        {"caloric need", [] { return std::unique_ptr<CDialog>(OpenDialog<CCaloricNeedDlg>()); }},
        {"caloric expenditure", [] { return std::unique_ptr<CDialog>(OpenDialog<CCaloricExpenditureDlg>()); }},
        {"fat warning", [] { return std::unique_ptr<CDialog>(OpenDialog<CFatWarningDlg>()); }},
        {"intake preference", [] { return std::unique_ptr<CDialog>(OpenDialog<CIntakePreferenceDlg>()); }},
        {"nutrient graph", [] { return std::unique_ptr<CDialog>(OpenDialog<CNutrientGraphDlg>(MealTotals{})); }},
        {"weight control plan", [] { return std::unique_ptr<CDialog>(OpenDialog<CWeightPlanDlg>()); }},
        {"desirable weight, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CDesirableWeightDlg>()); }},
        {"body mass index, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CBodyMassIndexDlg>()); }},
        {"caloric need, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CCaloricNeedDlg>()); }},
        {"caloric expenditure, metric",
         [] { return std::unique_ptr<CDialog>(OpenInKilograms<CCaloricExpenditureDlg>()); }},
        {"weight control plan, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CWeightPlanDlg>()); }},
    };
    static std::vector<QByteArray> names;
    for (const figurel::res::DialogTemplate& shape : figurel::res::AllDialogTemplates()) {
        names.push_back("template " + QByteArray::number(shape.id));
        const unsigned id = shape.id;
        dialogs.push_back({names.back().constData(), [id] {
                               auto dialog = std::make_unique<CDialog>(id);
                               dialog->show();
                               return dialog;
                           }});
    }
    return dialogs;
}

const std::vector<NamedDialog>& AllDialogs()
{
    static const std::vector<NamedDialog> dialogs = Dialogs();
    return dialogs;
}

// Labels the builder drew in a smaller font than the window's so that
// their text would fit.
QStringList LabelsDrawnSmaller(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&window) && label->font().pointSizeF() < window.font().pointSizeF())
            faults << QStringLiteral("\"%1\" is drawn at %2 pt, not %3 pt")
                          .arg(label->text())
                          .arg(label->font().pointSizeF())
                          .arg(window.font().pointSizeF());
    return faults;
}

// What does not fit in a day window, each text told by its control's name so
// that a fault reads the same in either language.
QStringList DayWindowFaults()
{
    const OpenDayView day;
    // The picture buttons draw no caption; they stand only as neighbours.
    for (CBitmapButton* button : day.view->findChildren<CBitmapButton*>())
        button->setText(QString());
    QStringList faults = TextsThatDoNotFit(*day.view) + LabelsDrawnSmaller(*day.view);
    for (const QWidget* control : day.view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        if (!text.isEmpty())
            faults.replaceInStrings(QLatin1Char('"') + text + QLatin1Char('"'), control->objectName());
    }
    return faults;
}

// The letter a text's '&' marks, in lower case; none without one ("&&" is
// an ampersand).
QChar Mnemonic(const QString& text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2))
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
    return {};
}

// Texts among these whose letter an earlier one already marks.
QStringList SharedMnemonics(const QStringList& texts)
{
    QStringList faults;
    QHash<QChar, QString> owners;
    for (const QString& text : texts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull())
            continue;
        if (owners.contains(letter))
            faults << QStringLiteral("\"%1\" and \"%2\" share Alt+%3").arg(owners[letter], text, letter);
        else
            owners.insert(letter, text);
    }
    return faults;
}

QString MenuText(const char* text)
{
    return QCoreApplication::translate(kMenusContext, text);
}

void AddFontRows()
{
    QTest::addColumn<int>("points");
    for (int points = kSmallestDesktopFont; points <= kLargestDesktopFont; ++points)
        QTest::addRow("%d pt", points) << points;
}

}  // namespace

class GermanTextsTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogTextsFit_data() { AddFontSizeRows(AllDialogs()); }
    void dialogTextsFit();
    void dayWindowTextsFit_data() { AddFontRows(); }
    void dayWindowTextsFit();
    void menusKeepTheirKeysAndOneLetterEach();
    void dialogsHaveOneLetterPerControl();
    void dayWindowHasOneLetterPerControl();
    void listsShowTheTableInGerman();

private:
    QTranslator m_german;
};

void GermanTextsTest::initTestCase()
{
    DialogTestCase::initTestCase();
    QVERIFY(m_german.load(QStringLiteral(":/translations/figurel_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_german));
    SetShownLanguage(QLocale(QLocale::German, QLocale::Germany));
    // The translation is in use: a text every dialog shows reads German.
    QCOMPARE(DialogText("Print"), QStringLiteral("Drucken"));
}

void GermanTextsTest::dialogTextsFit()
{
    QFETCH(int, dialog);
    QFETCH(int, points);
    const DesktopFontSize desktop(points);
    const std::unique_ptr<CDialog> opened = AllDialogs()[std::size_t(dialog)].open();
    const QStringList faults = TextsThatDoNotFit(*opened) + LabelsDrawnSmaller(*opened);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The day window keeps the few faults its English has at the smallest font
// (a caption a little taller than its button); German may add none.
void GermanTextsTest::dayWindowTextsFit()
{
    QFETCH(int, points);
    const ScratchFolder folder;
    StartAfresh(folder);
    const DesktopFontSize desktop(points);
    QCoreApplication::removeTranslator(&m_german);
    const QStringList english = DayWindowFaults();
    QCoreApplication::installTranslator(&m_german);
    QStringList added;
    for (const QString& fault : DayWindowFaults())
        if (!english.contains(fault))
            added << fault;
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
}

void GermanTextsTest::menusKeepTheirKeysAndOneLetterEach()
{
    QStringList faults;
    for (const unsigned menu : {figurel::res::kNoDayMenu, figurel::res::kDayMenu}) {
        QStringList titles;
        for (const figurel::res::MenuPopup& popup : figurel::res::MenuBar(menu)) {
            titles << MenuText(popup.title);
            QStringList items;
            for (const figurel::res::MenuItem& item : popup.items) {
                if (item.command == figurel::res::kSeparator)
                    continue;
                const QString english = QString::fromUtf8(item.text), german = MenuText(item.text);
                items << german;
                if (Mnemonic(english).isNull() != Mnemonic(german).isNull())
                    faults << german + QStringLiteral(" has no Alt+letter where \"%1\" has one, or one more").arg(english);
                if (english.section(u'\t', 1) != german.section(u'\t', 1))
                    faults << german + QStringLiteral(" does not show the key of \"%1\"").arg(english);
            }
            faults << SharedMnemonics(items);
        }
        faults << SharedMnemonics(titles);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void GermanTextsTest::dialogsHaveOneLetterPerControl()
{
    QStringList faults;
    for (const figurel::res::DialogTemplate& shape : figurel::res::AllDialogTemplates()) {
        QStringList texts;
        for (const figurel::res::ControlTemplate& control : shape.controls)
            texts << (control.kind == figurel::res::ControlKind::Command3D ? Command3DCaption(control.text)
                                                                           : DialogText(control.text));
        faults << SharedMnemonics(texts);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The day window's buttons and the menu bar above it answer Alt+letters
// together.
void GermanTextsTest::dayWindowHasOneLetterPerControl()
{
    const ScratchFolder folder;
    StartAfresh(folder);
    const OpenDayView day;
    QStringList texts;
    for (const QAbstractButton* button : day.view->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const figurel::res::MenuPopup& popup : figurel::res::MenuBar(figurel::res::kDayMenu))
        texts << MenuText(popup.title);
    QVERIFY(texts.contains(QStringLiteral("&Ich esse")));
    const QStringList faults = SharedMnemonics(texts);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The lists filled from the string table's runs show them translated: the
// numbers travel, the texts are looked up in the shown language.
void GermanTextsTest::listsShowTheTableInGerman()
{
    const ScratchFolder folder;
    StartAfresh(folder);
    const OpenDayView day;
    QCOMPARE(day.MealCombo()->itemText(0), QStringLiteral("FRÜHSTÜCK"));
    QCOMPARE(day.GroupCombo()->itemText(0), QStringLiteral("MILCH, Milchgetränke"));
    const auto expenditure = OpenDialog<CCaloricExpenditureDlg>();
    QCOMPARE(expenditure->Item<QListWidget>(figurel::ids::caloric_expenditure::IDC_ACTIVITIES)->item(0)->text(),
             QStringLiteral("Aerobic-Tanz, intensiv"));
    const auto graph = OpenDialog<CNutrientGraphDlg>(MealTotals{});
    QCOMPARE(graph->Item<QComboBox>(figurel::ids::nutrient_graph::IDC_NUTRIENTLIST)->itemText(0),
             QStringLiteral("Gewicht"));
}

QTEST_MAIN(GermanTextsTest)
#include "german_texts_test.moc"
