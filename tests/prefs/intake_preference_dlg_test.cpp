// SPDX-License-Identifier: GPL-3.0-or-later
// The nutrient intake preference dialog as the user drives it: what it opens
// with, the "Use RDA" buttons, the checks on OK, and what OK and Esc leave in
// the settings and the shared preferred intake bounds.
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "data/intake_bounds.h"
#include "prefs/intake_preference_dlg.h"
#include "res/dialogs/ids/intake_preference.h"
#include "tests/support/dialog_test_support.h"

using namespace figurel::ids::intake_preference;

namespace {

// Tab order: from and to of energy, protein, carbohydrate, fat.
constexpr int kFields[] = {IDC_FROMENERGY,       IDC_TOENERGY,       IDC_FROMPROTEIN, IDC_TOPROTEIN,
                           IDC_FROMCARBOHYDRATE, IDC_TOCARBOHYDRATE, IDC_FROMFAT,     IDC_TOFAT};
// In the row order of the fields above: one button for each from and to pair.
constexpr int kUseRdaButtons[] = {IDC_RDAENERGY, IDC_RDAPROTEIN, IDC_RDACARBOHYDRATE, IDC_RDAFAT};

// The reference intake of age 40, 180 lb, level 1.
const CNutrients kReference(0, 2010, 65, 251, 67);
// The ranges that follow from kReference, with fractions cut off. Energy runs from 90% to 110%:
// 2010 gives 1809 and 2211. Protein does the same: 65 gives 58.5 and 71.5, so 58 and 71.
// Carbohydrate runs from 100% to 150%: 251 gives 251 and 376. Fat runs from 50% to 100%: 67 gives
// 33 and 67.
const char* const kRdaShown = "1809 2211 58 71 251 376 33 67";

// The eight fields in tab order.
QStringList Shown(const CIntakePreferenceDlg& dialog)
{
    QStringList texts;
    // Keeps the order of kFields, which the expected lists are also written in. Changing that
    // order means rewriting every list.
    for (int id : kFields)
        texts << dialog.GetDlgItemText(id);
    return texts;
}

void Type(CIntakePreferenceDlg& dialog, int field, const QString& text)
{
    // The field is emptied first, since typed keys would otherwise join the text already there.
    // With an empty text no key is sent and the field stays empty, which the "empty" row relies
    // on.
    auto* edit = dialog.Item<QLineEdit>(field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Closes every message box that comes up and keeps its text.
class MessageCatcher {
public:
    // In the order the boxes came up. An empty list means that no box appeared.
    QStringList Texts() const { return m_texts; }

private:
    // Must stay declared before m_answerer. Members are destroyed in reverse order, so the list is
    // still there for as long as the callback that appends to it.
    QStringList m_texts;
    // The callback holds this, so a catcher has to stay where it was created. Create it before the
    // click that may bring up a box, because a modal box waits for its answer inside that click.
    ModalAnswerer<QMessageBox> m_answerer{[this](QMessageBox& box, int) {
        m_texts << box.text();
        box.done(QMessageBox::Ok);
    }};
};

// Stands for bounds that only the dialog's OK may replace.
const IntakeBounds kUntouchedBounds{CNutrients(0, 11, 12, 13, 14), CNutrients(0, 21, 22, 23, 24)};

// F keys hold the lower bounds and T keys the upper ones, numbered 1 to 4 for energy, protein,
// carbohydrate and fat. All eight values differ from the ranges in kRdaShown, so a test can tell
// which source a field was filled from.
const QByteArray kStored = "[NIP]\nF1=1500\nF2=40\nF3=200\nF4=20\nT1=2500\nT2=90\nT3=300\nT4=60\n";

}  // namespace

// What QCOMPARE prints for bounds that differ: from and to of energy to fat.
// Found by QCOMPARE through the argument type, so outside the unnamed namespace.
char* toString(const IntakeBounds& bounds)
{
    QStringList numbers;
    // Starts at energy, as the weight that comes first in CNutrients plays no part in the bounds.
    for (int i = kEnergy; i <= kFat; ++i)
        numbers << QString::number(bounds.from[i]) << QString::number(bounds.to[i]);
    // The result is allocated on the heap and QTest releases it after printing, so it must not
    // point into a local string.
    return QTest::toString(numbers.join(u' '));
}

// Drives the dialog through its fields and buttons and compares what is shown, stored and shared.
// Most tests open it through Open(), which fixes the reference intake, so that the expected ranges
// do not depend on stored caloric need answers.
class IntakePreferenceDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        DialogTestCase::init();
        // OK replaces these process-wide bounds, so they are put back before each test. Tests that
        // expect no sharing compare against them.
        SetPreferredIntakeBounds(kUntouchedBounds);
    }

