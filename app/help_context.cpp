// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_context.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "app/command_actions.h"
#include "app/help_window.h"
#include "controls/dialog.h"
#include "res/help/help_topics.h"
#include "res/menus/commands.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// Finds the manual topic for a widget by climbing from it through its parents until one of them
// settles the answer. HelpTopicOfFocus picks the starting widget for the keyboard and calls
// HelpTopicOf with a null point, so a menu answers with its active action. SetHelpCommand leaves a
// dynamic property on a dialog, which the climb reads before it looks at the dialog's class.
constexpr char kHelpCommandProperty[] = "figurelHelpCommand";

QString CommandTopic(int command)
{
    const char* topic = CommandHelpTopic(command);
    return topic ? QString::fromLatin1(topic) : QString();
}

// The command a common dialog of the program was opened for.
int CommandOfStockDialog(const QWidget& widget)
{
    // The mark comes before the class tests, or a marked print dialog would be taken for
    // ID_FILE_PRINT below. A mark of 0 reads as no command, and HelpTopicOf climbs on.
    if (const QVariant marked = widget.property(kHelpCommandProperty); marked.isValid())
        return marked.toInt();
    if (qobject_cast<const QFontDialog*>(&widget))
        return ID_PRINTER_FONT;
    if (qobject_cast<const QColorDialog*>(&widget))
        return ID_SCREEN_COLOR;
    if (qobject_cast<const QPrintDialog*>(&widget))
        return ID_FILE_PRINT;
    // One class serves both opening and saving, so the accept mode decides.
    if (auto* files = qobject_cast<const QFileDialog*>(&widget))
        return files->acceptMode() == QFileDialog::AcceptSave ? ID_FILE_SAVE_AS : ID_FILE_OPEN;
    return 0;
}

// An open day listed at the end of the Window menu: an item of no command
// in the menu that holds the window commands.
bool IsDayEntry(const QMenu& menu, const QAction* action)
{
    if (!action || action->isSeparator() || action->menu() || CCommandActions::CommandOf(action))
        return false;
    const QList<QAction*> items = menu.actions();
    return std::any_of(items.begin(), items.end(),
                       [](const QAction* item) { return CCommandActions::CommandOf(item) == ID_WINDOW_CASCADE; });
}

QString DayViewTopic(const CKesView& view, QPoint globalPos)
{
    // The panel's rectangle is in the view's own coordinates, hence the mapping. A null point or a
    // layout that does not exist yet gives the topic of the whole day view.
    const auto& layout = DayViewShared().layout;
    if (!globalPos.isNull() && layout && layout->panelBackground.ToRect().contains(view.mapFromGlobal(globalPos)))
        return QString::fromLatin1(kHelpAnalysisPanelTopic);
    return QString::fromLatin1(kHelpDayViewTopic);
}

}  // namespace

QString HelpTopicOf(QWidget* widget, QPoint globalPos)
{
    // The topic of the innermost day-view control on the way up, if a day
    // view turns out to hold it.
    QString control;
    // The widget itself is tested first, so the innermost match wins. A null widget skips the loop
    // and gets the manual's first page.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            const QAction* action = globalPos.isNull() ? menu->activeAction() : menu->actionAt(menu->mapFromGlobal(globalPos));
            // An item whose command has no topic does not end the climb.
            if (const QString topic = CommandTopic(CCommandActions::CommandOf(action)); !topic.isEmpty())
                return topic;
            if (IsDayEntry(*menu, action))
                return QString::fromLatin1(kHelpWindowsTopic);
        }
        if (auto* button = qobject_cast<QToolButton*>(w))
            if (const QString topic = CommandTopic(CCommandActions::CommandOf(button->defaultAction())); !topic.isEmpty())
                return topic;
        if (qobject_cast<CHelpWindow*>(w))
            return QString::fromLatin1(kHelpUsingTopic);
        if (auto* dialog = qobject_cast<CDialog*>(w))
            if (const char* topic = DialogHelpTopic(dialog->TemplateId()))
                return QString::fromLatin1(topic);
        // A stock dialog ends the climb even where its command has no topic; the result is then
        // empty.
        if (const int command = CommandOfStockDialog(*w))
            return CommandTopic(command);
        // The first name that has a topic is kept but not returned yet, since a widget outside a
        // day view may bear the same name.
        if (control.isEmpty())
            if (const char* topic = DayViewControlHelpTopic(w->objectName().toStdString()))
                control = QString::fromLatin1(topic);
        if (auto* view = qobject_cast<CKesView*>(w))
            return control.isEmpty() ? DayViewTopic(*view, globalPos) : control;
        if (qobject_cast<QStatusBar*>(w))
            return CommandTopic(ID_VIEW_STATUS_BAR);
        // Only a bar directly in a main window counts. The help window's bar sits in a plain
        // widget, so the climb goes on to CHelpWindow.
        if (qobject_cast<QToolBar*>(w) && qobject_cast<QMainWindow*>(w->parentWidget()))
            return CommandTopic(ID_VIEW_TOOLBAR);
        if (qobject_cast<QMainWindow*>(w))
            return QString::fromLatin1(kHelpMainWindowTopic);
    }
    return QString::fromLatin1(kHelpHomeTopic);
}

void SetHelpCommand(QWidget& dialog, int command)
{
    dialog.setProperty(kHelpCommandProperty, command);
}

QString HelpTopicOfFocus(QWidget* receiver)
{
    // An open menu takes the keys whatever has the focus. With no item highlighted, the receiver
    // or the focus decides instead.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->activeAction())
        return HelpTopicOf(menu);
    QWidget* widget = receiver ? receiver : QApplication::focusWidget();
    // A modal dialog goes before the active window, as it holds back input to the others.
    if (!widget)
        widget = QApplication::activeModalWidget();
    if (!widget)
        widget = QApplication::activeWindow();
    return HelpTopicOf(widget);
}
