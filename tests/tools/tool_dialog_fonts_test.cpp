// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators, their figures filled in, draw every text whole at every
// desktop font from 8 to 16 points, in pounds and inches and in kilograms and
// centimetres.
#include <QtTest>

#include "tests/support/dialog_test_support.h"
#include "tests/support/dialog_text_fit.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"

namespace {

// Opens the four calculators, each in its plain form and in kilograms, and checks at a range of
// font sizes that their texts fit. The table pairs a name with a function, so a dialog is built
// only when its entry is called, and comes back as an owning pointer to the common base class.
// Both slots pass this one table on: the first makes the rows, the second checks the row at hand.
const NamedDialog kTools[] = {
    {"desirable weight", [] { return std::unique_ptr<CDialog>(OpenDialog<CDesirableWeightDlg>()); }},
    {"body mass index", [] { return std::unique_ptr<CDialog>(OpenDialog<CBodyMassIndexDlg>()); }},
    {"caloric need", [] { return std::unique_ptr<CDialog>(OpenDialog<CCaloricNeedDlg>()); }},
    {"caloric expenditure", [] { return std::unique_ptr<CDialog>(OpenDialog<CCaloricExpenditureDlg>()); }},
    {"desirable weight, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CDesirableWeightDlg>()); }},
    {"body mass index, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CBodyMassIndexDlg>()); }},
    {"caloric need, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CCaloricNeedDlg>()); }},
    {"caloric expenditure, metric", [] { return std::unique_ptr<CDialog>(OpenInKilograms<CCaloricExpenditureDlg>()); }},
};

}  // namespace

class ToolDialogFontsTest : public DialogTestCase {
    Q_OBJECT
private slots:
    // Runs before textsFit; a calculator added to the table gets its rows without a change here.
    void textsFit_data() { AddFontSizeRows(kTools); }
    void textsFit() { VerifyTextsFitAtRowFont(kTools); }
};

QTEST_MAIN(ToolDialogFontsTest)
#include "tool_dialog_fonts_test.moc"
