// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_frame.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/arrange_icons.h"
#include "app/cascade_windows.h"
#include "app/days_overview_launch.h"
#include "app/caloric_equivalence.h"
#include "app/recent_file_list.h"
#include "app/lock_keys.h"
#include "app/status_bar.h"
#include "app/tile_windows.h"
#include "app/tool_commands.h"
#include "controls/body_units_choice.h"
#include "controls/dialog.h"
#include "controls/pictures/toolbar_images.h"
#include "controls/tiled_painting_style.h"
#include "controls/ui_text.h"
#include "data/document.h"
#include "foods/usda_foods_window.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "days/days_folder.h"
#include "days/days_overview.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "res/strings/string_ids.h"
#include "res/strings/translatable.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// "&1 /home/me/day.fg3": an "&" of the path is shown, not taken as a mnemonic.
QString RecentFileText(int index, const std::string& path)
{
    // The stored path is in the file system's own bytes, so decodeName turns it into text, not a
    // fixed encoding.
    QString shown = QFile::decodeName(QByteArray::fromStdString(path));
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Index 0 reads "&1 ...". The path goes in last: a "%1" within a file name would otherwise be
    // filled in as a place marker.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// The paths of the local files among the dragged URLs. Null data, data without URLs and remote
// addresses add nothing, so an empty list means there is nothing the frame can open.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

}  // namespace

// Members are made in the order the header declares them, and this list depends on it: the
// documents take the workspace, the actions take the router. The router gets a function, not a
// fixed list, because the active view changes. A command is offered to that view, then to the
// frame, then to the application.
CMainFrame::CMainFrame(CCmdTarget& application, CRecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent), m_application(application), m_recentFiles(recentFiles), m_mdiArea(new QMdiArea(this)),
      m_documents(*m_mdiArea, recentFiles, m_dayViewDialogs),
      m_router([this] { return std::vector<CCmdTarget*>{m_documents.ActiveView(), this, &m_application}; }),
      m_actions(m_router, *this), m_statusBar(new CStatusBar(this)),
      m_toolBar(new QToolBar(QCoreApplication::translate("CMainFrame", "Toolbar"), this)),
      m_personalFoodWatch([this] { return this; }), m_usdaFoodsShell([this] { return this; })
{
    // Kept beside the window's title from the start, because UpdateTitle compares with m_title to
    // tell whether anything changed.
    m_title = AppTitle();
    setWindowTitle(m_title);
    setCentralWidget(m_mdiArea);
    setStatusBar(m_statusBar);
    setAcceptDrops(true);
    BuildMenus();
    BuildToolBar();
    m_actions.InstallAccelerators();
    UpdateRecentFileMenu();
    RefreshLockKeys();
    // Asked at once for the first showing, and only after BuildToolBar, which puts the actions
    // there. Later requests go through ScheduleCommandUIUpdate.
    m_actions.Update(m_toolBar->actions());

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateTitle();
        ScheduleCommandUIUpdate();
    });
    // The first day opened and the last one closed swap the menu bar; other changes of the count
    // leave it as it is.
    connect(&m_documents, &CDocManager::DocumentsChanged, this, [this] {
        ShowMenuOfTheDays();
        ScheduleCommandUIUpdate();
    });
    connect(&m_documents, &CDocManager::TitlesChanged, this, &CMainFrame::UpdateTitle);
    // The line speaks of the active day's food: another day's, or a closed
    // one's, would be stale.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        const CKesView* view = m_documents.ActiveView();
        ShowCaloricEquivalence(view ? view->SelectedItemEnergy() : CKesView::kNoSelectedItem);
    });
    connect(&m_documents, &CDocManager::RecentFilesChanged, this, &CMainFrame::UpdateRecentFileMenu);
    connect(&m_documents, &CDocManager::ViewCreated, this, &CMainFrame::OnViewCreated);
}

CMainFrame::~CMainFrame()
{
    // The children, which outlive this part of the frame, talk to it no
    // more, so the closing days do not rebuild menus nobody will see; the
    // views go before the frame's parts they talk to.
    m_documents.disconnect(this);
    // The workspace is a child widget, deleted by the base class after the frame's members are
    // gone. A late activation signal would otherwise run the lambdas above on destroyed members.
    m_mdiArea->disconnect(this);
    // Done here, while the router, the actions and the dialogs the views use still exist. After a
    // normal close, closeEvent has already closed the days.
    m_documents.CloseAllDocuments();
    // The popups' lambdas use m_statusBar and m_windowList, so they too are cut off before those
    // members go.
    for (const auto& [id, popups] : m_menus)
        for (QMenu* popup : popups)
            popup->disconnect(this);
}

