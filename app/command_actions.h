// SPDX-License-Identifier: GPL-3.0-or-later
// One QAction per command number, made from the menu and toolbar tables,
// and the accelerator keys; all of them go through the command router.
#pragma once

#include <QList>
#include <QObject>

#include <map>

class CCommandRouter;
class QAction;
class QMenu;
class QKeyEvent;
class QShortcut;
class QWidget;

class CCommandActions : public QObject {
    Q_OBJECT
public:
    // The actions, menus and shortcuts belong to window, which outlives
    // this object, as does router.
    CCommandActions(const CCommandRouter& router, QWidget& window);

    // The action of a command; made on first use.
    QAction* Action(int id);
    // The command an action stands for; 0 for any other action.
    static int CommandOf(const QAction* action);

    // The popups of menu 2 or 3. Each asks its commands' states as it opens.
    // The "Recent File" slot holds the four recent-file commands, of which
    // the owner shows as many as there are files.
    QList<QMenu*> BuildMenus(unsigned menuId);

    // The toolbar's actions in order; nullptr for a separator.
    QList<QAction*> ToolbarActions();

    // Accelerator table 2 as shortcuts of the window.
    void InstallAccelerators();
    const std::map<int, QList<QShortcut*>>& Accelerators() const { return m_accelerators; }
    // Whether the key is one of those accelerators.
    bool IsAccelerator(const QKeyEvent& key) const;

    // Asks the router for the enabled and checked state of each command.
    void Update(const QList<QAction*>& actions) const;

private:
    const CCommandRouter& m_router;
    QWidget& m_window;
    std::map<int, QAction*> m_actions;
    std::map<int, QList<QShortcut*>> m_accelerators;
};
