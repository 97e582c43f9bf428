// SPDX-License-Identifier: GPL-3.0-or-later
// Started on a German desktop, the program speaks German, Qt's own dialogs
// too, while the keys keep the English names the menus show.
#include <QKeySequence>
#include <QtTest>

#include "app/translations.h"
#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "data/archive.h"
#include "data/day_file.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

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

    // A message the core fills in is shown in German too; the names files
    // and settings are keyed by stay as they are.
    const QString refused = QString::fromStdString(DayFullMessage());
    QVERIFY2(!refused.contains(QStringLiteral("day")) && refused.contains(QString::number(CArchive::kMaxFoods)),
             qPrintable(refused));
    QCOMPARE(LoadString(figurel::strings::kDayFilePattern), std::string("*.fg3"));
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
