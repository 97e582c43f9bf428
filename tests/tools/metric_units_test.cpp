// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators in kilograms and centimetres: which units a fresh settings
// file opens them in, what they show and compute, and what they store.
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include "controls/body_units_choice.h"
#include "controls/spin_button.h"
#include "data/activities.h"
#include "data/nutrients.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "tests/support/dialog_test_support.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"

using namespace figurel::ids;

namespace {

// Checks that the calculators open in kilograms and centimetres or in pounds and inches, as the
// stored choice says or, with none stored, as the desktop's locale says. The dialog tests put a
// DesktopLocale or a settings text in place first and open the dialog after it, because the units
// are settled from these. They then read the dialog's items and, after closing it with OK, the
// stored pounds and inches as well. ShowsLabel finds a caption by its exact text, so a label with
// the wrong unit counts as absent.
bool ShowsLabel(const QWidget& dialog, const QString& text)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Sets LC_ALL for as long as it lives, as the desktop would have set it.
class DesktopLocale {
public:
    // A second object may live inside the first: its m_before then holds the outer one's name, and
    // destruction in reverse order puts that back before the outer one restores the original.
    explicit DesktopLocale(const QByteArray& name) : m_before(qgetenv("LC_ALL")) { qputenv("LC_ALL", name); }
    // Runs on an early return too, and a failed QCOMPARE is one, so the next data row does not
    // inherit this locale.
    ~DesktopLocale() { qputenv("LC_ALL", m_before); }
    // A copy would write m_before back a second time, perhaps over a locale set since.
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

private:
    QByteArray m_before;
};

}  // namespace

// A slot ending in _data fills the rows for the slot of the same name, which Qt Test then calls
// once for each row.
class MetricUnitsTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void localeNamesChooseUnits_data();
    void localeNamesChooseUnits();
    void freshCalculatorsFollowTheDesktop_data();
    void freshCalculatorsFollowTheDesktop();
    void theChoiceOutweighsTheDesktop();
    void bodyMassIndexIsTheCommandLines();
    void stepsAreStoredAsPoundsAndInches();
    void figuresComeFromTheStoredPounds();
};

void MetricUnitsTest::localeNamesChooseUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("metric");
    QTest::newRow("German") << "de_DE.UTF-8" << true;
    QTest::newRow("British") << "en_GB.UTF-8" << true;
    QTest::newRow("French, no codeset") << "fr_FR" << true;
    QTest::newRow("with a modifier") << "de_AT.UTF-8@euro" << true;
    QTest::newRow("American") << "en_US.UTF-8" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << false;
    QTest::newRow("POSIX") << "POSIX" << false;
    QTest::newRow("none") << "" << false;
    QTest::newRow("no country Qt knows") << "xx_YY" << false;
}

void MetricUnitsTest::localeNamesChooseUnits()
{
    QFETCH(QString, name);
    QFETCH(bool, metric);
    // The answer is reduced to yes or no first, so the false rows ask only that it is not metric.
    QCOMPARE(LocaleBodyUnits(name) == BodyUnits::metric, metric);
}

// The rows run in one process, so the units must be worked out from LC_ALL anew each time; an
// answer kept from the German row would fail the American one.
void MetricUnitsTest::freshCalculatorsFollowTheDesktop_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("metric");
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("C") << QByteArray("C") << false;
}

// Every calculator, each with no settings stored.
void MetricUnitsTest::freshCalculatorsFollowTheDesktop()
{
    QFETCH(QByteArray, locale);
    QFETCH(bool, metric);
    const DesktopLocale desktop(locale);
    {
        const auto dialog = OpenDialog<CDesirableWeightDlg>();
        // 5'6" is 66 inches or 167.64 cm, which is shown as 168.
        QCOMPARE(dialog->GetDlgItemText(desirable_weight::IDC_TEXTHEIGHT), metric ? "168 cm" : "5'6\"");
        QCOMPARE(dialog->GetDlgItemText(desirable_weight::IDC_RECOMMENDED), metric ? "64" : "142");
        QVERIFY(ShowsLabel(*dialog, metric ? "kg" : "lbs."));
    }
    {
        const auto dialog = OpenDialog<CBodyMassIndexDlg>();
        QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTWEIGHT), metric ? "102" : "225");
        QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTHEIGHT), metric ? "168 cm" : "5'6\"");
        // In metric the index comes from the rounded figures on show: 102 / (1.68 * 1.68) = 36.14.
        // The unrounded 225 pounds and 66 inches give 36.32, so an index worked out from those
        // would fail the metric row.
        QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTBMI), metric ? "36.14" : "36.32");
        QVERIFY(ShowsLabel(*dialog, metric ? "kg" : "lbs."));
    }
    {
        const auto dialog = OpenDialog<CCaloricNeedDlg>();
        QCOMPARE(dialog->GetDlgItemText(caloric_need::IDC_TEXTWEIGHT), metric ? "82" : "180");
        QVERIFY(ShowsLabel(*dialog, metric ? "Ideal weight (kg):" : "Ideal weight (lbs.):"));
    }
    {
        const auto dialog = OpenDialog<CCaloricExpenditureDlg>();
        QCOMPARE(dialog->GetDlgItemText(caloric_expenditure::IDC_TEXTWEIGHT), metric ? "91" : "200");
        QVERIFY(ShowsLabel(*dialog, metric ? "Your weight (kg):" : "Your weight (lbs.):"));
        QVERIFY(ShowsLabel(*dialog, metric ? "kilogram weight loss if repeated" : "pound weight loss if repeated"));
        // 548 kcal: a pound in 5.8 repeats, a kilogram in 12.
        QCOMPARE(dialog->GetDlgItemText(caloric_expenditure::IDC_REPEATCOUNT), metric ? "12 times." : "5.8 times.");
    }
    // Merely opening a calculator must not store the desktop's units as a choice, or a later
    // change of locale would no longer be followed.
    QVERIFY(!m_settings.Text().contains("Metric Units"));
}