    void opensWithTheStoredOrRdaBounds_data();
    void opensWithTheStoredOrRdaBounds();
    void storedReferenceIntakeNeverAsks_data();
    void storedReferenceIntakeNeverAsks();
    void useRdaFillsItsRowAndRewritesEveryField_data();
    void useRdaFillsItsRowAndRewritesEveryField();
    void okOrdersEachPairStoresAndSharesIt();
    void okAcceptsWholeNumbersFrom0To999999_data();
    void okAcceptsWholeNumbersFrom0To999999();
    void okRefusesTheFirstWrongFieldAndStoresNothing_data();
    void okRefusesTheFirstWrongFieldAndStoresNothing();
    void escStoresNothing();

private:
    // The dialog over stored, with kReference behind "Use RDA".
    std::unique_ptr<CIntakePreferenceDlg> Open(const QByteArray& stored = {})
    {
        // The callback takes the place of StoredReferenceIntake, which
        // storedReferenceIntakeNeverAsks passes in to test that function itself.
        return OpenWith<CIntakePreferenceDlg>(stored, nullptr, [] { return kReference; });
    }
};

void IntakePreferenceDlgTest::opensWithTheStoredOrRdaBounds_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no settings: the Use RDA ranges") << QByteArray() << Words(kRdaShown);
    // F1 alone decides whether bounds count as stored. With F1 empty, the 5 and 6 under F2 and T2
    // are ignored and all four rows show the reference ranges.
    QTest::newRow("an empty F1 counts as none stored")
        << QByteArray("[NIP]\nF1=\nF2=5\nT2=6\n") << Words(kRdaShown);
    QTest::newRow("all stored") << kStored << Words("1500 2500 40 90 200 300 20 60");
    // Once F1 has a value, each missing key falls back by itself: a lower bound to 0 and an upper
    // one to 99999, not to the reference range.
    QTest::newRow("absent keys read as 0 and 99999")
        << QByteArray("[NIP]\nF1=1500\nT1=2500\nF3=200\n") << Words("1500 2500 0 99999 200 99999 0 99999");
    // Leading digits count and the rest is dropped: 12abc is 12, and abc is 0. The stored -7 is
    // shown as it is, although OK would refuse it if typed. Section and key names match in any
    // case.
    QTest::newRow("read like atol") << QByteArray("[nip]\nf1=12abc\nT1=abc\nF2=-7\nT2=+8\n")
                                    << Words("12 0 -7 8 0 99999 0 99999");
    // Values too large for 32 bits stop at the nearest limit and do not wrap round to some
    // unrelated number.
    QTest::newRow("beyond 32 bits is held at the end")
        << QByteArray("[NIP]\nF1=99999999999\nT1=-99999999999\n")
        << Words("2147483647 -2147483648 0 99999 0 99999 0 99999");
}

void IntakePreferenceDlgTest::opensWithTheStoredOrRdaBounds()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    const auto dialog = Open(stored);
    QCOMPARE(Shown(*dialog), shown);
    for (int id : kUseRdaButtons)
        QCOMPARE(dialog->GetDlgItemText(id), QStringLiteral("Use RDA"));
    // Holds for the rows without stored bounds too: ranges filled in on opening are not written
    // until OK.
    QCOMPARE(m_settings.Text(), stored);
}