void CMainFrame::BuildMenus()
{
    // Both sets of popups are built once and kept in m_menus; opening or closing days later only
    // changes which set the menu bar shows.
    for (unsigned menu : {kNoDayMenu, kDayMenu}) {
        m_menus[menu] = m_actions.BuildMenus(menu);
        for (QMenu* popup : m_menus[menu]) {
            // A closed menu leaves the idle message, as any finished prompt does.
            connect(popup, &QMenu::aboutToHide, this, [this] { m_statusBar->ShowPrompt({}); });
            // The menu that gets the window list is known by holding the Cascade command, not by
            // its title or position, so translating or reordering the menus does not matter.
            if (popup->actions().contains(m_actions.Action(ID_WINDOW_CASCADE)))
                connect(popup, &QMenu::aboutToShow, this, [this, popup] { FillWindowList(*popup); });
        }
    }
    // m_currentMenu is still 0 here, which is neither menu's number, so this first call does fill
    // the menu bar.
    ShowMenuOfTheDays();
}

void CMainFrame::BuildToolBar()
{
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    CTiledPaintingStyle::LendTo(*m_toolBar);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    for (QAction* action : m_actions.ToolbarActions()) {
        // A null entry in the list marks a gap between groups of buttons.
        if (action) {
            m_toolBar->addAction(action);
            // Read by its short name; the menu text carries the shortcut after a tab.
            m_toolBar->widgetForAction(action)->setAccessibleName(action->toolTip());
        } else {
            m_toolBar->addSeparator();
        }
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::ShowMenuOfTheDays()
{
    const unsigned wanted = m_documents.GetCount() > 0 ? kDayMenu : kNoDayMenu;
    if (wanted == m_currentMenu)
        return;
    m_currentMenu = wanted;
    // Clearing takes the popups off the bar without deleting them, as each popup owns its own menu
    // action. They can therefore be added again at the next swap.
    menuBar()->clear();
    for (QMenu* popup : m_menus[wanted])
        menuBar()->addMenu(popup);
}

void CMainFrame::UpdateTitle()
{
    // With a day titled CV1 in a window that is not maximised, the result is "Calvane Figurel -
    // CV1[*]". Qt shows the "[*]" as an asterisk while the window is marked modified and hides it
    // otherwise. No active day gives the program's title alone.
    const CKesDoc* document = m_documents.ActiveDocument();
    const QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    // A maximised day window adds its title itself, in brackets, as on
    // every multiple-document frame: "Calvane Figurel - [CV1]".
    const QString title = document && !(window && window->isMaximized())
                              ? AppTitle() + QStringLiteral(" - ") + QString::fromStdString(document->GetTitle()) +
                                    QStringLiteral("[*]")
                              : AppTitle();
    // Given again, it would take the day's title off for the day window to
    // add it back: two changes the window system hears of, for nothing.
    if (title != m_title) {
        m_title = title;
        setWindowTitle(title);
    }
    // Kept apart from the title, since editing or saving changes the mark while the text stays the
    // same. With no day the mark is taken off.
    if (const bool modified = document && document->IsModified(); modified != isWindowModified())
        setWindowModified(modified);
}

void CMainFrame::UpdateRecentFileMenu()
{
    // Goes through the full range of slots, not just the list's size, so slots left over from a
    // longer list are hidden. With two files, slots 0 and 1 show "&1 ..." and "&2 ..." and the
    // rest disappear. The command ids must run on without a gap from ID_FILE_MRU_FILE1.
    for (int i = 0; i < CRecentFileList::kMaxSize; ++i) {
        QAction* action = m_actions.Action(ID_FILE_MRU_FILE1 + i);
        if (i < m_recentFiles.GetSize())
            action->setText(RecentFileText(i, m_recentFiles[i]));
        else if (i == 0)
            action->setText(QCoreApplication::translate(kMenusContext, "Recent File"));
        // The first slot stays, greyed, while the list is empty.
        action->setVisible(i == 0 || i < m_recentFiles.GetSize());
    }
}

void CMainFrame::FillWindowList(QMenu& menu)
{
    // Runs each time the menu is about to show. The entries of the last showing, their separator
    // included, go first, or they would pile up. removeAction does not delete an action, hence the
    // delete.
    for (QAction* action : m_windowList) {
        menu.removeAction(action);
        delete action;
    }
    m_windowList.clear();
    // In order of creation, so a day keeps its number when another becomes active; activation
    // order would shuffle the entries.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowList << menu.addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        // Only window titles give "[*]" a meaning; a menu would show it as it stands.
        QString title = window->windowTitle().replace(QStringLiteral("[*]"), QString());
        // The second window, titled "A&B", gives "&2 A&&B": the digit is the mnemonic and the
        // title's own ampersand is shown.
        QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(title.replace('&', "&&")));
        action->setStatusTip(UiText(figurel::strings::kDayEntryPrompt));
        // Only the active day carries a mark; the others show none.
        const bool active = window == m_mdiArea->currentSubWindow();
        action->setCheckable(active);
        action->setChecked(active);
        // Activating alone would leave a minimised day as an icon, so it is restored first.
        connect(action, &QAction::triggered, this, [this, window] {
            if (window->isMinimized())
                window->showNormal();
            m_mdiArea->setActiveSubWindow(window);
        });
        m_windowList << action;
    }
}

