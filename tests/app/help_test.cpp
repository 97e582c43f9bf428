// SPDX-License-Identifier: GPL-3.0-or-later
// Help from every place a user can ask for it: a topic for every command,
// button and dialog, pages whose links all lead somewhere, F1 where the user
// is, the context-help mode, and the help window's index and search.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QSplitter>
#include <QtTest>

#include "app/command_actions.h"
#include "app/dialog_launcher.h"
#include "app/help_accessible.h"
#include "app/help_book.h"
#include "app/help_page_view.h"
#include "app/help_window.h"
#include "app/program_help.h"
#include "app/status_bar.h"
#include "controls/dialog.h"
#include "controls/ui_text.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/help/help_topics.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "res/strings/string_ids.h"
#include "shell_fixture.h"
#include "tests/support/contrast.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// Why topic leads nowhere; empty when its page and its anchor exist.
QString BrokenTopic(const QString& topic)
{
    // A topic is a file with an optional anchor: "files.html#save" splits into "files.html" and
    // "save", and without a "#" the anchor is empty and only the page is checked. A reason is
    // returned instead of a bool so that comparing it with an empty string prints what is wrong.
    const QString file = topic.section(QLatin1Char('#'), 0, 0);
    const QString anchor = topic.section(QLatin1Char('#'), 1);
    const CHelpPage* page = CHelpBook::Manual().Page(file);
    if (!page || page->html.isEmpty())
        return QStringLiteral("no page %1").arg(file);
    if (!anchor.isEmpty() && !page->ids.contains(anchor))
        return QStringLiteral("no place %1 on %2").arg(anchor, file);
    return {};
}

QString Shown(const char* text)
{
    // The text as a user reads it: what follows the tab is the shortcut and "&" marks the letter
    // to press, so "&Save\tCtrl+S" gives "Save".
    return QString::fromUtf8(text).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Every run of text on the page whose letters stand out from what is behind
// them by less than 4.5 : 1, as the page is drawn: each run's place on each
// of its lines, cut from a picture of the page scrolled to show it.
QStringList FaintTexts(CHelpPageView& page)
{
    // The whole page laid out first, its scroll bar in place, so no place
    // measured moves when a later picture is taken.
    QScrollBar& scroll = *page.verticalScrollBar();
    page.document()->documentLayout()->documentSize();
    // Goes to the end and back to the top, drawing and handling events at each stop, so that
    // changes the layout still has pending are made now. The maximum is read once, before the
    // first move.
    for (const int end : {scroll.maximum(), 0}) {
        scroll.setValue(end);
        page.viewport()->grab();
        QCoreApplication::processEvents();
    }
    const int height = page.viewport()->height();
    // Many runs share a position, so each picture is taken once and cut from repeatedly.
    QMap<int, QImage> pictures;  // by scroll position
    QStringList faint;
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        // Lines and glyphs are placed relative to their block; this corner turns them into places
        // in the document.
        const QPointF origin = page.document()->documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout& layout = *block.layout();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment run = it.fragment();
            // A run's position counts from the start of the document and a line's from the start
            // of its block, so the run's is converted before the two are compared.
            const int start = run.position() - block.position();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                // The part of the run that stands on this line. A run of 30 characters starting at
                // 10, over a first line of 25, gives 10 to 25 here and 25 to 40 on the next line,
                // so each piece is measured where it is drawn.
                const int from = std::max(start, line.textStart());
                const int to = std::min(start + run.length(), line.textStart() + line.textLength());
                // Letters only: a line's closing blank or a dot between links has no colour of its own.
                if (!run.text().mid(from - start, to - from).contains(QRegularExpression(QStringLiteral("\\w"))))
                    continue;
                QRectF glyphs;
                for (const QGlyphRun& glyphRun : line.glyphRuns(from, to - from))
                    glyphs |= glyphRun.boundingRect();
                // Rounded outwards to whole pixels, so the edges of the letters are not cut off.
                const QRect place = glyphs.translated(origin).toAlignedRect();
                // Half a page at a time, so every line stands whole in one picture.
                const int at = std::min(scroll.maximum(), place.top() - place.top() % (height / 2));
                // With a view 400 high, text at 730 is looked up in the picture taken at 600,
                // since 730 % 200 is 130. Its top thus lies in the upper half, which leaves at
                // least 200 for its height. Near the end of the page the scroll maximum caps the
                // position.
                if (!pictures.contains(at)) {
                    scroll.setValue(at);
                    pictures[at] = page.viewport()->grab().toImage();
                }
                // The place is moved up by the scroll position, from the document to the picture:
                // 730 in the document is 130 in the picture taken at 600.
                const double contrast = TextContrast(pictures[at].copy(place.translated(0, -at)));
                // One bound for every size of text, headings included, so no font size has to be
                // looked at.
                if (contrast < 4.5)
                    faint << QStringLiteral("%1: %2 : 1").arg(run.text().simplified()).arg(contrast, 0, 'f', 2);
            }
        }
    }
    return faint;
}

}  // namespace

