// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the help window: a text browser that knows the links of the
// page it shows and is named by the page's title, so assistive tools can
// say which page is open and which link Tab has reached.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QTextBrowser>

struct CHelpLink {
    int start = 0;  // the link's text, as positions in the page
    int end = 0;
    QString href;
    QString text;
};

class CHelpPageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit CHelpPageView(QWidget* parent = nullptr);
    ~CHelpPageView() override;

    const QList<CHelpLink>& Links() const { return m_links; }
    // The link the keyboard is on while the page has the focus; -1 for none.
    int FocusedLink() const;
    // Goes where link index leads, as Enter on it does.
    void OpenLink(int index);
    // What assistive tools read for link index: made when first asked for,
    // kept while the page is shown.
    QAccessibleInterface* LinkAccessible(int index) const;

protected:
    // Every page opened, by a link or Back, is the shown language's page of
    // its topic: links of a page read in English, where the language has no
    // page of its own, still lead to the translated pages.
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    // Tab and Shift+Tab from link to link tell assistive tools of each.
    bool focusNextPrevChild(bool next) override;

private:
    void ReadPage();
    void ForgetLinkAccessibles();

    QList<CHelpLink> m_links;
    // By link; 0 where none is made yet.
    mutable QList<QAccessible::Id> m_linkAccessibles;
};
