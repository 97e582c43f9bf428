// SPDX-License-Identifier: GPL-3.0-or-later
// The caloric need dialog as the user sees and drives it, and the reference
// intake prompt that reopens it until its answers are stored.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "controls/spin_button.h"
#include "res/dialogs/ids/caloric_need.h"
#include "tests/support/dialog_test_support.h"
#include "tools/caloric_need_dlg.h"
#include "tools/reference_intake_prompt.h"

using namespace figurel::ids::caloric_need;

namespace {

// The seven numbers the dialog shows, in screen order.
QStringList Shown(const CCaloricNeedDlg& dialog)
{
    QStringList texts;
    // The order of the ids is the order of the columns in the expected lists: three inputs, then
    // four results. Adding or moving an id means changing the rows of both tables and the texts in
    // promptReopensAfterEscUntilOk.
    for (int id : {IDC_TEXTAGE, IDC_TEXTWEIGHT, IDC_TEXTACTIVITY, IDC_ENERGY, IDC_PROTEIN, IDC_CARBOHYDRATE, IDC_FAT})
        texts << dialog.GetDlgItemText(id);
    return texts;
}

}  // namespace

// The first six slots drive the dialog directly. The three prompt tests go through
// AskReferenceIntake, which opens the dialog itself, so they answer it from a ModalAnswerer
// callback.
class CaloricNeedDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void opensWithTheStoredValuesInRange_data();
    void opensWithTheStoredValuesInRange();
    void spinsStepWithinBounds_data();
    void spinsStepWithinBounds();
    void okWritesTheShownValues();
    void escWritesNothing();

    void promptReopensAfterEscUntilOk();
    void promptAsksNothingWhenStored();
    void promptStopsWhenAnswersCannotBeStored();
};

// Age is held to 20 to 65, weight to 100 to 300 and the level to 1 to 10; missing keys default to
// 40, 180 and 5. Carbohydrate and fat fit the energy divided by 8 and by 30 with the fraction
// dropped: 2399 gives 299 and 79. Protein follows the weight alone, 65 at 180 whatever the age or
// level.
void CaloricNeedDlgTest::opensWithTheStoredValuesInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");  // age, weight, level, kcal, protein, carbohydrate, fat
    // From 2010 at level 1, four levels of 160 would come to 2650, while the dialog is expected to
    // show 2649.
    QTest::newRow("no settings: 2649, not 2650") << QByteArray() << Words("40 180 5 2649 65 331 88");
    QTest::newRow("level 1") << QByteArray("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n")
                             << Words("40 180 1 2010 65 251 67");
    QTest::newRow("activity 0 opens as level 1")
        << QByteArray("[Caloric Need]\nAge=20\nIdeal Weight=150\nActivity=0\n") << Words("20 150 1 1850 54 231 61");
    QTest::newRow("age 90 opens as 65") << QByteArray("[Caloric Need]\nAge=90\n") << Words("65 180 5 2399 65 299 79");
    QTest::newRow("age 10 opens as 20") << QByteArray("[Caloric Need]\nAge=10\nIdeal Weight=150\n")
                                        << Words("20 150 5 2383 54 297 79");
    QTest::newRow("age -1 is 65535, so 65") << QByteArray("[caloric need]\nage=-1\n")
                                            << Words("65 180 5 2399 65 299 79");
    QTest::newRow("weight 50 opens as 100, activity 11 as 10")
        << QByteArray("[Caloric Need]\nAge=20\nIdeal Weight=50\nActivity=11\n") << Words("20 100 10 2049 36 256 68");
    QTest::newRow("weight 400 opens as 300") << QByteArray("[Caloric Need]\nIdeal Weight=400\nActivity=1\n")
                                             << Words("40 300 1 3450 108 431 115");
    // Text that is no number counts as a stored 0, not as a missing key: age becomes 20 and the
    // level 1, where the defaults would give 40 and 5.
    QTest::newRow("not a number reads as 0") << QByteArray("[Caloric Need]\nAge=forty\nActivity=x\n")
                                             << Words("20 180 1 2210 65 276 73");
}

void CaloricNeedDlgTest::opensWithTheStoredValuesInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<CCaloricNeedDlg>(stored);
    QCOMPARE(Shown(*dialog), shown);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void CaloricNeedDlgTest::spinsStepWithinBounds_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    // The age bound is 25 clicks from the default of 40, and the other five must change nothing.
    // The other bound rows also click more often than needed, for instance 125 times for the 120
    // steps from 180 to 300.
    QTest::newRow("age up stops at 65") << int{IDC_SPINAGE} << true << 30 << Words("65 180 5 2399 65 299 79");
    QTest::newRow("age down stops at 20") << int{IDC_SPINAGE} << false << 25 << Words("20 180 5 2849 65 356 94");
    // A year less adds 10 to the energy, 2649 to 2659, in line with the rows above: 25 years more
    // take away 250.
    QTest::newRow("one age step") << int{IDC_SPINAGE} << false << 1 << Words("39 180 5 2659 65 332 88");
    QTest::newRow("weight up stops at 300") << int{IDC_SPINWEIGHT} << true << 125 << Words("40 300 5 4516 108 564 150");
    QTest::newRow("weight down stops at 100") << int{IDC_SPINWEIGHT} << false << 85 << Words("40 100 5 1405 36 175 46");
    QTest::newRow("activity down stops at 1") << int{IDC_SPINACTIVITY} << false << 6 << Words("40 180 1 2010 65 251 67");
    QTest::newRow("activity up stops at 10") << int{IDC_SPINACTIVITY} << true << 7 << Words("40 180 10 3449 65 431 114");
}