void MetricUnitsTest::theChoiceOutweighsTheDesktop()
{
    const DesktopLocale desktop("de_DE.UTF-8");
    // Setting and locale contradict each other in both halves, so a dialog that followed the
    // locale would show 102 here, where 225 is due.
    m_settings.Store("[Settings]\nMetric Units=0\n");
    QCOMPARE(ChosenBodyUnits(), BodyUnits::us);
    QCOMPARE(OpenDialog<CBodyMassIndexDlg>()->GetDlgItemText(body_mass_index::IDC_TEXTWEIGHT), QStringLiteral("225"));
    const DesktopLocale american("en_US.UTF-8");
    m_settings.Store("[Settings]\nMetric Units=1\n");
    QCOMPARE(ChosenBodyUnits(), BodyUnits::metric);
    QCOMPARE(OpenDialog<CBodyMassIndexDlg>()->GetDlgItemText(body_mass_index::IDC_TEXTWEIGHT), QStringLiteral("102"));
}

// The dialog and figurel-cli work the index out by one rule.
void MetricUnitsTest::bodyMassIndexIsTheCommandLines()
{
    m_settings.Store("[Settings]\nMetric Units=1\n[BMI]\nWeight=225\nHeight=66\n");
    const auto dialog = OpenDialog<CBodyMassIndexDlg>();
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTWEIGHT), QStringLiteral("102"));
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTHEIGHT), QStringLiteral("168 cm"));
    QProcess cli;
    // The command gets the rounded 102 and 168 that the dialog shows, not the stored 225 and 66,
    // so both sides start from the same figures.
    cli.start(QStringLiteral(FIGUREL_CLI), {"bmi", "--metric", "102", "168"});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    // The output ends its last row with a line break; without SkipEmptyParts that would add an
    // empty third part and upset the count below.
    const QStringList rows = QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1], "102\t168\t" + dialog->GetDlgItemText(body_mass_index::IDC_TEXTBMI));
}

// A step moves the value in whole kilograms or centimetres; the file keeps
// the pounds and inches it stands for, and the value as shown beside them.
void MetricUnitsTest::stepsAreStoredAsPoundsAndInches()
{
    m_settings.Store("[Settings]\nMetric Units=1\n[BMI]\nWeight=225\nHeight=66\n");
    auto dialog = OpenDialog<CBodyMassIndexDlg>();
    ClickSpin(dialog->Item<CSpinButton>(body_mass_index::IDC_SPINWEIGHT), true);
    ClickSpin(dialog->Item<CSpinButton>(body_mass_index::IDC_SPINHEIGHT), true, 3);
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTWEIGHT), QStringLiteral("104"));
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTHEIGHT), QStringLiteral("171 cm"));
    CloseWithOk(*dialog);
    // 104 kg are 229.28 pounds and 171 cm are 67.32 inches, each stored as the nearest whole
    // number.
    QCOMPARE(m_settings.Int("BMI", "Weight"), 229);
    QCOMPARE(m_settings.Int("BMI", "Height"), 67);
    QCOMPARE(m_settings.Int("BMI", "Weight (kg)"), 104);
    // The stored 67 inches alone would come back as 170.18 cm and show 170. The centimetres kept
    // beside them let the reopened dialog show 171 again.
    QCOMPARE(m_settings.Int("BMI", "Height (cm)"), 171);
    dialog = OpenDialog<CBodyMassIndexDlg>();
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTHEIGHT), QStringLiteral("171 cm"));
    // The range ends where the stored one does, rounded inward.
    ClickSpin(dialog->Item<CSpinButton>(body_mass_index::IDC_SPINHEIGHT), true, 60);
    // 85 inches are 215.9 cm, so 216 would lie past the end and the 60 clicks stop at 215. That is
    // 84.65 inches, which is stored as 85 again.
    QCOMPARE(dialog->GetDlgItemText(body_mass_index::IDC_TEXTHEIGHT), QStringLiteral("215 cm"));
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Int("BMI", "Height"), 85);
}

// What the caloric need dialog shows is what the day windows will judge by:
// the intake of the pounds it stores.
void MetricUnitsTest::figuresComeFromTheStoredPounds()
{
    m_settings.Store("[Settings]\nMetric Units=1\n[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n");
    auto dialog = OpenDialog<CCaloricNeedDlg>();
    // 180 pounds are 81.65 kg, shown as 82, yet 82 kg are 180.8 pounds: the weight on show does
    // not lead back to the stored one.
    QCOMPARE(dialog->GetDlgItemText(caloric_need::IDC_TEXTWEIGHT), QStringLiteral("82"));
    QCOMPARE(dialog->GetDlgItemText(caloric_need::IDC_ENERGY), QStringLiteral("2649"));
    ClickSpin(dialog->Item<CSpinButton>(caloric_need::IDC_SPINWEIGHT), true);
    // The click takes 82 kg to 83, which are 182.98 pounds. The expected energy is worked out from
    // the whole 183 that OK stores below.
    const CNutrients intake = ComputeReferenceIntake(40, 183, 5);
    QCOMPARE(dialog->GetDlgItemText(caloric_need::IDC_ENERGY), QString::number(intake[kEnergy]));
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Int("Caloric Need", "Ideal Weight"), 183);
}

QTEST_MAIN(MetricUnitsTest)
#include "metric_units_test.moc"
