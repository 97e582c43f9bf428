// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>

#include "app/help_page_view.h"
#include "app/help_window.h"

namespace {

// The page's place of a rectangle of its viewport, on the screen.
QRect OnScreen(const CHelpPageView& page, const QRect& rect)
{
    return QRect(page.viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// One link of the page as a child of its own. No QObject stands behind it: the page and an index
// are all it holds, and its text, state and place are read afresh from the page at each call.
class CHelpLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CHelpLinkAccessible(CHelpPageView& page, int index) : m_page(&page), m_index(index) {}

    int Index() const { return m_index; }

    // False once the page is destroyed or shows fewer links than the index needs: with 3 links,
    // index 2 is valid and index 3 is not. The other methods use the page and the link without
    // asking again, so they count on this being true.
    bool isValid() const override { return m_page && m_index < m_page->Links().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_page->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_page); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_page->Links().at(m_index).text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Link; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        state.focused = m_page->FocusedLink() == m_index;
        state.invisible = !m_page->isVisible();
        // Both rectangles are in viewport coordinates, so neither needs mapping. A link scrolled
        // partly out of view still counts as on screen.
        state.offscreen = !m_page->viewport()->rect().intersects(ViewportRect());
        return state;
    }

    QRect rect() const override { return OnScreen(*m_page, ViewportRect()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base and lies at another address
        // than the object's start, which a plain this, passed as void*, would give.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            m_page->OpenLink(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // From its first character to its last; a link over two lines takes
    // the width of the page between them.
    QRect ViewportRect() const
    {
        const CHelpLink& link = m_page->Links().at(m_index);
        // A cursor of its own on the document, so that measuring a link leaves the reader's cursor
        // and selection alone.
        QTextCursor cursor(m_page->document());
        cursor.setPosition(link.start);
        const QRect first = m_page->cursorRect(cursor);
        cursor.setPosition(link.end);
        const QRect last = m_page->cursorRect(cursor);
        // Equal tops mean one line. Carets at (40, 100) and (90, 100) give x 40 to 90. Carets at
        // (200, 100) and (30, 118) in a viewport 300 wide give x 0 to 300; taken as they stand,
        // the right edge would lie left of the left one.
        if (first.top() == last.top())
            return QRect(first.topLeft(), last.bottomLeft());
        return QRect(QPoint(0, first.top()), QPoint(m_page->viewport()->width(), last.bottom()));
    }

    // Becomes null by itself when the page is destroyed, which isValid() relies on; a plain
    // pointer would dangle.
    QPointer<CHelpPageView> m_page;
    int m_index;
};

// The page as a read-only document: the text of the page, then its links,
// then its scroll bars. The viewport, which only holds the drawing, is left
// out.
class CHelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CHelpPageAccessible(CHelpPageView& page) : QAccessibleWidget(&page, QAccessible::Document) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // Links come first, then bars: with 5 links and 1 bar, child 4 is the last link and child 5
    // the bar. child() and indexOfChild() must keep to the same order.
    int childCount() const override { return static_cast<int>(Page().Links().size() + Bars().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int links = static_cast<int>(Page().Links().size());
        if (index < 0 || index >= childCount())
            return nullptr;
        return index < links ? Page().LinkAccessible(index) : QAccessible::queryAccessibleInterface(Bars().at(index - links));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Links are told by their type, since their object() is nullptr; bars are found by their
        // object. A null child matches neither and gives -1.
        if (const auto* link = dynamic_cast<const CHelpLinkAccessible*>(child))
            return link->Index();
        const int bar = static_cast<int>(Bars().indexOf(child ? child->object() : nullptr));
        return bar < 0 ? -1 : static_cast<int>(Page().Links().size()) + bar;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int link = Page().FocusedLink();
        return link >= 0 ? Page().LinkAccessible(link) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = Page().textCursor();
        // A text cursor holds one selection at most, so an index other than 0 reads as an empty
        // range at 0.
        const bool any = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = any ? cursor.selectionStart() : 0;
        *endOffset = any ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Page().textCursor().hasSelection() ? 1 : 0; }
    // Replaces the selection there is, as the page can hold only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        // textCursor() returns a copy: nothing changes on the page until setTextCursor() puts it
        // back. setSelection() and setCursorPosition() work the same way.
        QTextCursor cursor = Page().textCursor();
        cursor.clearSelection();
        Page().setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Page().textCursor();
        // The first call sets the anchor, the second moves only the position away from it. An end
        // before the start selects backwards, and selection() still reports the smaller offset
        // first.
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Page().setTextCursor(cursor);
    }

    int cursorPosition() const override { return Page().textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Page().textCursor();
        cursor.setPosition(Clamped(position));
        Page().setTextCursor(cursor);
    }

    // As the page holds it, one character for each position of the text
    // cursor: paragraph, line and table breaks read as line ends.
    QString text(int startOffset, int endOffset) const override
    {
        QString text = Page().document()->toRawText().left(characterCount());
        // One character is swapped for one, never dropped or added, so an offset into this text
        // stays a position of the text cursor.
        for (QChar& c : text) {
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
                c = QLatin1Char('\n');
            else if (c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp)
                c = QLatin1Char(' ');
        }
        // Offsets beyond the text are cut to it: of 100 characters, 90 to 500 gives the last 10.
        const int start = Clamped(startOffset);
        return text.mid(start, Clamped(endOffset) - start);
    }
    // Less the paragraph end that closes every document, so an empty page counts 0. This is also
    // the last position a cursor can take, which makes it the upper limit in Clamped().
    int characterCount() const override { return Page().document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Page().document());
        cursor.setPosition(Clamped(offset));
        const QRect caret = Page().cursorRect(cursor);
        // The step comes before the format is read, because charFormat() describes the character
        // before the cursor. At the end of the text the cursor cannot move, nothing is selected
        // and the width is 0.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const int width = QFontMetrics(cursor.charFormat().font()).horizontalAdvance(cursor.selectedText());
        return OnScreen(Page(), QRect(caret.topLeft(), QSize(width, caret.height())));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Page().cursorForPosition(Page().viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The view scrolls to the text cursor, so the range has to be selected first. It stays
        // selected afterwards, with the cursor at endIndex.
        setSelection(0, startIndex, endIndex);
        Page().ensureCursorVisible();
    }
    // Reports no attributes, for a range of the one character at offset; at the end of the text
    // the range is empty.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = Clamped(offset);
        *endOffset = Clamped(offset + 1);
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a CHelpPageView.
    CHelpPageView& Page() const { return static_cast<CHelpPageView&>(*widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // Every child widget but the viewport and those that are windows of their own, such as a
    // popup. Any plain widget later added to the page would count as a bar here and become a child
    // too.
    QList<QObject*> Bars() const
    {
        QList<QObject*> bars;
        for (QObject* child : Page().children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && w != Page().viewport())
                bars << w;
        return bars;
    }
};

// Qt asks with the object's class name, then with those of its base classes until an interface
// comes back; nullptr leaves the object to the other factories and Qt's own.
QAccessibleInterface* HelpAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(CHelpWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(CHelpPageView::staticMetaObject.className()))
        return new CHelpPageAccessible(*static_cast<CHelpPageView*>(object));
    return nullptr;
}

}  // namespace

void InstallHelpAccessibles()
{
    // Qt keeps the interface it first makes for an object, so one asked about before this call
    // would keep the stock interface.
    QAccessible::installFactory(HelpAccessibleFactory);
}

QAccessibleInterface* MakeHelpLinkAccessible(CHelpPageView& page, int index)
{
    // Made here and not by the factory, which is asked about QObjects only. The index is not
    // checked; isValid() tells whether it fits.
    return new CHelpLinkAccessible(page, index);
}
