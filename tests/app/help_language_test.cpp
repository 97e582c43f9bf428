// SPDX-License-Identifier: GPL-3.0-or-later
// The manual in the language the program speaks: a German page for every
// English one, of the same places and links; F1, links and Back open the
// German pages; the index and the search work in German; a page a language
// lacks is read in English.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "app/dialog_launcher.h"
#include "app/help_book.h"
#include "app/help_page_view.h"
#include "app/help_window.h"
#include "app/program_help.h"
#include "controls/dialog.h"
#include "controls/shown_language.h"
#include "res/help/help_topics.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

using namespace figurel::res;

namespace {

// Both init and GermanUrl's expectations rest on this locale: the pages it selects are the ones
// under de/ in the program's resources.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The page as the manual holds it in English, whatever language is shown.
const CHelpPage& EnglishPage(const QString& file)
{
    // The shown language is state of the whole program, so it is kept and put back before
    // returning. The page is taken while English is shown and handed on as a reference that
    // callers use after German is back, so the manual has to keep one language's pages while
    // another is shown. The file must name a page of the manual, as the pointer is followed
    // unchecked.
    const QLocale shown = ShownLocale();
    SetShownLanguage(QLocale::c());
    const CHelpPage* page = CHelpBook::Manual().Page(file);
    SetShownLanguage(shown);
    return *page;
}

// Matched by its ending, because a page in a language's folder needs a longer path to the shared
// sheet than a page directly under help/.
bool IsStyleSheet(const QString& link)
{
    return link.endsWith(QLatin1String("style.css"));
}

QStringList PageLinks(const CHelpPage& page)
{
    // Works on a copy without the style sheet, the one link that has to be written differently in
    // the two languages; what remains can be compared word for word.
    QStringList links = page.links;
    links.removeIf(IsStyleSheet);
    return links;
}

QString StyleSheetOf(const CHelpPage& page, const QString& folder)
{
    // The link is resolved against the address of the page holding it, so different spellings of
    // one place compare equal: "../style.css" on de/files.html and "style.css" on files.html both
    // give qrc:/help/style.css. The first match counts, and a page without one gives an empty
    // string.
    for (const QString& link : page.links)
        if (IsStyleSheet(link))
            return QUrl(QStringLiteral("qrc:/help/") + folder + page.file).resolved(QUrl(link)).toString();
    return {};
}

// Types text key by key, umlauts too, which keyClicks cannot.
void Type(QWidget& widget, const QString& text)
{
    // Qt numbers the keys of Latin letters by their capital's code, so "ä" is sent as the key of
    // "Ä" (U+00C4), while the event's text carries the letter as written, which is what a field
    // inserts.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
}

// A topic may carry an anchor: "files.html#save" becomes the page qrc:/help/de/files.html with the
// fragment "save".
QUrl GermanUrl(const QString& topic)
{
    return QUrl(QStringLiteral("qrc:/help/de/") + topic);
}

}  // namespace

// Each test gets a fresh folder and a fresh program that has spoken German from its start. Tests
// then either question the manual directly or open the help window and compare its topic, which
// names no language, with its browser's address, which does.
class HelpLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyPageHasAGermanPageOfTheSamePlacesAndLinks_data();
    void everyPageHasAGermanPageOfTheSamePlacesAndLinks();
    void f1OpensTheGermanPage_data();
    void f1OpensTheGermanPage();
    void linksAndBackStayInGerman();
    void aPageALanguageLacksIsReadInEnglish();
    void theGermanIndexLeadsFromGermanWords_data();
    void theGermanIndexLeadsFromGermanWords();
    void theGermanSearchFindsGermanWords();

private:
    // Only to be called once help has been asked for; until then there is no window to refer to.
    CHelpWindow& Window() { return *m_app->Help().Window(); }

    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void HelpLanguageTest::init()
{
    // The language comes before the program, so that whatever is built at the start is already
    // German.
    SetShownLanguage(kGerman);
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
    QApplication::setActiveWindow(m_app->MainFrame());
}

void HelpLanguageTest::cleanup()
{
    // The program goes first, so that its folder is still there while it shuts down. The language
    // outlives both and is set back last, or it would carry over into whatever runs next.
    m_app.reset();
    m_folder.reset();
    SetShownLanguage(QLocale::c());
}

void HelpLanguageTest::everyPageHasAGermanPageOfTheSamePlacesAndLinks_data()
{
    QTest::addColumn<QString>("file");
    // The rows come from the list of pages, not from the German folder, so a page nobody
    // translated has a row that fails instead of no row.
    for (const char* file : HelpPages())
        QTest::newRow(file) << QString::fromLatin1(file);
}

