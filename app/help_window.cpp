// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/help_book.h"
#include "app/help_page_view.h"
#include "controls/program_printer.h"
#include "print/print_helpers.h"
#include "res/help/help_topics.h"

namespace {

// Builds the help window, with contents, index and search in tabs beside the page. A row that
// leads somewhere carries its topic under kTopicRole, and choosing it goes through OpenItemTopic
// or straight to ShowTopic, which sets the browser's source. The browser's sourceChanged then runs
// FollowSource, so the contents tree follows the page whether it came from a list, a link or Back.
// The constructor fills the index before measuring it for the pane's width, and connects
// FollowSource before it shows the first page.
constexpr int kTopicRole = Qt::UserRole;
// The contents, index and search pane, at its narrowest.
constexpr int kSideWidth = 250;

// A row longer than the pane is wide wraps onto a second line.
void WrapRows(QListWidget& list)
{
    // Wrapping needs the sideways scroll bar off, or long rows could run on past the edge. Adjust
    // lays the rows out again when the splitter changes the pane's width.
    list.setWordWrap(true);
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setResizeMode(QListView::Adjust);
}

QListWidgetItem* TopicItem(const QString& text, const QString& topic)
{
    // The item belongs to no list yet; the list that adds it takes ownership.
    auto* item = new QListWidgetItem(text);
    item->setData(kTopicRole, topic);
    return item;
}

// A list whose row follows what is typed elsewhere: its current row is
// told to assistive tools as the focus only while the list has the focus,
// not while the letters go into the field.
class CTopicList : public QListWidget {
protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        // QListView's handler, which QListWidget inherits, is the one that reports the focus.
        // QAbstractItemView's, called directly, still repaints the rows, so the highlight moves
        // either way.
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};

// A tab's text as its pane is read: "&Index" names the list "Index".
QString PaneName(const QString& tabText)
{
    return QString(tabText).remove(QLatin1Char('&'));
}

}  // namespace

// The child widgets are made first because the actions, tabs and connections below refer to them.
// They get their owners as the tabs, splitter and layout take them in.
CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_tabs(new QTabWidget),
      m_contents(new QTreeWidget),
      m_indexField(new QLineEdit),
      m_indexList(new CTopicList),
      m_searchField(new QLineEdit),
      m_searchResults(new CTopicList),
      m_browser(new CHelpPageView)
{
    setWindowTitle(tr("Figurel Help"));
    setObjectName(QStringLiteral("HelpWindow"));
    resize(860, 620);

    auto* tools = new QToolBar;
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), m_browser,
                                     &QTextBrowser::backward);
    QAction* forward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), m_browser,
                                        &QTextBrowser::forward);
    tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"), this,
                     [this] { ShowTopic(QString::fromLatin1(figurel::res::kHelpHomeTopic)); });
    tools->addAction(tr("&Print..."), this, &CHelpWindow::PrintTopic);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // There is no history yet; from here on the browser's signals switch both actions.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    const QString contents = tr("&Contents");
    m_contents->setHeaderHidden(true);
    // The header is hidden, yet read; by the name of the tree, not "1".
    m_contents->setHeaderLabel(PaneName(contents));
    m_contents->setAccessibleName(PaneName(contents));
    // The tree must be filled before the first page is shown, since FollowSource looks that page
    // up among its items.
    FillContents();
    // itemActivated brings Enter and itemClicked a single click, which does not activate in every
    // style. Where both come for one click, the second sets the source already shown.
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTopicRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTopicRole).toString()); });
    // The order of the three tabs matters: the names of the index and result lists are read from
    // tabs 1 and 2 below.
    m_tabs->addTab(m_contents, contents);
    m_tabs->addTab(MakeIndexTab(), tr("&Index"));
    m_tabs->addTab(MakeSearchTab(), tr("&Search"));
    m_indexList->setAccessibleName(PaneName(m_tabs->tabText(1)));
    m_searchResults->setAccessibleName(PaneName(m_tabs->tabText(2)));
    m_tabs->tabBar()->installEventFilter(this);

    // Connected ahead of the ShowTopic that ends the constructor, so the tree marks the home page
    // from the start.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::FollowSource);
    // The browser follows links itself, which takes them through its doSetSource, and hands no
    // outside address to the desktop.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Only the page, at index 1, stretches, so the side pane keeps its width when the window
    // grows.
    splitter->setStretchFactor(1, 1);
    // SideWidth reads the filled index list and the width set by resize above. With a side of 300,
    // the page gets 860 - 300 = 560.
    const int side = SideWidth();
    splitter->setSizes({side, width() - side});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(splitter);
    ShowTopic(QString::fromLatin1(figurel::res::kHelpHomeTopic));
}