void IntakePreferenceDlgTest::storedReferenceIntakeNeverAsks_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    // These answers lead to the same intake as kReference, so the expected ranges are the same.
    QTest::newRow("stored answers") << QByteArray("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n")
                                    << Words(kRdaShown);
    // Asking nobody until answers are stored would never end; the caloric
    // need dialog's opening values, 40 years, 180 lb, level 5, stand in.
    QTest::newRow("no answers") << QByteArray() << Words("2384 2913 58 71 331 496 44 88");
    // Only the missing answer is filled in. Age 30 and level 1 still count and give 2110 kcal, so
    // 1899 to 2321, while the protein range of 58 to 71 is the one seen at 180 lb in the rows
    // above.
    QTest::newRow("no ideal weight") << QByteArray("[Caloric Need]\nAge=30\nActivity=1\n")
                                     << Words("1899 2321 58 71 263 394 35 70");
}

void IntakePreferenceDlgTest::storedReferenceIntakeNeverAsks()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    // None of the rows stores an F1, so the dialog opens on the ranges made from this function's
    // result, and its answer can be read from the fields.
    const auto dialog = OpenWith<CIntakePreferenceDlg>(stored, nullptr, StoredReferenceIntake);
    QCOMPARE(Shown(*dialog), shown);
    // Opening values that stand in for missing answers are not written back as if the user had
    // given them.
    QCOMPARE(m_settings.Text(), stored);
}

void IntakePreferenceDlgTest::useRdaFillsItsRowAndRewritesEveryField_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("shown");
    // Against kStored only the pair of the button's own row changes; the other six numbers stay
    // the stored ones.
    QTest::newRow("energy") << int(IDC_RDAENERGY) << Words("1809 2211 40 90 200 300 20 60");
    QTest::newRow("protein") << int(IDC_RDAPROTEIN) << Words("1500 2500 58 71 200 300 20 60");
    QTest::newRow("carbohydrate") << int(IDC_RDACARBOHYDRATE) << Words("1500 2500 40 90 251 376 20 60");
    QTest::newRow("fat") << int(IDC_RDAFAT) << Words("1500 2500 40 90 200 300 33 67");
}

void IntakePreferenceDlgTest::useRdaFillsItsRowAndRewritesEveryField()
{
    QFETCH(int, button);
    QFETCH(QStringList, shown);
    const auto dialog = Open(kStored);
    // 555 is in neither the stored nor the reference values, so a typed number that survived the
    // button would show in the comparison.
    for (int id : kFields)
        Type(*dialog, id, QStringLiteral("555"));  // lost: the fields show the values held
    ClickButton(*dialog, button);
    QCOMPARE(Shown(*dialog), shown);
    QCOMPARE(m_settings.Text(), kStored);

    CloseWithOk(*dialog);
    // Reads the settings back the way the dialog does on opening. Stored and shared bounds must
    // agree, since either may be what is read later.
    const IntakeBounds stored = ReadIntakeBounds(m_settings.Profile(), IntakeBoundsReader::kDialog);
    QCOMPARE(stored, GetPreferredIntakeBounds());
    // Puts the stored bounds in tab order, so that they compare directly with the fields seen
    // before OK.
    QStringList storedShown;
    for (int i = kEnergy; i <= kFat; ++i)
        storedShown << QString::number(stored.from[i]) << QString::number(stored.to[i]);
    QCOMPARE(storedShown, shown);
}

