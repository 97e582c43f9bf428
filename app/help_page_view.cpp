// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_page_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "app/help_accessible.h"
#include "app/help_book.h"

// Shows a manual page and keeps a list of its links in step with it. Each change of source runs
// ReadPage, which drops the old page's accessible objects, gathers the links from the document's
// fragments and sizes the id list to match. A link's index therefore holds only until the next
// page is read. LinkAccessible fills an id when first asked, and focusNextPrevChild announces the
// link that FocusedLink finds.
CHelpPageView::CHelpPageView(QWidget* parent) : QTextBrowser(parent)
{
    connect(this, &QTextBrowser::sourceChanged, this, &CHelpPageView::ReadPage);
}

CHelpPageView::~CHelpPageView()
{
    // Registered interfaces stay in Qt's accessibility cache until deleted by id.
    ForgetLinkAccessibles();
}

void CHelpPageView::doSetSource(const QUrl& url, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(CHelpBook::Url(CHelpBook::TopicOf(url)), type);
}

void CHelpPageView::ReadPage()
{
    // These objects were made for indexes into m_links, so they go before the list changes.
    ForgetLinkAccessibles();
    m_links.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty())
                continue;
            // A link whose text changes its look inside is one link still.
            if (!m_links.isEmpty() && m_links.last().end == fragment.position() && m_links.last().href == href) {
                // A link from 10 to 14 followed by a bold piece of 3 characters with the same href
                // becomes 10 to 17.
                m_links.last().end += fragment.length();
                m_links.last().text += fragment.text();
            } else {
                m_links << CHelpLink{fragment.position(), fragment.position() + fragment.length(), href, fragment.text()};
            }
        }
    }
    // Done after the pieces are joined, so that a space at the end of one piece still parts it
    // from the next.
    for (CHelpLink& link : m_links)
        link.text = link.text.simplified();
    m_linkAccessibles = QList<QAccessible::Id>(m_links.size(), 0);
    setAccessibleName(documentTitle());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void CHelpPageView::ForgetLinkAccessibles()
{
    for (const QAccessible::Id id : std::as_const(m_linkAccessibles))
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    m_linkAccessibles.clear();
}

int CHelpPageView::FocusedLink() const
{
    const QTextCursor cursor = textCursor();
    // QTextBrowser selects the link that Tab reaches, so a selection lying within one link's range
    // identifies it.
    if (!hasFocus() || !cursor.hasSelection())
        return -1;
    for (int i = 0; i < m_links.size(); ++i)
        if (cursor.selectionStart() >= m_links[i].start && cursor.selectionEnd() <= m_links[i].end)
            return i;
    return -1;
}

void CHelpPageView::OpenLink(int index)
{
    // The href may be relative, even a bare "#anchor", so it is resolved against the page shown.
    // The index must be one of m_links.
    setSource(source().resolved(QUrl(m_links.at(index).href)));
}

QAccessibleInterface* CHelpPageView::LinkAccessible(int index) const
{
    QAccessible::Id& id = m_linkAccessibles[index];
    if (!id)
        id = QAccessible::registerAccessibleInterface(MakeHelpLinkAccessible(const_cast<CHelpPageView&>(*this), index));
    return QAccessible::accessibleInterface(id);
}

bool CHelpPageView::focusNextPrevChild(bool next)
{
    // The base class moves the selection, so FocusedLink is asked only afterwards.
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    if (const int link = FocusedLink(); link >= 0 && QAccessible::isActive()) {
        QAccessibleEvent event(LinkAccessible(link), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    return moved;
}