// Wide enough for the longest index entry, up to nearly half the window;
// beyond that the entries wrap, never cut and never scrolled sideways.
int CHelpWindow::SideWidth() const
{
    int widest = 0;
    for (int row = 0; row < m_indexList->count(); ++row)
        widest = std::max(widest, m_indexList->fontMetrics().horizontalAdvance(m_indexList->item(row)->text()));
    // The tab's frame and margins, the list's frame, scroll bar and padding.
    const int chrome = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                       2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // At a width of 860 the upper limit is 860 * 9 / 20 = 387. Text of 200 with chrome of 40 makes
    // 240 and is raised to 250; text of 400 is held to 387. std::clamp needs its lower bound not
    // above the upper, so the window must be at least 556 wide here.
    return std::clamp(widest + chrome, kSideWidth, width() * 9 / 20);
}

QWidget* CHelpWindow::MakeIndexTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* label = new QLabel(tr("&Type the first letters of a word:"));
    label->setBuddy(m_indexField);
    layout->addWidget(label);
    layout->addWidget(m_indexField);
    layout->addWidget(m_indexList);
    WrapRows(*m_indexList);
    // Rows keep the order of the manual's index, and FollowIndexTyping takes the first match in
    // that order.
    for (const CHelpIndexEntry& entry : CHelpBook::Manual().Index())
        m_indexList->addItem(TopicItem(entry.keyword, entry.topic));
    // textEdited comes only from the user's editing, so setting the field's text from code does
    // not move the row.
    connect(m_indexField, &QLineEdit::textEdited, this, &CHelpWindow::FollowIndexTyping);
    // The current item is null when nothing matched, and OpenItemTopic then does nothing.
    connect(m_indexField, &QLineEdit::returnPressed, this,
            [this] { OpenItemTopic(m_indexList->currentItem()); });
    connect(m_indexList, &QListWidget::itemActivated, this, &CHelpWindow::OpenItemTopic);
    connect(m_indexList, &QListWidget::itemClicked, this, &CHelpWindow::OpenItemTopic);
    return tab;
}

QWidget* CHelpWindow::MakeSearchTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* label = new QLabel(tr("&Words to look for:"));
    label->setBuddy(m_searchField);
    auto* button = new QPushButton(tr("&Find"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_searchField);
    row->addWidget(button);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(m_searchResults);
    WrapRows(*m_searchResults);
    connect(m_searchField, &QLineEdit::returnPressed, this, &CHelpWindow::RunSearch);
    connect(button, &QPushButton::clicked, this, &CHelpWindow::RunSearch);
    connect(m_searchResults, &QListWidget::itemActivated, this, &CHelpWindow::OpenItemTopic);
    connect(m_searchResults, &QListWidget::itemClicked, this, &CHelpWindow::OpenItemTopic);
    return tab;
}

void CHelpWindow::FillContents()
{
    // The tree is two levels deep: "page.html" for a page and "page.html#id" for its sections.
    // FollowSource compares against exactly these two forms.
    for (const CHelpPage& page : CHelpBook::Manual().Pages()) {
        auto* item = new QTreeWidgetItem(m_contents, {page.title});
        item->setData(0, kTopicRole, page.file);
        for (const CHelpSection& section : page.sections) {
            auto* child = new QTreeWidgetItem(item, {section.title});
            child->setData(0, kTopicRole, page.file + QLatin1Char('#') + section.id);
        }
    }
}

void CHelpWindow::FollowSource(const QUrl& url)
{
    const QString topic = CHelpBook::TopicOf(url);
    // For "page.html#anchor" this is "page.html"; without an anchor it equals the topic.
    const QString page = topic.section(QLatin1Char('#'), 0, 0);
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_contents->topLevelItem(i);
        if (item->data(0, kTopicRole).toString() != page)
            continue;
        // An anchor that no section of the page bears leaves the page's own item current.
        QTreeWidgetItem* current = item;
        for (int j = 0; j < item->childCount(); ++j)
            if (item->child(j)->data(0, kTopicRole).toString() == topic)
                current = item->child(j);
        item->setExpanded(true);
        // This raises neither itemClicked nor itemActivated, so the tree does not set the
        // browser's source in return.
        m_contents->setCurrentItem(current);
        return;
    }
}