// Each test runs against its own program, started without a day; those that need one call OpenDay.
// Help is asked for the way a user would, by key, click or command, and the result is read from
// the help window's topic. Topics of commands and dialogs are taken from the same tables the
// program uses, and separate tests check that those topics lead somewhere.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // Done once for the whole run, before any program starts. The tests that read the window
    // through QAccessible depend on it.
    void initTestCase() { InstallHelpAccessibles(); }
    void init();
    void cleanup();

    void everyCommandHasATopic_data();
    void everyCommandHasATopic();
    void everyDialogHasATopicAndF1OpensIt_data();
    void everyDialogHasATopicAndF1OpensIt();
    void everyLinkAndAnchorResolves();
    void everyPageIsInTheContents();
    void theKeyboardPageListsEveryKey();

    void helpCommandsAreEnabledInBothMenus();
    void f1InTheDayViewOpensTheFocusedControlsTopic_data();
    void f1InTheDayViewOpensTheFocusedControlsTopic();
    void f1WithoutADayOpensTheMainWindowsTopic();
    void f1InACommonDialogOpensItsCommandsTopic_data();
    void f1InACommonDialogOpensItsCommandsTopic();
    void f1InAnOpenMenuOpensTheHighlightedCommandsTopic();
    void contextHelpAsksInsteadOfActing();
    void contextHelpOnTheAnalysisPanel();
    void escapeLeavesContextHelp();
    void indexFollowsTyping();
    void indexEntriesShowWhole();
    void searchFindsPagesHoldingEveryWord();
    void oneWindowKeepsItsSize();
    void aDialogOverTheWindowTakesItAndGivesItBack();

    void theWindowReadsAsItShows_data();
    void theWindowReadsAsItShows();
    void tabOnThePageReachesEachLink();
    void pagesStayReadableUnderAnyPalette_data();
    void pagesStayReadableUnderAnyPalette();
    void f1OnADayOfTheWindowMenu();
    void f1InThePrintDialogsOpensTheirCommandsTopic_data();
    void f1InThePrintDialogsOpensTheirCommandsTopic();
    void indexKeepsNoStaleMatch_data();
    void indexKeepsNoStaleMatch();
    void aTabsLetterTakesTheFocusToIt_data();
    void aTabsLetterTakesTheFocusToIt();
    void editCommandsOnAnEmptyMealAreGreyedAsTheManualSays();
    void tabReachesIEatAsTheManualSays();
    void openDaysKeepTheirReferenceIntakeAsTheManualSays();

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    // The result tells whether the command was carried out, which is why callers verify it.
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }
    // Valid only after help was asked for: the pointer behind it is null until then, as
    // escapeLeavesContextHelp checks.
    CHelpWindow& Window() { return *m_app->Help().Window(); }
    CKesView* OpenDay();

    // The folder is declared before the program, so that it outlives the program even if cleanup
    // does not run.
    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void HelpTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
    // Set directly, so that focus and keys work without waiting for a window system to activate
    // the frame.
    QApplication::setActiveWindow(&Frame());
}

void HelpTest::cleanup()
{
    // The program goes first, while its folder still exists.
    m_app.reset();
    m_folder.reset();
}

CKesView* HelpTest::OpenDay()
{
    // The view is looked up after the command and may be null, so callers check it before use. The
    // frame is made active again because the tests go on to send it keys and clicks.
    Dispatch(ID_FILE_NEW);
    CKesView* view = CKesView::CurrentView();
    if (view)
        QApplication::setActiveWindow(&Frame());
    return view;
}

void HelpTest::everyCommandHasATopic_data()
{
    QTest::addColumn<int>("command");
    // One command can stand in both menus, on the toolbar and among the keys. It gets one row,
    // named after the first place it was found; separators carry no command and get none.
    QSet<int> seen;
    auto add = [&seen](int command, const QString& where) {
        if (command == kSeparator || seen.contains(command))
            return;
        seen << command;
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command).arg(where))) << command;
    };
    // The recent files stand in the menu as a single item but are four commands with consecutive
    // ids, so that item gives four rows.
    for (unsigned menu : {kNoDayMenu, kDayMenu})
        for (const MenuPopup& popup : MenuBar(menu))
            for (const MenuItem& item : popup.items)
                for (int i = 0; i < (item.command == ID_FILE_MRU_FILE1 ? 4 : 1); ++i)
                    add(item.command + i, Shown(item.text));
    for (const ToolbarButton& button : ToolbarButtons())
        add(button.command, QString::fromUtf8(button.tip));
    for (const Accelerator& accelerator : Accelerators())
        add(accelerator.command, QString::fromLatin1(accelerator.keys));
    // The day view's popups: first and last of each range.
    for (const int command : std::initializer_list<int>{ID_PORTION_FIRST, ID_PORTION_FIRST + 11, ID_OUNCES_FIRST, ID_OUNCES_FIRST + 7,
                              ID_GRAMS_FIRST, ID_GRAMS_FIRST + 9, ID_SORT_FIRST + 1, ID_SORT_FIRST + 4,
                              ID_FIND_FIRST + 1, ID_FIND_FIRST + 4})
        add(command, QStringLiteral("popup"));
}

void HelpTest::everyCommandHasATopic()
{
    QFETCH(int, command);
    const char* topic = CommandHelpTopic(command);
    // Checked before the string is built from it: a command missing from the table gives null,
    // while one with a dead topic passes here and fails on the next line.
    QVERIFY(topic);
    QCOMPARE(BrokenTopic(QString::fromLatin1(topic)), QString());
}

void HelpTest::everyDialogHasATopicAndF1OpensIt_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void HelpTest::everyDialogHasATopicAndF1OpensIt()
{
    QFETCH(QString, name);
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(name, &Frame());
    // A name without a dialog would otherwise be followed as a null pointer below.
    QVERIFY(dialog);
    const char* topic = DialogHelpTopic(dialog->TemplateId());
    QVERIFY(topic);
    QCOMPARE(BrokenTopic(QString::fromLatin1(topic)), QString());

    // The dialog is filled and shown without a modal loop of its own, so the test goes on and can
    // press keys in it.
    dialog->InitDialog();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // Some dialogs may have no control with the focus; the key then goes to the dialog itself.
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    QTest::keyClick(focus, Qt::Key_F1);
    QVERIFY(m_app->Help().Window());
    QVERIFY(Window().isVisible());
    QCOMPARE(Window().Topic(), QString::fromLatin1(topic));
    // The dialog still runs: F1 did not close or press anything.
    QVERIFY(dialog->isVisible());
}

