// SPDX-License-Identifier: GPL-3.0-or-later
// The preference dialogs, filled in, draw every text whole at every desktop
// font from 8 to 16 points.
#include <QtTest>

#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "prefs/nutrient_graph_dlg.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/dialog_text_fit.h"

namespace {

const NamedDialog kPreferences[] = {
    {"fat warning", [] { return std::unique_ptr<CDialog>(OpenDialog<CFatWarningDlg>()); }},
    {"intake preference", [] { return std::unique_ptr<CDialog>(OpenDialog<CIntakePreferenceDlg>()); }},
    {"nutrient graph", [] { return std::unique_ptr<CDialog>(OpenDialog<CNutrientGraphDlg>(MealTotals{})); }},
};

}  // namespace

class PrefsDialogFontsTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void textsFit_data() { AddFontSizeRows(kPreferences); }
    void textsFit() { VerifyTextsFitAtRowFont(kPreferences); }
};

QTEST_MAIN(PrefsDialogFontsTest)
#include "prefs_dialog_fonts_test.moc"
