// SPDX-License-Identifier: GPL-3.0-or-later
// Started on a German desktop, the program speaks German, Qt's own dialogs
// too, while the keys keep the English names the menus show.
#include <QKeySequence>
#include <QtTest>

#include "app/translations.h"
#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

class TranslationsTest : public QObject {
    Q_OBJECT
public:
    // Before the application reads the desktop's language.
    static void initMain() { qputenv("LANGUAGE", "de"); }

private slots:
    void aGermanDesktopGetsGermanWithEnglishKeys();
};

void TranslationsTest::aGermanDesktopGetsGermanWithEnglishKeys()
{
    InstallTranslations(*QCoreApplication::instance());
    QCOMPARE(ShownLanguage(), QStringLiteral("de"));
    QCOMPARE(UiText(figurel::strings::kFirstMealName), QStringLiteral("FRÜHSTÜCK"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+N"));
    QCOMPARE(QKeySequence(QStringLiteral("Shift+Delete")).toString(QKeySequence::NativeText),
             QStringLiteral("Shift+Del"));
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