void HelpTest::everyLinkAndAnchorResolves()
{
    const CHelpBook& book = CHelpBook::Manual();
    QVERIFY(!book.Pages().isEmpty());
    for (const CHelpPage& page : book.Pages()) {
        QVERIFY2(!page.html.isEmpty(), qPrintable(page.file));
        QVERIFY2(!page.title.isEmpty(), qPrintable(page.file));
        // The set drops repeats, so it is smaller than the list as soon as one anchor is used
        // twice, which would leave a link to it ambiguous.
        QCOMPARE(page.ids.size(), QSet<QString>(page.ids.begin(), page.ids.end()).size());
        for (const QString& link : page.links) {
            if (link == QLatin1String("style.css"))
                continue;
            // The manual stands alone: nothing outside the program.
            QVERIFY2(!link.contains(QLatin1Char(':')), qPrintable(page.file + ": " + link));
            // A link within the page names only the anchor: "#keys" on keyboard.html becomes
            // "keyboard.html#keys" before it is looked up.
            const QString topic = link.startsWith(QLatin1Char('#')) ? page.file + link : link;
            QVERIFY2(BrokenTopic(topic).isEmpty(), qPrintable(page.file + ": " + BrokenTopic(topic)));
        }
    }
    for (const CHelpIndexEntry& entry : book.Index())
        QVERIFY2(BrokenTopic(entry.topic).isEmpty(), qPrintable(entry.keyword + ": " + BrokenTopic(entry.topic)));
    // These topics are named directly in the code and belong to no command or dialog, so no other
    // table would show them broken.
    for (const char* topic : {kHelpHomeTopic, kHelpUsingTopic, kHelpMainWindowTopic, kHelpDayViewTopic,
                              kHelpAnalysisPanelTopic})
        QCOMPARE(BrokenTopic(QString::fromLatin1(topic)), QString());
    // The names are the object names of the day view's controls. A control added there needs its
    // name here as well, or its topic goes unchecked.
    for (const char* name : {"IDC_MEAL_COMBO", "IDC_GROUP_COMBO", "IDC_MEAL_LIST", "IDC_FOOD_LIST", "IDC_I_EAT",
                             "IDC_DELETE", "IDC_AMOUNT_OK", "IDC_AMOUNT", "IDC_SEARCH_TEXT", "IDC_FAT_WARNING",
                             "IDC_FAT_WARNING_ALERT", "IDC_FOOD_GRAPH", "IDC_SORT_ASCENDING", "IDC_SORT_DESCENDING",
                             "IDC_NORMAL_ORDER", "IDC_REVERSE_ORDER", "IDC_GLOBAL_SEARCH", "IDC_LOCAL_SEARCH"}) {
        const char* topic = DayViewControlHelpTopic(name);
        QVERIFY2(topic, name);
        QCOMPARE(BrokenTopic(QString::fromLatin1(topic)), QString());
    }
}

void HelpTest::everyPageIsInTheContents()
{
    QStringList contents;
    for (const CHelpPage& page : CHelpBook::Manual().Pages())
        contents << page.file;
    // Lists only the folder itself, not those of the languages below it. It must not be empty, or
    // the loop below would pass without checking anything.
    const QStringList compiled = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    QVERIFY(!compiled.isEmpty());
    for (const QString& file : compiled)
        QVERIFY2(contents.contains(file), qPrintable(file));
}

void HelpTest::theKeyboardPageListsEveryKey()
{
    const CHelpPage* page = CHelpBook::Manual().Page(QStringLiteral("keyboard.html"));
    QVERIFY(page);
    // A key cell may name several keys, such as "Ctrl+X, Shift+Del". The first form finds a key at
    // the start of a cell, the second one that closes it after a comma; a key in the middle of
    // three would match neither.
    for (const Accelerator& accelerator : Accelerators())
        QVERIFY2(page->html.contains(QStringLiteral("<td>%1").arg(QString::fromLatin1(accelerator.keys))) ||
                     page->html.contains(QStringLiteral(", %1</td>").arg(QString::fromLatin1(accelerator.keys))),
                 accelerator.keys);
    // Captures the character after the "&", which Alt or an open menu answers to: "Save &As" gives
    // A.
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    for (const MenuPopup& popup : MenuBar(kDayMenu)) {
        const QString menuLetter = mnemonic.match(QString::fromUtf8(popup.title)).captured(1).toUpper();
        for (const MenuItem& item : popup.items) {
            // Separators have no letter, and the recent files carry the names of days, so neither
            // can have a row in the manual.
            if (item.command == kSeparator || item.command == ID_FILE_MRU_FILE1)
                continue;
            const QString letter = mnemonic.match(QString::fromUtf8(item.text)).captured(1).toUpper();
            QVERIFY2(!letter.isEmpty(), item.text);
            // For "&Save" in "&File" the page must have the cells File, Save and "Alt+F, S", side
            // by side and in this order. The item's name is escaped as HTML, since it is compared
            // with the page's source.
            const QString row = QStringLiteral("<td>%1</td><td>%2</td><td>Alt+%3, %4</td>")
                                    .arg(Shown(popup.title), Shown(item.text).toHtmlEscaped(), menuLetter, letter);
            QVERIFY2(page->html.contains(row), qPrintable(row));
            // What follows the tab in the item's text is its shortcut. If there is one, its cell
            // has to come straight after the row's first three, so a key listed beside the wrong
            // command fails.
            const QString keys = QString::fromUtf8(item.text).section(QLatin1Char('\t'), 1);
            if (!keys.isEmpty())
                QVERIFY2(page->html.contains(row + QStringLiteral("<td>%1</td>").arg(keys)), qPrintable(keys));
        }
    }
}

void HelpTest::helpCommandsAreEnabledInBothMenus()
{
    // The order matters: the day opened in the second round stays open for the rest of the test.
    for (const bool withDay : {false, true}) {
        if (withDay)
            QVERIFY(OpenDay());
        for (const int id : {ID_HELP_INDEX, ID_HELP_USING, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP})
            QVERIFY2(Frame().Router().Query(id).enabled, qPrintable(QString::number(id)));
    }
    // The action is brought up to date by hand, as no menu is opened here; the router's answer
    // above is not the same as the state the action shows.
    Frame().Actions().Update({Frame().Actions().Action(ID_CONTEXT_HELP)});
    QVERIFY(Frame().Actions().Action(ID_CONTEXT_HELP)->isEnabled());

    QVERIFY(Dispatch(ID_HELP_USING));
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpUsingTopic));
    QVERIFY(Dispatch(ID_HELP_INDEX));
    QVERIFY(Window().IndexField().isVisible());
    // The two lists are tabs of one pane, so showing the index has to hide the contents.
    QVERIFY(!Window().Contents().isVisible());
    QVERIFY(Dispatch(ID_CONTEXT_HELP));
    QVERIFY(m_app->Help().InContextMode());
}