void IntakePreferenceDlgTest::okOrdersEachPairStoresAndSharesIt()
{
    // Without settings the fields start on the reference ranges. The protein row is not touched
    // below, and its 58 and 71 are stored along with the rest.
    const auto dialog = Open();
    // The pair is typed the wrong way round, and OK stores 2000 as F1 and 2500 as T1. The fat pair
    // of 90 and 0 does the same with a bound of 0.
    Type(*dialog, IDC_FROMENERGY, QStringLiteral("2500"));
    Type(*dialog, IDC_TOENERGY, QStringLiteral("2000"));
    Type(*dialog, IDC_FROMCARBOHYDRATE, QStringLiteral("300"));  // equal pairs stay as they are
    Type(*dialog, IDC_TOCARBOHYDRATE, QStringLiteral("300"));
    Type(*dialog, IDC_FROMFAT, QStringLiteral("90"));
    Type(*dialog, IDC_TOFAT, QStringLiteral("0"));
    MessageCatcher messages;
    ClickButton(*dialog, CDialog::IDOK);
    // A reversed pair is put in order silently; it does not count as a wrong entry.
    QVERIFY(messages.Texts().isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(CDialog::IDOK));
    // OK writes all eight keys, the lower bounds first, and creates the section when there is
    // none.
    QCOMPARE(m_settings.Text(), QByteArray("[NIP]\nF1=2000\nF2=58\nF3=300\nF4=0\nT1=2500\nT2=71\nT3=300\nT4=90\n"));
    QCOMPARE(GetPreferredIntakeBounds(),
             (IntakeBounds{CNutrients(0, 2000, 58, 300, 0), CNutrients(0, 2500, 71, 300, 90)}));
}

void IntakePreferenceDlgTest::okAcceptsWholeNumbersFrom0To999999_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("999999") << "999999" << 999999;
    QTest::newRow("blanks around it") << " 42 " << 42;
    QTest::newRow("plus sign") << "+42" << 42;
    // The minus sign by itself is no reason to refuse, only a value below 0 is. Compare -1 in the
    // table of refused entries.
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading zeros") << "000042" << 42;
}

void IntakePreferenceDlgTest::okAcceptsWholeNumbersFrom0To999999()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const auto dialog = Open();
    Type(*dialog, IDC_TOPROTEIN, typed);
    // Keeps the ordering of pairs out of this test. The lower bound opens as 58, so a typed 42
    // would otherwise be swapped into F2 and T2 would hold 58.
    Type(*dialog, IDC_FROMPROTEIN, QStringLiteral("0"));
    MessageCatcher messages;
    ClickButton(*dialog, CDialog::IDOK);
    QCOMPARE(messages.Texts(), QStringList());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_settings.Int("NIP", "T2"), stored);
    QCOMPARE(GetPreferredIntakeBounds().to[kProtein], stored);
}

void IntakePreferenceDlgTest::okRefusesTheFirstWrongFieldAndStoresNothing_data()
{
    // Two messages for two kinds of mistake: text that is no whole number at all, and a whole
    // number outside the limits.
    const QString notAnInteger = QStringLiteral("Please enter an integer.");
    const QString outOfRange = QStringLiteral("Please enter an integer between 0 and 999999.");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QList<int>{IDC_FROMENERGY} << QStringList{""} << int(IDC_FROMENERGY) << notAnInteger;
    QTest::newRow("blanks only") << QList<int>{IDC_TOENERGY} << QStringList{"   "} << int(IDC_TOENERGY) << notAnInteger;
    QTest::newRow("letters")
        << QList<int>{IDC_FROMPROTEIN} << QStringList{"abc"} << int(IDC_FROMPROTEIN) << notAnInteger;
    // Typed text is held to a stricter rule than stored text. 12abc in the settings opens as 12,
    // but typed it is refused.
    QTest::newRow("digits then letters")
        << QList<int>{IDC_TOPROTEIN} << QStringList{"12abc"} << int(IDC_TOPROTEIN) << notAnInteger;
    QTest::newRow("decimal")
        << QList<int>{IDC_FROMCARBOHYDRATE} << QStringList{"12.5"} << int(IDC_FROMCARBOHYDRATE) << notAnInteger;
    QTest::newRow("exponent")
        << QList<int>{IDC_TOCARBOHYDRATE} << QStringList{"1e3"} << int(IDC_TOCARBOHYDRATE) << notAnInteger;
    QTest::newRow("sign alone") << QList<int>{IDC_FROMFAT} << QStringList{"-"} << int(IDC_FROMFAT) << notAnInteger;
    QTest::newRow("negative") << QList<int>{IDC_TOFAT} << QStringList{"-1"} << int(IDC_TOFAT) << outOfRange;
    QTest::newRow("one million")
        << QList<int>{IDC_FROMENERGY} << QStringList{"1000000"} << int(IDC_FROMENERGY) << outOfRange;
    // Too long for any built-in integer, yet still made of digits only, so it has to get the range
    // message and not the other one.
    QTest::newRow("beyond 64 bits")
        << QList<int>{IDC_TOENERGY} << QStringList{"99999999999999999999999"} << int(IDC_TOENERGY) << outOfRange;
    // The fields are filled in the order fat, protein, energy, but OK checks in tab order. The
    // energy field comes first, so its "y" is reported and not the -5 or the "x".
    QTest::newRow("the first wrong one in tab order")
        << QList<int>{IDC_FROMFAT, IDC_TOPROTEIN, IDC_TOENERGY} << QStringList{"x", "-5", "y"} << int(IDC_TOENERGY)
        << notAnInteger;
}

