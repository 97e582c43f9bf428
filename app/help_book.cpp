// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_book.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>
#include <memory>

#include "controls/shown_language.h"
#include "res/help/help_topics.h"

// The pages live in a static library; their resources are registered by hand.
static void InitHelpResources()
{
    // The macro declares a function of the global namespace, so this must stay outside the unnamed
    // one below. Everything that reads or looks up pages calls it first, so those calls need no
    // order among themselves.
    Q_INIT_RESOURCE(help);
}

namespace {

const QString kFolder = QStringLiteral(":/help/");
// The same folder in two spellings: QFile takes ":/help/", a QUrl "qrc:/help/". Built from
// kFolder, so it must come after it.
const QString kRoot = QStringLiteral("qrc") + kFolder;

QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// Where the page file is kept for language: in the language's own folder
// ("de/files.html"), else the English page at the top.
QString PagePath(const QString& language, const QString& file)
{
    const QString own = language + QLatin1Char('/') + file;
    // The choice is made page by page, so a book may mix translated pages with English ones.
    return language != QLatin1String("en") && QFile::exists(kFolder + own) ? own : file;
}

// Empty for a page the program does not carry.
QString PageSource(const QString& path)
{
    QFile source(kFolder + path);
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

QStringList IdsOf(const QString& html)
{
    // Finds ids in double quotes only, so the pages must write them that way.
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QStringList ids;
    for (const QRegularExpressionMatch& match : id.globalMatch(html))
        ids << match.captured(1);
    return ids;
}

bool IsManualPage(const QString& file)
{
    const auto pages = figurel::res::HelpPages();
    return std::any_of(pages.begin(), pages.end(), [&file](const char* page) { return file == QLatin1String(page); });
}

CHelpPage ReadPage(const QString& language, const QString& file)
{
    CHelpPage page;
    page.file = file;
    // page.file keeps the bare name even when the text comes from "de/files.html"; topics built
    // from it are therefore the same in every language. A page that cannot be read returns with
    // its file name alone.
    page.html = PageSource(PagePath(language, file));
    if (page.html.isEmpty())
        return page;

    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    page.title = PlainText(title.match(page.html).captured(1)).simplified();
    // A heading without an id is passed over, as no topic could lead to it. Headings may run over
    // several lines; simplified() makes one line of them.
    static const QRegularExpression section(QStringLiteral("<h2[^>]*\\bid=\"([^\"]+)\"[^>]*>(.*?)</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : section.globalMatch(page.html))
        page.sections << CHelpSection{match.captured(1), PlainText(match.captured(2)).simplified()};
    page.ids = IdsOf(page.html);
    static const QRegularExpression href(QStringLiteral("\\bhref=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : href.globalMatch(page.html))
        page.links << match.captured(1);
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Lower case to match Search(), which lowers the query. A page without a body element gets an
    // empty text and is never found.
    page.text = PlainText(body.match(page.html).captured(1)).toLower();
    return page;
}

// <meta name="keywords" content="one; two">: words that lead to the page,
// or to one of its places when written "word=anchor".
QList<CHelpIndexEntry> KeywordsOf(const CHelpPage& page)
{
    QList<CHelpIndexEntry> entries;
    static const QRegularExpression meta(QStringLiteral("<meta name=\"keywords\" content=\"([^\"]*)\""));
    const QString list = meta.match(page.html).captured(1);
    // On files.html, "backup; copy=save" gives backup for "files.html" and copy for
    // "files.html#save". An item with no word before its "=" is dropped.
    for (const QString& item : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString keyword = item.section(QLatin1Char('='), 0, 0).trimmed();
        const QString anchor = item.section(QLatin1Char('='), 1).trimmed();
        if (!keyword.isEmpty())
            entries << CHelpIndexEntry{keyword, anchor.isEmpty() ? page.file : page.file + QLatin1Char('#') + anchor};
    }
    return entries;
}

}  // namespace

const CHelpBook& CHelpBook::Manual()
{
    // Read once for each language shown.
    static std::map<QString, std::unique_ptr<const CHelpBook>> books;
    // A new language gets an empty slot, filled below. Books are never removed, and a map does not
    // move its entries, so a reference handed out stays good after the language changes.
    std::unique_ptr<const CHelpBook>& book = books[ShownLanguage()];
    if (!book)
        book.reset(new CHelpBook(ShownLanguage()));
    return *book;
}

CHelpBook::CHelpBook(const QString& language)
{
    InitHelpResources();
    for (const char* file : figurel::res::HelpPages())
        m_pages << ReadPage(language, QString::fromLatin1(file));
    for (const CHelpPage& page : m_pages) {
        m_index << CHelpIndexEntry{page.title, page.file};
        for (const CHelpSection& section : page.sections)
            m_index << CHelpIndexEntry{section.title, page.file + QLatin1Char('#') + section.id};
        m_index << KeywordsOf(page);
    }
    // A word found on several pages names the page it leads to.
    const auto pageOf = [](const CHelpIndexEntry& entry) { return entry.topic.section(QLatin1Char('#'), 0, 0); };
    // Sets of pages, not counts of entries: a word used as title and keyword of one page is still
    // on one page. All are gathered before any keyword is altered, since the next loop looks them
    // up by the unaltered word.
    QHash<QString, QSet<QString>> pages;
    for (const CHelpIndexEntry& entry : m_index)
        pages[entry.keyword.toLower()] << pageOf(entry);
    for (CHelpIndexEntry& entry : m_index)
        if (pages.value(entry.keyword.toLower()).size() > 1)
            entry.keyword += QStringLiteral(" (%1)").arg(Page(pageOf(entry))->title);
    // Sorting brings equal words together, which std::unique below needs, with the same
    // comparison. Being stable, it keeps a page's title ahead of its sections and keywords, so the
    // title's entry is the one that survives.
    std::stable_sort(m_index.begin(), m_index.end(), [](const CHelpIndexEntry& a, const CHelpIndexEntry& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
    // The same word twice on one page leads to the same place.
    m_index.erase(std::unique(m_index.begin(), m_index.end(),
                              [](const CHelpIndexEntry& a, const CHelpIndexEntry& b) {
                                  return a.keyword.compare(b.keyword, Qt::CaseInsensitive) == 0;
                              }),
                  m_index.end());
}

// The name must match exactly, without an anchor. The pointer lasts as long as the book, whose
// pages do not change once it is built.
const CHelpPage* CHelpBook::Page(const QString& file) const
{
    for (const CHelpPage& page : m_pages)
        if (page.file == file)
            return &page;
    return nullptr;
}

QList<CHelpSearchHit> CHelpBook::Search(const QString& query) const
{
    const QStringList words = query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<CHelpSearchHit> hits;
    // Without this, a blank query would match every page, since no word could fail.
    if (words.isEmpty())
        return hits;
    for (const CHelpPage& page : m_pages) {
        int count = 0;
        bool all = true;
        for (const QString& word : words) {
            // Parts of words count too: "day" is found in "today". For two words, a page with 3
            // and 2 finds scores 5, while one with 7 and 0 is left out.
            const int n = static_cast<int>(page.text.count(word));
            all = all && n > 0;
            count += n;
        }
        if (all)
            hits << CHelpSearchHit{page.file, page.title, count};
    }
    // Pages with equal counts stay in the order of the manual.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const CHelpSearchHit& a, const CHelpSearchHit& b) { return a.count > b.count; });
    return hits;
}

bool CHelpBook::HasTopic(const QString& topic)
{
    InitHelpResources();
    const QString file = topic.section(QLatin1Char('#'), 0, 0);
    if (!IsManualPage(file))
        return false;
    // A topic without '#' needs only a known page. "files.html#" is false, as an id is never
    // empty.
    return !topic.contains(QLatin1Char('#')) || IdsOf(PageSource(file)).contains(topic.section(QLatin1Char('#'), 1));
}

QUrl CHelpBook::Url(const QString& topic)
{
    InitHelpResources();
    const QString file = topic.section(QLatin1Char('#'), 0, 0);
    // In German, "files.html#save" becomes "qrc:/help/de/files.html#save" if that page exists.
    // Whether the topic itself exists is not checked; HasTopic() tells that.
    return QUrl(kRoot + PagePath(ShownLanguage(), file) + topic.mid(file.size()));
}

QString CHelpBook::TopicOf(const QUrl& url)
{
    QString topic = url.toString();
    if (!topic.startsWith(kRoot))
        return topic;
    // Every language's page of a topic stands for the same topic.
    topic = topic.mid(kRoot.size());
    // "de/files.html#save" loses its folder and gives "files.html#save". Only the part before '#'
    // is searched, so a slash in an anchor cuts nothing; with no folder the result is -1 and the
    // whole topic stays.
    const qsizetype folder = topic.section(QLatin1Char('#'), 0, 0).lastIndexOf(QLatin1Char('/'));
    return topic.mid(folder + 1);
}