void HelpTest::f1InTheDayViewOpensTheFocusedControlsTopic_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("topic");
    QTest::newRow("meal list") << "IDC_MEAL_LIST" << "recording-a-day.html#meal-list";
    QTest::newRow("food list") << "IDC_FOOD_LIST" << "recording-a-day.html#food-list";
    QTest::newRow("amount") << "IDC_AMOUNT" << "recording-a-day.html#amounts";
    QTest::newRow("I Eat") << "IDC_I_EAT" << "recording-a-day.html#i-eat";
    QTest::newRow("meal combo") << "IDC_MEAL_COMBO" << "recording-a-day.html#meals";
    QTest::newRow("sort button") << "IDC_SORT_ASCENDING" << "sorting-and-find.html#sort";
    // An empty name stands for the view itself, where no control claims the key and the topic of
    // the whole page is expected.
    QTest::newRow("the view itself") << "" << "recording-a-day.html";
}

void HelpTest::f1InTheDayViewOpensTheFocusedControlsTopic()
{
    QFETCH(QString, control);
    QFETCH(QString, topic);
    CKesView* view = OpenDay();
    QVERIFY(view);
    QWidget* target = control.isEmpty() ? view : view->findChild<QWidget*>(control);
    QVERIFY(target);
    // Sent straight to the control, so the result depends on where the key arrives and not on
    // where the focus happens to be.
    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(Window().Topic(), topic);
}

void HelpTest::f1WithoutADayOpensTheMainWindowsTopic()
{
    QTest::keyClick(&Frame(), Qt::Key_F1);
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpMainWindowTopic));
    // Above the frame, not modal.
    QCOMPARE(Window().parentWidget(), &Frame());
    // A child widget would normally be drawn inside its parent. Being a window as well, it stands
    // on its own and still stays in front of the frame.
    QVERIFY(Window().isWindow());
    QCOMPARE(Window().windowModality(), Qt::NonModal);
    // The command the key stands for does the same.
    Window().ShowTopic(QString::fromLatin1(kHelpHomeTopic));
    // F1 had already left the window at this topic, so it was first moved to the home page;
    // otherwise a command that did nothing would pass.
    QVERIFY(Dispatch(ID_HELP));
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpMainWindowTopic));
}

void HelpTest::f1InACommonDialogOpensItsCommandsTopic_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("command");
    QTest::newRow("open") << "open" << int(ID_FILE_OPEN);
    QTest::newRow("save as") << "save" << int(ID_FILE_SAVE_AS);
    QTest::newRow("printer font") << "font" << int(ID_PRINTER_FONT);
    QTest::newRow("screen colour") << "color" << int(ID_SCREEN_COLOR);
}