void HelpLanguageTest::everyPageHasAGermanPageOfTheSamePlacesAndLinks()
{
    QFETCH(QString, file);
    const CHelpPage& english = EnglishPage(file);
    const CHelpPage* german = CHelpBook::Manual().Page(file);
    QVERIFY(german);

    // Its own page, not the English one read in its stead.
    QFile source(QStringLiteral(":/help/de/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // A page missing in German would be answered with the English one, so a pointer that is not
    // null proves little. Only equality with the German resource does.
    QCOMPARE(german->html, QString::fromUtf8(source.readAll()));
    QVERIFY(german->html.contains(QLatin1String("<html lang=\"de\">")));
    QVERIFY(!german->title.isEmpty());
    QVERIFY2(german->title != english.title, qPrintable(german->title));

    // Every topic and link leads to the same place in either language.
    QCOMPARE(german->ids, english.ids);
    QCOMPARE(PageLinks(*german), PageLinks(english));
    QCOMPARE(german->sections.size(), english.sections.size());
    // One style for both, in the program and where the pages are installed.
    QCOMPARE(StyleSheetOf(*german, QStringLiteral("de/")), StyleSheetOf(english, QString()));
    // The address qrc:/help/style.css has the path /help/style.css; with a colon in front it is
    // the name by which QFile knows a resource.
    QVERIFY(QFile::exists(QUrl(StyleSheetOf(*german, QStringLiteral("de/"))).path().prepend(QLatin1Char(':'))));
}

void HelpLanguageTest::f1OpensTheGermanPage_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void HelpLanguageTest::f1OpensTheGermanPage()
{
    QFETCH(QString, name);
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(name, m_app->MainFrame());
    const QString topic = QString::fromLatin1(DialogHelpTopic(dialog->TemplateId()));
    dialog->InitDialog();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // The key goes where a user's would, to the control with the focus, or to the dialog itself
    // when none of its controls has it.
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
    QVERIFY(m_app->Help().Window());
    QCOMPARE(Window().Topic(), topic);
    QCOMPARE(Window().Browser().source(), GermanUrl(topic));
    // Pages are looked up by file alone, so "files.html#save" is cut to "files.html".
    const QString file = topic.section(QLatin1Char('#'), 0, 0);
    QCOMPARE(Window().Browser().documentTitle(), CHelpBook::Manual().Page(file)->title);
}

// As --help-topic opens the window: the German page, and every page its
// links and Back lead to.
void HelpLanguageTest::linksAndBackStayInGerman()
{
    m_app->Help().ShowTopic(QStringLiteral("files.html#save"));
    CHelpPageView& page = Window().Browser();
    QCOMPARE(page.source(), GermanUrl(QStringLiteral("files.html#save")));
    QCOMPARE(Window().Topic(), QStringLiteral("files.html#save"));
    QVERIFY(page.toPlainText().contains(QStringLiteral("Speichern unter")));

    // The link is found by where it leads, not by its text or position, so the page can be
    // reworded freely. OpenLink takes the index; -1 means the link was not there.
    int keys = -1;
    for (int i = 0; i < page.Links().size(); ++i)
        if (page.Links().at(i).href == QLatin1String("keyboard.html"))
            keys = i;
    QVERIFY(keys >= 0);
    page.OpenLink(keys);
    QCOMPARE(page.source(), GermanUrl(QStringLiteral("keyboard.html")));
    QCOMPARE(page.documentTitle(), QStringLiteral("Tastaturübersicht"));
    page.backward();
    // Back has to restore the anchor with the page, or the topic would come back as plain
    // files.html.
    QCOMPARE(page.source(), GermanUrl(QStringLiteral("files.html#save")));
    QCOMPARE(Window().Topic(), QStringLiteral("files.html#save"));
}

void HelpLanguageTest::aPageALanguageLacksIsReadInEnglish()
{
    const QString title = EnglishPage(QStringLiteral("files.html")).title;
    // Italian has no page of its own, French (in this test) only the first.
    for (const QLocale::Language language : {QLocale::Italian, QLocale::French}) {
        // The order of the two languages matters: French is last and stays shown for the links
        // followed below, which start from the French home page. cleanup sets the language back.
        SetShownLanguage(QLocale(language));
        QCOMPARE(CHelpBook::Url(QStringLiteral("files.html#save")), QUrl(QStringLiteral("qrc:/help/files.html#save")));
        QCOMPARE(CHelpBook::Manual().Page(QStringLiteral("files.html"))->title, title);
    }

    // Links lead from the language's own page to an English one and back.
    m_app->Help().ShowTopic(QString::fromLatin1(kHelpHomeTopic));
    CHelpPageView& page = Window().Browser();
    QCOMPARE(page.source(), QUrl(QStringLiteral("qrc:/help/fr/index.html")));
    QCOMPARE(page.documentTitle(), QStringLiteral("Aide de Figurel"));
    // The French page's link names keyboard.html, which has no French version, so following it has
    // to leave the fr folder instead of failing there.
    page.OpenLink(0);
    QCOMPARE(page.source(), QUrl(QStringLiteral("qrc:/help/keyboard.html")));
    QCOMPARE(page.documentTitle(), EnglishPage(QStringLiteral("keyboard.html")).title);
    QCOMPARE(page.Links().first().href, QStringLiteral("index.html"));
    // Taken as a plain relative address, index.html on this page would be the English home page.
    // The link has to be looked up again as a topic in the shown language to get back to the
    // French one.
    page.OpenLink(0);
    QCOMPARE(page.source(), QUrl(QStringLiteral("qrc:/help/fr/index.html")));
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpHomeTopic));
}

