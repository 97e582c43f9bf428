// SPDX-License-Identifier: GPL-3.0-or-later
// The manual as the help window reads it: its pages compiled into the
// program, their titles and sections, the keyword index and the full-text
// search over every page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

struct CHelpSection {
    QString id;     // the anchor
    QString title;
};

struct CHelpPage {
    QString file;        // "recording-a-day.html"
    QString title;       // of the page's <title>
    QString html;
    QString text;        // what the page says, without its markup, in lower case
    QList<CHelpSection> sections;  // its second-level headings
    QStringList ids;     // every anchor the page holds
    QStringList links;   // every href, as written
};

struct CHelpIndexEntry {
    QString keyword;
    QString topic;  // "page.html#anchor"
};

struct CHelpSearchHit {
    QString topic;
    QString title;
    int count = 0;  // how often the words occur on the page
};

// Topics name a page and a place on it in every language alike
// ("files.html#save"); the page read for a topic is the shown language's own
// (res/help/de/files.html), or the English one where the language has none.
class CHelpBook {
public:
    // The book the program carries, in the language shown.
    static const CHelpBook& Manual();

    const QList<CHelpPage>& Pages() const { return m_pages; }
    const CHelpPage* Page(const QString& file) const;
    // Sorted without regard to case: each page's keywords, its title and its
    // sections' titles.
    const QList<CHelpIndexEntry>& Index() const { return m_index; }
    // Pages that hold every word of query, most occurrences first.
    QList<CHelpSearchHit> Search(const QString& query) const;

    // Whether topic names a page of the manual and, after '#', a place on
    // it, which every language's page has too. Reads the pages alone, so it
    // needs no window system.
    static bool HasTopic(const QString& topic);
    // Where a topic is found inside the program, in the language shown.
    static QUrl Url(const QString& topic);
    // The topic a help URL stands for: "page.html" or "page.html#anchor".
    static QString TopicOf(const QUrl& url);

private:
    explicit CHelpBook(const QString& language);

    QList<CHelpPage> m_pages;
    QList<CHelpIndexEntry> m_index;
};