void CHelpWindow::FollowIndexTyping(const QString& text)
{
    // The first keyword that begins with what has been typed so far; none
    // when nothing does, so Enter opens no entry an earlier word chose.
    const QString typed = text.trimmed();
    // An empty or blank field skips the loop and clears the choice below.
    for (int row = 0; row < m_indexList->count() && !typed.isEmpty(); ++row) {
        QListWidgetItem* item = m_indexList->item(row);
        if (item->text().startsWith(typed, Qt::CaseInsensitive)) {
            m_indexList->setCurrentItem(item);
            m_indexList->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
    m_indexList->setCurrentItem(nullptr);
    // The current row and the selection are kept apart in Qt, so both are cleared.
    m_indexList->clearSelection();
}

void CHelpWindow::RunSearch()
{
    m_searchResults->clear();
    // Simplified, so single spaces part the words and OpenItemTopic can cut off the first: "  body
    // weight " becomes "body weight", then "body". It is kept apart from the field, whose text may
    // change while these results still stand.
    m_searchedWords = m_searchField->text().simplified();
    const QList<CHelpSearchHit> hits = CHelpBook::Manual().Search(m_searchedWords);
    for (const CHelpSearchHit& hit : hits)
        m_searchResults->addItem(TopicItem(hit.title, hit.topic));
    if (hits.isEmpty()) {
        // This row has no topic, so OpenItemTopic ignores a click on it.
        m_searchResults->addItem(tr("No page holds all these words."));
        return;
    }
    // The best use of Enter is to see a page at once, so the first hit is opened without a further
    // click.
    m_searchResults->setCurrentRow(0);
    OpenItemTopic(m_searchResults->item(0));
}

void CHelpWindow::OpenItemTopic(const QListWidgetItem* item)
{
    if (!item || item->data(kTopicRole).toString().isEmpty())
        return;
    // The page must be loaded before the search below, which looks through the browser's current
    // document.
    ShowTopic(item->data(kTopicRole).toString());
    // Results of a search show the first place the first word stands.
    if (item->listWidget() == m_searchResults && !m_searchedWords.isEmpty()) {
        // find goes forward from the cursor, which may stand anywhere if the page was open
        // already. For a topic with an anchor, too, the search starts at the top of the page.
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->find(m_searchedWords.section(QLatin1Char(' '), 0, 0));
    }
}

void CHelpWindow::ShowTopic(const QString& topic)
{
    m_browser->setSource(CHelpBook::Url(topic));
}

void CHelpWindow::ShowIndex()
{
    // The layout made the tab's widget the field's parent, so that parent is the page to bring
    // forward.
    m_tabs->setCurrentWidget(m_indexField->parentWidget());
    m_indexField->setFocus();
    // With the old word selected, the next letter typed replaces it.
    m_indexField->selectAll();
}

void CHelpWindow::FocusTab()
{
    // The tree, or the field above the list.
    QWidget* tab = m_tabs->currentWidget();
    // The index and search tabs hold one field each. The contents tab is the tree itself and holds
    // none, so the tree takes the focus.
    auto* field = tab->findChild<QLineEdit*>();
    (field ? static_cast<QWidget*>(field) : tab)->setFocus(Qt::ShortcutFocusReason);
}

bool CHelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A tab's letter (Alt+C, Alt+I, Alt+S) goes to what the tab holds, as a
    // label's letter goes to its field, even when the tab is shown already;
    // once the tab bar has shown it.
    if (watched == m_tabs->tabBar() && event->type() == QEvent::Shortcut)
        QMetaObject::invokeMethod(this, &CHelpWindow::FocusTab, Qt::QueuedConnection);
    // The event is passed on, as the tab bar must still switch tabs. FocusTab is queued because,
    // called directly, it would find the tab that was current before.
    return QWidget::eventFilter(watched, event);
}

QString CHelpWindow::Topic() const
{
    return CHelpBook::TopicOf(m_browser->source());
}

void CHelpWindow::PrintTopic()
{
    // The printer is reached through the job, so the job is declared first and outlives both the
    // dialog and the printing.
    const CPrintJob job(m_browser->documentTitle());
    QPrinter& printer = job.Printer();
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        m_browser->print(&printer);
}