void IntakePreferenceDlgTest::okRefusesTheFirstWrongFieldAndStoresNothing()
{
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, typed);
    QFETCH(int, refused);
    QFETCH(QString, message);
    const auto dialog = Open(kStored);
    for (qsizetype i = 0; i < fields.size(); ++i)
        Type(*dialog, fields[i], typed[i]);
    MessageCatcher messages;
    ClickButton(*dialog, CDialog::IDOK);
    // One box for one OK, even with three wrong fields.
    QCOMPARE(messages.Texts(), QStringList{message});
    QVERIFY(dialog->isVisible());
    auto* field = dialog->Item<QLineEdit>(refused);
    QCOMPARE(dialog->focusWidget(), field);
    // With the focus in the field and its whole text selected, the user can type the correction
    // straight over it.
    QCOMPARE(field->selectedText(), field->text());
    // The other fields are valid, so this also shows that OK checks everything before it writes
    // anything.
    QCOMPARE(m_settings.Text(), kStored);
    QCOMPARE(GetPreferredIntakeBounds(), kUntouchedBounds);

    // Corrected, the same OK goes through.
    for (int id : fields)
        Type(*dialog, id, QStringLiteral("7"));
    ClickButton(*dialog, CDialog::IDOK);
    // Still just the message from the first attempt, so the second OK raised none.
    QCOMPARE(messages.Texts(), QStringList{message});
    QVERIFY(!dialog->isVisible());
    // Ordering a pair does not rewrite the fields. With 7 typed as the upper energy bound over a
    // lower one of 1500, F1 becomes 7 and T1 1500, yet the field goes on showing 7.
    for (int id : fields)
        QCOMPARE(dialog->GetDlgItemText(id), QStringLiteral("7"));
    // Compared with each other and not with fixed numbers, as the stored result depends on which
    // fields the row corrected and which pairs were swapped.
    QCOMPARE(GetPreferredIntakeBounds(), ReadIntakeBounds(m_settings.Profile(), IntakeBoundsReader::kDialog));
}

void IntakePreferenceDlgTest::escStoresNothing()
{
    const auto dialog = Open();
    Type(*dialog, IDC_FROMENERGY, QStringLiteral("100"));
    // Changes the values held as well as the text typed, so Esc has both kinds of change to
    // discard.
    ClickButton(*dialog, IDC_RDAFAT);
    CloseWithEsc(*dialog);
    // Not even an empty section is left behind.
    QVERIFY(m_settings.Text().isEmpty());
    QCOMPARE(GetPreferredIntakeBounds(), kUntouchedBounds);
}

QTEST_MAIN(IntakePreferenceDlgTest)
#include "intake_preference_dlg_test.moc"