void HelpTest::f1InACommonDialogOpensItsCommandsTopic()
{
    QFETCH(QString, kind);
    QFETCH(int, command);
    std::unique_ptr<QDialog> dialog;
    // Open and Save As use the same dialog class, and only the accept mode set below tells them
    // apart.
    if (kind == QLatin1String("open") || kind == QLatin1String("save")) {
        auto files = std::make_unique<QFileDialog>(&Frame());
        // A native dialog would not be made of Qt widgets, and the key sent below would never
        // reach it.
        files->setOption(QFileDialog::DontUseNativeDialog);
        files->setAcceptMode(kind == QLatin1String("save") ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog = std::move(files);
    } else if (kind == QLatin1String("font")) {
        dialog = std::make_unique<QFontDialog>(&Frame());
    } else {
        dialog = std::make_unique<QColorDialog>(&Frame());
    }
    // Shown, not run with exec(), which would not return until someone closed the dialog.
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
    QCOMPARE(Window().Topic(), QString::fromLatin1(CommandHelpTopic(command)));
}

void HelpTest::f1InAnOpenMenuOpensTheHighlightedCommandsTopic()
{
    QVERIFY(OpenDay());
    // Taken by its position in the day's menu bar, so a menu inserted before it changes which one
    // is opened here.
    QMenu* tools = Frame().Menus(kDayMenu)[3];
    tools->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    QAction* bmi = Frame().Actions().Action(ID_BODY_MASS_INDEX);
    // Highlighted directly instead of by moving the mouse; the key below asks about the
    // highlighted item and does not trigger it.
    tools->setActiveAction(bmi);
    QTest::keyClick(tools, Qt::Key_F1);
    QCOMPARE(Window().Topic(), QString::fromLatin1(CommandHelpTopic(ID_BODY_MASS_INDEX)));
    QVERIFY(!tools->isVisible());

    // Shift+F1 there too, leaving no mode behind: the next click in the
    // window acts at once.
    tools->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    QAction* weight = Frame().Actions().Action(ID_DESIRABLE_WEIGHT);
    tools->setActiveAction(weight);
    QTest::keyClick(tools, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(Window().Topic(), QString::fromLatin1(CommandHelpTopic(ID_DESIRABLE_WEIGHT)));
    QVERIFY(!tools->isVisible());
    QVERIFY(!m_app->Help().InContextMode());
    CKesView* view = Frame().Documents().ActiveView();
    auto* iEat = view->findChild<QPushButton*>(QStringLiteral("IDC_I_EAT"));
    // Counted before the click: one food more afterwards shows that the button acted. Had the
    // context mode been left on, the click would only have asked about it.
    const std::size_t foods = view->GetDocument().Day().FoodCount();
    QTest::mouseClick(iEat, Qt::LeftButton);
    QCOMPARE(view->GetDocument().Day().FoodCount(), foods + 1);
}

void HelpTest::contextHelpAsksInsteadOfActing()
{
    QVERIFY(OpenDay());
    // Counted first, because the button clicked below opens a day when it acts; the same number
    // afterwards shows that it only asked.
    const int days = static_cast<int>(Frame().MdiArea().subWindowList().size());
    QVERIFY(Dispatch(ID_CONTEXT_HELP));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QWidget* newButton = Frame().ToolBar().widgetForAction(Frame().Actions().Action(ID_FILE_NEW));
    QVERIFY(newButton);
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(Window().Topic(), QString::fromLatin1(CommandHelpTopic(ID_FILE_NEW)));
    QCOMPARE(Frame().MdiArea().subWindowList().size(), days);
    // One question ends the mode and takes its cursor away, so the menu part below has to enter it
    // again.
    QVERIFY(!m_app->Help().InContextMode());
    QVERIFY(!QApplication::overrideCursor());

    // A menu item, clicked while its menu is open.
    QTest::keyClick(&Frame(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(m_app->Help().InContextMode());
    // Also taken by position, second in the day's menu bar.
    QMenu* edit = Frame().Menus(kDayMenu)[1];
    edit->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QAction* clear = Frame().Actions().Action(ID_EDIT_CLEAR);
    // A menu's items are not widgets, so the click goes to the menu at the middle of the item's
    // rectangle.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(clear).center());
    QCOMPARE(Window().Topic(), QString::fromLatin1(CommandHelpTopic(ID_EDIT_CLEAR)));
    QVERIFY(!edit->isVisible());
}

void HelpTest::contextHelpOnTheAnalysisPanel()
{
    CKesView* view = OpenDay();
    QVERIFY(view);
    const auto& layout = DayViewShared().layout;
    // The layout is there only once a day is shown, so it is checked before it is followed.
    QVERIFY(layout);
    QVERIFY(Dispatch(ID_CONTEXT_HELP));
    // The panel is painted by the view and is no control, so its place comes from the layout and
    // the click goes to the view itself.
    QTest::mouseClick(view, Qt::LeftButton, {}, layout->panelBackground.ToRect().center());
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpAnalysisPanelTopic));
    // The click did not open the portion popup it opens otherwise.
    QVERIFY(!QApplication::activePopupWidget());
}

void HelpTest::escapeLeavesContextHelp()
{
    QVERIFY(Dispatch(ID_CONTEXT_HELP));
    QTest::keyClick(&Frame(), Qt::Key_Escape);
    QVERIFY(!m_app->Help().InContextMode());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!m_app->Help().Window());  // nothing was asked
}

void HelpTest::indexFollowsTyping()
{
    // Each keyword once: one used on several pages names its page.
    QSet<QString> keywords;
    // Compared in lower case, as typing in the field ignores case.
    for (const CHelpIndexEntry& entry : CHelpBook::Manual().Index()) {
        QVERIFY2(!keywords.contains(entry.keyword.toLower()), qPrintable(entry.keyword));
        keywords << entry.keyword.toLower();
    }

    QVERIFY(Dispatch(ID_HELP_INDEX));
    QLineEdit& field = Window().IndexField();
    QVERIFY(field.isVisible());
    // Typed in two parts, "bod" and then "y mass", to show that the selection moves on with the
    // text and is not settled by the first letters.
    QTest::keyClicks(&field, QStringLiteral("bod"));
    QVERIFY(Window().IndexList().currentItem());
    QVERIFY(Window().IndexList().currentItem()->text().startsWith(QStringLiteral("Bod"), Qt::CaseInsensitive));
    QTest::keyClicks(&field, QStringLiteral("y mass"));
    QCOMPARE(Window().IndexList().currentItem()->text(), QStringLiteral("Body Mass Index"));
    // Enter opens the selected entry; until then typing has only moved the selection.
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(Window().Topic(), QStringLiteral("body-mass-index.html"));
}

// Every entry reads whole: the pane is as wide as the longest one, and a
// narrower pane wraps it rather than cutting it or scrolling sideways.
void HelpTest::indexEntriesShowWhole()
{
    QVERIFY(Dispatch(ID_HELP_INDEX));
    QListWidget& list = Window().IndexList();
    // Zero leaves the pane as the program opens it; 180 makes it narrower, so that longer entries
    // have to wrap.
    for (const int paneWidth : {0, 180}) {
        if (paneWidth)
            qobject_cast<QSplitter*>(Window().findChild<QSplitter*>())->setSizes({paneWidth, 600});
        QTRY_VERIFY(list.isVisible());
        QCoreApplication::processEvents();
        // A maximum of zero means there is nothing to scroll to sideways.
        QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < list.count(); ++row) {
            const QRect rect = list.visualRect(list.model()->index(row, 0));
            // The height the text needs when wrapped at the row's width. It is measured 6 pixels
            // narrower than the row, which can only ask for more height, and 10000 is simply tall
            // enough to set no limit.
            const QRect needed = list.fontMetrics().boundingRect(QRect(0, 0, rect.width() - 6, 10000),
                                                                 Qt::TextWordWrap, list.item(row)->text());
            QVERIFY2(needed.height() <= rect.height() && rect.right() <= list.viewport()->width(),
                     qPrintable(QString("%1 wide: %2").arg(paneWidth).arg(list.item(row)->text())));
        }
    }
}