void HelpLanguageTest::theGermanIndexLeadsFromGermanWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("topic");
    QTest::newRow("a keyword to a place") << "kalorienäq" << "Kalorienäquivalent" << "analysis.html#caloric-equivalence";
    QTest::newRow("a small umlaut finds a capital one") << "über f" << "Über Figurel" << "about.html";
    QTest::newRow("a menu command") << "mahlzeit kop" << "Mahlzeit kopieren" << "recording-a-day.html#meal-clipboard";
    QTest::newRow("a section's title") << "wie der index" << "Wie der Index berechnet wird" << "body-mass-index.html#formula";
}

void HelpLanguageTest::theGermanIndexLeadsFromGermanWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, topic);
    // Gathered in lower case because typing finds entries whatever their case; two that differ
    // only in case could not be told apart.
    QSet<QString> keywords;
    for (const CHelpIndexEntry& entry : CHelpBook::Manual().Index()) {
        QVERIFY2(!keywords.contains(entry.keyword.toLower()), qPrintable(entry.keyword));
        keywords << entry.keyword.toLower();
        QVERIFY2(CHelpBook::HasTopic(entry.topic), qPrintable(entry.keyword + ": " + entry.topic));
    }

    QVERIFY(m_app->MainFrame()->Router().Dispatch(ID_HELP_INDEX));
    Type(Window().IndexField(), typed);
    QVERIFY(Window().IndexList().currentItem());
    QCOMPARE(Window().IndexList().currentItem()->text(), keyword);
    // Enter opens the entry that typing has selected, without the list being clicked.
    QTest::keyClick(&Window().IndexField(), Qt::Key_Return);
    QCOMPARE(Window().Topic(), topic);
    QCOMPARE(Window().Browser().source(), GermanUrl(topic));
}

void HelpLanguageTest::theGermanSearchFindsGermanWords()
{
    const CHelpBook& book = CHelpBook::Manual();
    // The query mixes upper and lower case, while a page's text is expected in lower case, so
    // finding anything shows that the query is folded too.
    const QList<CHelpSearchHit> hits = book.Search(QStringLiteral("UNZEN Portionen"));
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.first().topic, QStringLiteral("recording-a-day.html"));
    QCOMPARE(hits.first().title, QStringLiteral("Einen Tag erfassen"));
    for (const CHelpSearchHit& hit : hits) {
        const QString text = book.Page(hit.topic)->text;
        QVERIFY(text.contains(QStringLiteral("unzen")) && text.contains(QStringLiteral("portionen")));
    }
    // The German text is searched, not the English one behind it.
    QVERIFY(book.Search(QStringLiteral("ounces")).isEmpty());

    QVERIFY(m_app->MainFrame()->Router().Dispatch(ID_HELP_INDEX));
    Window().SearchField().setText(QStringLiteral("ÄQUIVALENT"));
    QTest::keyClick(&Window().SearchField(), Qt::Key_Return);
    QListWidget& results = Window().SearchResults();
    QVERIFY(results.count() >= 2);
    // Enter also opens the first hit, whose topic the list keeps as the item's user data.
    QCOMPARE(Window().Topic(), results.item(0)->data(Qt::UserRole).toString());
    QCOMPARE(Window().Browser().source(), GermanUrl(Window().Topic()));
    // The word found is selected on the page in the page's own spelling, so it is lowered before
    // comparing; this also covers folding "Ä" to "ä".
    QCOMPARE(Window().Browser().textCursor().selectedText().toLower(), QStringLiteral("äquivalent"));
}

// The include that follows brings in the meta-object code, which is needed here because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(HelpLanguageTest)
#include "help_language_test.moc"
