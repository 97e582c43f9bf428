// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbar, status bar and the workspace in which
// each open day has a child window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <map>
#include <span>

#include "app/command_actions.h"
#include "app/command_router.h"
#include "app/day_view_dialogs.h"
#include "app/document_manager.h"
#include "app/personal_food_follow.h"
#include "app/usda_foods_shell.h"
#include "controls/command_target.h"
#include "foods/usda_foods_window.h"

class CDaysOverview;
class CKesView;
class CRecentFileList;
class CStatusBar;
class QMdiArea;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    // application takes the commands that neither the active day view nor
    // the frame takes; both outlive the frame.
    CMainFrame(CCmdTarget& application, CRecentFileList& recentFiles, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CDocManager& Documents() { return m_documents; }
    const CCommandRouter& Router() const { return m_router; }
    CCommandActions& Actions() { return m_actions; }
    CStatusBar& StatusBar() const { return *m_statusBar; }
    QToolBar& ToolBar() const { return *m_toolBar; }
    QMdiArea& MdiArea() const { return *m_mdiArea; }
    // 2 while no day is open, 3 while one is.
    unsigned CurrentMenu() const { return m_currentMenu; }
    const QList<QMenu*>& Menus(unsigned menuId) const { return m_menus.at(menuId); }

    bool OnCommand(int id) override;
    bool OnUpdateCommandUI(int id, CCmdUI& ui) override;

    // Asks the toolbar's commands for their states once the events now
    // waiting are done, however often it is called meanwhile.
    void ScheduleCommandUIUpdate();
    void UpdateRecentFileMenu();
    // The USDA foods window, opened and brought forward; nullptr until
    // first opened, or when the USDA table could not be read.
    CUsdaFoodsWindow* UsdaFoods() const { return m_usdaFoods; }
    void RefreshLockKeys();
    // File > Days Overview: the one overview, to the front, or a new one on
    // the active day's folder.
    CDaysOverview* ShowDaysOverview();
    // File > Today: today's day from the days folder, made when missing.
    void OpenToday();

signals:
    // Every day is closed and the window with them: the program ends.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // No toolbar list on a right click; the View menu has the toggles.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void BuildMenus();
    void BuildToolBar();
    void ShowMenuOfTheDays();
    void UpdateTitle();
    void FillWindowList(QMenu& menu);
    void OnViewCreated(CKesView* view);
    // The status line for the food a day view selected: energy is its
    // energy, -1 while none is selected.
    void ShowCaloricEquivalence(std::int32_t energy);
    static std::span<const CCommandRow<CMainFrame>> Commands();
    void OpenUsdaFoods();

    CCmdTarget& m_application;
    CRecentFileList& m_recentFiles;
    QMdiArea* m_mdiArea;
    CDayViewDialogs m_dayViewDialogs;
    CDocManager m_documents;
    CCommandRouter m_router;
    CCommandActions m_actions;
    CStatusBar* m_statusBar;
    QToolBar* m_toolBar;
    std::map<unsigned, QList<QMenu*>> m_menus;
    QList<QAction*> m_windowList;
    unsigned m_currentMenu = 0;
    bool m_updatePending = false;
    // The title last given to the frame, before a maximised day window
    // adds its own to it.
    QString m_title;
    QPointer<CDaysOverview> m_daysOverview;
    CPersonalFoodWatch m_personalFoodWatch;
    CUsdaFoodsShell m_usdaFoodsShell;
    QPointer<CUsdaFoodsWindow> m_usdaFoods;
};