void CMainFrame::ScheduleCommandUIUpdate()
{
    // One update is already waiting and will see the latest state, so a burst of edits costs a
    // single pass.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, not after, so that a request made during it schedules another
        // pass instead of being lost.
        m_updatePending = false;
        m_actions.Update(m_toolBar->actions());
        if (m_usdaFoods)
            m_usdaFoods->UpdateButtons();
    });
}

void CMainFrame::RefreshLockKeys()
{
    m_statusBar->SetLockKeys(CurrentLockKeys());
}

CDaysOverview* CMainFrame::ShowDaysOverview()
{
    // The pointer is a QPointer and turns null when the overview is destroyed, so the next call
    // makes a new one. The folder is worked out only then; an overview still there keeps its own.
    if (!m_daysOverview)
        m_daysOverview = MakeDaysOverview(DaysOverviewFolder(m_documents), &m_documents, this);
    m_daysOverview->show();
    m_daysOverview->raise();
    m_daysOverview->activateWindow();
    return m_daysOverview;
}

void CMainFrame::OpenToday()
{
    const CDatedDay today = MakeDatedDay(QDate::currentDate());
    // An empty path is how MakeDatedDay reports failure, with the reason in failure. Otherwise the
    // day opens like any other file.
    if (today.path.isEmpty())
        QMessageBox::warning(this, AppTitle(), today.failure);
    else
        m_documents.OpenDocumentFile(today.path);
}

void CMainFrame::OnViewCreated(CKesView* view)
{
    // The new selection changes both the status line and which commands apply. The line is set at
    // once, while the commands wait for the scheduled update.
    connect(view, &CKesView::SelectedItemChanged, this, [this](std::int32_t energy) {
        ShowCaloricEquivalence(energy);
        ScheduleCommandUIUpdate();
    });
    connect(view, &CKesView::DocumentChanged, this, &CMainFrame::ScheduleCommandUIUpdate);
}

void CMainFrame::ShowCaloricEquivalence(std::int32_t energy)
{
    // Without a food to speak of, the pane is idle, as between any two prompts.
    m_statusBar->ShowPrompt(QString::fromStdString(CaloricEquivalenceText(energy, ProgramProfile())));
}