void CaloricNeedDlgTest::spinsStepWithinBounds()
{
    QFETCH(int, spin);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const auto dialog = OpenDialog<CCaloricNeedDlg>();
    ClickSpin(dialog->Item<CSpinButton>(spin), up, clicks);
    QCOMPARE(Shown(*dialog), shown);
    QVERIFY(m_settings.Text().isEmpty());  // nothing is written before OK
}

void CaloricNeedDlgTest::okWritesTheShownValues()
{
    // Age and level are out of range and are not touched, so the 65 and 1 checked below show that
    // OK writes the corrected values and not those read from the file.
    const auto dialog = OpenWith<CCaloricNeedDlg>("[Caloric Need]\nAge=90\nIdeal Weight=180\nActivity=0\n");
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), true, 2);
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Int("Caloric Need", "Age"), 65);
    QCOMPARE(m_settings.Int("Caloric Need", "Ideal Weight"), 182);
    QCOMPARE(m_settings.Int("Caloric Need", "Activity"), 1);
}

void CaloricNeedDlgTest::escWritesNothing()
{
    const QByteArray stored = "[Caloric Need]\nAge=90\nActivity=0\n";
    const auto dialog = OpenWith<CCaloricNeedDlg>(stored);
    // Moves the level from 1 to 4, so Esc has a change to drop. The file must also keep its
    // out-of-range numbers.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINACTIVITY), true, 3);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

void CaloricNeedDlgTest::promptReopensAfterEscUntilOk()
{
    QStringList shownEachTime;
    // The prompt blocks until its dialog closes, so the answerer has to exist before
    // AskReferenceIntake is called. It runs the callback for each showing, counted from 1.
    ModalAnswerer<CCaloricNeedDlg> answerer([&](CCaloricNeedDlg& dialog, int showing) {
        shownEachTime << Shown(dialog).join(u' ');
        if (showing == 1) {
            ClickSpin(dialog.Item<CSpinButton>(IDC_SPINAGE), true);  // dropped by Esc
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // Four clicks take the level from 5 to 1, and OK stores the answers, which ends the
            // prompt.
            ClickSpin(dialog.Item<CSpinButton>(IDC_SPINACTIVITY), false, 4);
            ClickButton(dialog, CDialog::IDOK);
        }
    });
    const CNutrients intake = AskReferenceIntake();
    QCOMPARE(answerer.Answered(), 2);
    // Both showings must start from the defaults: the first one raised the age to 41, and Esc must
    // not carry that over into the second.
    QCOMPARE(shownEachTime, QStringList({"40 180 5 2649 65 331 88", "40 180 5 2649 65 331 88"}));
    QCOMPARE(m_settings.Int("Caloric Need", "Age"), 40);
    QCOMPARE(m_settings.Int("Caloric Need", "Ideal Weight"), 180);
    QCOMPARE(m_settings.Int("Caloric Need", "Activity"), 1);
    // The result is that of the second showing, the same numbers as the "level 1" row above.
    QCOMPARE(intake, CNutrients(1, 2010, 65, 251, 67));
}

void CaloricNeedDlgTest::promptAsksNothingWhenStored()
{
    m_settings.Store("[Caloric Need]\nAge=20\nIdeal Weight=150\nActivity=5\n");
    // No dialog is expected. Should one open all the same, the answerer closes it, so the test
    // fails on the count of 0 and does not hang.
    ModalAnswerer<CCaloricNeedDlg> answerer([](CCaloricNeedDlg& dialog, int) { ClickButton(dialog, CDialog::IDOK); });
    QCOMPARE(AskReferenceIntake(), CNutrients(1, 2383, 54, 297, 79));
    QCOMPARE(answerer.Answered(), 0);
}

void CaloricNeedDlgTest::promptStopsWhenAnswersCannotBeStored()
{
    // FIGUREL_INI holds for the whole process, so it has to be set back before the test can end.
    qputenv("FIGUREL_INI", QFile::encodeName(m_settings.UnwritablePath()));
    ModalAnswerer<CCaloricNeedDlg> answerer([this](CCaloricNeedDlg& dialog, int showing) {
        if (showing > 3)  // it would never end: let the write succeed after all
            QDir().mkpath(m_settings.UnwritableFolder());
        ClickButton(dialog, CDialog::IDOK);
    });
    const CNutrients intake = AskReferenceIntake();
    // Comes before the checks on purpose: a failed QCOMPARE returns at once and would leave later
    // tests with the unwritable path.
    m_settings.Install();
    // One showing is enough: asking again could not succeed, so the prompt must give up after the
    // first failed write and return the answers it has.
    QCOMPARE(answerer.Answered(), 1);
    QCOMPARE(intake, CNutrients(1, 2649, 65, 331, 88));  // what the dialog showed
}

QTEST_MAIN(CaloricNeedDlgTest)
#include "caloric_need_dlg_test.moc"
