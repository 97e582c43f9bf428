// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read the same in every locale: a point as decimal separator, as the
// program's own formatting writes them, though the process runs in German.
#include <QListWidget>
#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cstdio>

#include "data/format.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "tests/support/dialog_test_support.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"

// A German desktop measures in kilograms; these figures are in pounds.
constexpr char kUsUnits[] = "[Settings]\nMetric Units=0\n";

class NumberFormatLocaleTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void formattingIgnoresTheLocale_data();
    void formattingIgnoresTheLocale();
    void dialogsShowAPoint_data();
    void dialogsShowAPoint();
};

void NumberFormatLocaleTest::initTestCase()
{
    DialogTestCase::initTestCase();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Run with a German LANG, the C runtime writes a comma too; then the test
    // shows that the program's formatting does not go through it.
    char comma[16];
    std::snprintf(comma, sizeof comma, "%.1f", 6.5);
    if (qEnvironmentVariable("LANG").startsWith(QLatin1String("de_DE")))
        QCOMPARE(QString::fromLatin1(comma), QStringLiteral("6,5"));
    QCOMPARE(QLocale().toString(6.5, 'f', 1), QStringLiteral("6,5"));
}

void NumberFormatLocaleTest::formattingIgnoresTheLocale_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four digits") << QString::fromStdString(FourDigitText(36.3234f)) << "36.32";
    QTest::newRow("four digits, small") << QString::fromStdString(FourDigitText(4.8664f)) << "4.866";
    QTest::newRow("four digits, whole") << QString::fromStdString(FourDigitText(25.0f)) << "25";
    QTest::newRow("one decimal") << QString::fromStdString(OneDecimalText(6.5)) << "6.5";
    QTest::newRow("one decimal, rounded") << QString::fromStdString(OneDecimalText(0.25)) << "0.3";
    QTest::newRow("one decimal, tiny") << QString::fromStdString(OneDecimalText(0.04)) << ".0";
}

void NumberFormatLocaleTest::formattingIgnoresTheLocale()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void NumberFormatLocaleTest::dialogsShowAPoint_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("expected");
    QTest::newRow("body mass index") << "bmi" << "36.32";
    QTest::newRow("caloric expenditure") << "expenditure" << "5.8 times.";
}

void NumberFormatLocaleTest::dialogsShowAPoint()
{
    QFETCH(QString, dialog);
    QFETCH(QString, expected);
    using namespace figurel::ids;
    if (dialog == QLatin1String("bmi")) {
        const auto shown = OpenWith<CBodyMassIndexDlg>(QByteArray(kUsUnits) + "[BMI]\nWeight=225\nHeight=66\n");
        QCOMPARE(shown->GetDlgItemText(body_mass_index::IDC_TEXTBMI), expected);
    } else {
        const auto shown = OpenWith<CCaloricExpenditureDlg>(
            QByteArray(kUsUnits) + "[CalExp]\nCurrent Weight=200\nDuration=45\nActivity=0\n");
        QCOMPARE(shown->GetDlgItemText(caloric_expenditure::IDC_REPEATCOUNT), expected);
    }
}

QTEST_MAIN(NumberFormatLocaleTest)
#include "number_format_locale_test.moc"
