// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "app/command_router.h"
#include "app/recent_file_list.h"
#include "controls/pictures/toolbar_images.h"
#include "controls/ui_text.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "res/strings/translatable.h"

using namespace figurel::res;

namespace {

// Turns the menu, toolbar and accelerator tables into Qt objects that belong to the window. Action
// is the hub: menus and toolbar both take their actions from it, so a command has one QAction and
// one state wherever it appears. Triggered actions and accelerator keys both end in the router's
// Dispatch, while Update brings the enabled and checked states back from its Query. The command
// number travels in the action's data, where CommandOf finds it again.
const MenuItem* MenuItemOf(int id)
{
    for (unsigned menu : {kDayMenu, kNoDayMenu})
        for (const MenuPopup& popup : MenuBar(menu))
            for (const MenuItem& item : popup.items)
                if (item.command == id)
                    return &item;
    return nullptr;
}

const ToolbarButton* ButtonOf(int id)
{
    for (const ToolbarButton& button : ToolbarButtons())
        if (button.command == id)
            return &button;
    return nullptr;
}

// The text an action shows: its menu text, else its toolbar name.
QString TextOf(const MenuItem* item, const ToolbarButton* button)
{
    if (item)
        return QCoreApplication::translate(kMenusContext, item->text);
    return button ? QCoreApplication::translate(kMenusContext, button->tip) : QString();
}

// The key a menu item shows after its words, as the table writes it.
QString EnglishKeyOf(const MenuItem* item)
{
    // Taken from the untranslated text: "&New\tCtrl+N" gives "Ctrl+N". A text without a tab gives
    // an empty string, and Action then sets no shortcut.
    return item ? QString::fromUtf8(item->text).section(QLatin1Char('\t'), 1) : QString();
}

}  // namespace

CCommandActions::CCommandActions(const CCommandRouter& router, QWidget& window)
    : m_router(router), m_window(window)
{
}

// The day menu is searched before the no-day menu, so its text is used where both hold the
// command. A number found in neither menu nor toolbar still gets an action, with an empty text.
QAction* CCommandActions::Action(int id)
{
    if (const auto it = m_actions.find(id); it != m_actions.end())
        return it->second;
    // "&New\tCtrl+N": the menu shows the key from the action's shortcut, so
    // that the item reads as "New" with its key beside it, not as the tab.
    // The accelerators carry out the key; the shortcut only shows it. The
    // words are the translation's, the key the same in every language.
    const MenuItem* item = MenuItemOf(id);
    const ToolbarButton* button = ButtonOf(id);
    auto* action = new QAction(TextOf(item, button).section(QLatin1Char('\t'), 0, 0), &m_window);
    if (const QString key = EnglishKeyOf(item); !key.isEmpty()) {
        action->setShortcut(QKeySequence(key, QKeySequence::PortableText));
        // With a wider context this shortcut could clash with the QShortcut for the same key, and
        // Qt activates neither of two ambiguous shortcuts.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setData(id);
    // The command number is also the number of its status text.
    action->setStatusTip(UiText(static_cast<unsigned>(id)));
    if (button) {
        action->setIcon(ToolbarIcon(id));
        action->setIconVisibleInMenu(false);
        action->setToolTip(QCoreApplication::translate(kMenusContext, button->tip));
    }
    // With this object as the context the connection ends when it is destroyed, although the
    // window still owns the action.
    connect(action, &QAction::triggered, this, [this, id] { m_router.Dispatch(id); });
    m_actions.emplace(id, action);
    return action;
}

int CCommandActions::CommandOf(const QAction* action)
{
    bool ok = false;
    // An action without a number in its data makes toInt fail, which gives 0, and Update passes
    // over it.
    const int id = action ? action->data().toInt(&ok) : 0;
    return ok ? id : 0;
}

QList<QMenu*> CCommandActions::BuildMenus(unsigned menuId)
{
    QList<QMenu*> menus;
    for (const MenuPopup& popup : MenuBar(menuId)) {
        auto* menu = new QMenu(QCoreApplication::translate(kMenusContext, popup.title), &m_window);
        for (const MenuItem& item : popup.items) {
            if (item.command == kSeparator) {
                menu->addSeparator();
            } else if (item.command == ID_FILE_MRU_FILE1) {
                // The one table entry stands for kMaxSize commands, so their numbers must follow
                // ID_FILE_MRU_FILE1 without a gap.
                for (int i = 0; i < CRecentFileList::kMaxSize; ++i)
                    menu->addAction(Action(ID_FILE_MRU_FILE1 + i));
            } else {
                menu->addAction(Action(item.command));
            }
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { Update(menu->actions()); });
        menus << menu;
    }
    return menus;
}

QList<QAction*> CCommandActions::ToolbarActions()
{
    QList<QAction*> actions;
    for (const ToolbarButton& button : ToolbarButtons())
        actions << (button.command == kSeparator ? nullptr : Action(button.command));
    return actions;
}

void CCommandActions::InstallAccelerators()
{
    for (const Accelerator& accelerator : figurel::res::Accelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText),
                                       &m_window);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, id] { m_router.Dispatch(id); });
        m_accelerators[id] << shortcut;
    }
}

bool CCommandActions::IsAccelerator(const QKeyEvent& key) const
{
    // The modifiers are part of the combination, so F4 alone does not match Ctrl+F4.
    const QKeySequence pressed(key.keyCombination());
    for (const auto& [id, shortcuts] : m_accelerators)
        for (const QShortcut* shortcut : shortcuts)
            if (shortcut->key() == pressed)
                return true;
    return false;
}

void CCommandActions::Update(const QList<QAction*>& actions) const
{
    for (QAction* action : actions) {
        const int id = CommandOf(action);
        if (id == 0)
            continue;
        const CCmdUI ui = m_router.Query(id);
        action->setEnabled(ui.enabled);
        // Only a checked command shows a mark; an unchecked one shows none.
        action->setCheckable(ui.checked);
        // Qt flips the mark of a checkable action when it is clicked, so the router's answer is
        // set each time rather than trusting the mark already there.
        action->setChecked(ui.checked);
    }
}