std::span<const CCommandRow<CMainFrame>> CMainFrame::Commands()
{
    // The commands on the open day need one.
    static constexpr auto withDay = [](const CMainFrame& frame) {
        // The first value says whether the command is enabled, the second whether it is ticked.
        return CCmdUI{frame.m_documents.ActiveDocument() != nullptr, false};
    };
    static constexpr auto always = [](const CMainFrame&) { return CCmdUI{}; };
    // Each row holds an id, what the command does and how its state is found. The table is static
    // because the returned span still points into it after the function ends.
    static constexpr CCommandRow<CMainFrame> kCommands[] = {
        {ID_FILE_TODAY, [](CMainFrame& frame) { frame.OpenToday(); }, always},
        {ID_FILE_DAYS_OVERVIEW, [](CMainFrame& frame) { frame.ShowDaysOverview(); }, always},
        {ID_VIEW_TOOLBAR, [](CMainFrame& frame) { frame.m_toolBar->setVisible(frame.m_toolBar->isHidden()); },
         [](const CMainFrame& frame) { return CCmdUI{true, !frame.m_toolBar->isHidden()}; }},
        {ID_VIEW_STATUS_BAR, [](CMainFrame& frame) { frame.m_statusBar->setVisible(frame.m_statusBar->isHidden()); },
         [](const CMainFrame& frame) { return CCmdUI{true, !frame.m_statusBar->isHidden()}; }},
        {ID_WINDOW_CASCADE, [](CMainFrame& frame) { CascadeWindows(*frame.m_mdiArea); }, withDay},
        {ID_WINDOW_TILE, [](CMainFrame& frame) { TileWindows(*frame.m_mdiArea); }, withDay},
        {ID_WINDOW_ARRANGE, [](CMainFrame& frame) { ArrangeIcons(*frame.m_mdiArea); }, withDay},
        {ID_WINDOW_NEXT, [](CMainFrame& frame) { frame.m_mdiArea->activateNextSubWindow(); }, withDay},
        {ID_WINDOW_PREVIOUS, [](CMainFrame& frame) { frame.m_mdiArea->activatePreviousSubWindow(); }, withDay},
        {ID_WINDOW_MENU,
         [](CMainFrame& frame) {
             // withDay looks at the active document, not at the current child window, so the
             // window is checked on its own.
             if (QMdiSubWindow* window = frame.m_mdiArea->currentSubWindow())
                 window->showSystemMenu();
         },
         withDay},
        {ID_USDA_FOODS, [](CMainFrame& frame) { frame.OpenUsdaFoods(); }},
        {ID_METRIC_UNITS,
         [](CMainFrame&) {
             CProfileFile profile = ProgramProfile();
             // A toggle: metric becomes us, and anything else becomes metric. The tick below reads
             // the same ChosenBodyUnits.
             WriteBodyUnits(profile, ChosenBodyUnits() == BodyUnits::metric ? BodyUnits::us : BodyUnits::metric);
         },
         [](const CMainFrame&) { return CCmdUI{true, ChosenBodyUnits() == BodyUnits::metric}; }},
        {ID_FILE_SAVE,
         [](CMainFrame& frame) {
             // Looked up when the command runs, so without an active day it does nothing, whatever
             // state was last shown. Save As and Close do the same.
             if (CKesDoc* document = frame.m_documents.ActiveDocument())
                 frame.m_documents.DoFileSave(*document);
         },
         withDay},
        {ID_FILE_SAVE_AS,
         [](CMainFrame& frame) {
             if (CKesDoc* document = frame.m_documents.ActiveDocument())
                 frame.m_documents.DoFileSaveAs(*document);
         },
         withDay},
        {ID_FILE_CLOSE,
         [](CMainFrame& frame) {
             if (CKesDoc* document = frame.m_documents.ActiveDocument())
                 frame.m_documents.CloseDocument(*document);
         },
         withDay},
    };
    return kCommands;
}

void CMainFrame::OpenUsdaFoods()
{
    if (!m_usdaFoods) {
        try {
            // release() gives up the smart pointer's ownership; m_usdaFoods only observes the
            // window and turns null when it is destroyed, after which the next call makes a new
            // one.
            m_usdaFoods = MakeUsdaFoodsWindow(m_usdaFoodsShell, this).release();
        } catch (const std::runtime_error& e) {
            // m_usdaFoods stays null here, so choosing the command again makes a fresh attempt.
            QMessageBox(QMessageBox::Warning, AppTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok, this).exec();
            return;
        }
    }
    m_usdaFoods->show();
    m_usdaFoods->raise();
    m_usdaFoods->activateWindow();
}

bool CMainFrame::OnCommand(int id)
{
    // Each tool on its own, modal, keeping its values in the settings file.
    if (const CToolCommand* tool = FrameToolCommand(id)) {
        // The CToolDay is default-made, so the tool receives nothing from the open day. The
        // command counts as handled however the dialog ends.
        tool->make(this, CToolDay{})->DoModal();
        return true;
    }
    return RunCommandRow(Commands(), *this, id);
}

bool CMainFrame::OnUpdateCommandUI(int id, CCmdUI& ui)
{
    // Tested before the table, as in OnCommand, so that a command's state and its action come from
    // the same place. Tools get the default state, like the rows marked always.
    if (FrameToolCommand(id)) {
        ui = CCmdUI{};
        return true;
    }
    return CommandRowState(Commands(), *this, id, ui);
}

bool CMainFrame::event(QEvent* event)
{
    // The message pane is ours; QStatusBar's own messages would cover it.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip, sent when the pointer leaves an item, brings back the idle message.
        // Returning true keeps QMainWindow from passing the tip to QStatusBar.
        m_statusBar->ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Saving comes before any closing, so when it returns false the window stays with its days
    // still open.
    if (!m_documents.SaveAllModified()) {
        event->ignore();
        return;
    }
    m_documents.CloseAllDocuments();
    event->accept();
    // Emitted last, when the days are already closed, since a listener may end the program on it.
    emit Closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted on entering, so a drag without local
    // files is refused here.
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    // Opened once the drop is over: a message about a file must not hold
    // the dragging program up.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files)
            m_documents.OpenDocumentFile(file);
    });
}