void HelpTest::searchFindsPagesHoldingEveryWord()
{
    const QList<CHelpSearchHit> hits = CHelpBook::Manual().Search(QStringLiteral("OUNCES portions"));
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.first().topic, QStringLiteral("recording-a-day.html"));
    // Every hit must hold both words, not just one of them. The page's text is expected in lower
    // case, so the words are given that way.
    for (const CHelpSearchHit& hit : hits) {
        const QString text = CHelpBook::Manual().Page(hit.topic)->text;
        QVERIFY(text.contains(QStringLiteral("ounces")) && text.contains(QStringLiteral("portions")));
    }
    QVERIFY(CHelpBook::Manual().Search(QStringLiteral("userfood.txt")).size() >= 2);
    // One word that is found nowhere empties the result, however common the other is. On the next
    // line, a query of blanks finds nothing, not everything.
    QVERIFY(CHelpBook::Manual().Search(QStringLiteral("ounces zyzzyva")).isEmpty());
    QVERIFY(CHelpBook::Manual().Search(QStringLiteral("   ")).isEmpty());

    QVERIFY(Dispatch(ID_HELP_INDEX));
    Window().SearchField().setText(QStringLiteral("userfood.txt"));
    QTest::keyClick(&Window().SearchField(), Qt::Key_Return);
    QVERIFY(Window().SearchResults().count() >= 2);
    // A list draws its items on its viewport, so the click goes there, at the middle of the first
    // row.
    QTest::mouseClick(Window().SearchResults().viewport(), Qt::LeftButton, {},
                      Window().SearchResults().visualItemRect(Window().SearchResults().item(0)).center());
    QCOMPARE(Window().Topic(), Window().SearchResults().item(0)->data(Qt::UserRole).toString());
    // The first place the word stands, however often the page is opened from the list.
    const QTextCursor first = Window().Browser().textCursor();
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("userfood.txt"));
    // A search without a starting point begins at the top of the document and ignores case, so it
    // gives the first occurrence to compare with.
    QCOMPARE(first.selectionStart(), Window().Browser().document()->find(QStringLiteral("userfood.txt")).selectionStart());
    QTest::mouseClick(Window().SearchResults().viewport(), Qt::LeftButton, {},
                      Window().SearchResults().visualItemRect(Window().SearchResults().item(0)).center());
    // Opening the hit again must not go on from the selected word to the next one.
    QCOMPARE(Window().Browser().textCursor().selectionStart(), first.selectionStart());
}

void HelpTest::oneWindowKeepsItsSize()
{
    QVERIFY(Dispatch(ID_HELP_USING));
    CHelpWindow* first = m_app->Help().Window();
    first->resize(640, 480);
    // Closing only hides the window. The next request has to show the same object again, which is
    // how its size is kept.
    first->close();
    QVERIFY(Dispatch(ID_HELP));
    QCOMPARE(m_app->Help().Window(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->size(), QSize(640, 480));
}

void HelpTest::aDialogOverTheWindowTakesItAndGivesItBack()
{
    // A modal dialog, and one opened from it, as the weight control plan opens its graphs.
    CDialog outer(figurel::ids::weight_plan::IDD, &Frame());
    CDialog inner(figurel::ids::caloric_analysis::IDD, &outer);
    // Shown in this order so that the inner one is in front, and without exec(), so both stay open
    // while the test goes on.
    for (CDialog* dialog : {&outer, &inner}) {
        dialog->setModal(true);
        dialog->InitDialog();
        dialog->show();
    }
    QApplication::setActiveWindow(&inner);
    QTest::keyClick(&inner, Qt::Key_F1);
    // Above the dialog in front, or nobody could use it while the dialog runs.
    QCOMPARE(Window().parentWidget(), &inner);
    QCOMPARE(Window().Topic(), QString::fromLatin1(DialogHelpTopic(figurel::ids::caloric_analysis::IDD)));
    const QSize size = Window().size();
    // Hidden from the inside out, as dialogs opened from one another close. Each time the help
    // window has to pass to whatever is then in front: first the outer dialog, then the frame.
    inner.hide();
    QCOMPARE(Window().parentWidget(), &outer);
    // Qt hides a widget when it gets a new parent, so being visible here means that it was shown
    // again after the move.
    QVERIFY(Window().isVisible());
    outer.hide();
    QCOMPARE(Window().parentWidget(), &Frame());
    QVERIFY(Window().isVisible());
    QCOMPARE(Window().size(), size);
}

void HelpTest::theWindowReadsAsItShows_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << "window" << int(QAccessible::Window) << "Figurel Help";
    QTest::newRow("page, by its title") << "page" << int(QAccessible::Document) << "Keyboard reference";
    QTest::newRow("contents") << "contents" << int(QAccessible::Tree) << "Contents";
    QTest::newRow("index") << "index" << int(QAccessible::List) << "Index";
    QTest::newRow("search results") << "results" << int(QAccessible::List) << "Search";
}

void HelpTest::theWindowReadsAsItShows()
{
    QFETCH(QString, part);
    QFETCH(int, role);
    QFETCH(QString, name);
    QVERIFY(Dispatch(ID_HELP_INDEX));
    // A fixed page, because the browser is expected to carry the page's title as its name.
    Window().ShowTopic(QStringLiteral("keyboard.html"));
    const QMap<QString, QWidget*> parts = {{"window", &Window()},
                                           {"page", &Window().Browser()},
                                           {"contents", &Window().Contents()},
                                           {"index", &Window().IndexList()},
                                           {"results", &Window().SearchResults()}};
    // A part missing from the map gives a null widget here, and the check below then fails for
    // that row.
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(parts.value(part));
    QVERIFY(element);
    QCOMPARE(element->role(), QAccessible::Role(role));
    QCOMPARE(element->text(QAccessible::Name), name);
    // No part reads a header of its own that nobody sees, such as "1".
    for (int i = 0; i < element->childCount(); ++i)
        if (QAccessibleInterface* child = element->child(i); child->role() == QAccessible::ColumnHeader)
            QCOMPARE(child->text(QAccessible::Name), name);
}

// The page reads as its text, and Tab from link to link moves the focus a
// screen reader follows: the link, by its text, which can be followed.
void HelpTest::tabOnThePageReachesEachLink()
{
    QVERIFY(Dispatch(ID_HELP_USING));
    Window().ShowTopic(QStringLiteral("keyboard.html"));
    QApplication::setActiveWindow(&Window());
    CHelpPageView& page = Window().Browser();
    page.setFocus();
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(&page);
    QAccessibleTextInterface* text = document->textInterface();
    QVERIFY(text);
    QVERIFY(text->text(0, text->characterCount()).contains(QStringLiteral("Keys that work everywhere")));
    // No link has the focus until Tab is pressed, so the first Tab below must reach the first link
    // and not the second.
    QVERIFY(!document->focusChild());

    // The first three links in the order they stand on the page; reordering them there means
    // changing this list.
    for (const QString& link : {QStringLiteral("Contents"), QStringLiteral("Keys"), QStringLiteral("Using Help")}) {
        QTest::keyClick(&page, Qt::Key_Tab);
        QAccessibleInterface* focused = document->focusChild();
        QVERIFY2(focused, qPrintable(link));
        QCOMPARE(focused->role(), QAccessible::Link);
        QCOMPARE(focused->text(QAccessible::Name), link);
        QVERIFY(focused->state().focused);
        // Index and child have to agree both ways, since a screen reader finds its way around the
        // page by them.
        QCOMPARE(document->child(document->indexOfChild(focused)), focused);
        QVERIFY(document->rect().contains(focused->rect().center()));
    }
    // Back from "Using Help", the third link, to "Keys", the second.
    QTest::keyClick(&page, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(document->focusChild()->text(QAccessible::Name), QStringLiteral("Keys"));
    // "Keys" leads to the page already shown, so the topic stays. The focus has to stay on the
    // link too, for the next Tab to reach "Using Help".
    document->focusChild()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Window().Topic(), QStringLiteral("keyboard.html"));
    QTest::keyClick(&page, Qt::Key_Tab);
    document->focusChild()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpUsingTopic));
    // The name follows the page shown and is not fixed when the window is made.
    QCOMPARE(document->text(QAccessible::Name), QStringLiteral("Using Help"));
}

void HelpTest::pagesStayReadableUnderAnyPalette_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("dark");
    // Two rows for each page in the contents, so a page added to the manual is checked without a
    // change here.
    for (const CHelpPage& page : CHelpBook::Manual().Pages())
        for (const bool dark : {true, false})
            QTest::newRow(qPrintable(page.file + (dark ? " dark" : " light"))) << page.file << dark;
}

// Body text, headings, links, tables and notes alike, on a dark desktop as
// on a light one.
void HelpTest::pagesStayReadableUnderAnyPalette()
{
    QFETCH(QString, page);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    // Set before the window is opened, so that the page is styled for these colours from the
    // start. The light row keeps the palette the program has.
    if (dark)
        QApplication::setPalette(DarkPalette());
    QVERIFY(Dispatch(ID_HELP_USING));
    Window().ShowTopic(page);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    const QStringList faint = FaintTexts(Window().Browser());
    // The palette belongs to the whole application. It is put back before the check below, because
    // a failed check leaves the function at once.
    QApplication::setPalette(before);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

void HelpTest::f1OnADayOfTheWindowMenu()
{
    QVERIFY(OpenDay());
    QMenu* windows = nullptr;
    // Found by a command it holds and not by position, so the order of the menus does not matter
    // here.
    for (QMenu* menu : Frame().Menus(kDayMenu))
        if (menu->actions().contains(Frame().Actions().Action(ID_WINDOW_CASCADE)))
            windows = menu;
    QVERIFY(windows);
    windows->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(windows));
    // The open days come after the menu's fixed commands, so the last item is the day just opened;
    // its text is checked before it is relied on.
    QAction* day = windows->actions().constLast();
    QVERIFY(day->text().contains(QStringLiteral("CV1")));
    windows->setActiveAction(day);
    // As the menu bar the menu came from hears of it.
    day->showStatusText(Frame().menuBar());
    QCOMPARE(Frame().StatusBar().MessageText(), UiText(figurel::strings::kDayEntryPrompt));
    // The entry stands for a day and not for a fixed command, so it is explained by the topic on
    // windows in general.
    QTest::keyClick(windows, Qt::Key_F1);
    QCOMPARE(Window().Topic(), QString::fromLatin1(kHelpWindowsTopic));
}

void HelpTest::f1InThePrintDialogsOpensTheirCommandsTopic_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("print setup") << int(ID_FILE_PRINT_SETUP);
    QTest::newRow("print") << int(ID_FILE_PRINT);
}

// Both show a print dialog; each is explained where its command is.
void HelpTest::f1InThePrintDialogsOpensTheirCommandsTopic()
{
    QFETCH(int, command);
    QVERIFY(OpenDay());
    QString topic;
    // The dialog runs a loop of its own inside Dispatch, so everything that needs it open happens
    // in this callback. The topic is only noted here and compared after the dialog is gone;
    // rejecting it lets Dispatch return with nothing printed.
    ModalAnswerer<QPrintDialog> answerer([&](QPrintDialog& dialog, int) {
        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
        topic = Window().Topic();
        dialog.reject();
    });
    QVERIFY(Dispatch(command));
    // Without this, a command that showed no dialog would only be seen as an empty topic.
    QCOMPARE(answerer.Answered(), 1);
    QCOMPARE(topic, QString::fromLatin1(CommandHelpTopic(command)));
}

void HelpTest::indexKeepsNoStaleMatch_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("a word no entry begins with") << "zzz";
    QTest::newRow("nothing") << "";
}

// What was typed first chose an entry; once the field says something else,
// that entry is no longer chosen and Enter opens nothing.
void HelpTest::indexKeepsNoStaleMatch()
{
    QFETCH(QString, then);
    QVERIFY(Dispatch(ID_HELP_INDEX));
    // A known page is opened first, so that the last check can tell whether Enter went anywhere.
    Window().ShowTopic(QStringLiteral("files.html"));
    QLineEdit& field = Window().IndexField();
    QTest::keyClicks(&field, QStringLiteral("fav"));
    QVERIFY(Window().IndexList().currentItem());
    // With everything selected, Backspace empties the field and typing replaces what was there.
    field.selectAll();
    if (then.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    else
        QTest::keyClicks(&field, then);
    QCOMPARE(field.text(), then);
    QVERIFY(!Window().IndexList().currentItem());
    // A Qt list keeps its current item and its selection apart, so clearing one could leave the
    // other highlighted; both are checked.
    QVERIFY(Window().IndexList().selectedItems().isEmpty());
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(Window().Topic(), QStringLiteral("files.html"));
}

void HelpTest::aTabsLetterTakesTheFocusToIt_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shownFirst");
    QTest::newRow("Alt+C from Index") << 0 << int(Qt::Key_C) << "index";
    // In this row the tab is already in front, so nothing about the tabs changes and only the
    // focus has to move.
    QTest::newRow("Alt+C, Contents shown") << 0 << int(Qt::Key_C) << "contents";
    QTest::newRow("Alt+I") << 1 << int(Qt::Key_I) << "contents";
    QTest::newRow("Alt+S") << 2 << int(Qt::Key_S) << "contents";
}

// As a label's letter takes the focus to its field: from the page to the
// tree or the field of the tab, whether or not it was shown.
void HelpTest::aTabsLetterTakesTheFocusToIt()
{
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(QString, shownFirst);
    QVERIFY(Dispatch(ID_HELP_INDEX));
    auto& tabs = *Window().findChild<QTabWidget*>();
    tabs.setCurrentIndex(shownFirst == QLatin1String("index") ? 1 : 0);
    QApplication::setActiveWindow(&Window());
    // The focus starts on the page, outside the tabs, so it cannot already be where it is expected
    // to end.
    Window().Browser().setFocus();
    QTest::keyClick(&Window().Browser(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(tabs.currentIndex(), tab);
    // The order is that of the tabs: 0 the contents tree, 1 the index field, 2 the search field.
    QWidget* expected = QList<QWidget*>{&Window().Contents(), &Window().IndexField(), &Window().SearchField()}[tab];
    // Tried repeatedly, since the focus may arrive only after further events are handled.
    QTRY_COMPARE(QApplication::focusWidget(), expected);
}

// The manual: greyed, with no message to say so.
void HelpTest::editCommandsOnAnEmptyMealAreGreyedAsTheManualSays()
{
    // The sentence is checked before the behaviour, so changing either the manual or the program
    // alone makes the test fail. It is written in lower case because the page's text is.
    const CHelpPage* page = CHelpBook::Manual().Page(QStringLiteral("recording-a-day.html"));
    QVERIFY(page->text.contains(QStringLiteral("cut, copy and clear are greyed while the current meal is empty, and paste while the clipboard is empty")));
    QVERIFY(OpenDay());
    for (const int command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR, ID_EDIT_PASTE}) {
        // Each action is updated before it is read, as its state may be older than the day just
        // opened.
        Frame().Actions().Update({Frame().Actions().Action(command)});
        QVERIFY2(!Frame().Actions().Action(command)->isEnabled(), qPrintable(QString::number(command)));
    }
    // Stands ready to answer and record a message box. The shortcuts below must raise none, so the
    // record has to stay empty.
    const MessageBoxAnswers boxes({QMessageBox::Ok});
    QTest::keyClick(&Frame(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&Frame(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(boxes.Texts().isEmpty());
}

void HelpTest::tabReachesIEatAsTheManualSays()
{
    const CHelpPage* page = CHelpBook::Manual().Page(QStringLiteral("keyboard.html"));
    QVERIFY(page->text.contains(QStringLiteral("round the day window as it shows them, column by column from the left")));
    CKesView* view = OpenDay();
    QVERIFY(view);
    QWidget* first = view->findChild<QWidget*>(QStringLiteral("IDC_MEAL_COMBO"));
    first->setFocus();
    QStringList reached;
    // At most 40 presses, so the loop ends even if Tab goes round without reaching the button; the
    // names gathered then show the way it took.
    for (int i = 0; i < 40 && !reached.contains(QStringLiteral("IDC_I_EAT")); ++i) {
        // Sent to whatever has the focus now, which changes with each press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(reached.contains(QStringLiteral("IDC_I_EAT")), qPrintable(reached.join(QLatin1Char(' '))));
}

// A day opened before Caloric need changes draws its bars against the old
// values until another day is opened, and against the new ones once its own
// figures change after that.
void HelpTest::openDaysKeepTheirReferenceIntakeAsTheManualSays()
{
    const CHelpPage* page = CHelpBook::Manual().Page(QStringLiteral("caloric-need.html"));
    QVERIFY(page->ids.contains(QStringLiteral("open-days")));
    QVERIFY(page->text.contains(QStringLiteral("days already open keep the values they were opened with")));
    CKesView* first = OpenDay();
    QVERIFY(first);
    // Copied as a number, since the panel's own value is expected to change later in the test.
    const std::int32_t before = first->PanelState().reference[kEnergy];
    // Written to the settings only, with the open day told nothing, so a day that keeps its values
    // and one that rereads them can be told apart.
    m_folder->StoreSettings(QByteArray(kAnsweredSettings).replace("Ideal Weight=180", "Ideal Weight=220"));
    auto* meals = first->findChild<QComboBox*>(QStringLiteral("IDC_MEAL_COMBO"));
    // Choosing another meal makes the first day work out its figures again, without changing what
    // was eaten. The combo box belongs to that day, so this works on it even when another is in
    // front; it needs a further meal in the list each time.
    const auto chooseNextMeal = [meals] {
        const int meal = meals->currentIndex();
        QTest::keyClick(meals, Qt::Key_Down);
        QCOMPARE(meals->currentIndex(), meal + 1);
    };
    chooseNextMeal();
    // Working the figures out again is not enough to take up the new weight while no other day has
    // been opened.
    QCOMPARE(first->PanelState().reference[kEnergy], before);

    CKesView* second = OpenDay();
    QVERIFY(second && second != first);
    const std::int32_t after = second->PanelState().reference[kEnergy];
    // Makes sure that 220 in place of 180 shows in the energy value, or the two checks after it
    // could not tell old from new.
    QVERIFY(after != before);
    // Opening the second day leaves the first as it was drawn; it changes only below, once its own
    // figures are worked out again.
    QCOMPARE(first->PanelState().reference[kEnergy], before);
    chooseNextMeal();
    QCOMPARE(first->PanelState().reference[kEnergy], after);
}

// Starts the widget application the tests need and runs them. The include after it supplies the
// meta-object code of the class declared above.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
